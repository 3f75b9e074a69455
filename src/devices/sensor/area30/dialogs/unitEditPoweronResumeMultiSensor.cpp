/*
 * Lists a sensor's inputs with their power-on states and writes the states back as one array
 * indexed by input. The entry keeps the device type, DIndex and input count, reads the device and
 * builds the rows from tmp12SensorOnOffInfo; SaveToDevice relies on all three. Rows hold shown
 * numbers and note texts, while the device and the table use input indexes and state IDs, so both
 * directions pass through the lookup functions. The table is updated only after the device has
 * accepted the states.
 */
#include "devices/sensor/area30/dialogs/unitEditPoweronResumeMultiSensor.h"

#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "devices/sensor/protocol/zanSensorRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace {

// FirstState and the constructor spell this table name out themselves, so a rename has to reach
// them too.
const QString StateTable = QStringLiteral("defMultiSensorPoweron");

// The state an input has before the dialog wrote one: the first of the table.
int FirstState()
{
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select ID from defMultiSensorPoweron order by ID limit 1"), {})
        && query.next())
        return query.value(0).toInt();
    // Also the result when the query fails or the table is empty.
    return 0;
}

} // namespace

TfrmEditPoweronResumeMultiSensor::TfrmEditPoweronResumeMultiSensor(QWidget* owner)
    : T12SensorListDialog(owner, EditPoweronResumeMultiSensorFormName, "cboPoweronResume", {0.14, 0.20, 0.65}),
      strgrdValue(ValueGrid), cboPoweronResume(cboValue)
{
    CreateFrame();
    FillNoteList(cboPoweronResume, "defMultiSensorPoweron", "order by ID");
}

void TfrmEditPoweronResumeMultiSensor::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditPoweronResumeMultiSensor", "00000"));
    strgrdValue->SetCells(NumberCol, 0, GetLanguageText("frm12ChannelSensor", "00019"));
    strgrdValue->SetCells(SwitchTypeCol, 0, GetLanguageText("frm12ChannelSensor", "00020"));
    strgrdValue->SetCells(StateCol, 0, GetLanguageText("frmEditPoweronResumeMultiSensor", "00004"));
}

bool TfrmEditPoweronResumeMultiSensor::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int inputCount,
                                                              const QString& model)
{
    try {
        ShowDevice(DeviceWay, model, subNetID, deviceID);
        inputCount_ = inputCount;
        TCachedQuery query;
        DeviceType = GetDeviceTypeFrmModelOnQuery(query, subNetID, deviceID, model, true);
        DIndex = HeaderWorkingDIndex();
        // Without the device's answer the inputs are still listed, their states left to set.
        const bool read = ReadMultiSensorPowerOnResume(subNetID, deviceID, 0, true);
        {
            // The number is kept as an int beside its text, because sorting the texts would put
            // "10" before "2".
            struct TRow {
                int Shown;
                QStringList Cells;
            };
            std::vector<TRow> rows;
            const int first = FirstState();
            if (RunStatement(query,
                             QStringLiteral("select OnOffID,PoweronRestoreFlag from tmp12SensorOnOffInfo "
                                            "where DIndex=? and SwitchType=0 and Status=1 order by OnOffID desc"),
                             {DIndex}))
                while (query.next()) {
                    const int shown = ListShownNumber(DeviceType, query.value(0).toInt());
                    // An input without a stored flag is shown with the first state, the same
                    // default that SaveToDevice sends for it.
                    const int state = query.value(1).isNull() ? first : query.value(1).toInt();
                    // Without an answer from the device the state cell stays empty, so that stored
                    // values do not pass for read ones.
                    rows.push_back({shown,
                                    {QString::number(shown), SwitchTypeText(DeviceType, 0),
                                     read ? GetNoteFrmID(PublicQuery3, StateTable, state) : QString()}});
                }
            // The query orders by OnOffID, but the list is meant to follow the shown numbers, so
            // the rows are sorted again after the conversion.
            std::sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.Shown < b.Shown; });
            QList<QStringList> cells;
            for (const TRow& row : rows)
                cells << row.Cells;
            ShowRows(cells);
        }
        FinishEntry(1);
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

bool TfrmEditPoweronResumeMultiSensor::SaveToDevice()
{
    // Reset first, so a save that ends early does not carry over the result of an earlier one.
    Wrote = false;
    // Asked before the IsModified test, so empty values are caught even when the user has changed
    // nothing.
    if (AskedForEmptyValue())
        return false;
    // Nothing to send counts as success, but Wrote stays false.
    if (!IsModified)
        return true;
    if (!MayModifyDevices(windowTitle()))
        return false;
    // One state per input: the ones the dialog does not list keep what was written last.
    const int first = FirstState();
    // The states start at the default and are overlaid twice: by the table, then by the rows. A
    // count of 4 gives indexes 0 to 3; a negative count gives an empty array.
    std::vector<quint8> states(size_t(std::max(inputCount_, 0)), quint8(first));
    {
        TCachedQuery query;
        // Unlike the entry's query this one does not filter on SwitchType, so inputs missing from
        // the list still contribute their stored states.
        if (RunStatement(query,
                         QStringLiteral("select OnOffID,PoweronRestoreFlag from tmp12SensorOnOffInfo "
                                        "where DIndex=? and Status=1 order by OnOffID"),
                         {DIndex}))
            while (query.next()) {
                const int input = query.value(0).toInt();
                // An ID outside the array is skipped, and a null flag leaves the default in place.
                if (input >= 0 && input < int(states.size()) && !query.value(1).isNull())
                    states[size_t(input)] = quint8(query.value(1).toInt());
            }
    }
    QList<std::pair<int, int>> listed;   // input, state
    for (int row = 1; row <= LastDataRow(); ++row) {
        const int shown = ShownNumber(row);
        const int input = ListInputIndex(DeviceType, shown);
        // Skips a row without a usable number, which would otherwise write outside the array.
        if (shown < 1 || input < 0 || input >= int(states.size()))
            continue;
        const int state = GetIDFrmNote(PublicQuery3, StateTable, ValueOf(row).trimmed());
        states[size_t(input)] = quint8(state);
        listed << std::pair{input, state};
    }
    // The whole array goes out in one call, which is why the unlisted inputs had to be filled in
    // above.
    if (!ModifyMultiSensorPowerOnResume(HeaderSubNetID(), HeaderDeviceID(), DeviceType, states))
        return false;
    // Set as soon as the device has accepted, so it stays true even if the table update below
    // fails.
    Wrote = true;
    // The device confirmed: its states are what the dialog shows next time.
    return RunInTransaction([&] {
        // Only listed inputs need an update: the others were sent as stored, and a null flag is
        // read as the first state next time too.
        for (const auto& [input, state] : listed)
            if (!ExecSQL(QStringLiteral("update tmp12SensorOnOffInfo set PoweronRestoreFlag=? "
                                        "where DIndex=? and OnOffID=?"),
                         {state, DIndex, input}))
                return false;
        return true;
    });
}
