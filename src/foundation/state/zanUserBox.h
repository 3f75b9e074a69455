#pragma once
// A box that waits for the user (a message, a question, an error) while it is open. The layers below the windows
// cannot see it, so the message helpers announce it: the communication layer watches, so that a box keeps back only
// what the handling or window that opened it started (comm/dispatch).

#include <array>

// Every kind of box the message helpers open (foundation/text/zanMessage, zanQuestion): each announces its own, so
// that a walk over the boxes finds every kind the program has.
enum class TUserBoxKind {
    Message,             // ShowMessageBox: one OK button
    Error,               // ShowErrorBox
    YesNo,               // AskYesNo
    WithdrawableYesNo,   // AskYesNo with a TQuestionWithdrawal
    YesNoCancel,         // AskYesNoCancel
    YesToAll,            // AskYesNoCancelYesToAll
};
constexpr std::array<TUserBoxKind, 6> UserBoxKinds = {TUserBoxKind::Message,     TUserBoxKind::Error,
                                                      TUserBoxKind::YesNo,       TUserBoxKind::WithdrawableYesNo,
                                                      TUserBoxKind::YesNoCancel, TUserBoxKind::YesToAll};

// While it lives, a box of the kind is open.
class TUserBoxOpen {
public:
    explicit TUserBoxOpen(TUserBoxKind kind);
    ~TUserBoxOpen();
    TUserBoxOpen(const TUserBoxOpen&) = delete;
    TUserBoxOpen& operator=(const TUserBoxOpen&) = delete;

private:
    TUserBoxKind kind_;
};

// Told each time a box opens (true) and closes (false), innermost last, with its kind. One watcher; nullptr: none.
using TUserBoxWatcher = void (*)(bool opened, TUserBoxKind kind);
void WatchUserBoxes(TUserBoxWatcher watcher);
