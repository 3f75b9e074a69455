// The backup engine's wall-panel reader: keys with their remarks, modes and functions, the lighting and save
// states, the HVAC page's objects and options, the voice panels' levels and the radio's stations.

#include "devices/panel/backup/zanPanelUpload.h"

#include "backup/zanBackupDevice.h"
#include "backup/zanUpload.h"
#include "devices/panel/backup/zanPanelDownload.h"

#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "devices/panel/protocol/zanPanelTestRequests.h"

#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr quint8 RadioStations = 18;

// One key-page pass: remote address r of a wireless receiver (area 22), the panel itself (r = 0) otherwise.
struct TKeyPage {
    // Decides whether the tmpKey select is limited to one remote address. On a wired panel it is
    // false and Index stays 0.
    bool Remote = false;
    quint8 Index = 0;
};

void StepPanelProgress(const TBackupDevice& d, int step = 1)
{
    StepBackupProgress(d.StepsProgress, step);
}

constexpr quint16 RadioKeysPanelType = 274;
constexpr quint16 KeylessVoicePanelType = 83;

// The keys whose remarks the backup reads on one page.
int RemarkKeyCount(quint8 deviceArea, quint16 deviceType, int capacity)
{
    // A receiver of capacity 8 has 16 remarks on each remote address, 64 over its four. A paged
    // wall panel of the same capacity has 32, all read in the single pass of page 0.
    if (deviceArea == 22)
        return capacity * 2;
    return DeviceTypeIsHasPagination(deviceType) ? capacity * 4 : capacity;
}

// The page's keys as tmpKey lists them after the mode read: key and mode.
std::vector<std::pair<quint8, quint8>> BackupKeysOfPage(const TBackupDevice& d, const TKeyPage& page)
{
    QString sql = QStringLiteral("select KeyIndex, KeyModeID from tmpKey where DIndex=?");
    TSqlParams params{DIndexParam(d.DIndex)};
    if (page.Remote) {
        sql += QStringLiteral(" and RemodeAddrIndex=?");
        params << page.Index;
    }
    TCachedQuery query;
    std::vector<std::pair<quint8, quint8>> keys;
    // A failed select must not look like a page without keys, which would end in an incomplete
    // backup reported as good. BackupPanel catches the exception, shows it and returns false.
    if (!RunStatement(query, sql + QStringLiteral(" order by KeyIndex"), params))
        throw std::runtime_error("tmpKey cannot be read");
    while (query.next())
        keys.emplace_back(quint8(query.value(0).toUInt()), quint8(query.value(1).toUInt()));
    return keys;
}

// Reads the targets of the keys tmpKey holds for the page, so the key modes must be stored first:
// the mode decides how many functions are asked for. The keys are collected into a list before the
// first request goes out.
bool ReadKeyFunctions(const TBackupDevice& d, const TKeyPage& page)
{
    const bool has99 = DeviceTypeIsHas99KeyObject(d.DeviceType);
    const TKeyFunReadExtra extra{.WithRemote = page.Remote, .RemoteIndex = page.Index};
    for (const auto& [key, mode] : BackupKeysOfPage(d, page)) {
        const int functions = has99 ? 99 : IsCombinationKeyMode(mode) ? 8 : 1;
        for (int function = 1; function <= functions; ++function) {
            if (!ReadPanelKeyFunConfig(d.SubNetID, d.DeviceID, key, quint8(function), 0, extra))
                return false;
            // Types with 99 functions advance the bar at each ninth only, 99 / 9 = 11 steps a key;
            // on the others each function is a step, 8 for a combination mode and 1 otherwise.
            if (!has99 || function % 9 == 0)
                StepPanelProgress(d);
        }
        // Function 50 lies outside the count above on keys of modes 8 and 10, so it needs its own
        // request. It adds no progress step.
        if ((mode == 8 || mode == 10) && !ReadPanelKeyFunConfig(d.SubNetID, d.DeviceID, key, 50, 0, extra))
            return false;
    }
    return true;
}

bool IsSaveStateType(quint16 type)
{
    return (type >= 260 && type <= 281) || type == 286 || type == 59;
}

// The save state of every key (and, except types 59 and 286, its lighting state) into its tmpKey row: the
// restore writes IsSaveStatus back with the adjust-save block and LightingInfo with the state block.
bool ReadKeyStates(const TBackupDevice& d, const TKeyPage& page)
{
    const bool withLighting = d.DeviceType != 59 && d.DeviceType != 286;
    // The buffer is shared with other panel code, so it is sized and zeroed before the request and
    // holds nothing of an earlier read. Key k is at index k - 1.
    AdjustSaveBuf.assign(d.Capacity, 0);
    if (!ReadPanelAdjustSave(d.SubNetID, d.DeviceID, d.DeviceType, page.Index))
        return false;
    if (withLighting) {
        StateSetBuf.assign(d.Capacity, 0);
        if (!ReadPanelStateSet(d.SubNetID, d.DeviceID))
            return false;
    }
    // Type 59 is read once for each remote address, and without this condition each pass would
    // overwrite the states of the other addresses' keys.
    const QString byRemote = d.DeviceType == 59 ? QStringLiteral(" and RemodeAddrIndex=?") : QString();
    for (int k = 1; k <= d.Capacity; ++k) {
        TSqlParams params{AdjustSaveBuf[std::size_t(k - 1)]};
        QString sql = QStringLiteral("update tmpKey set IsSaveStatus=?");
        if (withLighting) {
            sql += QStringLiteral(",LightingInfo=?");
            params << StateSetBuf[std::size_t(k - 1)];
        }
        // The values are bound by position, so they must follow the statement: the states, DIndex,
        // the key and, on type 59 alone, the remote address.
        params << DIndexParam(d.DIndex) << k;
        if (d.DeviceType == 59)
            params << page.Index;
        if (!ExecSQL(sql + QStringLiteral(" where DIndex=? and KeyIndex=?") + byRemote, params))
            return false;
    }
    return true;
}

// Works through each page in a fixed order: remarks, modes, functions, states. The functions
// depend on the stored modes, and the states are written by updates, which need the key rows to be
// there already. The first failed step ends the read and leaves the rows stored so far.
bool ReadKeys(const TBackupDevice& d)
{
    const int keys = RemarkKeyCount(d.DeviceArea, d.DeviceType, d.Capacity);
    const int pages = d.DeviceArea == 22 ? 4 : 1;
    for (int r = 0; r < pages; ++r) {
        const TKeyPage page{d.DeviceArea == 22, quint8(r)};
        for (int key = 1; key <= keys; ++key) {
            if (!ReadPanelKeyRemark(quint8(key), d.SubNetID, d.DeviceID, BackupReadContext, page.Remote, page.Index))
                return false;
            StepPanelProgress(d);
        }
        if (!ReadPanelKeyMode(d.SubNetID, d.DeviceID, 0, page.Index, page.Remote))
            return false;
        // RecBuf is the shared reply buffer, so the mode list is copied out and stored before the
        // function reads send their own requests.
        SaveKeyModesFromReply(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), int(RecBuf.size())), 0);
        StepPanelProgress(d);
        if (!ReadKeyFunctions(d, page))
            return false;
        if (IsSaveStateType(d.DeviceType) && !ReadKeyStates(d, page))
            return false;
    }
    return true;
}

bool IsAirPageType(quint16 type)
{
    return IsPanelTypeOf(type, {79, 83, 84, 86, 87, 88, 149, 604});
}

// A bit for each mode m (bit 7 - m) and each fan speed f (bit 3 - f) the control options list.
quint8 AirModeAndFanMask()
{
    // Modes fill the upper four bits and fan speeds the lower four. Modes 0 and 2 with fan speed 1
    // give 128 + 32 + 4 = 164.
    quint8 mask = 0;
    // Element 2 is the number of modes listed from element 3 on. The cap of 4 keeps the loop off
    // element 7, which is the number of fan speeds.
    const int modes = std::min<int>(PanelAirOptions[2], 4);
    // A mode above 3 is skipped, since its bit would fall among those of the fan speeds: 7 - 4 =
    // 3.
    for (int i = 0; i < modes; ++i)
        if (const int m = PanelAirOptions[std::size_t(3 + i)]; m <= 3)
            mask |= quint8(1 << (7 - m));
    const int fans = std::min<int>(PanelAirOptions[7], 4);
    // A fan speed above 3 is skipped as well, because 3 - 4 would be a negative shift.
    for (int i = 0; i < fans; ++i)
        if (const int f = PanelAirOptions[std::size_t(8 + i)]; f <= 3)
            mask |= quint8(1 << (3 - f));
    return mask;
}

bool ReadAirPage(const TBackupDevice& d)
{
    // Kind and item count of the objects, 55 + 4 + 4 + 2 + 55 + 55 = 175 requests in all, which
    // together advance the progress bar by one step.
    const std::pair<quint8, int> objects[] = {{1, 55}, {2, 4}, {3, 4}, {4, 2}, {5, 55}, {6, 55}};
    for (const auto& [kind, count] : objects)
        for (int item = 1; item <= count; ++item)
            if (!ReadAirObjInfo(d.SubNetID, d.DeviceID, kind, quint8(item)))
                return false;
    StepPanelProgress(d);
    if (!ReadSignINBase(d.SubNetID, d.DeviceID) || !ReadAirOptionTemType(d.SubNetID, d.DeviceID) ||
        !ReadAirOptionControl(d.SubNetID, d.DeviceID) || !ReadAirTimeType(d.SubNetID, d.DeviceID) ||
        !ReadAirOptionTemTypeIR(d.SubNetID, d.DeviceID))
        return false;
    // PanelOptionBuf is a shared buffer; the areas are taken from it after the IR read, with no
    // other request in between.
    const int areas = PanelAirAreaPieces(d.DeviceType);
    QStringList area;
    for (int i = 0; i < areas; ++i)
        area << QString::number(PanelOptionBuf[std::size_t(i)]);
    // The HVAC options are kept in general columns of the device row. Two of them pack two bytes
    // as high * 256 + low: for DMXChannelStartAddr, byte 2 = 1 and byte 0 = 44 give 300. The areas
    // become one text joined by hyphens.
    return ExecSQL(QStringLiteral("update tmpDevice set KeyLock=?,DMXChannelStartAddr=?,SensorSensitivity=?,"
                                  "SensorLocalControl=?,TouchoffAgain=?,TmpACarea=? where DIndex=?"),
                   {AirSignInBase[1], AirSignInBase[2] * 256 + AirSignInBase[0], PanelAirOptions[1],
                    AirModeAndFanMask(), AirTimeType[0] * 256 + AirTimeType[1], area.join(QLatin1Char('-')),
                    DIndexParam(d.DIndex)});
}

bool ReadVoiceLevels(const TBackupDevice& d)
{
    if (!ReadVoicePanelLamp(d.SubNetID, d.DeviceID))
        return false;
    // Bytes 2 and 3 share one number as the sixteens and the units, so 3 and 5 are stored as 53.
    // They can be told apart again only while the second is below 16.
    return ExecSQL(QStringLiteral("update tmpDevice set MaxLevel=?,ChangeValue=? where DIndex=?"),
                   {PanelLampBytes[1], PanelLampBytes[2] * 16 + PanelLampBytes[3], DIndexParam(d.DIndex)});
}

// The radio's stations as keys 1..18: the frequency as the key's mode text, the station's name as its remark.
bool ReadRadioKeys(const TBackupDevice& d)
{
    for (quint8 n = 1; n <= RadioStations; ++n) {
        if (!ReadRadioFrequency(d.SubNetID, d.DeviceID, n) || !ReadRadioName(d.SubNetID, d.DeviceID, n))
            return false;
        // RadioInfos is indexed by the station number itself, not by n - 1. A station beyond its
        // end is stored with empty defaults, so the backup still gets a row for each of the 18.
        const TRadioInfo station = n < RadioInfos.size() ? RadioInfos[n] : TRadioInfo{};
        const TSqlParams key{DIndexParam(d.DIndex), n};
        // A station updates its row when there is one and is inserted otherwise, so a key never
        // gets a second row here. The order of the values differs: the update ends with the key,
        // the insert begins with it.
        const bool ok = IsExsitData(QStringLiteral("select * from tmpKey where DIndex=? and KeyIndex=?"), key)
                            ? ExecSQL(QStringLiteral("update tmpKey set Remark=?,KeyMode=? where DIndex=? and KeyIndex=?"),
                                      TSqlParams{station.Name, station.Channel} + key)
                            : ExecSQL(QStringLiteral("insert into tmpKey(DIndex,KeyIndex,KeyMode,Remark) values(?,?,?,?)"),
                                      key + TSqlParams{station.Channel, station.Name});
        if (!ok)
            return false;
    }
    return true;
}

// Clears the working rows first, then runs the parts the type has. Type 83 skips the keys but has
// the HVAC page and the levels; type 274 also skips them and gets its levels and then the stations
// as keys. Any part that fails ends the read with false.
bool ReadPanel(const TBackupDevice& d)
{
    if (!ClearBackupWorkingRows(d, {"tmpKeyFun", "tmpKey", "tmpAirObjInfo"}))
        return false;
    CurSubNetID = d.SubNetID;
    CurDeviceID = d.DeviceID;
    if (d.DeviceType != KeylessVoicePanelType && d.DeviceType != RadioKeysPanelType && !ReadKeys(d))
        return false;
    if (IsAirPageType(d.DeviceType) && !ReadAirPage(d))
        return false;
    if ((d.DeviceType == 83 || (d.DeviceType >= 270 && d.DeviceType <= 274) || d.DeviceType == 3059) &&
        !ReadVoiceLevels(d))
        return false;
    return d.DeviceType != RadioKeysPanelType || ReadRadioKeys(d);
}

} // namespace

int PanelBackupKeyCount(quint8 deviceArea, quint16 deviceType, int capacity)
{
    if (deviceType == RadioKeysPanelType)
        return RadioStations;
    if (deviceType == KeylessVoicePanelType)
        return 0;
    // The mode list can name more keys than there are remarks, so the larger count wins: with 8
    // remarks and 12 modes the page has 12 keys.
    return std::max(RemarkKeyCount(deviceArea, deviceType, capacity), PanelKeyModeCount(deviceType));
}

bool BackupPanel(const TBackupDevice& device)
{
    // Exceptions stop here: the caller sees the same false as for an unanswered request, after the
    // message has been shown.
    try {
        return ReadPanel(device);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(BackupPanel)"));
        return false;
    }
}
