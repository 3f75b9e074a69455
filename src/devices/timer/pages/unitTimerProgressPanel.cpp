/*
 * Lays a title, a bar and a percentage over the window's pages. Each showing starts again from 0,
 * and steps then move the bar on. The percentage is written from the bar's own value, so the two
 * agree.
 */
#include "devices/timer/pages/unitTimerProgressPanel.h"

#include "ui/forms/zanForm.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

TTimerProgressPanel::TTimerProgressPanel(QWidget* window) : QFrame(window)
{
    setFrameShape(QFrame::Panel);
    setAutoFillBackground(true);
    lblLoadDataTitle = NewControl<QLabel>("lblLoadDataTitle", this);
    lblShowProcess = NewControl<QLabel>("lblShowProcess", this);
    probarLoadData = NewControl<QProgressBar>("probarLoadData", this);
    probarLoadData->setGeometry(12, 44, 376, 18);   // the design size until the panel is shown
    probarLoadData->setRange(0, 100);
    probarLoadData->setTextVisible(false);
    hide();
}

void TTimerProgressPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A panel of 400 by 108 gives the bar x 12, y 45, width 376 and height 18.
    probarLoadData->setGeometry(width() * 3 / 100, height() * 42 / 100, width() * 94 / 100,
                                std::max(12, height() / 6));
}

void TTimerProgressPanel::ShowProgressPanel(const QString& title)
{
    lblLoadDataTitle->setText(title);
    lblLoadDataTitle->setFont(window()->font());
    ResetProgress();
    raise();
    show();
}

void TTimerProgressPanel::HideProgressPanel()
{
    hide();
}

void TTimerProgressPanel::ResetProgress()
{
    probarLoadData->setValue(0);
    lblShowProcess->setText(QStringLiteral("0%"));
}

void TTimerProgressPanel::StepProgress(int n)
{
    // From 95 a step of 10 gives 100. Without the limit QProgressBar would ignore 105 and stay at
    // 95.
    probarLoadData->setValue(std::min(100, probarLoadData->value() + n));
    lblShowProcess->setText(QStringLiteral("%1%").arg(probarLoadData->value()));
}
