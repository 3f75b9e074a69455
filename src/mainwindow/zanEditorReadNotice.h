#pragma once
// An editor opened on a device reads it before it can show anything of it, and a silent device keeps it waiting
// four tries of two seconds for each value. While that first read runs the window is already on the screen, and a
// notice along its bottom edge says what it reads; Esc in the window or the notice's Cancel ends the wait at once:
// the request being waited for, and every later one of the read, ends without a message and sends nothing more,
// and the window keeps what it showed so far. A close of the window meanwhile (its title bar's, Alt+F4) ends the read
// too, and the window closes once the read has ended: its own rules, which refuse a close while the window waits
// for a device, are for a save or another transfer, not for this read.
//
//     {
//         const TEditorFirstRead read(window, ReadName(subNetID, deviceID, model));
//         entry(window, device);   // its requests end at once after Esc or Cancel
//     }
//
// A read that a page or a button starts shows the same notice once it has waited a second (zanPageReadNotice).

#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanReadName.h"
#include "ui/forms/zanReadingFor.h"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

// The notice: the text and its Cancel, kept along the bottom edge of its window (or of the part of a window it is
// given: the search window's list while an address is asked) over what lies there.
class TEditorReadNotice final : public QFrame {
    Q_OBJECT
public:
    TEditorReadNotice(QWidget* window, const QString& text);
    QLabel* Text() const { return text_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void PlaceAtBottom();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* text_;
    QPushButton* cancel_;
};

// A read's notice names the read: a device as "1-81 Relay 12ch" (its model left out when unknown), with the part of
// the window it reads for after it in brackets where one is named.
QString ReadName(quint8 subNetID, quint8 deviceID, const QString& model, const QString& part = QString());

// What a close of the window does to a read of it: the opening read stops (also when the window is hidden) and the
// close is held back until the read has ended; any other read leaves a close to the window's own rules (which
// refuse it while a save or another transfer waits).
enum class TReadCloses { StopAndHold, WindowDecides };

// A read that waits for a device, on the window it is for, for its life: the notice names the read (and so does a
// time-out that says only that the device did not answer, TNamedRead); Esc pressed in the window while a request
// waits (a dialog or list the read opened takes its own Esc) and the notice's Cancel stop it, and a close as
// `closes` says.
class TReadOnWindow {
public:
    // `kind` names the read for its time-outs; none leaves them to a name already under way (a dialog's entry).
    TReadOnWindow(QWidget* window, const QString& read, TReadCloses closes,
                  std::optional<TWaitKind> kind = TWaitKind::Read);
    ~TReadOnWindow();
    TReadOnWindow(const TReadOnWindow&) = delete;
    TReadOnWindow& operator=(const TReadOnWindow&) = delete;
    bool IsStopped() const { return *stopped_; }

private:
    class TWindowWatch final : public QObject {
    public:
        TWindowWatch(QWidget* window, std::shared_ptr<bool> stopped, TReadCloses closes);
        // Closes the window when a close was asked meanwhile and held back until now.
        ~TWindowWatch() override;

    private:
        bool eventFilter(QObject* watched, QEvent* event) override;

        QPointer<QWidget> window_;
        std::shared_ptr<bool> stopped_;
        TReadCloses closes_;
        bool closeAsked_ = false;
    };

    std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
    TWindowWatch watch_;
    std::optional<TNamedRead> name_;
    QPointer<TEditorReadNotice> notice_;
};

// Whether a read that ended early is still under way: an opening read or a page's (zanPageReadNotice) that the user
// stopped, or a page's whose time-out has been told. What its handler would show afterwards is held back
// (SetMessageHold); what a frame's handling shows meanwhile is not (zanReceiveOrder).
bool IsReadEndedEarly();

// The first read of an editor, for its life: the read on its window, and its requests stopped with it.
class TEditorFirstRead {
public:
    TEditorFirstRead(QWidget* window, const QString& read);
    TEditorFirstRead(const TEditorFirstRead&) = delete;
    TEditorFirstRead& operator=(const TEditorFirstRead&) = delete;

private:
    TReadingFor reading_;         // what the read brings is the window's
    TReadOnWindow read_;          // gone after the stop scope: a close held back runs with the requests free again
    TRequestStopScope stopScope_;
};
