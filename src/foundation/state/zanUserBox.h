#pragma once
// A box that waits for the user (a message, a question, an error) while it is open. The layers below the windows
// cannot see it, so the message helpers announce it: the communication layer watches, so that a box opened inside a
// frame's handling keeps back only that device's own later frames (comm/dispatch/zanHeldFrames).

// While it lives, a box is open.
class TUserBoxOpen {
public:
    TUserBoxOpen();
    ~TUserBoxOpen();
    TUserBoxOpen(const TUserBoxOpen&) = delete;
    TUserBoxOpen& operator=(const TUserBoxOpen&) = delete;
};

// Told each time a box opens (true) and closes (false), innermost last. One watcher; nullptr: none.
using TUserBoxWatcher = void (*)(bool opened);
void WatchUserBoxes(TUserBoxWatcher watcher);
