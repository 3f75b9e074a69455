#pragma once
// What a read brings to a device editor or to a dialog, and what a read that failed or was stopped did not: the
// default of every page and dialog, which none has to ask for (a page added later cannot forget it).
//
// A read is a job of the user's requests (zanUserJob) that a page entered, an editor's opening read or a dialog's
// entry began (ui/forms/zanReadingFor: those nest in the job that runs), or a choice in a list, a radio button or a
// check box, a key in a box, a pop-up menu's item or a button marked as one that reads (ReadsWhatIsShown,
// ui/controls/zanSettingControls). Each is a TWindowRead (zanWindowRead): what it did not bring, once it failed or was
// stopped, shows no value; the part it reads is the page entered or the dialog, or the part of the window holding the
// control that began it.
//
// Any other push button's job may write (a Save): before its first request goes out, a setting of its part of the
// window (its group, else its page or the window) that a failed read left without a value stops it: the first is
// asked for by its caption (public/99967), its page shown and it focused, and nothing is sent. A dialog the press
// opens reads for itself and is never stopped so. A press that did nothing at all (no request, box, window or change
// of what the window shows: a Save that found what it sends without a value) names the first such setting
// afterwards. The guard looks at the device editors, the windows they open and every window whose entry reads its
// device. The main window installs it for its life; its watch of the user's jobs (zanPageReadNotice) tells it of
// the jobs.

#include "mainwindow/zanWindowRead.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QPushButton;

class TReadGuard final : public QObject {
public:
    explicit TReadGuard(QObject* owner);   // installed on the application for its life
    ~TReadGuard() override;

    // A job's first request is about to go: false when it must not (a Save stopped, the installer asked).
    bool JobMaySend();
    // Each request of the job begins for a device, and ends answered or not.
    void RequestBegins(quint8 subNetID, quint8 deviceID);
    void RequestEnded(bool answered);
    // The job ended; `stopped`: the installer stopped it.
    void JobEnded(bool stopped);

private:
    // A press of a button as it begins: what the window showed and how far the program had gone then.
    struct TPress {
        QPointer<QWidget> Button;
        int Requests = 0;
        quint64 Boxes = 0;
        int WindowsShown = 0;
        TShownValues Shown;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    static void NoteReadingFor(QWidget* window, bool begins);
    // The installer's input (a click, a key, a button pressed) outside a job: the window and what it showed then.
    void NoteInput(QWidget* window, QWidget* widget);
    // The guard hears of the button's presses.
    void WatchButton(QPushButton* button);
    // The window's own handler of the press has run: a press that did nothing names what a failed read left to set
    // in the button's part.
    void Pressed(QWidget* button);
    // Asks for the first setting of the button's part that a failed read left without a value; false when none.
    static bool AskForUnsetOf(QWidget* button);
    // A read of the window begins: what it showed before the handler prepared it.
    void BeginRead(QWidget* window, QWidget* began, QWidget* part);

    std::vector<TWindowRead> reads_;    // the job's, the innermost last
    bool jobRuns_ = false;
    int requests_ = 0;                  // the user's requests begun
    int windowsShown_ = 0;              // windows shown
    TPress press_;
    QPointer<QWidget> inputWindow_;     // of the installer's last click or key outside a job
    QPointer<QWidget> inputWidget_;     // what it went to
    TShownValues inputShown_;           // what that window showed then
    QList<QPointer<QObject>> windowsAtInput_;
    QHash<const QWidget*, TShownValues> shownAtReadingFor_;   // windows read for: what they showed as it began
};
