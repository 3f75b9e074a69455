/*
 * Keeps which scenes of a device go into the backup as rows in two project tables, so the choice
 * is found again on the next run. A caller first turns the device's address and type into a
 * BKDIndex, and the other functions take that number as their key. Writes that take several
 * statements run in one transaction, so a failure part way leaves no half-made choice.
 */
#include "devices/dimmer/backup/zanBackupSelection.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>
#include <optional>

namespace {

// The conflict clause needs a unique key over BKDIndex, ZoneIndex and QueIndex in tmpNeedBKQue;
// without it the statement fails. The values follow the column list, so the scene comes before the
// zone.
bool UpsertScene(int bkdIndex, int zone, int scene, bool chosen)
{
    return ExecSQL(QStringLiteral("insert into tmpNeedBKQue(QueIndex,ZoneIndex,BKDIndex,IsNeedBackup) values (?,?,?,?) "
                                  "on conflict(BKDIndex,ZoneIndex,QueIndex) do update set IsNeedBackup=excluded.IsNeedBackup"),
                   {scene, zone, bkdIndex, chosen ? 1 : 0});
}

// The first column of the select's first row; nullopt when it failed, an invalid value without a row.
std::optional<QVariant> FirstValue(const QString& sql, const TSqlParams& params)
{
    TCachedQuery query;
    if (!RunStatement(query, sql, params))
        return std::nullopt;
    const QVariant value = query.next() ? query.value(0) : QVariant();
    query.finish();
    return value;
}

} // namespace

int FindOrAddBackupDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    int bkdIndex = 0;
    const TSqlParams address{subNetID, deviceID, deviceType};
    // The lookup, the highest number and the insert share one transaction, so the number is worked
    // out and taken in one piece.
    const bool done = RunInTransaction([&] {
        const auto found = FirstValue(QStringLiteral("select BKDIndex from tmpNeedBKDevice where SubNetID=? and "
                                                     "DeviceID=? and DeviceType=?"),
                                      address);
        if (!found)
            return false;
        if (found->isValid()) {
            bkdIndex = found->toInt();
            return true;
        }
        const auto highest = FirstValue(QStringLiteral("select max(BKDIndex) as MaxDIndex from tmpNeedBKDevice"), {});
        if (!highest)
            return false;
        // max() over an empty table still gives a row, holding null, which toInt turns into 0: the
        // first device gets 1, and after a highest of 7 the next gets 8.
        bkdIndex = highest->toInt() + 1;
        return ExecSQL(QStringLiteral("insert into tmpNeedBKDevice(BKDIndex,SubNetID,DeviceID,DeviceType) values (?,?,?,?)"),
                       {bkdIndex, subNetID, deviceID, deviceType});
    });
    // bkdIndex is already set when the insert fails, so the result goes by the transaction and not
    // by the number.
    return done ? bkdIndex : 0;
}

bool SetSceneChosen(int bkdIndex, int zone, int scene, bool chosen)
{
    return UpsertScene(bkdIndex, zone, scene, chosen);
}

bool ChooseScenes(int bkdIndex, int zone, int first, int last)
{
    // With first above last the loop does not run, and the call succeeds without writing a row.
    return RunInTransaction([&] {
        for (int scene = first; scene <= last; ++scene)
            if (!UpsertScene(bkdIndex, zone, scene, true))
                return false;
        return true;
    });
}

bool UnchooseZone(int bkdIndex, int zone)
{
    return ExecSQL(QStringLiteral("update tmpNeedBKQue set IsNeedBackup=0 where BKDIndex=? and ZoneIndex=?"),
                   {bkdIndex, zone});
}

QList<int> ChosenScenes(int bkdIndex, int zone)
{
    // A failed read also returns the empty list, so a caller cannot tell it from a zone with
    // nothing chosen.
    QList<int> scenes;
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select QueIndex from tmpNeedBKQue where BKDIndex=? and ZoneIndex=? and "
                                     "IsNeedBackup=1 order by QueIndex"),
                      {bkdIndex, zone}))
        return scenes;
    while (query.next())
        scenes << query.value(0).toInt();
    query.finish();
    return scenes;
}
