#pragma once
// A read that a page or a button starts, as the user meets it: the main window watches the jobs of the user's
// requests (zanUserJob), and once one has waited a second for a device, the window it started in shows the notice
// an editor's opening read shows, naming the device and the page ("Reading 1-80 Relay 6ch (Zones), please
// wait..."), or for a job a button started, which may write, the button too ("Waiting for 1-80 Relay 6ch (Device,
// Save) to answer..."); Esc or its Cancel stops it, as it stops the opening read (TReadOnWindow), and Esc in the
// window stops it before the notice shows as well; a close is the window's to allow or refuse, as it is while a save
// waits. The notice goes when the job ends. A job the user stopped stops the refreshing of its window's pages
// (zanPageRefresh) until the user begins a read there again; a read that ended early, not begun by a button, leaves
// its pages to read again when they are entered again (zanPageReadAgain). The window is the one the user last clicked
// or typed in (a pop-up menu's: the window in use then).

#include "comm/requests/zanUserJob.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class QWidget;
class TReadGuard;
class TReadOnWindow;

class TPageReadWatch final : public QObject, public IUserJobWatch {
public:
    // Installed for its life; `guard` hears of the jobs and may stop one before a request goes out (a Save that
    // would send what a failed read did not bring).
    TPageReadWatch(QObject* owner, TReadGuard* guard);
    ~TPageReadWatch() override;

    void Started() override;
    void Waiting(quint8 subNetID, quint8 deviceID) override;
    bool IsStopped() const override;
    void Ended(bool failed) override;
    void RequestBegins(quint8 subNetID, quint8 deviceID, bool writes) override;
    void RequestEnded(bool answered) override;

private:
    // The user's clicks and keys: each ends the job before it, and its window is the one the next job is for.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> inputWindow_;         // of the last click or key
    std::optional<QString> inputButton_;    // the caption of the button the last click or key pressed
    bool inputSinceJob_ = false;            // a click or key came since the last job began
    QPointer<QWidget> window_;              // the one the user worked in when the job began
    std::optional<QString> button_;         // the button that began it
    QList<QPointer<QWidget>> pages_;        // the pages the window showed as it began
    bool stoppedEarly_ = false;             // by Esc before the notice showed
    bool asked_ = false;                    // stopped before a write: the installer was asked first
    QPointer<TReadGuard> guard_;
    std::unique_ptr<TReadOnWindow> read_;
};
