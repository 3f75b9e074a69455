/*
 * Builds the level and run-time panels and places their parts by hand. Creation only makes and
 * names the controls; the two layout functions then read the panel's present size, so they have to
 * run again after each change of that size.
 */
#include "ui/deviceviews/zanTargetPanels.h"

#include "ui/controls/zanRunTimeSpinBox.h"
#include "ui/forms/zanForm.h"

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
    // Without this narrowing the boxes keep the range TRunTimeSpinBox gave them, and the caller
    // has to check the numbers itself.
    if (!typedBeyondLimits) {
        minutes->setRange(0, 60);
        seconds->setRange(0, 59);
    }
    return {panel, minutes, colon, seconds};
}

void LayOutLevelPanel(const TLevelPanel& level)
{
    const int width = level.Panel->width();
    const int height = level.Panel->height();
    const int editWidth = width * 3 / 10;
    level.Edit->setGeometry(0, 0, editWidth, height);
    // The bar takes what the integer division leaves: a panel 205 wide gives an edit of 61 and a
    // bar of 144.
    level.Bar->setGeometry(editWidth, 0, width - editWidth, height);
}

void LayOutRunTimePanel(const TRunTimePanel& runTime)
{
    const int width = runTime.Panel->width();
    const int height = runTime.Panel->height();
    const int fifth = width / 5;
    runTime.Minutes->setGeometry(0, 0, 2 * fifth, height);
    runTime.Colon->setGeometry(2 * fifth, 0, fifth, height);
    // Seconds take the remainder: at a width of 203 a fifth is 40, so minutes get 80, the colon 40
    // and seconds 83.
    runTime.Seconds->setGeometry(3 * fifth, 0, width - 3 * fifth, height);
}
