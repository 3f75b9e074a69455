// Opening the grid: the targets read from the device into the working tables, then shown from them. A read that
// fails leaves the grid without targets, never with some of another group's or block's rows.

#include "devices/logic/targets/unitEditMainObj.h"

#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/targets/zanMainObjCells.h"
#include "familylinks/zanRemoteSensorLinks.h"
#include "familylinks/zanSensorTargetReadLinks.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>

namespace {

// The first universal switch holding the valid flags of a block's targets.
quint8 FirstValidSwitch(quint8 block)
{
    // With 20 targets, block 3 uses switches 221 to 240 and any other block 201 to 220, so the two
    // ranges do not overlap.
    return block == 3 ? 221 : 201;
}

QString ValidNote(quint8 status)
{
    // A device may keep "valid" as 1 or as 255: any status but 0 is valid.
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("defValid"), status != 0 ? 1 : 0, note);
    return note.trimmed();
}

quint8 ClampedFieldByte(const QSqlQuery& query, int field)
{
    // Clamped before the cast, which would otherwise wrap: a stored 300 gives 255 here, not 44. A
    // null field reads as 0.
    return quint8(qBound(0, query.value(field).toInt(), 255));
}

} // namespace

// Entry point for an opener: sets the window up, picks the read by device type and reports
// exceptions from it. PrepareFor comes first so that a read that stops early leaves the empty
// grid. DIndex is not passed in; the sensor read looks it up.
void TfrmEditMainObj::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 callerByte,
                                             const QString& model, quint16 deviceType, quint16 groupNo, quint8)
{
    PrepareFor({.SubNetID = subNetID, .DeviceID = deviceID, .Model = model, .DeviceType = deviceType,
                .CallerByte = callerByte, .GroupNo = groupNo});
    if (!IsLogicTargetSource(deviceType) && !IsSensorTargetSource(deviceType)) {
        // Read one way and saved the other, such a device would get targets it never had.
        ShowMessageBox(GetLanguageText("frmEditMainObj", "00014"), windowTitle());
        btnModifily->setEnabled(false);
        return;
    }
    const TWaitCursor hourglass;
    // A counter, so nested work can raise it again; the guard lowers it on every way out, an
    // exception included.
    ++busy_;
    const auto done = qScopeGuard([this] { --busy_; });
    try {
        if (IsSensorBehaviour())
            ReadSensorTargets();
        else
            ReadLogicTargets();
    } catch (const std::exception& error) {
        ShowErrorBox(error, QStringLiteral("(TfrmEditMainObj.ReceiveValueFrmSrcForm)"));
    }
}

bool TfrmEditMainObj::ReadLogicTargets()
{
    // Group 0 has nothing to read; the grid stays empty and this counts as success.
    if (source_.GroupNo == 0)
        return true;
    // Members are numbered from 1. One failed read ends the method before anything is shown, so
    // the grid gets all 20 members' reads or none.
    for (quint8 member = 1; member <= MainObjTargetCount; ++member)
        if (!zanReadLogicControlledGroupMember(source_.SubNetID, source_.DeviceID, source_.GroupNo, member, 0))
            return false;
    btnReadRemark->hide();
    btnCancelRead->hide();
    ShowLogicGroupMembers(source_.GroupNo);
    return true;
}

// Reads each target and its valid flag from the device, then shows the targets from the working
// table and lays the flags over them. The flags are collected in a list meanwhile, because the
// grid has no rows for them until every read has succeeded.
bool TfrmEditMainObj::ReadSensorTargets()
{
    // Only the low byte is the sensor type: a GroupNo of 0x0105 gives type 5.
    const quint8 sensorType = quint8(source_.GroupNo & 0xFF);
    const quint8 block = source_.CallerByte;
    QStringList valid;
    // Targets count from 0 on the device side and from 1 in the grid.
    for (quint8 target = 0; target < MainObjTargetCount; ++target) {
        // Asked under the sensor type its targets are written and shown with, so that what was read is what
        // the grid shows.
        if (!ReadRemoteSensorTarget(source_.SubNetID, source_.DeviceID, source_.DeviceType, sensorType, block,
                                    target, 0))
            return false;
        const quint8 switchNo = quint8(FirstValidSwitch(block) + target);
        if (!ReadSensorSwitchStatus(source_.SubNetID, source_.DeviceID, switchNo, 0))
            return false;
        // Taken right after its own read and appended in target order, so valid[0] belongs to
        // target 0, shown as number 1.
        valid << ValidNote(KeptSensorSwitchStatus(switchNo));
    }
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(source_.SubNetID), QString::number(source_.DeviceID),
                                       source_.Model, source_.DIndex);
    // The reply unit keeps the targets under the device's address; an opener's model text that is not the
    // stored one must not hide them.
    if (source_.DIndex.isEmpty())
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(source_.SubNetID), QString::number(source_.DeviceID),
                                           QString(), source_.DIndex);
    ShowSensorBlockObjects(source_.DIndex, sensorType, block, 1, MainObjTargetCount);
    for (int row = 1; row < strGrdMianObjInfo->RowCount(); ++row) {
        // Matched by the number in the row, not by the row's position, since targets absent from
        // the table leave no gap. If number 3 is absent, grid row 3 shows number 4 and must get
        // valid[3].
        const auto target = CellNumber(strGrdMianObjInfo->Cells(TargetCol::Number, row));
        if (target && *target >= 1 && *target <= valid.size())
            strGrdMianObjInfo->SetCells(TargetCol::Valid, row, valid[*target - 1]);
    }
    return true;
}

// Fills the grid with the stored targets of one block, numbers first to last. The rows are
// gathered before the grid is touched, so a failed query or an empty result leaves it as it was.
void TfrmEditMainObj::ShowSensorBlockObjects(const QString& dIndex, quint8 sensorType, quint8 block, int first,
                                             int last)
{
    QSqlQuery query(PublicConnection);
    query.prepare(QStringLiteral("select ObjectID, SubNetID, DeviceID, Kind, FirstParameter, SecondParameter, "
                                 "RunTimeMinute, RunTimeSecond from tmpSensorObjectInfo where DIndex=? and "
                                 "SensorType=? and BlockID=? and ObjectID>=? and ObjectID<=? order by ObjectID"));
    // Grid numbers become zero-based ObjectIDs: 1 to 20 asks for 0 to 19. The order must follow
    // the placeholders in the statement.
    for (const QVariant& value : TSqlParams{dIndex, sensorType, block, first - 1, last - 1})
        query.addBindValue(value);
    if (!query.exec())
        return;
    QList<QStringList> rows;
    while (query.next()) {
        const TStoredTarget target{ClampedFieldByte(query, 3), ClampedFieldByte(query, 4), ClampedFieldByte(query, 5),
                                   ClampedFieldByte(query, 6), ClampedFieldByte(query, 7)};
        rows << (QStringList{QString::number(query.value(0).toInt() + 1), query.value(1).toString(),
                             query.value(2).toString(), GetGroupMemberTypeNoteFrmGroupMemberType(target.Kind)}
                 + StoredTargetCells(target, TMainObjReader::Sensor));
    }
    if (rows.isEmpty())
        return;
    // One more than the targets, for the header in row 0.
    strGrdMianObjInfo->SetRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            strGrdMianObjInfo->SetCells(c + 1, r + 1, rows[r][c]);
}

// Shows a logic group from the working table. Each member goes to the row of its own ObjectNo, so
// the query needs no ordering and an absent member leaves its row blank, where the sensor grid
// closes up instead.
void TfrmEditMainObj::ShowLogicGroupMembers(quint16 groupNo)
{
    gaugeRead->show();
    gaugeRead->SetProgress(0);
    QSqlQuery query(PublicConnection);
    query.prepare(QStringLiteral("select ObjectNo, SubNetID, DeviceID, Kind, Para1, Para2, ObjMinute, ObjSecond, "
                                 "Remark from tmpLogicGroupFor1102 where GroupNo=?"));
    query.addBindValue(groupNo);
    strGrdMianObjInfo->SetRowCount(MainObjTargetCount + 1);
    if (query.exec()) {
        while (query.next()) {
            const int row = query.value(0).toInt();
            // Row 0 would overwrite the header, and numbers above 20 have no row.
            if (row < 1 || row > MainObjTargetCount)
                continue;
            const TStoredTarget target{ClampedFieldByte(query, 3), ClampedFieldByte(query, 4),
                                       ClampedFieldByte(query, 5), ClampedFieldByte(query, 6),
                                       ClampedFieldByte(query, 7)};
            QString kindNote;
            GetNoteFrmIDInTable(QStringLiteral("defGroupMemberType"), target.Kind, kindNote);
            const QStringList cells = QStringList{QString::number(row), query.value(1).toString(),
                                                  query.value(2).toString(), kindNote.trimmed()}
                                      + StoredTargetCells(target, TMainObjReader::Logic)
                                      + QStringList{query.value(8).toString()};
            for (int c = 0; c < cells.size(); ++c)
                strGrdMianObjInfo->SetCells(c + 1, row, cells[c]);
            // Steps of 5 take the gauge to 100 when all 20 members are present.
            gaugeRead->SetProgress(gaugeRead->Progress() + 5);
        }
    }
    // Outside the query's branch, so the gauge also disappears when the query fails.
    gaugeRead->hide();
}
