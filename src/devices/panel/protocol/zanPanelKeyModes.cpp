/*
 * Decodes the panel replies that carry key modes, mutex settings and close delays, and stores them
 * in tmpKey. Each decoder checks the frame's length first, then looks up the device by the frame's
 * source, limits the values and writes them. Key modes also pass through a translation between bus
 * and table numbering, which for one type needs a version read from the panel while the reply is
 * being decoded. That read hands its text over in the shared ReplyText. PanelKeyModeListOf goes
 * the other way and collects stored modes into a complete list.
 */
#include "devices/panel/protocol/zanPanelKeyModes.h"

#include "comm/requests/zanDeviceRequests.h"
#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/catalogue/zanLookup.h"
#include "devices/panel/protocol/zanPanelTestReplies.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

constexpr quint8 Done = 0xF8;
constexpr quint8 HighestKeyMode = 103;
constexpr quint8 OldKeyMode8 = 8;
constexpr quint8 NewKeyMode8 = 15;
constexpr quint16 LargeTouchType = 604;
constexpr quint16 SixKeyInterlockType = 64;
constexpr int PaginationKeyCount = 16;
constexpr int FiftyKeyCount = 50;
constexpr int MutexKeys = 16;
constexpr int InterlockKeys = 6;
constexpr quint8 HighestWirelessGroup = 8;
// The group count takes byte 0 and the sixteen groups bytes 1 to 16, which puts the remote index
// at 17.
constexpr int RemoteOfWirelessMutex = 17;
constexpr int LongestCloseDelay = 3600;
constexpr int CloseDelayAboveAnHour = 3599;

// Callers take an empty result as a device that is not listed and store nothing.
QString SourceDIndex(const TFrameView& view)
{
    QString dIndex;
    GetDIndexFrmDeviceType(PublicQuery3, view.SourceSubNetID(), view.SourceDeviceID(), view.SourceDeviceType(),
                           true, dIndex);
    return dIndex;
}

// The caller must have checked that the payload holds `keys` bytes and that `keys` is not
// negative, as it sizes the vector.
std::vector<quint8> ModesOf(const TFrameView& view, int keys)
{
    std::vector<quint8> modes(std::size_t(keys), 0);
    std::optional<bool> as8;   // asked once per reply, when a mode 8 needs it
    for (int i = 0; i < keys; ++i) {
        quint8 mode = view.Payload(i);
        if (mode > HighestKeyMode)
            mode = 0;
        // A failed version read counts as false, so the 8 is kept as it came. The optional then
        // holds a value, and later keys of the same reply do not trigger another read.
        if (mode == OldKeyMode8 && !as8)
            as8 = PanelCarriesMode15As8(view.SourceDeviceType(), view.SourceSubNetID(), view.SourceDeviceID())
                      .value_or(false);
        modes[std::size_t(i)] = KeyModeFromWire(mode, as8.value_or(false));
    }
    return modes;
}

std::vector<quint8> RelationsOf(const TFrameView& view, int keys)
{
    std::vector<quint8> relations(std::size_t(keys), 0);
    const quint16 type = view.SourceDeviceType();
    if (!DeviceTypeIsHasKeyRelation(type))
        return relations;
    const int highest = GetMaxValueFrmDeviceType(type);
    for (int i = 0; i < keys; ++i) {
        // Relations follow the modes as a second block: with 4 keys, modes are bytes 0 to 3 and
        // relations bytes 4 to 7. A relation names a key, so one above the type's highest is
        // cleared.
        const quint8 relation = view.Payload(keys + i);
        relations[std::size_t(i)] = relation > highest ? 0 : relation;
    }
    return relations;
}

bool UpdateMutexFlag(const QString& dIndex, int key, quint8 flag)
{
    // Updates only, so a key without a tmpKey row gets none. The remote index is not part of the
    // condition, as only wired panels come here.
    return ExecSQL(QStringLiteral("update tmpKey set Mutex=?, IsHadUpdatedMutex=1 where DIndex=? and KeyIndex=?"),
                   {flag, dIndex.toInt(), key});
}

} // namespace

bool IsOldKeyModeFirmware(const QString& versionText)
{
    // The last five characters are compared as text, which orders month/day correctly because both
    // parts have two digits: "09/27" is old, "09/28" and "10/01" are not.
    return versionText.trimmed().right(5) < QStringLiteral("09/28");
}

std::optional<bool> PanelCarriesMode15As8(quint16 deviceType, quint8 subNetID, quint8 deviceID)
{
    if (deviceType == LargeTouchType)
        return true;
    if (deviceType != LcdHVACType)
        return false;
    // Cleared first so that text left by an earlier read cannot be taken for this panel's version.
    ReplyText.clear();
    if (!ReadDeviceVersion(subNetID, deviceID, DeviceVersionContext))
        return std::nullopt;
    return IsOldKeyModeFirmware(ReplyText);
}

// KeyModeFromWire undoes this for every mode but 8: with the flag set, 15 goes out as 8 and comes
// back as 15, but a plain 8 also comes back as 15.
quint8 KeyModeToWire(quint8 mode, bool carries15As8)
{
    return carries15As8 && mode == NewKeyMode8 ? OldKeyMode8 : mode;
}

quint8 KeyModeFromWire(quint8 mode, bool carries15As8)
{
    return carries15As8 && mode == OldKeyMode8 ? NewKeyMode8 : mode;
}

int PanelKeyModeCount(quint16 deviceType)
{
    // Tested before the pagination capability, so this type gets 50 whatever its capabilities say.
    if (deviceType == NetworkPanelType)
        return FiftyKeyCount;
    if (DeviceTypeIsHasPagination(deviceType))
        return PaginationKeyCount;
    return GetMaxValueFrmDeviceType(deviceType);
}

void SaveKeyModesFromReply(const QByteArray& frame, quint16 contextCode)
{
    try {
        const TFrameView view(frame);
        const quint16 type = view.SourceDeviceType();
        const int keys = PanelKeyModeCount(type);
        const bool isWireless = GetDeviceAreaFrmDeviceType(type) == DeviceArea::Wireless;
        // The last byte needed is keys - 1, or one further on wireless receivers, whose remote
        // index follows the modes: 8 keys need byte 7 or byte 8. Relation bytes are not demanded
        // here.
        if (keys <= 0 || !view.HasPayload(keys - 1 + (isWireless ? 1 : 0)))
            return;
        const QString dIndex = SourceDIndex(view);
        if (dIndex.isEmpty())
            return;
        const std::vector<quint8> modes = ModesOf(view, keys);
        const quint8 remoteIndex = isWireless ? view.Payload(keys) : 0;
        const std::vector<quint8> relations = RelationsOf(view, keys);
        // Runs before the store, and the result of the write is not used, so the source panel's
        // own modes are stored below even when the copy was refused.
        if (contextCode == CopyKeyModeContext) {
            if (const auto target = CopyDialogDevice())
                ModifyPanelKeyMode(target->first, target->second,
                                   QByteArray(reinterpret_cast<const char*>(modes.data()), qsizetype(modes.size())));
        }
        SetTestPanelKeyModes(modes, contextCode);
        SaveKeyModeAndRelation(dIndex, modes, relations, remoteIndex, isWireless);
    } catch (...) {
        // The tables' errors are swallowed.
    }
}

bool SaveKeyModeAndRelation(const QString& dIndex, const std::vector<quint8>& modes,
                            const std::vector<quint8>& relations, quint8 remoteIndex, bool isWireless)
{
    return RunInTransaction([&] {
        for (std::size_t i = 0; i < modes.size(); ++i) {
            quint8 mode = modes[i];
            QString note = GetKeyModeNoteFrmID(mode);
            // The mode is reset along with its note, so KeyMode and KeyModeID in a row describe
            // the same mode.
            if (note.isEmpty()) {
                mode = 0;
                note = GetKeyModeNoteFrmID(0);
            }
            const quint8 relation = i < relations.size() ? relations[i] : 0;
            // The conflict columns are device, key and remote index, so a repeated reply
            // overwrites its rows instead of adding more. Wired panels are stored under remote
            // index 0 whatever was passed in.
            if (!ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex, RemodeAddrIndex, KeyMode, KeyModeID, "
                                        "IsHadUpdatedMode, RelationKey) values (?, ?, ?, ?, ?, 1, ?) "
                                        "on conflict (DIndex, KeyIndex, RemodeAddrIndex) do update set "
                                        "KeyMode=excluded.KeyMode, KeyModeID=excluded.KeyModeID, IsHadUpdatedMode=1, "
                                        "RelationKey=excluded.RelationKey"),
                         {dIndex.toInt(), int(i + 1), isWireless ? remoteIndex : 0, note, mode, relation}))
                return false;
        }
        return true;
    });
}

// The result says only whether the frame was long enough. An unlisted device and a failed
// transaction both give true, so it is no proof that anything was stored.
bool SaveKeyMutex(const QByteArray& frame, quint16 /*contextCode*/)
{
    const TFrameView view(frame);
    const quint16 type = view.SourceDeviceType();
    const bool isWireless = GetDeviceAreaFrmDeviceType(type) == DeviceArea::Wireless;
    const int keys = type == SixKeyInterlockType ? InterlockKeys : MutexKeys;
    // Wireless frames must reach the remote index at byte 17; wired ones need byte 5 on type 64
    // and byte 15 otherwise.
    if (!view.HasPayload(isWireless ? RemoteOfWirelessMutex : keys - 1))
        return false;
    const QString dIndex = SourceDIndex(view);
    if (dIndex.isEmpty())
        return true;
    RunInTransaction([&] {
        // Groups above 8 and flags above 1 are stored as 0. One failed statement ends the loop and
        // drops the whole reply, not just that key.
        for (int key = 1; key <= keys; ++key) {
            if (isWireless) {
                // Key 1's group is payload[1]: payload[0] carries the group count.
                const quint8 group = view.Payload(key) > HighestWirelessGroup ? 0 : view.Payload(key);
                if (!ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex, RemodeAddrIndex, GroupForMutex, "
                                            "IsHadUpdatedGroup) values (?, ?, ?, ?, 1) on conflict (DIndex, KeyIndex, "
                                            "RemodeAddrIndex) do update set GroupForMutex=excluded.GroupForMutex, "
                                            "IsHadUpdatedMutex=1"),
                             {dIndex.toInt(), key, view.Payload(RemoteOfWirelessMutex), group}))
                    return false;
            } else if (!UpdateMutexFlag(dIndex, key, view.Payload(key - 1) > 1 ? 0 : view.Payload(key - 1))) {
                return false;
            }
        }
        return true;
    });
    return true;
}

bool SaveKeyCloseDelay(const QByteArray& frame, quint16 /*contextCode*/)
{
    const TFrameView view(frame);
    if (!view.HasPayload(3) || view.Payload(0) != Done)
        return false;
    const QString dIndex = SourceDIndex(view);
    if (dIndex.isEmpty())
        return false;
    // High byte first: 0x00 0x7D is 125 seconds, stored as 2 minutes 5 seconds.
    int delay = view.Payload(2) * 256 + view.Payload(3);
    // Exactly 3600 passes and is stored as 60 minutes 0 seconds; 3601 and above become 59 minutes
    // 59 seconds.
    if (delay > LongestCloseDelay)
        delay = CloseDelayAboveAnHour;
    // The reply counts keys from 0 and tmpKey from 1, hence the + 1.
    return ExecSQL(QStringLiteral("update tmpKey set CloseDelayMinute=?, CloseDelaySecond=?, IsHadUpdatedDelay=1 "
                                  "where DIndex=? and KeyIndex=?"),
                   {delay / 60, delay % 60, dIndex.toInt(), view.Payload(1) + 1});
}

std::optional<std::vector<quint8>> PanelKeyModeListOf(const QString& dIndex, quint8 remoteIndex, int keyCount)
{
    TCachedQuery query;
    if (keyCount <= 0
        || !RunStatement(query,
                         QStringLiteral("select KeyIndex, KeyModeID from tmpKey where DIndex=? and RemodeAddrIndex=? "
                                        "and KeyIndex>=1 and KeyIndex<=? and IsHadUpdatedMode=1 order by KeyIndex"),
                         {dIndex.toInt(), remoteIndex, keyCount}))
        return std::nullopt;
    std::vector<quint8> modes;
    while (query.next()) {
        // Rows come in key order, so each must be one above the number collected so far. Keys 1,
        // 2, 4 stop at 4, where 3 was due; without this, later modes would slide to the wrong key.
        if (query.value(0).toInt() != int(modes.size()) + 1)
            return std::nullopt;
        modes.push_back(quint8(query.value(1).toUInt()));
    }
    // Catches a gap at the end, which the loop cannot see: keys 1 to 7 when 8 were asked for.
    if (int(modes.size()) != keyCount)
        return std::nullopt;
    return modes;
}
