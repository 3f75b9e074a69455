/*
 * Links nested reads into a stack through their outer_ pointers, so they must end in reverse order
 * of creation.
 */
#include "ui/forms/zanReadingFor.h"

namespace {

TReadingFor* innermost = nullptr;
TReadingForWatcher watcher = nullptr;

} // namespace

TReadingFor::TReadingFor(QWidget* window) : outer_(innermost), window_(window)
{
    innermost = this;
    if (watcher)
        watcher(window, true);
}

TReadingFor::~TReadingFor()
{
    // Popped before the watcher runs, so WindowReadFor already answers with the outer window.
    innermost = outer_;
    if (watcher)
        watcher(window_, false);
}

QWidget* WindowReadFor()
{
    return innermost ? innermost->window_ : nullptr;
}

void WatchReadingFor(TReadingForWatcher watch)
{
    watcher = watch;
}
