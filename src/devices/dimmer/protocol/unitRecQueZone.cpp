#include "devices/dimmer/protocol/unitRecQueZone.h"

#include "devices/dimmer/pages/unitQueContextTable.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "foundation/database/zanDBAccess.h"
#include "devices/dimmer/protocol/zanDimmerReplyLinks.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace {

constexpr int MaxZones = 240;

using TZoneChannels = std::vector<std::vector<int>>; // [zone] -> channels in layout order; [0] unused

// The channels of zones 1..zones as the module's layout gives them; nothing when the frame is too short. A module
// without zones needs no table.
std::optional<TZoneChannels> ZoneChannelsOf(const TQueFrame& f, int zones, int maxValue, int area)
{
    TZoneChannels channels(std::size_t(zones) + 1);
    if (zones == 0)
        return channels;
    if (area == 7 && maxValue == 240) {
        // Zone z names its first and last position; position p holds a channel (0: none).
        const int table = 7 + 2 * zones;
        for (int z = 1; z <= zones; ++z) {
            if (!f.Has(2 * z + 6))
                return std::nullopt;
            for (int p = f.B(2 * z + 5); p <= f.B(2 * z + 6); ++p) {
                if (!f.Has(table + p))
                    return std::nullopt;
                if (f.B(table + p) != 0)
                    channels[std::size_t(z)].push_back(f.B(table + p));
            }
        }
        return channels;
    }
    // One zone byte a channel.
    const int base = area == 7 && maxValue == 512 ? 6 : 4;
    if (maxValue > 0 && !f.Has(base + maxValue))
        return std::nullopt;
    for (int k = 1; k <= maxValue; ++k) {
        const int zone = f.B(base + k);
        if (zone >= 1 && zone <= zones)
            channels[std::size_t(zone)].push_back(k);
    }
    return channels;
}

// The count and the stored zones of the module.
TZoneConfigResult StoredZones(const QVariant& device, int zones)
{
    TZoneConfigResult result;
    result.Zones = zones;
    if (zones == 0)
        return result;
    const std::vector<QVariantList> rows = ReadQueRows(
        QStringLiteral("select ZoneIndex, QtyChns from tmpZone where DIndex=? and IsQueCtrl=1 order by ZoneIndex"),
        {device});
    for (const QVariantList& zone : rows)
        result.Rows.push_back({zone.value(0).toString(), zone.value(1).toString()});
    return result;
}

// A reply that stops before its type's table ends is damaged or another module's: showing it would make a module
// look as if it had no zones, so the installer is asked to read again.
bool RefuseIncompleteConfig(const TQueFrame& f)
{
    ShowMessageBox(GetLanguageText("public", "99845")
                       .arg(QStringLiteral("%1-%2").arg(f.SubNetID()).arg(f.DeviceID())));
    return false;
}

// Rebuilds the device's tmpZone and tmpChns rows from its zones' channels in one transaction; false when a
// statement failed (nothing is changed then).
bool StoreZoneChannels(const QString& dIndex, const TZoneChannels& zones)
{
    try {
        const QVariant device = DIndexParam(dIndex);
        return RunInTransaction([&] {
            if (!ExecSQL(QStringLiteral("delete from tmpChns where DIndex=?"), {device}) ||
                !ExecSQL(QStringLiteral("delete from tmpZone where DIndex=?"), {device}))
                return false;
            for (std::size_t z = 1; z < zones.size(); ++z) {
                const std::vector<int>& channels = zones[z];
                if (!ExecSQL(QStringLiteral("insert into tmpZone (ZoneIndex, DIndex, IsQueCtrl, QtyChns) "
                                            "values (?, ?, 1, ?)"),
                             {int(z), device, int(channels.size())}))
                    return false;
                int number = 0;
                for (int channel : channels)
                    if (!ExecSQL(QStringLiteral("insert into tmpChns (ChnsIndex, ZoneIndex, DIndex, ChnsNO) "
                                                "values (?, ?, ?, ?)"),
                                 {channel, int(z), device, ++number}))
                        return false;
            }
            return true;
        });
    } catch (...) {
        return false;
    }
}

} // namespace

bool SaveQueCtrlConfig(std::span<const quint8> frame, const QString& dIndex, int zoneCount, int maxValue,
                       int deviceArea)
{
    try {
        const std::optional<TZoneChannels> zones = ZoneChannelsOf(TQueFrame(frame), zoneCount, maxValue, deviceArea);
        return zones && StoreZoneChannels(dIndex, *zones);
    } catch (...) {
        return false;
    }
}

bool ShowQueCtrlConfig(std::span<const quint8> frame, quint16 context)
{
    try {
        if (context == 1)
            return true;
        const TQueFrame f(frame);
        const int countByte = f.Area() == 7 ? 6 : 4;
        if (!f.Has(countByte) || f.B(countByte) > MaxZones)
            return true;
        const int zones = f.B(countByte);
        const QVariant device = f.Device();
        if (device.isNull())
            return true;
        const QString dIndex = device.toString();
        // The layout is read once; a reply without it (zones but a short table) is refused wherever it would be
        // used.
        const std::optional<TZoneChannels> channels = ZoneChannelsOf(f, zones, f.MaxValue(), f.Area());
        const bool whole = channels.has_value();
        const auto save = [&] { return StoreZoneChannels(dIndex, *channels); };
        switch (context) {
        // The pages' own reads store only while the editor is open.
        case 11:
        case 12:
            if (!IsQueEditorOpen(f.Area()))
                return true;
            if (!whole)
                return RefuseIncompleteConfig(f);
            if (zones > 0 && !save())
                return false;
            DeliverQueResult(f.Area(), context, StoredZones(device, zones));
            return true;
        case 16:
        case 17: {
            if (!IsQueEditorOpen(f.Area()))
                return true;
            if (!whole)
                return RefuseIncompleteConfig(f);
            TZoneConfigResult count;
            count.Zones = zones;
            DeliverQueResult(f.Area(), context, count);
            return (context == 17 && zones == 0) || save();
        }
        case 19:
            if (auto* dialog = FindFormAs<IKeyFunConfigZoneLink>(KeyFunConfigFormName)) {
                if (!whole)
                    return RefuseIncompleteConfig(f);
                dialog->SetModuleZoneCount(quint8(zones));
                return zones == 0 || save();
            }
            return true;
        default:
            return whole ? save() : RefuseIncompleteConfig(f);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowQueCtrlConfig)"));
        return false;
    }
}

bool IsExistZone(const QStringList& items, const QString& text)
{
    for (const QString& item : items)
        if (item.trimmed() == text)
            return true;
    return false;
}

void SaveZoneRemark(quint8 subNetID, quint8 deviceID, quint8 zone, const QString& remark)
{
    const QVariant device = TmpDeviceIndex(subNetID, deviceID);
    if (!device.isNull())
        ExecSQL(QStringLiteral("update tmpZone set Remark=?, IsUpdatedRemark=1 where DIndex=? and ZoneIndex=?"),
                {remark, device, zone});
}

void ShowZoneRemark(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const std::optional<QString> remark = f.Remark(1);
        if (!remark)
            return;
        const quint8 zone = f.B(0);
        const QString item = QStringLiteral("%1-%2").arg(zone).arg(*remark);
        switch (context) {
        // The pages' own reads store only while the editor is open.
        case 13:
        case 90:
        case 14:
        case 50:
            if (!IsQueEditorOpen(f.Area()))
                return;
            DeliverQueResult(f.Area(), context, TZoneRemarkResult{zone, *remark});
            break;
        case 20:
        case 21: {
            auto* dialog = FindFormAs<IKeyFunConfigZoneLink>(KeyFunConfigFormName);
            if (!dialog)
                return;
            if (context == 20)
                dialog->AddObjZoneItem(item);
            else
                dialog->SetFirstObjZoneItem(item);
            break;
        }
        case 178: {
            auto* panel = FindFormAs<IPanelKeyFunObjectLink>(PanelFormName);
            if (!panel)
                return;
            panel->ShowKeyFunObjectText(4, item);
            break;
        }
        default:
            break;
        }
        SaveZoneRemark(f.SubNetID(), f.DeviceID(), zone, *remark);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowZoneRemark)"));
    }
}
