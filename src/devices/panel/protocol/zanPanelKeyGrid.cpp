/*
 * Moves key targets between the panel window's grid and the working tables. SaveKeyFunOfDevice
 * copies the grid rows into tmpKeyFun through InsertGridRow, inside one transaction.
 * ShowObjRemarkInPanel goes the other way: it walks the same rows and, for scenes and sequences,
 * has the three remark functions replace bare numbers by "number-remark" texts through
 * ShowRemarkInCell. The window is looked up through PanelEditor, and row 0 of the grid is skipped
 * in both directions.
 */
#include "devices/panel/protocol/zanPanelKeyGrid.h"

#include "devices/panel/protocol/zanKeyFunKinds.h"
#include "devices/panel/protocol/zanPanelWindowLinks.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanFormRegistry.h"

namespace {

// Saving stores the ZoneCol text as ObjFirstLevelInfo and the SceneOrSequenceCol text as
// ObjSecondLevelInfo for other kinds too, so these names fit just scenes and sequences.
enum { FunctionCol = 1, TypeCol = 2, DeviceCol = 3, ZoneCol = 4, SceneOrSequenceCol = 5 };

// Looked up on each call instead of being kept, so no pointer outlives a closed window here;
// callers must test for null.
IPanelKeyTargetsLink* PanelEditor()
{
    return FindFormAs<IPanelKeyTargetsLink>(PanelEditorFormName);
}

// "number-remark" of the first row the select finds (device address and the item's numbers bound) into the
// grid cell; false without a row or with the window closed.
bool ShowRemarkInCell(const QString& sql, const TSqlParams& params, quint8 number, int col, int row)
{
    IPanelKeyTargetsLink* window = PanelEditor();
    if (!window)
        return false;
    // A query shared across the program: the remark is copied out first, and the query is finished
    // on both outcomes so that no result set stays open for its next user.
    QSqlQuery& query = PublicQuery2;
    const bool found = RunStatement(query, sql, params) && query.next();
    const QString remark = found ? query.value(0).toString().trimmed() : QString();
    query.finish();
    // No row leaves the cell untouched. A row with an empty remark still counts as found and
    // gives, for number 5, "5-".
    if (!found)
        return false;
    window->SetKeyFunCell(col, row, QStringLiteral("%1-%2").arg(number).arg(remark));
    return true;
}

// Inserts one grid row; false makes the caller's transaction fail, so a single bad row undoes the
// whole copy.
bool InsertGridRow(const IPanelKeyTargetsLink& window, int row, int dIndex, quint8 keyNo, quint8 remoteIndex)
{
    const auto funIndex = TextToInt(window.KeyFunCell(FunctionCol, row));
    if (!funIndex)
        return false;
    const QString typeNote = window.KeyFunCell(TypeCol, row);
    const int type = GetKeyFunTypeFrmKeyFunTypeNote(typeNote);
    // A time sequence's fifth cell shows its name, which the table does not keep.
    const QString secondLevel =
        type == KeyFunKind::TimeSequence ? QString() : window.KeyFunCell(SceneOrSequenceCol, row);
    // Values are bound by position, and the key number comes before the device index here, the
    // reverse of this function's parameters.
    return ExecSQL(QStringLiteral("insert into tmpKeyFun (KeyFunIndex, KeyIndex, DIndex, RemodeAddrIndex, KeyFunType, "
                                  "KeyFunTypeNote, ObjDeviceInfo, ObjFirstLevelInfo, ObjSecondLevelInfo) "
                                  "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {*funIndex, keyNo, dIndex, remoteIndex, type, typeNote, window.KeyFunCell(DeviceCol, row),
                    window.KeyFunCell(ZoneCol, row), secondLevel});
}

} // namespace

bool SaveKeyFunOfDevice(quint8 subNetID, quint8 deviceID, quint8 keyNo, quint8 remoteIndex)
{
    const IPanelKeyTargetsLink* window = PanelEditor();
    if (!window)
        return false;
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    // Checked before the transaction starts, so an unlisted device or a key without a tmpKey row
    // loses none of its stored targets.
    if (dIndex.isEmpty()
        || !IsExsitData(QStringLiteral("select DIndex from tmpKey where DIndex=? and KeyIndex=?"),
                        {dIndex.toInt(), keyNo}))
        return false;
    // The old rows go in the same transaction as the new ones, so a failed copy keeps them.
    return RunInTransaction([&] {
        // The remote index is part of the condition, so targets stored for the key's other remotes
        // stay.
        if (!ExecSQL(QStringLiteral("delete from tmpKeyFun where DIndex=? and KeyIndex=? and RemodeAddrIndex=?"),
                     {dIndex.toInt(), keyNo, remoteIndex}))
            return false;
        // A grid with no rows beyond row 0 skips the loop, so the key ends up with no targets and
        // the result is still true.
        for (int row = 1; row < window->KeyFunRowCount(); ++row)
            if (window->KeyFunCell(FunctionCol, row).isEmpty()
                || !InsertGridRow(*window, row, dIndex.toInt(), keyNo, remoteIndex))
                return false;
        return true;
    });
}

bool ShowObjRemarkInPanel()
{
    // Skipping is not an error, so this and a closed window report true; false is kept for an
    // exception.
    if (IsAppClosing)
        return true;
    try {
        IPanelKeyTargetsLink* window = PanelEditor();
        if (!window)
            return true;
        for (int row = 1; row < window->KeyFunRowCount(); ++row) {
            const auto funIndex = TextToInt(window->KeyFunCell(FunctionCol, row));
            if (!funIndex) {
                // Rows above the bad one keep the remarks they have already been given.
                ShowMessageBox(GetLanguageText(QStringLiteral("frmPanel"), QStringLiteral("00306")),
                               GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00987")));
                return true;
            }
            // Shared state, set for every row with a valid number, whatever its kind. After a full
            // pass it holds the last row's number, cut to a byte.
            CurKeyFunIndex = quint8(*funIndex);
            const int type = GetKeyFunTypeFrmKeyFunTypeNote(window->KeyFunCell(TypeCol, row));
            if (type != KeyFunKind::Scene && type != KeyFunKind::Sequence)
                continue;
            const QString device = window->KeyFunCell(DeviceCol, row);
            // The device cell holds sub-net and device joined by "-", as in "1-20". A part that is
            // not a number becomes 0 below instead of ending the routine.
            const auto subNetID = TextToInt(GetSubString(device, 1, QStringLiteral("-")));
            const auto deviceID = TextToInt(GetSubString(device, 2, QStringLiteral("-")));
            // Both numbers are read before the calls below, because those overwrite the same cells
            // with "number-remark" text.
            const auto zone = TextToInt(window->KeyFunCell(ZoneCol, row));
            const auto number = TextToInt(window->KeyFunCell(SceneOrSequenceCol, row));
            // This leaves the whole routine, not just the row: later rows get no remark and their
            // function numbers are not checked.
            if (!zone || !number)
                return true;
            const quint8 sub = quint8(subNetID.value_or(0));
            const quint8 dev = quint8(deviceID.value_or(0));
            // The results are ignored on purpose of the loop: a zone without a remark keeps its
            // number, and the scene or sequence is still looked up.
            ShowZoneRemarkInKeyGrid(sub, dev, quint8(*zone), row);
            if (type == KeyFunKind::Scene)
                ShowQueRemarkInKeyGrid(sub, dev, quint8(*zone), row, quint8(*number));
            else
                ShowSeriesRemarkInKeyGrid(sub, dev, quint8(*zone), row, quint8(*number));
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ShowZoneRemarkInKeyGrid(quint8 subNetID, quint8 deviceID, quint8 zone, int row)
{
    // The remark tables know a device by its DIndex, so the join finds it from the address. Zone 3
    // with the remark "Hall" shows as "3-Hall".
    return ShowRemarkInCell(QStringLiteral("select Z.Remark as Remark from tmpZone Z join tmpDevice D "
                                           "on Z.DIndex=D.DIndex "
                                           "where D.SubNetID=? and D.DeviceID=? and Z.ZoneIndex=?"),
                            {subNetID, deviceID, zone}, zone, ZoneCol, row);
}

bool ShowQueRemarkInKeyGrid(quint8 subNetID, quint8 deviceID, quint8 zone, int row, quint8 scene)
{
    // Scene numbers are looked up within a zone, so both must match. The scene is passed twice: as
    // the last bound value and as the number shown before the remark.
    return ShowRemarkInCell(QStringLiteral("select Q.Remark as Remark from tmpQue Q join tmpDevice D "
                                           "on Q.DIndex=D.DIndex "
                                           "where D.SubNetID=? and D.DeviceID=? and Q.ZoneIndex=? and Q.QueIndex=?"),
                            {subNetID, deviceID, zone, scene}, scene, SceneOrSequenceCol, row);
}

bool ShowSeriesRemarkInKeyGrid(quint8 subNetID, quint8 deviceID, quint8 zone, int row, quint8 sequence)
{
    // Writes the same column as a scene does, since a row holds one or the other.
    return ShowRemarkInCell(QStringLiteral("select S.Remark as Remark from tmpSeries S join tmpDevice D "
                                           "on S.DIndex=D.DIndex "
                                           "where D.SubNetID=? and D.DeviceID=? and S.ZoneIndex=? and S.SeriesIndex=?"),
                            {subNetID, deviceID, zone, sequence}, sequence, SceneOrSequenceCol, row);
}
