#pragma once
// One read of a window's device as its requests go (zanReadGuard holds it): what the window's setting controls
// (ui/controls/zanSettingControls) show is taken down as a stretch of requests begins and ends, so that what changed
// while the device answered is what the read brought, and what changed otherwise (before its first request, after a
// failure) is what it cleared. When the read failed or was stopped, every setting control of the part it read that it
// did not bring shows no value (TUnreadSettings), and so does every control of that page it cleared; what the
// installer set since his last input, a list, box or radio button given a value before the first request (the device,
// area or range to read), a list naming the device read and a control its window leaves alone stay as they show.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>
#include <utility>

class TUnreadSettings;

using TShownValues = QHash<const QWidget*, size_t>;

// What the window's setting controls show now.
TShownValues ShownIn(const QWidget* window);
// The part of its window a control works: its nearest group box or page holding a setting control besides it, else
// the window.
QWidget* PartOfWindow(QWidget* control);
// The window's own guard of settings a read did not bring (one, beside any a dialog keeps itself).
TUnreadSettings& UnreadSettingsOf(QWidget* window);
// What the installer does to a control: it is his from then until a read brings its value (the value it showed as
// he began is kept on it).
void NoteInstallerWorks(QWidget* control);

class TWindowRead {
public:
    // `window` is read for; `began`: the control whose input began the read (none for an entry); `part`: what it
    // reads (the page entered, the dialog, the control's part); `shownBefore`: what the window showed as the read
    // began, before the handler prepared it.
    TWindowRead(QWidget* window, QWidget* began, QWidget* part, const TShownValues& shownBefore);

    QWidget* Window() const { return window_; }
    // Each request of the read begins, to this device; `stopped`: the job it runs in was stopped.
    void RequestBegins(quint8 subNetID, quint8 deviceID, bool stopped);
    void RequestEnded(bool answered);
    // The read ends: what it brought is read; when it failed (`stopped`, or a failure of it told by a box), what it
    // did not bring shows no value; when every request was answered, what the same read left without a value when it
    // failed earlier and did not bring now shows what it showed before.
    void Finish(bool stopped);
    // Only what it brings counts (a Save's re-read): it shows nothing without a value when it fails.
    void BlanksNothing() { part_ = nullptr; }
    // Whether it is a read (not a Save's job).
    bool Reads() const { return part_ != nullptr; }

private:
    // The stretch that ends now: what changed during it goes to what was brought, or to what changed otherwise.
    void EndStretch();
    // A failure of the read was told (a box came after it).
    void NoteFailureTold();
    void ShowNothingUnread();
    // What began the read: the control, or for an entry the part it reads.
    const QWidget* Began() const { return began_ ? began_.data() : part_.data(); }
    bool IsKeptAsShown(const QWidget* control) const;

    QPointer<QWidget> window_;
    QPointer<QWidget> began_;
    QPointer<QWidget> part_;      // none: blanks nothing
    QPointer<QWidget> page_;      // the page (or window) holding the part
    TShownValues stretchStart_;   // what the window showed as the stretch of requests now running began
    bool answering_ = true;       // the stretch follows an answer or the read's start, not a failure
    QSet<const QWidget*> brought_;
    QSet<const QWidget*> changed_;
    QSet<const QWidget*> setUp_;  // lists, boxes and radios given a value before the first request
    QList<std::pair<quint8, quint8>> devices_;
    std::optional<quint64> failedAtBox_;   // the message boxes shown when its last failed request ended
    bool told_ = false;
    bool answered_ = false;     // a request of it was answered
    bool unanswered_ = false;   // one was not
};
