#pragma once
// A test of window geometry on a screen of a given size: the forms are scaled against it while the scope lives, and
// the screen the tests run on is put back afterwards.

#include "ui/forms/zanFormLayout.h"

#include <QSize>

class TLayoutScreenScope {
public:
    explicit TLayoutScreenScope(const QSize& screen) : before_(LayoutScreenSize())
    {
        SetLayoutScreenSize(screen);
        RecordScreenScale();
    }
    ~TLayoutScreenScope()
    {
        SetLayoutScreenSize(before_);
        RecordScreenScale();
    }
    TLayoutScreenScope(const TLayoutScreenScope&) = delete;
    TLayoutScreenScope& operator=(const TLayoutScreenScope&) = delete;

private:
    QSize before_;
};
