/*
 * Shows, hides and steps progress gauges, keeping the raw progress apart from the bar's clamped
 * value so that StepGauge can tell when 100 is reached.
 */
#include "foundation/zanProgramState.h"
#include "ui/zanGauge.h"


#include <algorithm>

TGauge::TGauge(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
}

void TGauge::SetProgress(int progress)
{
    progress_ = progress;
    setValue(std::clamp(progress, minimum(), maximum()));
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
    gauge->SetProgress(0);
}

void StepGauge(TGauge* gauge, quint8 step)
{
    if (IsAppClosing || !gauge)
        return;
    // isHidden asks about the gauge itself, so a shown gauge keeps counting while its window is
    // minimized.
    if (gauge->Progress() < 100 && !gauge->isHidden())
        gauge->SetProgress(gauge->Progress() + step);
}
