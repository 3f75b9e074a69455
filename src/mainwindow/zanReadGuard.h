#pragma once
// What a read brings to a device editor or to a dialog, and what a read that failed or was stopped did not: the
// default of every page and dialog, which none has to ask for (a page added later cannot forget it).
//
// Each job of the user's requests (zanUserJob) is a TWindowRead (zanWindowRead) of the window it works on: a read,
// when a page entered, an editor's opening read, a dialog's entry (ui/forms/zanReadingFor: those nest in the job that
// runs), a choice in a list, a radio button or a check box, a key in a box or a pop-up menu's item began it; a button's
// work otherwise. A read blanks what it reads as it begins and shows what its answers bring; what it did not bring,
// once it failed or was stopped, shows no value.
//
// Only a write is held back, never a read: whether a request writes its request says (comm/requests/zanRequestKind).
// Every request of a button's job that reads goes out and shows what it brings; before each write, a setting of the
// button's part of the window (its group, else its page or the window) that showed no value as he pressed, open to
// the installer then, that no read of the job brought since, stops it: the first is asked for by its caption
// (public/99967), its page shown and it focused, and nothing more is sent; one the window keeps shut holds what it
// held (TUnreadSettings), and what goes out for it is the window's to decide. A dialog the press opens reads for
// itself and is never stopped so. A press that did nothing at all (no request, box, window or change of what the
// window shows: a Save that found what it sends without a value) names the first such setting afterwards, one the
// window keeps shut too. The guard looks at the device editors, the windows they open and every window whose entry
// reads its device. The main window installs it for its life; its watch of the user's jobs (zanPageReadNotice) tells
// it of the jobs.

#include "mainwindow/zanWindowRead.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QPushButton;

class TReadGuard final : public QObject {
public:
    explicit TReadGuard(QObject* owner);   // installed on the application for its life
    ~TReadGuard() override;

    // A job begins: its first request is about to go.
    void JobStarts();
    // Each request of the job is about to go to a device, reading or writing: false when it must not (a Save's write
    // stopped, the installer asked); and it ended answered or not.
    bool RequestMaySend(quint8 subNetID, quint8 deviceID, bool writes);
    void RequestEnded(bool answered);
    // The job ended; `stopped`: the installer stopped it.
    void JobEnded(bool stopped);

private:
    // The settings of a button's part that a failed read left without a value, open to the installer.
    using TUnset = QList<QPointer<QWidget>>;
    // A press of a button as it begins: what the window showed and how far the program had gone then.
    struct TPress {
        QPointer<QWidget> Button;
        int Requests = 0;
        quint64 Boxes = 0;
        int WindowsShown = 0;
        TShownValues Shown;
        TUnset Unset;
    };
    // A button's job that may write: what it asks for before each write.
    struct TGate {
        QPointer<QWidget> Button;
        TUnset Unset;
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
    // The settings of the button's part that a failed read left without a value, open to the installer now (or shut
    // too).
    static TUnset UnsetOf(QWidget* button, bool shutToo = false);
    // Asks for the first of them that no read of the job brought since; false when none.
    static bool AskForFirstOf(QWidget* button, const TUnset& unset, const TWindowRead& job);
    // A read or a button's work in the window begins: what it showed before the handler prepared it.
    void BeginRead(QWidget* window, QWidget* began, QWidget* part, TWindowRead::TKind kind);

    std::vector<TWindowRead> reads_;    // the job's, the innermost last
    std::optional<TGate> gate_;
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
