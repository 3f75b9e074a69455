#pragma once
// One job of the installer's requests in a window (zanReadGuard holds it), as its requests go: what it brought to the
// window's setting controls (ui/controls/zanSettingControls), and what it did not.
//
// A read (a page or dialog entered, an editor opened, a choice, a key) blanks every setting of the part it reads as its
// first request that reads goes out (TUnreadSettings::BlankForRead): what the part showed before it (a default, what
// another window or an earlier read left, a reset of the handler's) is never taken for the device's. What its answers
// then put into a control, even the value it had, is what it brought (a blank is none of the values a read shows; a
// box's text or a slider's place shows that it was set, and a box of times alone is marked by the code that fills it).
// When the read went through, what it brought is read and the rest shows what it showed as the read began; when it
// failed or was stopped, what it did not bring stays without a value. The control that began it, a list naming the
// device read, what the installer set since his last input and a control no read fills (ReadsLeaveAlone, a list
// choosing no setting) stay as they show.
//
// A button's work (a Save, a Refresh) may read and write: it blanks nothing as it begins (a Save builds its records
// from what the window shows), but what its reads put into a control is brought as well, and when it failed what it
// changed outside its answers (a reset before its requests) shows no value.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class TUnreadSettings;

using TShownValues = QHash<const QWidget*, size_t>;

// What the window's setting controls show now.
TShownValues ShownIn(const QWidget* window);
// The part of its window a control works: its nearest group box or page holding a setting control besides it (one a
// read fills: not a list that only chooses what the page shows), else the window.
QWidget* PartOfWindow(QWidget* control);
// The window's own guard of settings a read did not bring (one, beside any a dialog keeps itself).
TUnreadSettings& UnreadSettingsOf(QWidget* window);
// What the installer does to a control: it is his from then until a read brings its value (the value it showed as
// he began is kept on it).
void NoteInstallerWorks(QWidget* control);

class TWindowRead {
public:
    enum class TKind {
        Read,         // what it reads shows no value until its answers bring one
        ButtonWork,   // a button's: it blanks nothing as it begins
    };
    // `window` is worked on; `began`: the control whose input began it (none for an entry); `part`: what it reads
    // (the page entered, the dialog, the control's part); `shownBefore`: what the window showed as the installer's
    // input began it, before the handler prepared it.
    TWindowRead(QWidget* window, QWidget* began, QWidget* part, TKind kind, const TShownValues& shownBefore);

    QWidget* Window() const { return window_; }
    // Each request begins, to this device, reading or writing; `stopped`: the job it runs in was stopped.
    void RequestBegins(quint8 subNetID, quint8 deviceID, bool writes, bool stopped);
    void RequestEnded(bool answered);
    // It ends: what it brought is read; see above for the rest. `stopped`: the installer stopped it (a failure told
    // by a box counts too).
    void Finish(bool stopped);
    // What the requests answered so far brought, taken in now (before a write asks about it).
    void CatchUp() { EndStretch(); }
    // Whether the control shows what a read of this job put into it.
    bool HasBrought(const QWidget* control) const { return brought_.contains(control); }

private:
    // The part's settings show no value: its first request that reads goes out.
    void BlankPart();
    // The stretch of the last request ends: what was put into a control from its begin (its answer's filling) goes to
    // what was brought when it was answered, else to what changed otherwise.
    void EndStretch();
    // A failure of the read was told (a box came after it).
    void NoteFailureTold();
    void ShowNothingUnread(const QList<QWidget*>& controls);
    // The settings among `controls` that are not kept as they show, each with what names it: options with the options
    // beside them, any other control alone.
    using TSettingTake = std::function<void(const QWidget* caption, const QList<QWidget*>& setting)>;
    void ForEachSettingNotKept(const QList<QWidget*>& controls, const TSettingTake& take) const;
    bool IsKeptAsShown(const QWidget* control) const;

    QPointer<QWidget> window_;
    QPointer<QWidget> began_;
    QPointer<QWidget> part_;
    QPointer<QWidget> page_;      // the page (or window) holding the part
    TKind kind_;
    int number_;                  // of this read, for what it blanked
    bool blanked_ = false;
    TShownValues stretchStart_;   // what the window showed as the request now running began
    int requests_ = 0;            // begun
    bool lastAnswered_ = false;   // the last one begun was answered
    QSet<const QWidget*> brought_;
    QSet<const QWidget*> changed_;
    QList<std::pair<quint8, quint8>> devices_;
    std::optional<quint64> failedAtBox_;   // the message boxes shown when its last failed request ended
    bool told_ = false;
};
