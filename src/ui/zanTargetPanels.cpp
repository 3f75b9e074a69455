/*
 * Builds two small groups of controls, one for a level from 0 to 100 and one for a run time in
 * minutes and seconds, and returns pointers to their parts. Placing the controls and connecting
 * their signals is left to the caller.
 */
#include "ui/zanTargetPanels.h"

#include "ui/zanRunTimeSpinBox.h"
#include "ui/zanForm.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

TLevelPanel NewLevelPanel(QWidget* parent)
{
    auto* panel = NewControl<QFrame>("panBright", parent);
    auto* edit = NewControl<QLineEdit>("editBright", panel);
    auto* bar = NewControl<QScrollBar>("scrbarBright", panel);
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(0, 100);
    return {panel, edit, bar};
}

TRunTimePanel NewRunTimePanel(QWidget* parent, bool typedBeyondLimits)
{
    auto* panel = NewControl<QFrame>("panRunTime", parent);
    auto* minutes = new TRunTimeSpinBox(60, panel);
    minutes->setObjectName(QStringLiteral("spineditMinute"));
    auto* colon = NewControl<QLabel>("lblRunTimeColon", panel);
    colon->setText(QStringLiteral(":"));
    colon->setAlignment(Qt::AlignCenter);
    auto* seconds = new TRunTimeSpinBox(59, panel);
    seconds->setObjectName(QStringLiteral("spineditSecond"));
    // When typing beyond the limits is allowed, the boxes keep the range from their own
    // constructor; otherwise they are held to 0 to 60 minutes and 0 to 59 seconds.
    if (!typedBeyondLimits) {
        minutes->setRange(0, 60);
        seconds->setRange(0, 59);
    }
    return {panel, minutes, colon, seconds};
}
