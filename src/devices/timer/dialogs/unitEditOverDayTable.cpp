/*
 * Edits a channel's list of dated entries, each with a position, a validity, a month and day, and
 * a time. The entry call loads the validity texts first and then turns the stored rows into cell
 * texts; from there on the grid cells are the working data. A validity list, a date panel and a
 * time panel lie over the chosen row and write back through SetCell, which marks the row as
 * changed. Saving parses the marked rows, sends each to the timer and then updates its working
 * row. An entry counts as valid when both its month and its day are non-zero.
 */
#include "devices/timer/dialogs/unitEditOverDayTable.h"

#include "devices/timer/dialogs/unitTimerDateTableRows.h"
#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr char OverDayTableFormName[] = "frmEditOverDayTable";
constexpr int OverDayPositionCol = 1;
constexpr int ValidCol = 2;
constexpr int OverDayDateCol = 3;
constexpr int OverDayTimeCol = 4;

} // namespace

// No text editor is asked of the base class, as this window brings its own three. They are
// children of the grid's viewport so that they can lie over its cells, which is why strgrd must be
// initialised before the two panels.
TfrmEditOverDayTable::TfrmEditOverDayTable(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(OverDayTableFormName),
                      {.GridName = "strgrd", .EditorName = nullptr, .ColumnParts = {0.1, 0.2, 0.3, 0.35},
                       .ValueCol = ValidCol}),
      strgrd(ValueGrid),
      DateEditor(new TTimerDatePanel(strgrd->viewport(),
                                     [this](const QString& date) { SetCell(OverDayDateCol, date); })),
      TimeEditor(new TTimerTimePanel(strgrd->viewport(),
                                     [this](const QString& time) { SetCell(OverDayTimeCol, time); }))
{
    lblCurChannelInfo = NewControl<QLabel>("lblCurChannelInfo", grpDeviceInfo);
    lblCurChannelInfoValue = NewControl<QLabel>("lblCurChannelInfoValue", grpDeviceInfo);
    cboIsValid = NewControl<QComboBox>("cboIsValid", strgrd->viewport());
    CreateFrame();
    ApplyTimerDialogLook(this);
    HideEditors();
    // The activated signal comes only from a choice by the user, so the setCurrentIndex call in
    // OwnEditorChosen does not run ValidChosen and cannot mark a row.
    connect(cboIsValid, &QComboBox::activated, this, [this] { ValidChosen(); });
}

void TfrmEditOverDayTable::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditOverDayTable", "05270"));
    lblCurChannelInfo->setText(GetLanguageText("frmEditOverDayTable", "05271"));
    strgrd->SetCells(OverDayPositionCol, 0, QStringLiteral("ID"));
    strgrd->SetCells(ValidCol, 0, GetLanguageText("frmEditOverDayTable", "05272"));
    strgrd->SetCells(OverDayDateCol, 0, GetLanguageText("frmEditOverDayTable", "05273"));
    strgrd->SetCells(OverDayTimeCol, 0, GetLanguageText("frmEditOverDayTable", "05274"));
}

bool TfrmEditOverDayTable::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                  quint8 deviceID, quint8 channel, const QString& channelText,
                                                  quint8, const QString& dIndex, const QString&)
{
    channel_ = channel;
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    dIndex_ = IsDatabaseWay() ? QString() : dIndex;
    // The list reads the project's code table: built at the entry, when the project is open.
    cboIsValid->clear();
    cboAddItem(cboIsValid, QStringLiteral("select %1 as Remark from defValid order by ID desc").arg(LanguageNoteColumn()),
               QStringLiteral("Remark"), QString(), QString(), false);
    // Both texts must be known before the rows are built, because validity is kept in the grid as
    // text and later compared with validText_.
    validText_ = DateTableFlagText("defValid", 1);
    invalidText_ = DateTableFlagText("defValid", 0);
    ShowTimerCurChannel(lblCurChannelInfoValue, channelText);
    if (!IsDatabaseWay()) {
        QList<QStringList> rows;
        // A month or day of 0 makes the entry invalid. Numbers are not padded: month 12, day 5,
        // hour 8, minute 3 become 12-5 and 8:3.
        for (const TTimerOverDayRow& entry : TimerOverDayRows(dIndex_, channel_))
            rows << QStringList{QString::number(entry.Position),
                                entry.Month != 0 && entry.Day != 0 ? validText_ : invalidText_,
                                QString::number(entry.Month) + QLatin1Char('-') + QString::number(entry.Day),
                                QString::number(entry.Hour) + QLatin1Char(':') + QString::number(entry.Minute)};
        if (!rows.isEmpty())
            ShowRows(rows);
    }
    FinishEntry();
    // The window opens with no editor over a cell; they appear once a row is chosen.
    HideEditors();
    return true;
}

// Rules out the header, rows past the data and rows without a position, since a position is what a
// save addresses an entry by.
bool TfrmEditOverDayTable::PlacesEditorOn(int row) const
{
    return row >= 1 && row <= LastDataRow() && !strgrd->Cells(OverDayPositionCol, row).trimmed().isEmpty();
}

void TfrmEditOverDayTable::HideEditors()
{
    cboIsValid->hide();
    DateEditor->Hide();
    TimeEditor->Hide();
}

void TfrmEditOverDayTable::PlaceDateAndTime(int row)
{
    DateEditor->PlaceOver(strgrd, OverDayDateCol, row, strgrd->Cells(OverDayDateCol, row));
    TimeEditor->PlaceOver(strgrd, OverDayTimeCol, row, strgrd->Cells(OverDayTimeCol, row));
}

// Moves the editors to the chosen row. The validity list is shown for each editable row, the date
// and time panels only while the row is valid, so an invalid entry cannot be given a date before
// it is made valid.
void TfrmEditOverDayTable::OwnEditorChosen(int row)
{
    if (EditorRow() == 0 || row != EditorRow()) {
        HideEditors();
        return;
    }
    const QString valid = strgrd->Cells(ValidCol, row).trimmed();
    PlaceOverCell(cboIsValid, strgrd, ValidCol, row);
    // If the cell's text is not in the list, findText returns -1 and the list shows no choice
    // instead of a wrong one.
    cboIsValid->setCurrentIndex(cboIsValid->findText(valid));
    cboIsValid->show();
    if (valid == validText_) {
        PlaceDateAndTime(row);
    } else {
        DateEditor->Hide();
        TimeEditor->Hide();
    }
}

// The one way the three editors change the grid. Empty text and text equal to the cell's are
// dropped, so picking the same value again neither marks the row nor affects the save button.
void TfrmEditOverDayTable::SetCell(int col, const QString& text)
{
    const int row = EditorRow();
    if (row < 1 || row > LastDataRow() || text.isEmpty() || strgrd->Cells(col, row) == text)
        return;
    strgrd->SetCells(col, row, text);
    MarkRow(row);
    ApplySaveButtonRule();
}

// Applies a choice in the validity list to the row beneath it and to its date and time.
void TfrmEditOverDayTable::ValidChosen()
{
    const int row = EditorRow();
    if (row < 1)
        return;
    SetCell(ValidCol, cboIsValid->currentText());
    if (cboIsValid->currentText() == validText_) {
        PlaceDateAndTime(row);
    } else {
        DateEditor->Hide();
        TimeEditor->Hide();
        // An invalid entry is shown as 0-0 and 0:0, the same texts that loading a row of zeros
        // produces, so the grid looks alike before and after a reload.
        SetCell(OverDayDateCol, QStringLiteral("0-0"));
        SetCell(OverDayTimeCol, QStringLiteral("0:0"));
    }
}

// Writes the marked rows one at a time and gives up at the first failure; rows already written are
// unmarked and are not sent again by the next save.
bool TfrmEditOverDayTable::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    for (const int row : MarkedRows()) {
        // Only the position is filled in here. Date and time are parsed just for a valid row; for
        // the others the cells are not read and the entry keeps its initial values.
        TTimerOverDayRow entry{strgrd->Cells(OverDayPositionCol, row).toInt()};
        if (strgrd->Cells(ValidCol, row).trimmed() == validText_) {
            const TTimerMonthDay date = MonthDayOfCell(strgrd->Cells(OverDayDateCol, row));
            const TTimerHourMinute time = HourMinuteOfCell(strgrd->Cells(OverDayTimeCol, row));
            entry = {entry.Position, date.Month, date.Day, time.Hour, time.Minute};
        }
        // The working row is updated only after the timer accepted the entry, so a refused entry
        // leaves the table unchanged and the row still marked.
        if (!ModifyTimerOverDay(HeaderSubNetID(), HeaderDeviceID(), channel_, quint8(entry.Position),
                                quint8(entry.Month), quint8(entry.Day), quint8(entry.Hour), quint8(entry.Minute)) ||
            !UpdateTimerOverDayRow(dIndex_, channel_, entry))
            return false;
        RowModified[size_t(row - 1)] = 0;
    }
    return true;
}

// Makes the window available by its form name; it has to run before that name is requested.
void RegisterEditOverDayTableDialog()
{
    RegisterFormFactory(QString::fromLatin1(OverDayTableFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditOverDayTable(owner); });
}
