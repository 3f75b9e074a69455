#pragma once
// The window that the requests sent meanwhile read for, while it is another than the one the installer works in: a
// dialog's entry, which reads as it opens, before it is shown; an editor's opening read. A watcher (the main window's
// guard of what reads bring, mainwindow/zanReadGuard) is told as such a read begins, before its entry has shown
// anything of it, and as it ends.
//
//     const TReadingFor reading(dialog);
//     entry.ReceiveValueFrmSrcForm(...);

class QWidget;

class TReadingFor {
public:
    explicit TReadingFor(QWidget* window);
    ~TReadingFor();
    TReadingFor(const TReadingFor&) = delete;
    TReadingFor& operator=(const TReadingFor&) = delete;

private:
    TReadingFor* outer_;
    QWidget* window_;
    friend QWidget* WindowReadFor();
};

// The innermost window read for; nullptr when none.
QWidget* WindowReadFor();

// Told of each read for a window as it begins (true) and ends (false). One watcher; nullptr: none.
using TReadingForWatcher = void (*)(QWidget* window, bool begins);
void WatchReadingFor(TReadingForWatcher watcher);
