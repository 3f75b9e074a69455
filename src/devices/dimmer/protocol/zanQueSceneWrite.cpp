/*
 * Saves one scene in three stages: gather its levels from tmpEditQueBright, send them with the run
 * time, then record them in tmpQueBright and tmpQue. The recording comes last, so a failed read or
 * write returns before this function touches those two tables. The list of sent records links the
 * stages: its levels form the payload and its channel numbers find the rows to update.
 */
#include "devices/dimmer/protocol/zanQueSceneWrite.h"

#include "devices/dimmer/pages/unitQueWorkingRows.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"

#include <utility>
#include <vector>

bool WriteQueSceneToDevice(const TQueSceneWrite& w)
{
    // The order device, zone, scene matches the placeholders of each query here, and the upsert
    // picks the parts by index, so it must not change.
    const TSqlParams key{DIndexParam(w.DIndex), int(w.ZoneNo), int(w.QueNo)};
    std::vector<std::pair<int, int>> sent;   // channel and level of each record sent
    // Scene 0 skips the lookup: the list stays empty, ChnsRowCount zero bytes are sent and only
    // tmpQue is updated afterwards.
    if (w.QueNo != 0) {
        // A scene whose run time alone was changed has never been loaded: its levels come from the module.
        if (!HasQueRow(QStringLiteral("select DIndex from tmpEditQueBright where DIndex=? and ZoneIndex=? and QueIndex=? "
                                      "and IsHadUpdatedQtyBright=1"),
                       key)) {
            if (!ReadQueOfZone(w.ZoneNo, w.QueNo, w.SubNetID, w.DeviceID, w.ReadContext, w.NewLayout, w.ChnsCount))
                return false;
            SettleSceneLevels();
        }
        const auto stored = ReadQueRows(QStringLiteral("select ChnsIndex,QtyBright from tmpEditQueBright where DIndex=? "
                                                       "and ZoneIndex=? and QueIndex=? order by ChnsIndex"),
                                        key);
        if (stored.empty())
            return false;
        // With records for channels 3, 5 and 9 and two dialog rows, channels 3 and 5 become bytes
        // 0 and 1. Channel 9 is neither sent nor recorded.
        for (const QVariantList& level : stored)
            if (int(sent.size()) < w.ChnsRowCount)
                sent.emplace_back(level.value(0).toInt(), level.value(1).toInt());
    }
    std::vector<int> levels;
    for (const auto& [channel, level] : sent)
        levels.push_back(level);
    if (!ModifyQueOfZone(w.SubNetID, w.DeviceID, w.ChnsCount, w.ZoneNo, w.QueNo, quint8(w.RunTime.Minute),
                         quint8(w.RunTime.Second), QueLevelsInRowOrder(levels, w.ChnsRowCount), w.NewLayout,
                         quint8(w.RunTime.Tenth)))
        return false;
    // What the module took is what the working tables hold from now on.
    return RunInTransaction([&] {
        for (const auto& [channel, level] : sent)
            if (!UpsertQueRow("tmpQueBright",
                              {{"DIndex", key[0]}, {"ZoneIndex", key[1]}, {"QueIndex", key[2]}, {"ChnsIndex", channel}},
                              {{"QtyBright", level}, {"IsHadUpdatedQtyBright", 1}}))
                return false;
        // The three time values come before the key because the placeholders of the set clause
        // precede those of the where clause.
        return ExecSQL(QStringLiteral("update tmpQue set QtyRunTimeMinute=?,QtyRunTimeSecond=?,QtyRunTimeTenthSecond=?,"
                                      "IsQueCtrl=1 where DIndex=? and ZoneIndex=? and QueIndex=?"),
                       TSqlParams{w.RunTime.Minute, w.RunTime.Second, w.RunTime.Tenth} + key);
    });
}
