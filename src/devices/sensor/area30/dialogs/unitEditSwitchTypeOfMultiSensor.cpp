/*
 * Supplies the parts a shared code dialog needs to edit the switch type of each sensor input.
 * Current types come from the tmp12SensorOnOffInfo table, are shown as texts beside the shown
 * input numbers, and go back as codes in one request to the module. Device type 113 takes its
 * texts from its own code list, other types from a note table. The list and the rows must draw on
 * the same texts, because a chosen text is turned back into its code by CodeOfText.
 */
#include "devices/sensor/area30/dialogs/unitEditSwitchTypeOfMultiSensor.h"

#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QMap>
#include <QSqlQuery>

namespace {

// Type 113's codes in the order of its texts: the list's position is the code, the last one 255.
constexpr int Type113Codes[] = {0, 1, 2, 3, 4, 5, 6, 255};

} // namespace

TfrmEditSwitchTypeOfMultiSensor::TfrmEditSwitchTypeOfMultiSensor(QWidget* owner)
    : T12SensorCodesDialog(owner, EditSwitchTypeOfMultiSensorFormName, {0.3, 0.68}), strgrdValue(ValueGrid),
      cboSwitchType(cboValue)
{
    // Called here and not left to a base constructor, because a virtual call made while a base is
    // being constructed would not reach this class's overrides.
    CreateFrame();
}

void TfrmEditSwitchTypeOfMultiSensor::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSwitchTypeOfMultiSensor", "00000"));
    strgrdValue->SetCells(NumberCol, 0, GetLanguageText("frm12ChannelSensor", "00019"));
    strgrdValue->SetCells(SwitchTypeCol, 0, GetLanguageText("frm12ChannelSensor", "00020"));
}

void TfrmEditSwitchTypeOfMultiSensor::FillList()
{
    cboSwitchType->clear();
    if (DeviceType != 113) {
        FillNoteList(cboSwitchType, "defSwitchTypeOfMultiSensor", "order by ID");
        return;
    }
    for (const int code : Type113Codes)
        cboSwitchType->addItem(SwitchTypeText(DeviceType, code));
}

QList<QStringList> TfrmEditSwitchTypeOfMultiSensor::InputRows()
{
    // Keyed by the input, not by the shown number. If the statement fails the map stays empty and
    // the loop below yields only empty rows.
    QMap<int, int> switchTypes;   // input -> switch type
    TCachedQuery query;
    if (RunStatement(query,
                     QStringLiteral("select OnOffID,SwitchType from tmp12SensorOnOffInfo where DIndex=? and Status=1"),
                     {DIndex}))
        while (query.next())
            switchTypes.insert(query.value(0).toInt(), query.value(1).toInt());
    // A row for every input, at its shown number.
    QList<QStringList> rows;
    // An input without a record still adds an empty row, so entry shown - 1 of the result belongs
    // to that shown number: with only input 3 missing, its entry is empty and the later ones keep
    // their places.
    for (int shown = 1; shown <= InputCount; ++shown) {
        const int input = InputOfShown(shown);
        rows << (switchTypes.contains(input)
                     ? QStringList{QString::number(shown), SwitchTypeText(DeviceType, switchTypes.value(input))}
                     : QStringList());
    }
    return rows;
}

int TfrmEditSwitchTypeOfMultiSensor::CodeOfText(const QString& text) const
{
    return SwitchTypeOfText(DeviceType, text);
}

int TfrmEditSwitchTypeOfMultiSensor::InputOfShown(int shown) const
{
    return SwitchTypeInputIndex(DeviceType, shown);
}

bool TfrmEditSwitchTypeOfMultiSensor::SendCodes(const std::vector<quint8>& codes)
{
    return Modify12SensorSwitchType(HeaderSubNetID(), HeaderDeviceID(), DeviceType, codes);
}

// The placeholders stand in the order code, DIndex, input, and values must be bound in that order.
QString TfrmEditSwitchTypeOfMultiSensor::UpdateStatement() const
{
    // Both states of the input.
    return QStringLiteral("update tmp12SensorOnOffInfo set SwitchType=? where DIndex=? and OnOffID=?");
}
