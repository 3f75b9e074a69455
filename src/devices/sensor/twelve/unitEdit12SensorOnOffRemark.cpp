/*
 * Edits the remarks of input states taken from the inputs page or, for the analog caller, from the
 * analog test page. ReceiveValueFrmSrcForm picks the source by analogCaller_ and loads number,
 * status and remark into one grid layout. On a save, InputOfRow turns each marked row into the
 * input and state that the device and tmp12SensorOnOffInfo know, and RefreshEditor copies the
 * remarks back by row number. analogCaller_ therefore has to stay the same from loading to
 * closing.
 */
#include "devices/sensor/twelve/unitEdit12SensorOnOffRemark.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// Columns of the input grid and of the analog grid that the dialog shows.
const QList<int> InputGridCols{1, 4, 5};
// Both lists fill the same three dialog columns, so for the analog page NumberCol holds the analog
// input and StatusCol its channel, not an ON or OFF text.
const QList<int> AnalogGridCols{1, 2, 3};
constexpr int InputGridRemarkCol = 5;
constexpr int AnalogGridRemarkCol = 3;
constexpr int SkippedRowPauseMs = 200;   // the pace of the rows a save skips
constexpr int AnalogStatus = 2;

QList<QStringList> ColumnsOf(const QList<QStringList>& rows, const QList<int>& cols)
{
    QList<QStringList> picked;
    // Only the title row is dropped. Data row n of the dialog is thus row n of the page, which
    // RefreshEditor relies on.
    for (int row = 1; row < rows.size(); ++row) {
        QStringList cells;
        for (const int col : cols)
            cells << rows.at(row).value(col);
        picked << cells;
    }
    return picked;
}

} // namespace

TfrmEdit12SensorOnOffRemark::TfrmEdit12SensorOnOffRemark(QWidget* owner)
    : T12SensorInputDialog(owner, Edit12SensorOnOffRemarkFormName,
                           {.ColumnParts = {0.2, 0.2, 0.59},
                            .EditorName = "editRemark",
                            .HasSyncBox = false,
                            .ShowsDeviceRemark = true}),
      strgrdValue(ValueGrid), editRemark(ValueEditor)
{
    CreateFrame();
}

void TfrmEdit12SensorOnOffRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditZoneRemark", "01200"));
    grpDeviceInfo->setTitle(GetLanguageText("public", "99800"));
    lblDeviceType->setText(GetLanguageText("public", "99802"));
    lblDeviceRemark->setText(GetLanguageText("public", "99815"));
    lblCurSubNetID->setText(GetLanguageText("public", "99804"));
    lblCurDeviceID->setText(GetLanguageText("public", "99805"));
    bitbtnModifyDevice->setText(GetLanguageText("public", "99822"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
    strgrdValue->SetCells(NumberCol, 0, GetLanguageText("frm12ChannelSensor", "00019"));
    strgrdValue->SetCells(StatusCol, 0, GetLanguageText("frm12ChannelSensor", "00022"));
    strgrdValue->SetCells(RemarkCol, 0, GetLanguageText("frm12ChannelSensor", "00023"));
}

bool TfrmEdit12SensorOnOffRemark::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model,
                                                         quint8 analogCaller, quint8 subNetID, quint8 deviceID)
{
    try {
        // The program-wide value is set for code outside the dialog; the methods here go by
        // analogCaller_, which is true only for 1.
        Is12SensorAnalogCaller = analogCaller;
        analogCaller_ = analogCaller == 1;
        ShowDevice(wayOfData, model, subNetID, deviceID);
        TCachedQuery query;
        DeviceType = GetDeviceTypeFrmModelOnQuery(query, subNetID, deviceID, model, true);
        DIndex = HeaderWorkingDIndex();
        if (!IsDatabaseWay()) {
            if (analogCaller_) {
                // Without the link no rows are loaded, but FinishEntry still runs and the dialog
                // opens.
                if (I12SensorAnalogLink* analog = AnalogLink())
                    ShowRows(ColumnsOf(analog->AnalogGridRows(), AnalogGridCols));
            } else if (I12SensorInputsLink* inputs = InputsLink()) {
                ShowRows(ColumnsOf(inputs->InputGridRows(), InputGridCols));
            }
        }
        FinishEntry(1);
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

bool TfrmEdit12SensorOnOffRemark::InputOfRow(int row, int& input, int& status) const
{
    const int number = ShownNumber(row);
    if (number < 1)
        return false;
    if (analogCaller_) {
        // A channel text that is no number counts as channel 0. A negative input means that the
        // pair has no device input, and the row is refused.
        input = AnalogChannelInput(number, StrToIntDef(ValueGrid->Cells(StatusCol, row).trimmed(), 0));
        status = AnalogStatus;
        return input >= 0;
    }
    input = ListInputIndex(DeviceType, number);
    // Only the exact text OFF gives state 0; any other text, an empty one included, gives 1.
    status = ValueGrid->Cells(StatusCol, row).trimmed() == QLatin1String("OFF") ? 0 : 1;
    // The analog inputs of 94 and 116 keep their remarks under state 2.
    if (input > 3 && (DeviceType == 94 || DeviceType == 116))
        status = AnalogStatus;
    return input >= 0;
}

bool TfrmEdit12SensorOnOffRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    for (int row = 1; row <= LastDataRow(); ++row) {
        // Unmarked rows are not sent but still take their pause, so ten of them add about two
        // seconds to a save.
        if (!IsRowModified(row)) {
            PauseOnWaitClock(SkippedRowPauseMs);
            continue;
        }
        int input = 0;
        int status = 0;
        // A row with no valid input is passed over with its mark left on, and the save goes on.
        if (!InputOfRow(row, input, status))
            continue;
        // The cleaned text is used for the device, the table and the grid alike, so the three hold
        // the same remark.
        const QString remark = StripQuoteChars(ValueOf(row)).trimmed();
        // The device comes first: when it fails, the table still has the old remark and the row
        // stays marked for another save.
        if (!Modify12SensorOnOffRemark(HeaderSubNetID(), HeaderDeviceID(), quint8(input), quint8(status), remark))
            return false;
        // The values fill the question marks in order. An update changes existing rows only and
        // adds none for an unknown input and state.
        if (!ExecSQL(QStringLiteral("update tmp12SensorOnOffInfo set Remark=?,IsHadUpdatedRemark=1 "
                                    "where DIndex=? and OnOffID=? and Status=?"),
                     {remark, DIndex, input, status}))
            return false;
        // RefreshEditor reads the grid, so the page receives the cleaned remark rather than the
        // text as typed.
        ValueGrid->SetCells(RemarkCol, row, remark);
        // Written: a later failure leaves only the rows still to write marked.
        RowModified[size_t(row - 1)] = 0;
    }
    return true;
}

void TfrmEdit12SensorOnOffRemark::RefreshEditor()
{
    if (IsDatabaseWay())
        return;
    for (int row = 1; row <= LastDataRow(); ++row) {
        if (analogCaller_) {
            // The link is asked for anew for each row, and a page that is gone by then is simply
            // not written to.
            if (I12SensorAnalogLink* analog = AnalogLink())
                analog->SetAnalogGridCell(AnalogGridRemarkCol, row, ValueOf(row));
        } else if (I12SensorInputsLink* inputs = InputsLink()) {
            inputs->SetInputGridCell(InputGridRemarkCol, row, ValueOf(row));
        }
    }
}
