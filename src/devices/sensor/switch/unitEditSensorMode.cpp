/*
 * Supplies the mode-specific steps of the dialog that T12SensorCodesDialog runs: the choices, the
 * listed inputs, the request and the statement for the working table. Rows show numbers and notes,
 * while the device and the table use input indexes and mode codes. InputRows therefore translates
 * outwards, and InputOfShown and CodeOfText translate back.
 */
#include "devices/sensor/switch/unitEditSensorMode.h"

#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QSqlQuery>
#include <algorithm>

namespace {

const QString ModeTable = QStringLiteral("defMultSensorMode");

} // namespace

TfrmEditSensorMode::TfrmEditSensorMode(QWidget* owner)
    : T12SensorCodesDialog(owner, EditSensorModeFormName, {0.3, 0.68}), strgrdValue(ValueGrid),
      cboSwitchType(cboValue)
{
    // Called in this body because a virtual call made from the base's constructor would not yet
    // reach the overrides below.
    CreateFrame();
}

void TfrmEditSensorMode::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSensorMode", "00000"));
    strgrdValue->SetCells(NumberCol, 0, GetLanguageText("frm12ChannelSensor", "00019"));
    strgrdValue->SetCells(ModeCol, 0, GetLanguageText("frm12ChannelSensor", "00021"));
}

void TfrmEditSensorMode::FillList()
{
    cboSwitchType->clear();
    FillNoteList(cboSwitchType, "defMultSensorMode", "order by ID");
}

QList<QStringList> TfrmEditSensorMode::InputRows()
{
    // Only the inputs of a switch type other than 0 have a mode; listed by their shown number.
    std::vector<std::pair<int, QString>> listed;
    TCachedQuery query;
    if (RunStatement(query,
                     QStringLiteral("select OnOffID,Mode from tmp12SensorOnOffInfo where DIndex=? and Status=1 "
                                    "and SwitchType<>0 order by OnOffID desc"),
                     {DIndex}))
        while (query.next())
            listed.emplace_back(ListShownNumber(DeviceType, query.value(0).toInt()),
                                GetNoteFrmID(PublicQuery3, ModeTable, query.value(1).toInt()));
    // The query orders by stored OnOffID, which need not follow the shown numbers, so the rows are
    // sorted again by shown number, ascending. A failed query leaves the list empty.
    std::sort(listed.begin(), listed.end());
    QList<QStringList> rows;
    for (const auto& [shown, mode] : listed)
        rows << QStringList{QString::number(shown), mode};
    return rows;
}

int TfrmEditSensorMode::CodeOfText(const QString& text) const
{
    // The note has to be looked up in the same table that filled the list, or the code would
    // belong to another catalogue.
    return GetIDFrmNote(PublicQuery3, ModeTable, text.trimmed());
}

int TfrmEditSensorMode::InputOfShown(int shown) const
{
    return ListInputIndex(DeviceType, shown);
}

bool TfrmEditSensorMode::SendCodes(const std::vector<quint8>& codes)
{
    return Modify12SensorMode(HeaderSubNetID(), HeaderDeviceID(), DeviceType, codes);
}

QString TfrmEditSensorMode::UpdateStatement() const
{
    // The placeholders are bound by position: mode, device key, input index. Status=1 limits the
    // update to the rows InputRows reads.
    return QStringLiteral("update tmp12SensorOnOffInfo set Mode=? where DIndex=? and OnOffID=? and Status=1");
}
