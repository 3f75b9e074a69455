/*
 * Limits how often a progress bar repaints. SetProgress keeps the unclamped value and either shows
 * it or leaves it to a single-shot timer; both routes meet in ShowProgress, which starts the next
 * interval.
 */
#include "foundation/state/zanProgramState.h"
#include "ui/controls/zanGauge.h"


#include <algorithm>

TGauge::TGauge(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, &TGauge::ShowProgress);
}

bool TGauge::SetProgress(int progress)
{
    progress_ = progress;
    const int shown = std::clamp(progress, minimum(), maximum());
    const bool atAnEnd = shown == minimum() || shown == maximum();
    // lastShown_ is invalid until the first show, so the first value appears at once.
    if (atAnEnd || !lastShown_.isValid() || lastShown_.elapsed() >= GaugeShowIntervalMs) {
        ShowProgress();
        return true;
    }
    // A value coming 20 ms after the last show waits 30 ms. Later ones only replace progress_, and
    // the running timer shows the newest.
    if (!pending_.isActive())
        pending_.start(int(GaugeShowIntervalMs - lastShown_.elapsed()));
    return false;
}

void TGauge::ShowProgress()
{
    pending_.stop();
    lastShown_.start();
    setValue(std::clamp(progress_, minimum(), maximum()));
}

void ShowGauge(TGauge* gauge, bool visible)
{
    if (IsAppClosing || !gauge)
        return;
    gauge->setVisible(visible);
    if (!visible)
        return;
    QPalette palette = gauge->palette();
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x80, 0x00));
    gauge->setPalette(palette);
    // Zero is an end of the range, so the bar empties at once.
    gauge->SetProgress(0);
}

void StepGauge(TGauge* gauge, quint8 step)
{
    if (IsAppClosing || !gauge)
        return;
    // isHidden asks about the gauge itself, so steps still count while only its window is hidden.
    if (gauge->Progress() < 100 && !gauge->isHidden())
        gauge->SetProgress(gauge->Progress() + step);
}
