#include "foundation/state/zanUserBox.h"

namespace {
TUserBoxWatcher watcher = nullptr;
} // namespace

TUserBoxOpen::TUserBoxOpen()
{
    if (watcher)
        watcher(true);
}

TUserBoxOpen::~TUserBoxOpen()
{
    if (watcher)
        watcher(false);
}

void WatchUserBoxes(TUserBoxWatcher newWatcher)
{
    watcher = newWatcher;
}
