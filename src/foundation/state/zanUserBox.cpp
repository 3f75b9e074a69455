/*
 * Announces a box from its constructor and destructor; a watcher installed while a box is open
 * hears of its closing alone.
 */
#include "foundation/state/zanUserBox.h"

namespace {
TUserBoxWatcher userBoxWatcher = nullptr;
} // namespace

TUserBoxOpen::TUserBoxOpen(TUserBoxKind kind) : kind_(kind)
{
    if (userBoxWatcher)
        userBoxWatcher(true, kind_);
}

TUserBoxOpen::~TUserBoxOpen()
{
    if (userBoxWatcher)
        userBoxWatcher(false, kind_);
}

void WatchUserBoxes(TUserBoxWatcher newWatcher)
{
    userBoxWatcher = newWatcher;
}
