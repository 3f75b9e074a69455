#include "foundation/state/zanUserBox.h"

namespace {
TUserBoxWatcher userBoxWatcher = nullptr;
} // namespace

TUserBoxOpen::TUserBoxOpen()
{
    if (userBoxWatcher)
        userBoxWatcher(true);
}

TUserBoxOpen::~TUserBoxOpen()
{
    if (userBoxWatcher)
        userBoxWatcher(false);
}

void WatchUserBoxes(TUserBoxWatcher newWatcher)
{
    userBoxWatcher = newWatcher;
}
