/*
 * Edits a channel's table of holiday dates: each row gives a date, the holiday it stands for and,
 * when asked for, a link to an over-day entry with a time. The cells are the working state: boxes
 * and panels laid over the chosen row write through SetCell, which marks the row. Saving reads the
 * marked rows back from their texts and writes the timer first, then the working tables. The
 * over-day link lives in a table of its own, so a row can need two writes. The index, channel and
 * season must be set before any holiday text is built.
 */
#include "devices/timer/dialogs/unitEditFeastTable.h"

#include "devices/timer/dialogs/unitTimerDateTableRows.h"
#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr char FeastTableFormName[] = "frmEditFeastTable";
constexpr int PositionCol = 1;
constexpr int DateCol = 2;
constexpr int FeastCol = 3;
constexpr int LinkCol = 4;
constexpr int TimeCol = 5;
constexpr char NoTime[] = "N/A";

// The holiday list's items: item 0 stands for "no holiday" (number 30), item k for holiday k - 1.
int FeastIndexOfItem(int item)
{
    return item == 0 ? NoFeastIndex : item - 1;
}

} // namespace

TfrmEditFeastTable::TfrmEditFeastTable(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(FeastTableFormName),
                      {.GridName = "strgrdFeastTable", .EditorName = nullptr,
                       .ColumnParts = {0.1, 0.2, 0.2, 0.2, 0.2}, .ValueCol = FeastCol}),
      strgrdFeastTable(ValueGrid),
      DateEditor(new TTimerDatePanel(strgrdFeastTable->viewport(), [this](const QString& date) { SetCell(DateCol, date); })),
      TimeEditor(new TTimerTimePanel(strgrdFeastTable->viewport(), [this](const QString& time) { SetCell(TimeCol, time); }))
{
    lblCurChannelInfo = NewControl<QLabel>("lblCurChannelInfo", grpDeviceInfo);
    lblCurChannelInfoValue = NewControl<QLabel>("lblCurChannelInfoValue", grpDeviceInfo);
    cboFeastInfo = NewControl<QComboBox>("cboFeastInfo", strgrdFeastTable->viewport());
    cboIsOverDay = NewControl<QComboBox>("cboIsOverDay", strgrdFeastTable->viewport());
    CreateFrame();
    ApplyTimerDialogLook(this);
    HideEditors();
    connect(cboFeastInfo, &QComboBox::activated, this, [this] { SetCell(FeastCol, cboFeastInfo->currentText()); });
    connect(cboIsOverDay, &QComboBox::activated, this, [this] { OverDayChosen(); });
}

void TfrmEditFeastTable::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditFeastTable", "05030"));
    lblCurChannelInfo->setText(GetLanguageText("frmEditFeastTable", "05031"));
    // The texts follow the column order from PositionCol on, so the short form of the grid uses
    // the first three.
    const QString headers[] = {GetLanguageText("frmEditFeastTable", "05032"),
                               GetLanguageText("frmEditFeastTable", "05033"),
                               GetLanguageText("frmEditFeastTable", "05034"),
                               GetLanguageText("frmEditFeastTable", "05035"),
                               GetLanguageText("frmEditFeastTable", "05036")};
    for (int col = PositionCol; col < strgrdFeastTable->ColCount(); ++col)
        strgrdFeastTable->SetCells(col, 0, headers[col - 1]);
}

void TfrmEditFeastTable::SetColumns()
{
    // Counting column 0, the grid has 6 columns with the over-day part and 4 without it.
    strgrdFeastTable->SetColCount(withOverDay_ ? TimeCol + 1 : FeastCol + 1);
    if (withOverDay_)
        LayOutGridColumns(strgrdFeastTable, {0.1, 0.2, 0.2, 0.2, 0.2});
    else
        LayOutGridColumns(strgrdFeastTable, {0.2, 0.3, 0.4});
    // The headers are written again because the columns were just changed and a column added here
    // needs its text.
    SetFormCaptions();
}

void TfrmEditFeastTable::FillFeastList(bool withHolidays)
{
    // The order must match FeastIndexOfItem: "no holiday" first, then holiday 0 as item 1, holiday
    // 1 as item 2 and so on.
    cboFeastInfo->clear();
    cboFeastInfo->addItem(FeastText(NoFeastIndex));
    if (withHolidays)
        for (int feast = 0; feast < FeastCount; ++feast)
            cboFeastInfo->addItem(FeastText(feast));
}

QString TfrmEditFeastTable::FeastText(int feastIndex) const
{
    if (feastIndex == NoFeastIndex)
        return GetLanguageText("frmEditFeastTable", "05040");
    // Holidays count from 0 inside and from 1 on screen: index 2 gives the label, "3-" and the
    // remark. This text is also what the save looks up in the list, so cells and list items must
    // both be built here.
    return GetLanguageText("frmEditFeastTable", "05041") + QString::number(feastIndex + 1) + QLatin1Char('-') +
           TimerHolidayRemark(dIndex_, channel_, season_, feastIndex);
}

bool TfrmEditFeastTable::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                quint8 deviceID, quint8 channel, const QString& channelText,
                                                quint8 season, const QString& dIndex, const QString&, quint8 number)
{
    // Decides the grid's columns, the editors shown and whether saving touches the over-day
    // entries.
    withOverDay_ = number == 1;
    channel_ = channel;
    season_ = season;
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    dIndex_ = IsDatabaseWay() ? QString() : dIndex;
    // The lists read the project's code tables: built at the entry, when the project is open.
    cboIsOverDay->clear();
    cboAddItem(cboIsOverDay, QStringLiteral("select %1 as Remark from defYesNo order by ID desc").arg(LanguageNoteColumn()),
               QStringLiteral("Remark"), QString(), QString(), false);
    // These two texts serve as the link state in the grid; later code compares cells with yesText_
    // instead of keeping a flag per row.
    yesText_ = DateTableFlagText("defYesNo", 1);
    noText_ = DateTableFlagText("defYesNo", 0);
    // Must come after the index, channel and season are set, since the holiday texts read their
    // remarks by them.
    FillFeastList(!IsDatabaseWay());
    SetColumns();
    ShowTimerCurChannel(lblCurChannelInfoValue, channelText);
    storedFeast_.clear();
    if (!IsDatabaseWay()) {
        QList<QStringList> rows;
        for (const TTimerFeastRow& feast : TimerFeastRows(dIndex_, channel_)) {
            QStringList row{QString::number(feast.Position + 1),
                            QString::number(feast.Month) + QLatin1Char('-') + QString::number(feast.Day),
                            FeastText(feast.FeastIndex)};
            if (withOverDay_) {
                // The link is found by date, not by row number. A date of 1 May linked at 8:05
                // shows "5-1", the yes text and "8:5"; without an entry the last two cells are the
                // no text and "N/A".
                const auto linked = LinkedOverDay(dIndex_, channel_, feast.Month, feast.Day);
                row << (linked ? yesText_ : noText_)
                    << (linked ? QString::number(linked->Hour) + QLatin1Char(':') + QString::number(linked->Minute)
                               : QString::fromLatin1(NoTime));
            }
            rows << row;
            // Pushed once per row in grid order, so entry row - 1 belongs to the grid row when
            // saving.
            storedFeast_.push_back(feast.FeastIndex);
        }
        if (!rows.isEmpty())
            ShowRows(rows);
    }
    FinishEntry();
    HideEditors();
    return true;
}

bool TfrmEditFeastTable::PlacesEditorOn(int row) const
{
    // A grid without data keeps one empty row; its blank position cell keeps the editors off it.
    return row >= 1 && row <= LastDataRow() && !strgrdFeastTable->Cells(PositionCol, row).trimmed().isEmpty();
}

void TfrmEditFeastTable::HideEditors()
{
    cboFeastInfo->hide();
    cboIsOverDay->hide();
    DateEditor->Hide();
    TimeEditor->Hide();
}

void TfrmEditFeastTable::OwnEditorChosen(int row)
{
    // EditorRow gives 0 when no row can be edited, and the boxes must not stay over a row that was
    // left.
    if (EditorRow() == 0 || row != EditorRow()) {
        HideEditors();
        return;
    }
    PlaceOverCell(cboFeastInfo, strgrdFeastTable, FeastCol, row);
    cboFeastInfo->setCurrentIndex(GetItemIndexIncbo(cboFeastInfo, strgrdFeastTable->Cells(FeastCol, row), false, 1));
    cboFeastInfo->show();
    DateEditor->PlaceOver(strgrdFeastTable, DateCol, row, strgrdFeastTable->Cells(DateCol, row));
    if (!withOverDay_)
        return;
    const QString link = strgrdFeastTable->Cells(LinkCol, row).trimmed();
    PlaceOverCell(cboIsOverDay, strgrdFeastTable, LinkCol, row);
    cboIsOverDay->setCurrentIndex(cboIsOverDay->findText(link));
    cboIsOverDay->show();
    // An unlinked row has "N/A" in its time cell, which is no time to edit.
    if (link == yesText_)
        TimeEditor->PlaceOver(strgrdFeastTable, TimeCol, row, strgrdFeastTable->Cells(TimeCol, row));
    else
        TimeEditor->Hide();
}

void TfrmEditFeastTable::SetCell(int col, const QString& text)
{
    const int row = EditorRow();
    // An unchanged or empty text returns before the row is marked, so choosing the same item again
    // causes no write.
    if (row < 1 || row > LastDataRow() || text.isEmpty() || strgrdFeastTable->Cells(col, row) == text)
        return;
    strgrdFeastTable->SetCells(col, row, text);
    MarkRow(row);
    ApplySaveButtonRule();
}

void TfrmEditFeastTable::OverDayChosen()
{
    const int row = EditorRow();
    if (row < 1)
        return;
    SetCell(LinkCol, cboIsOverDay->currentText());
    if (cboIsOverDay->currentText() == yesText_) {
        // A date newly linked starts at 0:0 (the boxes' start), shown in its cell at once.
        if (!TimeEditor->IsShown())
            TimeEditor->PlaceOver(strgrdFeastTable, TimeCol, row, strgrdFeastTable->Cells(TimeCol, row));
        // Replaces "N/A" with the panel's time at once, so a linked row has a real time to save
        // even if the user never touches the panel.
        SetCell(TimeCol, TimeEditor->Text());
    } else {
        TimeEditor->Hide();
        // Clears the old time from view; the save ignores this cell for an unlinked row and sends
        // 0:0.
        SetCell(TimeCol, QString::fromLatin1(NoTime));
    }
}

bool TfrmEditFeastTable::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    for (const int row : MarkedRows()) {
        TTimerFeastRow feast;
        feast.Position = strgrdFeastTable->Cells(PositionCol, row).toInt() - 1;
        const TTimerMonthDay date = MonthDayOfCell(strgrdFeastTable->Cells(DateCol, row));
        feast.Month = date.Month;
        feast.Day = date.Day;
        // The cell holds a text, so its number comes from its place in the list: item 3 is holiday
        // 2.
        const int item = GetItemIndexIncbo(cboFeastInfo, strgrdFeastTable->Cells(FeastCol, row), false, 1);
        // A holiday number the list does not know (as the timer reported it) is written back unchanged.
        feast.FeastIndex = item >= 0 ? FeastIndexOfItem(item) : storedFeast_.at(size_t(row - 1));
        // The conditions run in order and stop at the first failure: a blank position cell gives
        // -1 and sends nothing, and the working row is updated after the timer has accepted the
        // date.
        if (feast.Position < 0 ||
            !ModifyTimerFeast(subNetID, deviceID, quint8(feast.Position), channel_, quint8(feast.Month),
                              quint8(feast.Day), quint8(feast.FeastIndex)) ||
            !UpdateTimerFeastRow(dIndex_, channel_, feast))
            return false;
        // Keeps the remembered number equal to the one just written, for a later save of the same
        // row.
        storedFeast_[size_t(row - 1)] = feast.FeastIndex;
        // Set before the link is handled, because the holiday date is already on the timer even if
        // the link then fails.
        IsSaved = true;
        // A date with month or day 0 must not reach the link step: 0-0 is how freed over-day
        // entries are stored, so it could be taken for one of them.
        if (withOverDay_ && feast.Month != 0 && feast.Day != 0 && !SaveOverDayLink(row, feast.Month, feast.Day))
            return false;
        // The mark goes after both parts are done; a row whose link failed stays marked and is
        // written again in full by the next save.
        RowModified[size_t(row - 1)] = 0;
    }
    return true;
}

// The over-day entry of the row's date: linked, it takes the date and the row's time, in the entry that has the
// date already or else in the lowest free one; unlinked, the entry with the date is freed (0-0 0:0).
bool TfrmEditFeastTable::SaveOverDayLink(int row, int month, int day)
{
    const bool linked = strgrdFeastTable->Cells(LinkCol, row).trimmed() == yesText_;
    const TTimerHourMinute time =
        linked ? HourMinuteOfCell(strgrdFeastTable->Cells(TimeCol, row)) : TTimerHourMinute{};
    int position = 0;
    // An entry with this date is reused, so changing only the time overwrites it and takes no
    // second place.
    if (const auto entry = LinkedOverDay(dIndex_, channel_, month, day)) {
        position = entry->Position;
    } else if (!linked) {
        return true;   // no entry has this date: there is nothing to free
    } else if (const auto free = FreeOverDayPosition(dIndex_, channel_)) {
        position = *free;
    } else {
        ShowMessageBox(GetLanguageText("frmEditFeastTable", "05042").replace(QLatin1Char('%'), QString::number(OverDayCapacity)), windowTitle());
        // With no free entry the save stops here; the holiday date of this row has been written,
        // but its link has not.
        return false;
    }
    // Linked, 1 May at 8:30 in place 2 gives {2, 5, 1, 8, 30}; unlinked, the same place gets {2,
    // 0, 0, 0, 0}.
    const TTimerOverDayRow entry{position, linked ? month : 0, linked ? day : 0, time.Hour, time.Minute};
    return ModifyTimerOverDay(HeaderSubNetID(), HeaderDeviceID(), channel_, quint8(position), quint8(entry.Month),
                              quint8(entry.Day), quint8(entry.Hour), quint8(entry.Minute)) &&
           UpdateTimerOverDayRow(dIndex_, channel_, entry);
}

void TfrmEditFeastTable::RefreshEditor()
{
    // Without an open timer editor there is nothing to renew.
    if (ITimerDialogHost* host = FindTimerDialogHost())
        host->ReselectNewerHolidayDates();
}

void RegisterEditFeastTableDialog()
{
    // The factory makes a new dialog at each call, so no cell text or remembered number carries
    // over from an earlier one.
    RegisterFormFactory(QString::fromLatin1(FeastTableFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditFeastTable(owner); });
}
