// The restore of a wall panel or wireless receiver: LED levels, keys page by page, the HVAC page, the maximum
// level and change value, and the voice panel's radio keys.
#include "devices/panel/backup/zanPanelDownload.h"

#include "backup/zanDownload.h"

#include "backup/zanDownloadProgress.h"
#include "backup/zanDownloadRows.h"
#include "backup/zanRestoreFailure.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/requests/zanDeviceRequests.h"
#include "comm/requests/zanKeyRemarkRequests.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanWorkTable.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr quint8 WirelessArea = 22;
constexpr int WirelessPages = 4;
constexpr int PanelPauseMs = 100;
// Passed to the version read as its context.
constexpr quint16 VersionContext = 350;
constexpr quint16 VoicePanel = 274;
constexpr quint16 NoLEDPanel = 286;
constexpr quint16 OldModePanel = 79;
constexpr quint8 OldComboMode = 255;
// Sent in place of OldComboMode to panels whose version text compares lower than the limit in
// TakesOldComboMode.
constexpr quint8 ComboModeOfOldFirmware = 8;
constexpr int AirAreaPieces = 8;

bool IsOneOf(quint16 type, std::initializer_list<quint16> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The values of the backup's device row that the panel writes take (all 0 for a wireless receiver).
struct TPanelDeviceValues {
    quint8 Red = 0, Green = 0, MaxLevel = 0, KeyLock = 0, Sensitivity = 0, LocalControl = 0;
    int ChangeValue = 0, StartAddr = 0, TouchoffAgain = 0;
    QString AirArea;
    // Kept apart from Red and Green because a stored level of 0 is valid and a byte cannot express
    // a missing one.
    bool HasLEDLevels = false;
};

TPanelDeviceValues DeviceValuesOf(const QSqlRecord& row)
{
    TPanelDeviceValues v;
    v.Red = ByteOf(row, "QtyRedLevel");
    v.Green = ByteOf(row, "QtyGreenLevel");
    v.MaxLevel = ByteOf(row, "MaxLevel");
    v.ChangeValue = IntOf(row, "ChangeValue");
    v.KeyLock = ByteOf(row, "KeyLock");
    v.StartAddr = IntOf(row, "DMXChannelStartAddr");
    v.Sensitivity = ByteOf(row, "SensorSensitivity");
    v.LocalControl = ByteOf(row, "SensorLocalControl");
    v.TouchoffAgain = IntOf(row, "TouchoffAgain");
    v.AirArea = row.value(QStringLiteral("TmpACarea")).toString();
    // Both levels are needed, since one write carries the two. isNull is also true for a column
    // the row does not have, so such a backup counts as one without levels.
    v.HasLEDLevels = !row.isNull(QStringLiteral("QtyRedLevel")) && !row.isNull(QStringLiteral("QtyGreenLevel"));
    return v;
}

// Firmware of the 79 panels older than "09/28" takes mode 8 for the combination mode 255. The version read does not
// decide the restore: a panel that refuses it or leaves it unanswered is taken as older (the empty version text
// compares lower), and the restore's end names the read.
bool TakesOldComboMode(quint8 subNetID, quint8 deviceID)
{
    // Cleared first, so that the text of an earlier reply is not taken for this panel's version
    // when the read gets no answer.
    ReplyText.clear();
    {
        // The guard lives only in this inner block, so it covers the version read and no later
        // request.
        const TGoOnPastFailure goOn;
        ReadDeviceVersion(subNetID, deviceID, VersionContext);
    }
    // Only the last five characters count, compared as text: "09/15" is lower and gives true,
    // "09/28" and "10/02" give false.
    return ReplyText.trimmed().right(5) < QStringLiteral("09/28");
}

// Writes one page in a fixed order: all key modes in one request, the remarks key by key, the
// targets one by one, then the state-saving flags. The first refused write ends it with false, and
// what was written before stays in the panel.
bool WriteKeyPage(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint16 deviceType,
                  quint8 caller, bool paged, quint8 page)
{
    // The filter goes into both queries below and brings a second placeholder, so params must get
    // the page under the same condition.
    const QString pageFilter = paged ? QStringLiteral(" and RemodeAddrIndex=?") : QString();
    QVariantList params{DIndexParam(key)};
    if (paged)
        params << page;
    const auto keys =
        BackupRows(backup, QStringLiteral("select * from tmpKey where DIndex=?%1 order by KeyIndex").arg(pageFilter), params);

    // A mode's position in this block stands for its key, so the rows must come in KeyIndex order
    // and without gaps.
    QByteArray modes;
    for (const QSqlRecord& row : keys)
        modes.append(char(ByteOf(row, "KeyModeID")));
    // The type is tested first, so other panels are spared the version request. Both values are
    // cast to char because the array holds char: a plain 255 would not match where char is signed.
    if (deviceType == OldModePanel && TakesOldComboMode(subNetID, deviceID))
        std::replace(modes.begin(), modes.end(), char(OldComboMode), char(ComboModeOfOldFirmware));
    if (!ModifyPanelKeyMode(subNetID, deviceID, modes, paged, page))
        return false;
    StepRestoreProgress(caller, 1);

    // Remarks are numbered by counting rows from 1, not by the stored KeyIndex; this agrees with
    // the mode block above only while both walk the same sorted rows.
    quint8 keyNo = 0;
    for (const QSqlRecord& row : keys) {
        if (!ModifyPanelKeyRemark(subNetID, deviceID, ++keyNo, page, paged,
                                  row.value(QStringLiteral("Remark")).toString()))
            return false;
        StepRestoreProgress(caller, 1);
        PauseOnWaitClock(PanelPauseMs);
    }

    // These types can have very many targets, so progress moves once for nine of them: 99 targets
    // make 11 steps. For other types each target is a step and the counter stays unused.
    const bool manyObjects = DeviceTypeIsHas99KeyObject(deviceType);
    int written = 0;
    for (const QSqlRecord& row :
         BackupRows(backup,
                    QStringLiteral("select * from tmpKeyFun where DIndex=?%1 order by KeyIndex,KeyFunIndex").arg(pageFilter),
                    params)) {
        // A wired panel is written with page 0, so its targets carry 0 in LastByte.
        const TKeyTarget target{.Key = ByteOf(row, "KeyIndex"),
                                .FunIndex = ByteOf(row, "KeyFunIndex"),
                                .Type = ByteOf(row, "KeyFunType"),
                                .SubNetID = ByteOf(row, "SubNetID"),
                                .DeviceID = ByteOf(row, "DeviceID"),
                                .FirstParameter = ByteOf(row, "FirstParameter"),
                                .SecondParameter = ByteOf(row, "SecondParameter"),
                                .Minutes = ByteOf(row, "RunTimeMinute"),
                                .Seconds = ByteOf(row, "RunTimeSecond"),
                                .LastByte = page};
        if (!ModifyPanelKeyFunConfig(subNetID, deviceID, target))
            return false;
        PauseOnWaitClock(PanelPauseMs);
        if (!manyObjects || ++written % 9 == 0)
            StepRestoreProgress(caller, 1);
    }

    // Both blocks hold one byte per key in the order of the modes. They are gathered in one pass,
    // though the lighting block is sent only to wired panels other than NoLEDPanel.
    if (PanelHasStateSaving(deviceType)) {
        QByteArray save;
        QByteArray lighting;
        for (const QSqlRecord& row : keys) {
            save.append(char(ByteOf(row, "IsSaveStatus")));
            lighting.append(char(ByteOf(row, "LightingInfo")));
        }
        // A receiver needs to know which page the flags belong to; the page follows the last key's
        // flag.
        if (paged)
            save.append(char(page));
        if (!ModifyPanelAdjustSave(subNetID, deviceID, save))
            return false;
        if (!paged && deviceType != NoLEDPanel && !ModifyPanelStateSet(subNetID, deviceID, lighting))
            return false;
    }
    return true;
}

// The control options block: the count and the numbers of the set bits 7..4 (modes), then of bits 3..0 (fan
// speeds), each list four bytes long.
QByteArray AirControlBlock(quint8 localControl)
{
    // Bytes 0 and 11 stay 0, and so do unused list places, since the block starts zero-filled.
    // Example: 0xA5 has bits 7, 5, 2 and 0 set, which gives 0, 2, 0, 2, 0, 0, 2, 1, 3, 0, 0, 0.
    QByteArray block(12, '\0');
    int modes = 0;
    int fans = 0;
    for (int k = 0; k < 4; ++k) {
        // The shift binds tighter than the mask, so this tests a single bit; k = 0 is the highest
        // bit of its half.
        if (localControl >> (7 - k) & 1)
            block[2 + modes++] = char(k);
        if (localControl >> (3 - k) & 1)
            block[7 + fans++] = char(k);
    }
    block[1] = char(modes);
    block[6] = char(fans);
    return block;
}

// Sends the stored HVAC objects first, each with a pause and a progress step, then the settings
// taken from the device row. Without object rows the settings are still sent.
bool WriteAirPage(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint16 deviceType,
                  quint8 caller, const TPanelDeviceValues& v)
{
    for (const QSqlRecord& row :
         BackupRows(backup, QStringLiteral("select * from tmpAirObjInfo where DIndex=? order by Type"), {DIndexParam(key)})) {
        const TAirObjRecord object{.Type = ByteOf(row, "Type"),
                                   .Order = ByteOf(row, "OrderID"),
                                   .Kind = ByteOf(row, "ObjType"),
                                   .SubNetID = ByteOf(row, "SubNetID"),
                                   .DeviceID = ByteOf(row, "DeviceID"),
                                   .Parms = {ByteOf(row, "Parm1"), ByteOf(row, "Parm2"), ByteOf(row, "Parm3"),
                                             ByteOf(row, "Parm4")}};
        if (!SaveAirObjInfoToDevice(subNetID, deviceID, object))
            return false;
        PauseOnWaitClock(PanelPauseMs);
        StepRestoreProgress(caller, 1);
    }
    // ModifySignINBase gets no data argument, so this global must be filled before the call. The
    // start address is split around the key lock: 300 gives 44 in the first byte and 1 in the
    // third.
    AirSignInBase = {quint8(v.StartAddr % 256), v.KeyLock, quint8(v.StartAddr / 256 % 256), 10, 1, 0};
    if (!ModifySignINBase(subNetID, deviceID, deviceType)
        || !ModifilyAirTemTypeOption(subNetID, deviceID, v.Sensitivity)
        || !ModifilyAirControlOption(subNetID, deviceID, AirControlBlock(v.LocalControl), deviceType))
        return false;
    // Sent high byte first, unlike the start address above: 300 becomes 1, 44.
    QByteArray timeType;
    timeType.append(char((v.TouchoffAgain >> 8) & 0xFF)).append(char(v.TouchoffAgain & 0xFF));
    if (!SaveAirTimeType(subNetID, deviceID, timeType))
        return false;
    // The text holds the areas joined by "-" and its pieces are counted from 1. Eight bytes are
    // sent for every type, also for those whose PanelAirAreaPieces is 6, and the sensitivity
    // follows as the ninth.
    QByteArray areas;
    for (int piece = 1; piece <= AirAreaPieces; ++piece)
        areas.append(char(GetSubString(v.AirArea, piece, QStringLiteral("-")).trimmed().toInt() & 0xFF));
    return ModifyAirControlOptionIR(subNetID, deviceID, areas + char(v.Sensitivity));
}

// The voice panel's radio keys: the mode "a.b" as a·100 + b·10, then the remark.
bool WriteRadioKeys(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID)
{
    for (const QSqlRecord& row :
         BackupRows(backup, QStringLiteral("select * from tmpKey where DIndex=? order by KeyIndex"), {DIndexParam(key)})) {
        const QString mode = row.value(QStringLiteral("KeyMode")).toString().trimmed();
        // "98.5" gives 98 * 100 + 5 * 10 = 9850, sent as 0x26, 0x7A. A text without a point has 0
        // as its second part. The value must fit 16 bits, which PanelKeyModesOutOfRange checks for
        // the backup.
        const int value = mode.section(QLatin1Char('.'), 0, 0).toInt() * 100 + mode.section(QLatin1Char('.'), 1, 1).toInt() * 10;
        const quint8 keyIndex = ByteOf(row, "KeyIndex");
        QByteArray modeData;
        modeData.append(char(keyIndex)).append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
        if (!SendAndWaitReply(subNetID, deviceID, modeData, int(modeData.size()), 0xE142, false, QString(), QString(), 0))
            return false;
        // The key index leads the remark too; unlike in WriteKeyPage it is the stored one, so a
        // gap in the rows does not shift later keys.
        const QByteArray remark =
            QByteArray(1, char(keyIndex)) + RemarkField(row.value(QStringLiteral("Remark")).toString());
        if (!SendAndWaitReply(subNetID, deviceID, remark, int(remark.size()), 0xE146, false, QString(), QString(), 0))
            return false;
    }
    return true;
}

} // namespace

// Also decides whether a wireless receiver gets all its pages, and which columns the restore
// checks require.
bool PanelHasStateSaving(quint16 type)
{
    return type == 59 || type == NoLEDPanel || (type >= 260 && type <= 281);
}

// VoicePanel gets its keys from WriteRadioKeys instead; 83 gets none.
bool PanelRestoresKeyPages(quint16 type)
{
    return type != 83 && type != VoicePanel;
}

bool PanelHasAirPage(quint16 type)
{
    return IsOneOf(type, {79, 83, 84, 86, 88, 149, 604});
}

bool PanelHasLevelAndChange(quint16 type)
{
    return IsOneOf(type, {83, 3059}) || (type >= 270 && type <= 274);
}

// The number of areas the restore checks expect in the backup's joined text, not the number of
// bytes WriteAirPage sends.
int PanelAirAreaPieces(quint16 type)
{
    return IsOneOf(type, {86, 87, 88, 149}) ? AirAreaPieces : 6;
}

// Runs the parts a type has, one after another, and stops at the first failure without undoing
// earlier writes. Types can take several parts: 83 skips the keys but gets the HVAC page and the
// level block, 274 gets the level block and then its radio keys.
bool zanDownloadPanel(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 deviceArea,
                      quint8 caller, quint16 deviceType)
{
    try {
        const bool paged = deviceArea == WirelessArea;
        TPanelDeviceValues values;
        if (!paged) {
            const auto rows =
                BackupRows(backup, QStringLiteral("select * from tmpDevice where DIndex=? limit 1"), {DIndexParam(key)});
            // Without a device row the values keep their defaults; HasLEDLevels is then false and
            // the LED write is skipped.
            if (!rows.empty())
                values = DeviceValuesOf(rows.front());
            // The backup reads no LED levels: a backup without them leaves the panel's own.
            if (deviceType != NoLEDPanel && values.HasLEDLevels
                && !ModifyPanelLEDLevel(subNetID, deviceID, values.Red, values.Green, 0, {1, 1, 1, 1}))
                return false;
        }
        if (PanelRestoresKeyPages(deviceType)) {
            // Only the state-saving types restore the further pages of a wireless receiver.
            const int pages = paged && PanelHasStateSaving(deviceType) ? WirelessPages : 1;
            // An unpaged device passes here once with page 0.
            for (int page = 0; page < pages; ++page)
                if (!WriteKeyPage(backup, key, subNetID, deviceID, deviceType, caller, paged, quint8(page)))
                    return false;
        }
        if (PanelHasAirPage(deviceType) && !WriteAirPage(backup, key, subNetID, deviceID, deviceType, caller, values))
            return false;
        if (PanelHasLevelAndChange(deviceType)) {
            QByteArray data;
            // The change value is split by 16, not by 256: 100 goes out as 6 and 4.
            data.append(char(values.MaxLevel)).append(char((values.ChangeValue / 16) & 0xFF));
            data.append(char(values.ChangeValue % 16));
            if (!SendAndWaitReply(subNetID, deviceID, data, int(data.size()), 0x191B, false, QString(), QString(), 0))
                return false;
        }
        if (deviceType == VoicePanel)
            return WriteRadioKeys(backup, key, subNetID, deviceID);
        return true;
    } catch (const std::exception& error) {
        // An exception from any step, such as a failed query, ends as a shown message and false,
        // so the caller sees one kind of failure.
        ShowErrorBox(error, QStringLiteral("(zanDownloadPanel)"));
        return false;
    }
}
