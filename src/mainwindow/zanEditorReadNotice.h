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
//         const TEditorFirstRead read(window, text);
//         entry(window, device);   // its requests end at once after Esc or Cancel
//     }

#include "comm/requests/zanReplyWait.h"

#include <QFrame>
#include <QPointer>
#include <QString>
#include <memory>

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

// The first read of an editor, for its life: the notice on the window, Esc and Cancel stop its requests.
class TEditorFirstRead {
public:
    TEditorFirstRead(QWidget* window, const QString& text);
    ~TEditorFirstRead();
    TEditorFirstRead(const TEditorFirstRead&) = delete;
    TEditorFirstRead& operator=(const TEditorFirstRead&) = delete;

private:
    // What the user does to the window meanwhile: Esc pressed in it (a dialog or list the read opened takes its own
    // Esc), a close asked or the window hidden stops the read.
    class TWindowWatch final : public QObject {
    public:
        TWindowWatch(QWidget* window, std::shared_ptr<bool> stopped);
        // Closes the window when a close was asked meanwhile and held back until now.
        ~TWindowWatch() override;

    private:
        bool eventFilter(QObject* watched, QEvent* event) override;

        QPointer<QWidget> window_;
        std::shared_ptr<bool> stopped_;
        bool closeAsked_ = false;
    };

    std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
    TWindowWatch watch_;   // gone after the stop scope: a close held back runs with the requests free again
    TRequestStopScope stopScope_;
    QPointer<TEditorReadNotice> notice_;
};
