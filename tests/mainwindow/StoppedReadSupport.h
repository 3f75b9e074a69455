#pragma once
// A read stopped by the installer while its device is silent, as the installer stops it, from inside the wait: Esc
// half a second in (before the read's notice shows) or the notice's Cancel once it shows. And what the time passing
// does afterwards: the program waits for the user (the stopped job ends there), and the window's running timers
// fire (a page that refreshes by itself would read again).

#include "comm/requests/zanReplyWait.h"
#include "comm/requests/zanUserJob.h"
#include "mainwindow/zanEditorReadNotice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <functional>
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
// or a click on the notice's Cancel once the notice shows. `beforeStop` runs just before.
class TReadStoppingClock final : public IReplyWaitClock {
public:
    explicit TReadStoppingClock(IReplyWaitClock& inner) : inner_(inner) { }

    void Arm(QWidget* window, TReadStop stop, std::function<void()> beforeStop)
    {
        window_ = window;
        stop_ = stop;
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
        if (IsArmed() && stop_ == TReadStop::EscBeforeTheNotice)
            untilMs = std::min(untilMs, escAt_);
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
        TEditorReadNotice* notice = ShownReadNotice(window_);
        if (stop_ == TReadStop::EscBeforeTheNotice) {
            if (NowMs() < escAt_)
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
    qint64 escAt_ = 0;
    std::function<void()> beforeStop_;
};

// The program back in its event loop, waiting for the user as it does between two of his actions (a test's own
// waits never let it sleep): a job of the user's requests has ended there, one he stopped too. False when it has
// not within seconds.
inline bool LetTheProgramWaitForTheUser()
{
    QEventLoop loop;
    QElapsedTimer since;
    since.start();
    while (IsUserJobRunning() && since.elapsed() < 10000) {
        QTimer::singleShot(10, &loop, &QEventLoop::quit);   // wakes it again once it slept
        loop.exec();
    }
    return !IsUserJobRunning();
}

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
