/*
 * Lays a pair of small editors over a grid cell, two lists for an "m-d" text or two number boxes
 * for "h:m", and passes the joined text to a callback when the user changes a part. PlaceOver
 * takes the cell text apart, loads the editors without calling back, fits the panel to the cell
 * and shows it. Both panels are children of the grid's viewport, which also owns the objects that
 * drive them.
 */
#include "devices/timer/dialogs/unitTimerDateEditors.h"

#include "foundation/text/zanCheck.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <initializer_list>

namespace {

constexpr int LastHour = 23;
constexpr int LastMinute = 59;
// What the boxes let through while typing: two digits, so that a wrong hour is seen and refused, not swallowed.
constexpr int TypedLimit = 99;

// A missing section is an empty string, which toInt() rejects just as it does letters, so both
// give 0: "7" split at '-' is month 7, day 0.
int PartOf(const QString& text, QChar separator, int index)
{
    bool ok = false;
    const int value = text.section(separator, index, index).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The two editors side by side over a cell: each two fifths of it, the sign centred in the fifth between them.
void LayOutPair(QFrame* panel, QWidget* first, QLabel* sign, QWidget* second)
{
    const int width = panel->width();
    const int height = panel->height();
    // The division rounds down and the sign takes what is left, so the three parts fill the panel
    // without a gap: a width of 103 gives 41, 21 and 41.
    const int part = width * 2 / 5;
    first->setGeometry(0, 0, part, height);
    sign->setGeometry(part, 0, width - 2 * part, height);
    second->setGeometry(width - part, 0, part, height);
}

QFrame* NewPanel(const char* name, QWidget* parent)
{
    auto* panel = NewControl<QFrame>(name, parent);
    panel->setAutoFillBackground(true);
    panel->hide();
    return panel;
}

QLabel* NewSign(const char* name, QWidget* panel, const QString& text)
{
    auto* sign = NewControl<QLabel>(name, panel);
    sign->setAlignment(Qt::AlignCenter);
    sign->setText(text);
    return sign;
}

} // namespace

TTimerMonthDay MonthDayOfCell(const QString& text)
{
    return {PartOf(text, QLatin1Char('-'), 0), PartOf(text, QLatin1Char('-'), 1)};
}

TTimerHourMinute HourMinuteOfCell(const QString& text)
{
    return {PartOf(text, QLatin1Char(':'), 0), PartOf(text, QLatin1Char(':'), 1)};
}

QSpinBox* NewTimeBox(const char* name, QWidget* parent, int maximum)
{
    auto* box = NewControl<QSpinBox>(name, parent);
    box->setRange(0, TypedLimit);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // This handler is connected before the one TTimerTimePanel adds, and Qt calls them in that
    // order. By the time the panel reads the boxes a refused value is already 0: 45 typed as the
    // hour over minute 30 is passed on as "0:30".
    QObject::connect(box, &QSpinBox::valueChanged, box, [box, maximum](int value) {
        if (value <= maximum || IsNumericOrNA(QString::number(value), true, 0, maximum, true))
            return;
        // Without the blocker, setting 0 would emit valueChanged again and the panel's callback
        // would run twice for one refused value.
        const QSignalBlocker quiet(box);
        box->setValue(0);
        box->setFocus();
        box->selectAll();
    });
    return box;
}

// ---- Month and day ---------------------------------------------------------------------------------------------

TTimerDatePanel::TTimerDatePanel(QWidget* gridViewport, std::function<void(const QString&)> changed)
    : QObject(gridViewport), changed_(std::move(changed))
{
    panDate = NewPanel("panDate", gridViewport);
    cboMonth = NewControl<QComboBox>("cboMonth", panDate);
    lblSign = NewSign("lblSign", panDate, QStringLiteral("-"));
    cboDay = NewControl<QComboBox>("cboDay", panDate);
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(QString::number(month));
    for (int day = 1; day <= 31; ++day)
        cboDay->addItem(QString::number(day));
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so placing
    // the panel does not report a date.
    for (QComboBox* list : {cboMonth, cboDay})
        connect(list, &QComboBox::activated, this, [this] { Chosen(); });
}

void TTimerDatePanel::PlaceOver(const TZanStringGrid* grid, int col, int row, const QString& cellText)
{
    PlaceOverCell(panDate, grid, col, row);
    LayOutPair(panDate, cboMonth, lblSign, cboDay);
    const TTimerMonthDay date = MonthDayOfCell(cellText);
    // The blockers last until the function returns, so other listeners to the lists' index changes
    // stay quiet as well while the cell's date is loaded.
    const QSignalBlocker quietMonth(cboMonth);
    const QSignalBlocker quietDay(cboDay);
    // A date the lists do not hold (0: none set) leaves them without a choice.
    cboMonth->setCurrentIndex(cboMonth->findText(QString::number(date.Month)));
    cboDay->setCurrentIndex(cboDay->findText(QString::number(date.Day)));
    panDate->show();
}

void TTimerDatePanel::Hide()
{
    panDate->hide();
}

void TTimerDatePanel::Chosen()
{
    // A list without a choice has an empty current text. Picking a month while the day is still
    // open therefore reports nothing, and no half date such as "5-" reaches the cell.
    if (cboMonth->currentText().isEmpty() || cboDay->currentText().isEmpty())
        return;
    changed_(cboMonth->currentText() + QLatin1Char('-') + cboDay->currentText());
}

// ---- Hour and minute -------------------------------------------------------------------------------------------

TTimerTimePanel::TTimerTimePanel(QWidget* gridViewport, std::function<void(const QString&)> changed)
    : QObject(gridViewport), changed_(std::move(changed))
{
    panQueRunTime = NewPanel("panQueRunTime", gridViewport);
    spineditHour = NewTimeBox("spineditHour", panQueRunTime, LastHour);
    lblColon = NewSign("lblColon", panQueRunTime, QStringLiteral(":"));
    spineditMinute = NewTimeBox("spineditMinute", panQueRunTime, LastMinute);
    // Either box reports the whole text, not its own value, because the cell holds hour and minute
    // together.
    for (QSpinBox* box : {spineditHour, spineditMinute})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!placing_)
                changed_(Text());
        });
}

void TTimerTimePanel::PlaceOver(const TZanStringGrid* grid, int col, int row, const QString& cellText)
{
    // The flag holds back the callback while the boxes are loaded. Otherwise a cell "8:30" would
    // be reported as "8:0" after the hour is set and before the minute is.
    placing_ = true;
    spineditHour->setValue(0);
    spineditMinute->setValue(0);
    const TTimerHourMinute time = HourMinuteOfCell(cellText);
    // Values too large for the clock are replaced here, before the box's own check can see them,
    // so opening a cell that says "25:10" shows 0:10 without a message.
    spineditHour->setValue(time.Hour <= LastHour ? time.Hour : 0);
    spineditMinute->setValue(time.Minute <= LastMinute ? time.Minute : 0);
    placing_ = false;
    PlaceOverCell(panQueRunTime, grid, col, row);
    LayOutPair(panQueRunTime, spineditHour, lblColon, spineditMinute);
    panQueRunTime->show();
}

void TTimerTimePanel::Hide()
{
    panQueRunTime->hide();
}

bool TTimerTimePanel::IsShown() const
{
    // Asks whether the panel itself has been hidden, relative to its parent, so the answer stays
    // true even while the window around it is not on screen.
    return panQueRunTime->isVisibleTo(panQueRunTime->parentWidget());
}

QString TTimerTimePanel::Text() const
{
    return QString::number(spineditHour->value()) + QLatin1Char(':') + QString::number(spineditMinute->value());
}
