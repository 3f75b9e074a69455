// The backup engine's scene and sequence readers.

#include "devices/dimmer/backup/zanDimmerUpload.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanUpload.h"

#include "devices/dimmer/backup/zanBackupSelection.h"
#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// The device's key in the scene choice; 0 when it has none.
int ChosenDeviceKey(const TBackupDevice& d)
{
    // A failed statement and a missing row both give 0, which ReadScenes treats as a device
    // without chosen scenes.
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select BKDIndex from tmpNeedBKDevice where SubNetID=? and DeviceID=? and DeviceType=?"),
                      {d.SubNetID, d.DeviceID, d.DeviceType}) ||
        !query.next())
        return 0;
    return query.value(0).toInt();
}

bool HasChosenScene(int deviceKey)
{
    // Looks at the choice in all zones of the device, not just the ones the module gave;
    // ReadScenes needs this to tell an empty choice from one it could not reach.
    return deviceKey != 0
           && HasRows(QStringLiteral("select QueIndex from tmpNeedBKQue where BKDIndex=? and IsNeedBackup=1 limit 1"),
                      {deviceKey});
}

bool ReadScene(const TBackupDevice& d, quint8 zone, quint16 scene)
{
    // The remark is read first, and the zone's levels are requested only when that succeeded.
    return ReadQueRemark(zone, scene, d.SubNetID, d.DeviceID, BackupReadContext, 0, true, d.IsVariant) &&
           ReadQueOfZone(zone, scene, d.SubNetID, d.DeviceID, BackupReadContext, d.IsVariant, d.ChannelMax());
}

bool ReadScenes(const TBackupDevice& d, int zoneCount, bool selective)
{
    // The highest scene number itself, not a count: the loop below runs from 0 up to and including
    // it, so a value of 12 means 13 scenes in a zone.
    const quint16 highest = GetMaxQueNum(d.DeviceArea, d.DeviceType, d.Capacity);
    const int deviceKey = ChosenDeviceKey(d);
    int read = 0;
    for (int zone = 1; zone <= zoneCount; ++zone) {
        // Fetched once a zone. With key 0 the set stays empty, so a selective run reads no scene
        // at all while a full run is not affected.
        const QList<int> chosenList = deviceKey ? ChosenScenes(deviceKey, zone) : QList<int>();
        const QSet<int> chosen(chosenList.begin(), chosenList.end());
        for (int scene = 0; scene <= highest; ++scene) {
            // Checked for the scenes passed over as well, so a cancel takes effect even in a zone
            // where nothing was chosen.
            if (d.Cancelled())
                return false;
            if (!selective || chosen.contains(scene)) {
                if (!ReadScene(d, quint8(zone), quint16(scene)))
                    return false;
                ++read;
            }
        }
        // Progress moves by zone, not by scene read: 10 zones make 20 steps, 24 zones make 24.
        StepBackupProgress(d.StepsProgress, zoneCount >= 20 ? 1 : 2);
    }
    // Scenes were chosen, yet none lies in a zone the module gave: a backup without any of them is no backup of
    // the choice.
    return !selective || read > 0 || !HasChosenScene(deviceKey);
}

// The steps 1..QtyTotalStep of a sequence read before, the cancel flag checked before each.
bool ReadSteps(const TBackupDevice& d, quint8 zone, quint8 sequence)
{
    // The count is looked up under the device's DIndex, so the sequence must have been read before
    // this call. With 0 steps the loop does nothing and the sequence counts as read.
    const int steps = GetTmpSeriesTotalStep(d.DIndex, zone, sequence);
    for (int step = 1; step <= steps; ++step) {
        if (d.Cancelled())
            return false;
        if (!ReadStepOfSeries(zone, sequence, quint8(step), d.SubNetID, d.DeviceID, 0))
            return false;
    }
    return true;
}

// Remark, mode and steps of one sequence.
bool ReadSequence(const TBackupDevice& d, quint8 zone, quint8 sequence)
{
    // The order matters: ReadSteps takes its step count from what the read of the sequence left
    // behind, so it has to come last. The first failure stops the chain.
    return ReadSeriesRemark(zone, sequence, d.SubNetID, d.DeviceID, 0, true) &&
           ReadSeriesOfZone(zone, sequence, d.SubNetID, d.DeviceID, 0) && ReadSteps(d, zone, sequence);
}

// Modules that keep their sequences in one zone: sequences 1..capacity of that zone, those in use in full.
bool ReadSequencesOfOneZone(const TBackupDevice& d, int zoneCount)
{
    if (!ReadWhichZoneHasSeries(d.SubNetID, d.DeviceID, 0))
        return false;
    // Copied right after the request that asks for the zone, so the loop keeps working on one zone
    // even if the shared variable changes during the reads.
    const quint8 zone = SeqZoneNo;
    // Zone 0 or one beyond the zones being backed up leaves nothing to read, and that is a
    // success, not a failure.
    if (zone == 0 || zone > zoneCount)
        return true;
    // Matches the places ModuleSequencePlaces allows when the rows are restored: 6 on type 602,
    // one a channel on the other types. Change both together.
    const int sequences = d.DeviceType == 602 ? 6 : d.Capacity;
    for (int s = 1; s <= sequences; ++s) {
        const quint8 sequence = quint8(s);
        if (!ReadSeriesOfZone(zone, sequence, d.SubNetID, d.DeviceID, 0))
            return false;
        if (d.Cancelled())
            return false;
        // The status is known only once the sequence has been read above; a sequence not in use
        // costs that one request and gets neither remark nor steps.
        if (GetTmpSeriesStatus(d.DIndex, zone, sequence) == 1) {
            if (!ReadSeriesRemark(zone, sequence, d.SubNetID, d.DeviceID, 0, true) ||
                !ReadSeriesOfZone(zone, sequence, d.SubNetID, d.DeviceID, 0))
                return false;
            StepBackupProgress(d.StepsProgress, 1);
            if (!ReadSteps(d, zone, sequence))
                return false;
        }
        if (d.Capacity % 3 == 0)
            StepBackupProgress(d.StepsProgress, 1);
    }
    return true;
}

// Goes through the zones one by one. Relays read two fixed sequences a zone; other modules are
// first asked for the zone's status, and only the places in use are read in full.
bool ReadSequencesOfZones(const TBackupDevice& d, int zoneCount)
{
    int looked = 0;
    for (int z = 1; z <= zoneCount; ++z) {
        const quint8 zone = quint8(z);
        StepBackupProgress(d.StepsProgress, 1);
        if (d.Cancelled())
            return false;
        if (d.DeviceArea == 6) {
            // Relays: both places, whatever their status.
            for (quint8 sequence : {quint8(1), quint8(2)})
                if (!ReadSequence(d, zone, sequence))
                    return false;
            continue;
        }
        // The store keeps the count only when the zone has places: a zone without any must not see the last one's.
        SeqStatusByte = 0;
        if (!ReadSeriesTotal(zone, d.SubNetID, d.DeviceID, 0))
            return false;
        // Evaluates the answer still lying in RecBuf, so no other request may come between the
        // read above and this call.
        ShowSeriesStatus({RecBuf.data(), RecBuf.size()}, 0);
        StepBackupProgress(d.StepsProgress, 1);
        // Kept in a local because SeqStatusByte is shared: the reads in the loop below must not
        // move its bound.
        const int places = SeqStatusByte;
        for (int s = 1; s <= places; ++s) {
            if (d.Cancelled())
                return false;
            // Counts on across the zones and includes places not in use. Five places in zone 1 and
            // four in zone 2 are numbered 1 to 9, so a progress step can fall on 3, 6 and 9.
            ++looked;
            if (GetTmpSeriesStatus(d.DIndex, zone, s) != 1)
                continue;
            if (!ReadSequence(d, zone, quint8(s)))
                return false;
            if (looked % 3 == 0)
                StepBackupProgress(d.StepsProgress, 1);
        }
    }
    return true;
}

} // namespace

bool BackupScenes(const TBackupDevice& device, int zoneCount, bool selective)
{
    // A standard exception from the readers ends here: it is shown in a box and becomes false, the
    // same result the caller gets for a cancel or a failed read.
    try {
        return ReadScenes(device, zoneCount, selective);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(BackupScenes)"));
        return false;
    }
}

bool BackupSequences(const TBackupDevice& device, int zoneCount)
{
    try {
        // Type 17 in these two areas has no sequences read and reports success. This has to stay
        // ahead of the branches below, which would send requests to the module.
        if ((device.DeviceArea == 1 || device.DeviceArea == 6) && device.DeviceType == 17)
            return true;
        if (DeviceTypeIsOnlyOneZoneHasSeries(device.DeviceType))
            return ReadSequencesOfOneZone(device, zoneCount);
        return ReadSequencesOfZones(device, zoneCount);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(BackupSequences)"));
        return false;
    }
}
