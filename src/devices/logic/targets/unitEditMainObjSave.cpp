// Saving the grid: the marked rows only, in row order, each written to the device first and then to its working
// table; the first row that fails (a cell that does not convert, a device that does not confirm) ends the save
// and it and the rows after it stay marked for the next save.

#include "devices/logic/targets/unitEditMainObj.h"

#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "devices/logic/targets/zanMainObjBulkLink.h"
#include "familylinks/zanSensorTargetReadLinks.h"
#include "familylinks/zanSensorTargetWriteKinds.h"
#include "familylinks/zanTargetWriters.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <optional>

namespace {

// A cell's value as a byte; a value that is no number in 0..255 gets its message and stops the row.
std::optional<quint8> ByteOfCell(const QString& cell)
{
    const QString value = CellValue(cell);
    // The range is tested before the value is narrowed: 256 is refused here, where the cast would
    // have turned it into 0.
    if (!IsNumeric(value, true, 0, 255, true))
        return std::nullopt;
    return quint8(value.toInt());
}

quint8 IdOfNote(const char* table, const QString& note)
{
    QSqlQuery query(PublicConnection);
    return GetIDFrmNote(query, QString::fromLatin1(table), note);
}

// The written row of a save: what was sent, as the working table keeps it.
struct TSavedRow {
    quint8 Number = 0;
    TTargetBytes Target;
};

} // namespace

// Runs one save from the editors' last input to the device. The result is true when the marked
// rows were all written; a device type of neither group, a failed row or an exception gives false.
bool TfrmEditMainObj::btnModifilyClick()
{
    if (!CanModify())
        return false;
    // The save reads the grid's cells, so the exits have to bring the open editors' text into them
    // before the editors are hidden.
    ExitVisibleEditors();
    SetEditorsVisible(false);
    const TWaitCursor hourglass;
    btnModifily->setEnabled(false);
    // Together with the disabled button this marks a save in progress. The guard undoes both on
    // each way out, lowering busy_ before it asks CanModify again.
    ++busy_;
    const auto done = qScopeGuard([this] {
        --busy_;
        btnModifily->setEnabled(CanModify());
    });
    // Both saves come after this lookup; the sensor save uses source_.DIndex to find its rows in
    // the working table.
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(source_.SubNetID), QString::number(source_.DeviceID),
                                       QString(), source_.DIndex);
    try {
        if (IsLogicTargetSource(source_.DeviceType))
            return SaveLogicGroupMembers();
        if (IsSensorTargetSource(source_.DeviceType)) {
            // The valid flags are written whatever became of the targets, as they are switches of their own.
            const bool targets = UpdateTmpSensorObjectInfo();
            // Called on a line of its own, since inside the && a failed target save would skip it.
            const bool valid = SaveSensorObjectEnable();
            return targets && valid;
        }
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmEditMainObj.btnModifilyClick)"));
    }
    return false;
}

// Turns the text of a panel control's value back into the byte sent, the reverse of
// PanelControlValueCell. Text that can't be read and a value outside 0..255 give 0 without a
// message, unlike ByteOfCell, which stops the save.
quint8 TfrmEditMainObj::GetPanelControlValue(quint8 controlType, const QString& text) const
{
    bool ok = false;
    int value = 0;
    switch (PanelValueEditorOf(controlType)) {
    case TPanelValueEditor::Temperature:
    // The last character is the scale letter: "25C" gives 25 and "77F" gives 77.
    case TPanelValueEditor::HeatingTemperature: value = text.left(text.size() - 1).toInt(&ok); break;
    // The fan speed and the mode are sent as the position of the text in their lists, so the item
    // order is part of the protocol.
    case TPanelValueEditor::FanSpeed: value = cboAirControlFen->findText(text); ok = value >= 0; break;
    case TPanelValueEditor::Mode: value = cboAirControlMode->findText(text); ok = value >= 0; break;
    case TPanelValueEditor::Edit: value = CellValue(text).toInt(&ok); break;
    case TPanelValueEditor::SwitchStatus: value = GetComboIndexOfText(cboSwitchStatus, text); ok = true; break;
    case TPanelValueEditor::Dashes:
    case TPanelValueEditor::None: return 0;
    }
    return ok && value >= 0 && value <= 255 ? quint8(value) : 0;
}

// Builds each marked row's target from its cells, kind by kind. Returning false leaves the rows
// already written unmarked, so a repeated save goes on at the row that failed.
bool TfrmEditMainObj::SaveLogicGroupMembers()
{
    TZanStringGrid* grid = strGrdMianObjInfo;
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (!IsRowChanged(row))
            continue;
        const auto cell = [grid, row](int col) { return grid->Cells(col, row); };
        const auto member = ByteOfCell(cell(TargetCol::Number));
        const auto subNet = ByteOfCell(cell(TargetCol::SubNet));
        const auto device = ByteOfCell(cell(TargetCol::Device));
        if (!member || !subNet || !device)
            return false;
        const quint8 kind = quint8(GetGroupMemberFrmGroupMemberNote(CellValue(cell(TargetCol::Kind))));
        const QString first = CellValue(cell(TargetCol::First));
        const QString second = CellValue(cell(TargetCol::Second));

        // An empty value means that the cell didn't convert. Kinds 5 and 6 take 255 without
        // reading the cell, which holds a text and no number; kind 3 sends 0 for both parameters.
        std::optional<quint8> p1;
        switch (kind) {
        case 3: p1 = 0; break;
        case 5:
        case 6: p1 = 255; break;
        case 13: p1 = IdOfNote("tmpAirControlGPRS", first); break;
        case 14: p1 = IdOfNote("tmpAirControlTypeForPanelControl", first); break;
        default: p1 = ByteOfCell(first); break;
        }
        if (!p1)
            return false;
        std::optional<quint8> p2;
        switch (kind) {
        case 2: p2 = quint8(GetUniversalSwitchStatusIDFrmNote(second)); break;
        case 3: p2 = 0; break;
        case 7: p2 = IdOfNote("defCurtainStatus", second); break;
        // The control type found as p1 decides how the text is read, so p1 has to be complete
        // before p2.
        case 14: p2 = GetPanelControlValue(*p1, second); break;
        case 17:
        // The table counts the modes from 0 and the device from 1: ID 0 is sent as 1.
        // StoredTargetCells subtracts the 1 again.
        case 102: p2 = quint8(IdOfNote("defModeForSecurityModule", cell(TargetCol::Second).trimmed()) + 1); break;
        default: p2 = ByteOfCell(second); break;
        }
        if (!p2)
            return false;
        TRunTime time;
        // Kinds 4 and 6 carry a run time. Kinds 12 and 16 reuse the minutes byte for the send
        // count and the group position, as StoredTargetCells expects when it shows them.
        if (kind == 4 || kind == 6) {
            time = ParseRunTime(CellValue(cell(TargetCol::Third)));
        } else if (kind == 12) {
            time.Minutes = IdOfNote("tmpSentCount", CellValue(cell(TargetCol::Third)));
        } else if (kind == 16) {
            const auto position = ByteOfCell(cell(TargetCol::Third));
            if (!position)
                return false;
            time.Minutes = *position;
        }
        // The broadcast kinds travel as scene and channel kinds with 255 for "all".
        const quint8 kindSent = kind == 5 ? 0 : kind == 6 ? 4 : kind;
        const TTargetBytes target{kindSent, *subNet, *device, *p1, *p2, time.Minutes, time.Seconds};
        // The device comes first, so the table isn't changed for a target the device refused. If
        // the table update then fails, the row stays marked and the next save sends it again.
        if (!ModifyLogicControlledMember(source_.SubNetID, source_.DeviceID, source_.GroupNo, *member, target))
            return false;
        // The kind kept here is the one sent, so an all-zones row is stored as kind 0 with 255 in
        // Para1.
        if (!ExecSQL(QStringLiteral("update tmpLogicGroupFor1102 set Kind=?, SubNetID=?, DeviceID=?, Para1=?, "
                                    "Para2=?, ObjMinute=?, ObjSecond=?, Remark=? where GroupNo=? and ObjectNo=?"),
                     {kindSent, *subNet, *device, *p1, *p2, time.Minutes, time.Seconds, cell(TargetCol::Valid),
                      source_.GroupNo, *member}))
            return false;
        // The marks count from 0 and the grid's data rows from 1: row 1 clears entry 0.
        rowChanged_[row - 1] = 0;
    }
    // Reached when no row has failed. All rows are copied, changed or not, up to the shorter of
    // the two grids; without an open bulk window there is nothing to do.
    if (source_.DeviceType >= 1105 && source_.DeviceType <= 1107)
        if (auto* bulk = FindFormAs<IAllControlGroupsMemberGrid>(QString::fromLatin1(AllControlGroupsFormName)))
            for (int row = 1; row < bulk->MemberRowCount() && row < grid->RowCount(); ++row)
                for (int col = TargetCol::Number; col <= TargetCol::Third; ++col)
                    bulk->SetMemberCell(col, row, grid->Cells(col, row));
    return true;
}

bool TfrmEditMainObj::UpdateTmpSensorObjectInfo()
{
    TZanStringGrid* grid = strGrdMianObjInfo;
    // The sensor type is the low byte of the group number: 0x0105 gives 5.
    const quint8 sensorType = quint8(source_.GroupNo & 0xFF);
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (!IsRowChanged(row))
            continue;
        const auto cell = [grid, row](int col) { return grid->Cells(col, row); };
        const auto number = ByteOfCell(cell(TargetCol::Number));
        const auto subNet = ByteOfCell(cell(TargetCol::SubNet));
        const auto device = ByteOfCell(cell(TargetCol::Device));
        // The number is checked beyond its byte range because 1 is subtracted from it below; 0
        // would wrap round to 255.
        if (!number || *number < 1 || *number > MainObjTargetCount || !subNet || !device)
            return false;
        const quint8 kind = quint8(GetGroupMemberFrmGroupMemberNote(CellValue(cell(TargetCol::Kind))));
        // Kinds 5 and 6 get 255 for "all" here too, but keep their own kind number, where the
        // logic save sends 0 and 4.
        const std::optional<quint8> p1 = kind == 5 || kind == 6 ? std::optional<quint8>(255)
                                                                : ByteOfCell(cell(TargetCol::First));
        std::optional<quint8> p2;
        if (kind == 2)
            p2 = quint8(GetUniversalSwitchStatusIDFrmNote(CellValue(cell(TargetCol::Second))));
        else if (kind == 7)
            p2 = IdOfNote("defCurtainStatus", CellValue(cell(TargetCol::Second)));
        else
            p2 = ByteOfCell(cell(TargetCol::Second));
        if (!p1 || !p2)
            return false;
        // Kind 10 knows just 0 and 1 as its second parameter, so a 37 in the cell is sent as 1.
        if (kind == 10)
            p2 = *p2 != 0 ? 1 : 0;
        const TRunTime time = kind == 4 || kind == 6 ? ParseRunTime(CellValue(cell(TargetCol::Third))) : TRunTime{};
        // The grid numbers the targets from 1, the device and the table's ObjectID from 0: target
        // 1 goes out as 0.
        const TSensorObjectTarget target{sensorType, source_.CallerByte, quint8(*number - 1),
                                         {kind, *subNet, *device, *p1, *p2, time.Minutes, time.Seconds}};
        if (!RunTargetWriter(TargetWrite::ModifySensorBlockObjectInfo, source_.SubNetID, source_.DeviceID,
                             source_.DeviceType, target))
            return false;
        if (!ExecSQL(QStringLiteral("update tmpSensorObjectInfo set Kind=?, SubNetID=?, DeviceID=?, "
                                    "FirstParameter=?, SecondParameter=?, IsHadUpdated=1, RunTimeMinute=?, "
                                    "RunTimeSecond=? where DIndex=? and SensorType=? and BlockID=? and ObjectID=?"),
                     {kind, *subNet, *device, *p1, *p2, time.Minutes, time.Seconds, source_.DIndex, sensorType,
                      source_.CallerByte, *number - 1}))
            return false;
        rowChanged_[row - 1] = 0;
    }
    return true;
}

// Sends the valid flags by marks of their own, so a row can have its flag written without its
// target and the other way round. The first failure ends the loop and leaves that row marked.
bool TfrmEditMainObj::SaveSensorObjectEnable()
{
    TZanStringGrid* grid = strGrdMianObjInfo;
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (!IsValidChanged(row))
            continue;
        const auto number = ByteOfCell(grid->Cells(TargetCol::Number, row));
        if (!number)
            return false;
        const quint8 block = source_.CallerByte;
        // Blocks 2 and 3 number their switches from the grid row: row 3 is switch 203 in block 2
        // and 223 in block 3. In other blocks the Number cell is the switch number.
        const int switchNo = block == 2 ? row + 200 : block == 3 ? row + 220 : *number;
        const quint8 code = IdOfNote("defValid", grid->Cells(TargetCol::Valid, row).trimmed());
        // The flag is kept before the device is asked, the reverse of the order used for targets;
        // on a failure the mark below remains for another try.
        KeepSensorTargetValid(row - 1, code);
        if (!RunTargetWriter(TargetWrite::ModifyMotionSensorObjectEnable, source_.SubNetID, source_.DeviceID,
                             quint8(switchNo), code))
            return false;
        validChanged_[row - 1] = 0;
    }
    return true;
}
