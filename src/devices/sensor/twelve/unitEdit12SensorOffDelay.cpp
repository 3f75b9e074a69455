/*
 * Takes the close delays of switch inputs from the open inputs page, lets the user edit them as
 * minutes and seconds, and saves the changed ones. ReceiveValueFrmSrcForm fills the grid and notes
 * in sourceRows_ which page row each line came from. OwnEditorChosen lays the two spin boxes over
 * the chosen row, and spineditChange and ValueEditorExit hand their time to TakeValue, which marks
 * the changed rows. SaveToDevice sends the marked rows, and RefreshEditor uses sourceRows_ to put
 * the delays back into the page, so that list must keep the order of the grid.
 */
#include "devices/sensor/twelve/unitEdit12SensorOffDelay.h"

#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanRunTimeSpinBox.h"
#include "ui/grids/zanStringGrid.h"

#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {

// Columns of the input grid: number, status, remark, close delay.
const QList<int> InputGridColsWithDelay{1, 4, 5, 6};
// These index a row of the inputs page; the dialog's own grid uses StatusCol, RemarkCol and
// DelayCol instead.
constexpr int InputGridStatusCol = 4;
constexpr int InputGridDelayCol = 6;
constexpr int LongestMinutes = 60;
constexpr int LastSecond = 59;

bool HasDelayPerState(quint16 deviceType)
{
    return deviceType == 114 || deviceType == 115;
}

// "m:s" split into its two numbers; 0 for a part that is none.
void SplitDelay(const QString& text, int& minutes, int& seconds)
{
    // Parts count from 1. "2:05" gives 2 and 5, which PanelText writes back as "2:5", without a
    // leading zero.
    minutes = StrToIntDef(GetSubString(text, 1, QStringLiteral(":")).trimmed(), 0);
    seconds = StrToIntDef(GetSubString(text, 2, QStringLiteral(":")).trimmed(), 0);
}

// A range message with the longest delay put in.
QString RangeText(QString text)
{
    return text.replace(QLatin1Char('%'), QString::number(LongestMinutes));
}

} // namespace

// Members are initialised in the order the header declares them, so panRunTime has to stay
// declared ahead of the controls that are created inside it.
TfrmEdit12SensorOffDelay::TfrmEdit12SensorOffDelay(QWidget* owner)
    : T12SensorInputDialog(owner, Edit12SensorOffDelayFormName,
                           {.ColumnParts = {0.1, 0.1, 0.35, 0.4}, .ShowsDeviceRemark = true}),
      strgrdValue(ValueGrid), panRunTime(NewControl<QFrame>("panRunTime", ValueGrid->viewport())),
      spineditMinute(new TRunTimeSpinBox(LongestMinutes, panRunTime)), lblColon(NewControl<QLabel>("lblColon", panRunTime)),
      spineditSecond(new TRunTimeSpinBox(LastSecond, panRunTime))
{
    spineditMinute->setObjectName(QStringLiteral("spineditMinute"));
    spineditSecond->setObjectName(QStringLiteral("spineditSecond"));
    panRunTime->setAutoFillBackground(true);
    panRunTime->hide();
    CreateFrame();
    for (TRunTimeSpinBox* spin : {spineditMinute, spineditSecond}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] { spineditChange(); });
        new TEditorExitFilter(spin, [this] { ValueEditorExit(); });
    }
}

void TfrmEdit12SensorOffDelay::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEdit12SensorOffDelay", "00000"));
    strgrdValue->SetCells(NumberCol, 0, GetLanguageText("frm12ChannelSensor", "00019"));
    strgrdValue->SetCells(StatusCol, 0, GetLanguageText("frm12ChannelSensor", "00022"));
    strgrdValue->SetCells(RemarkCol, 0, GetLanguageText("frm12ChannelSensor", "00023"));
    strgrdValue->SetCells(DelayCol, 0, GetLanguageText("frm12ChannelSensor", "00024"));
}

bool TfrmEdit12SensorOffDelay::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                      quint8 deviceID)
{
    try {
        ShowDevice(wayOfData, model, subNetID, deviceID);
        TCachedQuery query;
        DeviceType = GetDeviceTypeFrmModelOnQuery(query, subNetID, deviceID, model, true);
        DIndex = HeaderWorkingDIndex();
        sourceRows_.clear();
        QList<QStringList> rows;
        // In the database way no link is asked for, so gridRows stays empty and the dialog shows
        // no rows. The same happens when the sensor window is closed.
        I12SensorInputsLink* inputs = IsDatabaseWay() ? nullptr : InputsLink();
        const QList<QStringList> gridRows = inputs ? inputs->InputGridRows() : QList<QStringList>();
        for (int row = 1; row < gridRows.size(); ++row) {
            const QString status = gridRows.at(row).value(InputGridStatusCol).trimmed();
            // OFF rows pass on every type, ON rows only where a delay is kept per state. A row
            // with an empty or other status is left out.
            if (status != InputStateOffText && !(status == InputStateOnText && HasDelayPerState(DeviceType)))
                continue;
            QStringList cells;
            // QList::value gives an empty text for a column the page row lacks, where at() would
            // be out of range.
            for (const int col : InputGridColsWithDelay)
                cells << gridRows.at(row).value(col);
            rows << cells;
            // Added in step with rows, as skipped rows shift the numbering. If page rows 1 to 3
            // are OFF, ON, OFF on a type with one delay per input, the list is 1, 3 and data row 2
            // belongs to page row 3.
            sourceRows_ << row;
        }
        ShowRows(rows);
        FinishEntry(1);
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    // True even after an exception, because the page shows nothing for an entry that answers
    // false.
    return true;
}

bool TfrmEdit12SensorOffDelay::PlacesEditorOn(int row) const
{
    // Row 0 holds the titles, and a row whose delay is empty gets no editor.
    return row >= 1 && row <= LastDataRow() && !ValueOf(row).trimmed().isEmpty();
}

void TfrmEdit12SensorOffDelay::OwnEditorChosen(int row)
{
    // The panel shows only over the row that holds the editor. Hiding it otherwise also keeps
    // ValueEditorExit from storing its time.
    if (EditorRow() < 1 || EditorRow() != row) {
        panRunTime->hide();
        return;
    }
    int minutes = 0;
    int seconds = 0;
    SplitDelay(ValueOf(row), minutes, seconds);
    // setValue raises valueChanged, which runs spineditChange. Without the flag, going from a row
    // with 5:30 to one with 2:10 would store the half-loaded 2:30 first and mark the row as
    // changed.
    loadingPanel_ = true;
    spineditMinute->setValue(minutes);
    spineditSecond->setValue(seconds);
    loadingPanel_ = false;
    PlaceOverCell(panRunTime, ValueGrid, DelayCol, row, 0, 2);
    // The boxes share what the colon and 8 spare pixels leave. With a panel of 100 and a colon of
    // 4, each box gets 44 and the label the 12 between them.
    const int half = (panRunTime->width() - lblColon->fontMetrics().horizontalAdvance(QLatin1Char(':')) - 8) / 2;
    const int height = panRunTime->height();
    spineditMinute->setGeometry(0, 0, half, height);
    lblColon->setText(QStringLiteral(":"));
    lblColon->setGeometry(half, 0, panRunTime->width() - 2 * half, height);
    lblColon->setAlignment(Qt::AlignCenter);
    spineditSecond->setGeometry(panRunTime->width() - half, 0, half, height);
    panRunTime->show();
}

QString TfrmEdit12SensorOffDelay::PanelText() const
{
    return QString::number(spineditMinute->value()) + QLatin1Char(':') + QString::number(spineditSecond->value());
}

void TfrmEdit12SensorOffDelay::spineditChange()
{
    if (loadingPanel_)
        return;
    try {
        // The corrections below call setValue on the same boxes; blocked signals keep them from
        // entering this method again. The blockers end with the try block, also when something
        // throws.
        const QSignalBlocker quietMinutes(spineditMinute);
        const QSignalBlocker quietSeconds(spineditSecond);
        // Minutes are cut first, so that the 60:00 check sees the corrected value: 75:30 would
        // become 60:30 and then 60:00.
        if (spineditMinute->value() > LongestMinutes) {
            ShowMessageBox(RangeText(GetLanguageText("frmEditQueBright", "01812")), windowTitle());
            spineditMinute->setValue(LongestMinutes);
        }
        if (spineditSecond->value() > LastSecond) {
            ShowMessageBox(RangeText(GetLanguageText("frmEditQueBright", "01813")), windowTitle());
            spineditSecond->setValue(LastSecond);
        }
        // 60:00 is the longest delay.
        if (spineditMinute->value() == LongestMinutes && spineditSecond->value() != 0) {
            ShowMessageBox(RangeText(GetLanguageText("frmEditQueBright", "01812")), windowTitle());
            spineditSecond->setValue(0);
        }
        // Runs after the checks, so only a time within 60:00 reaches the grid from here.
        TakeValue(PanelText(), true);
    } catch (...) {
    }
}

void TfrmEdit12SensorOffDelay::ValueEditorExit()
{
    // isVisibleTo asks whether the panel itself was hidden inside the dialog, not whether the
    // dialog is on screen.
    if (!panRunTime->isVisibleTo(this) || EditorRow() < 1)
        return;
    try {
        TakeValue(PanelText(), true);
    } catch (...) {
    }
}

bool TfrmEdit12SensorOffDelay::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    panRunTime->hide();
    for (const int row : MarkedRows()) {
        const int number = ShownNumber(row);
        // A row without a valid input number is passed over and keeps its mark.
        if (number < 1)
            continue;
        // The number shown to the user is turned into the index that both the device request and
        // the table's OnOffID use.
        const int input = ListInputIndex(DeviceType, number);
        // Anything but ON counts as state 0. Types with one delay per input list only OFF rows, so
        // they send 0 throughout.
        const int status = ValueGrid->Cells(StatusCol, row).trimmed() == InputStateOnText ? 1 : 0;
        int minutes = 0;
        int seconds = 0;
        SplitDelay(ValueOf(row), minutes, seconds);
        if (!Modify12SensorOffDelay(HeaderSubNetID(), HeaderDeviceID(), quint8(input), quint8(status),
                                    quint8(minutes), quint8(seconds)))
            return false;
        // The table follows only once the device call has succeeded. If this update fails, the row
        // stays marked and the next save sends it to the device again.
        if (!ExecSQL(QStringLiteral("update tmp12SensorOnOffInfo set CloseDelayMinute=?,CloseDelaySecond=?,"
                                    "IsHadUpdatedDelay=1 where DIndex=? and OnOffID=? and Status=?"),
                     {minutes, seconds, DIndex, input, status}))
            return false;
        // RowModified counts from 0, while data rows count from 1.
        RowModified[size_t(row - 1)] = 0;
    }
    return true;
}

void TfrmEdit12SensorOffDelay::RefreshEditor()
{
    I12SensorInputsLink* inputs = IsDatabaseWay() ? nullptr : InputsLink();
    if (!inputs)
        return;
    // Bounded by both the grid and sourceRows_, so at(row - 1) stays within the list.
    for (int row = 1; row <= LastDataRow() && row <= sourceRows_.size(); ++row)
        inputs->SetInputGridCell(InputGridDelayCol, sourceRows_.at(row - 1), ValueOf(row));
}
