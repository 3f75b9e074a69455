#pragma once
// A read stopped by the installer while its device is silent, as the installer stops it, from inside the wait: Esc
// half a second in (before the read's notice shows) or the notice's Cancel once it shows, at the read's first step or
// a later one. And what the time passing does afterwards: the program waits for the user (the stopped job ends
// there), and the window's running timers fire (a page that refreshes by itself would read again). Message boxes
// that wait for the user's OK as on the screen, for a read left to time out.

#include "comm/requests/zanReplyWait.h"
#include "comm/requests/zanUserJob.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanEditorReadNotice.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WhenTheProgramWaits.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

enum class TReadStop { EscBeforeTheNotice, CancelOnTheNotice };

constexpr qint64 ReadStopEscAfterMs = 500;

inline QString ReadStopName(TReadStop stop)
{
    return stop == TReadStop::EscBeforeTheNotice ? QStringLiteral("Esc at 0.5 s")
                                                 : QStringLiteral("Cancel on the notice");
}

// The notice of a read shown in the window, if any.
inline TEditorReadNotice* ShownReadNotice(const QWidget* window)
{
    for (TEditorReadNotice* notice : window->findChildren<TEditorReadNotice*>())
        if (notice->isVisible())
            return notice;
    return nullptr;
}

// The test's wait clock over another one (the quiet bus clock): once armed on a window it stops the read that waits
// there as the installer does: Esc when half a second has passed (the wait's sleep is cut there, not skipped over),
// or a click on the notice's Cancel once the notice shows. `beforeStop` runs just before. With `from`, the half
// second and the notice count from the first pass after which `from` holds (a later step of the read waits).
class TReadStoppingClock final : public IReplyWaitClock {
public:
    explicit TReadStoppingClock(IReplyWaitClock& inner) : inner_(inner) { }

    void Arm(QWidget* window, TReadStop stop, std::function<void()> beforeStop, std::function<bool()> from = {})
    {
        window_ = window;
        stop_ = stop;
        from_ = std::move(from);
        escAt_.reset();
        if (!from_)
            escAt_ = inner_.NowMs() + ReadStopEscAfterMs;
        beforeStop_ = std::move(beforeStop);
        Stopped = false;
        NoticeBeforeEsc = false;
    }
    void Disarm() { window_ = nullptr; }

    qint64 NowMs() override { return inner_.NowMs(); }
    void Pass() override
    {
        inner_.Pass();
        StopWhenDue();
    }
    void PassUntil(qint64 untilMs) override
    {
        if (IsArmed() && stop_ == TReadStop::EscBeforeTheNotice && escAt_)
            untilMs = std::min(untilMs, *escAt_);
        inner_.PassUntil(untilMs);
        StopWhenDue();
    }

    bool Stopped = false;
    bool NoticeBeforeEsc = false;   // a notice was shown already when Esc was pressed

private:
    bool IsArmed() const { return !window_.isNull() && !Stopped; }

    void StopWhenDue()
    {
        if (!IsArmed())
            return;
        if (!escAt_) {
            if (!from_())
                return;
            escAt_ = NowMs() + ReadStopEscAfterMs;
            return;   // a notice shown before is not the one of what waits now
        }
        TEditorReadNotice* notice = ShownReadNotice(window_);
        if (stop_ == TReadStop::EscBeforeTheNotice) {
            if (NowMs() < *escAt_)
                return;
            Stopped = true;
            NoticeBeforeEsc = notice != nullptr;
            if (beforeStop_)
                beforeStop_();
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == window_ ? focus : window_.data(), Qt::Key_Escape);
            return;
        }
        if (!notice)
            return;
        Stopped = true;
        if (beforeStop_)
            beforeStop_();
        QTest::mouseClick(notice->CancelButton(), Qt::LeftButton);
    }

    IReplyWaitClock& inner_;
    QPointer<QWidget> window_;
    TReadStop stop_ = TReadStop::EscBeforeTheNotice;
    std::function<bool()> from_;
    std::optional<qint64> escAt_;   // known once `from` held
    std::function<void()> beforeStop_;
};

// The program back in its event loop, waiting for the user as it does between two of his actions (a test's own
// waits never let it sleep): a job of the user's requests has ended there, one he stopped too. False when it has
// not.
inline bool LetTheProgramWaitForTheUser()
{
    return RunEventLoopUntil([] { return !IsUserJobRunning(); });
}

// The texts of the read notices on the screen.
inline QStringList ShownReadNotices()
{
    QStringList texts;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const TEditorReadNotice* notice : window->findChildren<TEditorReadNotice*>())
            if (notice->isVisible())
                texts << notice->Text()->text();
    return texts;
}

// The program's message boxes as the installer meets them: each is a box on the screen, open until the program waits
// in it and the user presses Enter on its OK, so that what runs while a box is open (its event loop, the user's key)
// runs as it does for him. Every message, question and error is recorded (TestMessages) as the tests' own sink does,
// and `shown` is told of it as it shows. Questions are answered as that sink answers them.
class TBoxesTheUserAnswers final : public IMessageSink {
public:
    explicit TBoxesTheUserAnswers(std::function<void(const QString& text)> shown) : shown_(std::move(shown))
    {
        SetMessageSink(this);
    }
    ~TBoxesTheUserAnswers() override { SetMessageSink(&TestMessages()); }
    TBoxesTheUserAnswers(const TBoxesTheUserAnswers&) = delete;
    TBoxesTheUserAnswers& operator=(const TBoxesTheUserAnswers&) = delete;

    void ShowMessage(const QString& text, const QString& caption) override
    {
        TestMessages().ShowMessage(text, caption);
        shown_(text);
        QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        bool pressed = false;
        const TWhenTheProgramWaits user([&] {
            if (!box.isVisible() || std::exchange(pressed, true))
                return;
            QMetaObject::invokeMethod(&box, [&box] { QTest::keyClick(&box, Qt::Key_Return); }, Qt::QueuedConnection);
        });
        box.exec();
    }
    bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) override
    {
        shown_(text);
        return TestMessages().AskYesNo(owner, text, caption);
    }
    void ShowError(const QString& text) override
    {
        shown_(text);
        TestMessages().ShowError(text);
    }

private:
    std::function<void(const QString& text)> shown_;
};

// The window's running timers fired twice, as the time passing would fire them (each one's time-out, now); the
// number fired.
inline int FireRunningTimersTwice(const QWidget* window)
{
    int fired = 0;
    for (int round = 0; round < 2; ++round) {
        QList<QPointer<QTimer>> running;
        for (QTimer* timer : window->findChildren<QTimer*>())
            if (timer->isActive())
                running << timer;
        for (const QPointer<QTimer>& timer : running)
            if (timer && timer->isActive()) {
                QTimerEvent due(timer->timerId());
                QCoreApplication::sendEvent(timer, &due);
                ++fired;
            }
    }
    return fired;
}
