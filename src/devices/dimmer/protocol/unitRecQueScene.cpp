/*
 * Decodes the two scene replies, levels with run time and remark, and acts on them only when they
 * name the pending zone and scene in QueReqZoneNo and QueReqQueNo. SceneReplyOf brings three frame
 * layouts into one TSceneReply; the context then decides what is stored and which page, panel or
 * dialog is told. SaveRunTime and WriteQueBright open no transaction, so their callers wrap them
 * and both writes can share one.
 */
#include "devices/dimmer/protocol/unitRecQueScene.h"

#include "devices/dimmer/pages/unitQueContextTable.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "devices/dimmer/protocol/zanDimmerReplyLinks.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"

#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

constexpr quint16 SceneListReply = 0x10FF; // the 512-channel models' scene page

// The run time is held twice: as numbers for the tables and as text for the page.
struct TSceneReply {
    quint8 Zone = 0;
    quint16 Scene = 0;
    TQueTime RunTime;
    QString RunTimeText;
};

std::optional<TSceneReply> SceneReplyOf(const TQueFrame& f)
{
    TSceneReply scene;
    if (f.Area() == 7) {
        // From the zone byte z on, the scene is in z + 1 and z + 2 and the time in z + 3 and z +
        // 4, so the last byte needed is 4 in the list reply and 6 otherwise.
        const int zoneByte = f.Op() == SceneListReply ? 0 : 2;
        if (!f.Has(zoneByte + 4))
            return std::nullopt;
        scene.Zone = f.B(zoneByte);
        scene.Scene = f.W(zoneByte + 1);
        // Sent in tenths of a second here, but in whole seconds in the last branch.
        scene.RunTime = QueTimeOfTenths(f.W(zoneByte + 3));
        scene.RunTimeText = QueTimeText(scene.RunTime, true);
    } else if (f.Area() == 23) {
        if (!f.Has(3))
            return std::nullopt;
        // Byte 3 is a fade index, not a time: 0 or a value above the maximum becomes the maximum.
        // The index itself is put in the seconds field, so for this area QtyRunTimeSecond must be
        // read as an index.
        const int fade = f.B(3) == 0 || f.B(3) > MaxFadeIndex ? MaxFadeIndex : f.B(3);
        scene = {f.B(0), f.B(1), {0, fade, 0}, GetFadeTimeFrmX(fade)};
    } else {
        if (!f.Has(3))
            return std::nullopt;
        scene.Zone = f.B(0);
        scene.Scene = f.B(1);
        scene.RunTime = QueTimeOfSeconds(f.W(2));
        scene.RunTimeText = QueTimeText(scene.RunTime, false);
    }
    return scene;
}

bool SaveRunTime(const QVariant& device, const TSceneReply& scene)
{
    return UpsertQueRow("tmpQue", {{"DIndex", device}, {"ZoneIndex", scene.Zone}, {"QueIndex", scene.Scene}},
                        {{"QtyRunTimeMinute", scene.RunTime.Minute},
                         {"QtyRunTimeSecond", scene.RunTime.Second},
                         {"QtyRunTimeTenthSecond", scene.RunTime.Tenth},
                         {"IsHadUpdatedRunTime", 1}},
                        {{"IsQueCtrl", 1}});
}

// The level a channel takes in the scene, as stored.
std::optional<int> LevelOf(const TQueFrame& f, quint16 scene, int channel, bool area7, bool is512)
{
    // Scene 0 means every channel at 0; the frame is not consulted, so missing level bytes do not
    // matter.
    if (scene == 0)
        return 0;
    // Levels follow the header: channel 1 is byte 7 in area 7, after zone, scene and time in bytes
    // 2-6, and byte 4 elsewhere, after bytes 0-3. Channel 10 is thus byte 16 or 13.
    const int at = channel + (area7 ? 6 : 3);
    if (!f.Has(at))
        return std::nullopt;
    int level = f.B(at);
    if (!area7 && f.IsHotel()) {
        // A relay channel is either fully on or off: only exactly MaxPercent survives, and a value
        // above or below it becomes 0.
        if (IsHotelRelayChannel(channel) && level != MaxPercent)
            level = 0;
        else if (channel == HotelCurtainChannel && level > MaxCurtainStatus)
            level = 0;
    }
    // The 512 types keep the full byte, so 255 stays 255; on the others it is stored as
    // MaxPercent.
    return is512 ? level : std::min(level, MaxPercent);
}

// The levels written inside the caller's transaction.
bool WriteQueBright(const QVariant& device, quint8 zone, quint16 scene, const TQueFrame& f, bool alsoEdit, bool area7,
                    bool is512)
{
    // The channels come from the zone's rows in tmpChns, not from the frame, so tmpChns must be
    // filled before levels can be stored; a zone without rows yields no levels.
    const std::vector<QVariantList> channels =
        ReadQueRows(QStringLiteral("select ChnsIndex from tmpChns where DIndex=? and ZoneIndex=? order by ChnsIndex"),
                    {device, zone});
    std::vector<TQueRow> levels;
    for (const QVariantList& row : channels) {
        const int channel = row.value(0).toInt();
        const std::optional<int> level = LevelOf(f, scene, channel, area7, is512);
        // One missing byte rejects the whole scene. The rows are only collected in this loop, so
        // nothing has been written yet.
        if (!level)
            return false;
        levels.push_back({{{"DIndex", device}, {"ZoneIndex", zone}, {"QueIndex", scene}, {"ChnsIndex", channel}},
                          {{"QtyBright", *level}, {"IsHadUpdatedQtyBright", 1}}});
    }
    // The edit table gets the same rows, and only after the main table took them.
    return UpsertQueRows("tmpQueBright", levels) && (!alsoEdit || UpsertQueRows("tmpEditQueBright", levels));
}

} // namespace

// Runs WriteQueBright in a transaction of its own, so it is not meant for use inside another one.
// An unknown device, a short frame, a failed statement and an exception all come back as false.
// The layout flags area7 and is512 come from the caller and must fit the frame's sender.
bool SaveQueBright(quint8 subNetID, quint8 deviceID, quint8 zone, quint16 scene, std::span<const quint8> frame,
                   bool alsoEdit, bool area7, bool is512)
{
    try {
        const QVariant device = TmpDeviceIndex(subNetID, deviceID);
        if (device.isNull())
            return false;
        const TQueFrame f(frame);
        return RunInTransaction([&] { return WriteQueBright(device, zone, scene, f, alsoEdit, area7, is512); });
    } catch (...) {
        return false;
    }
}

bool ShowQueLight(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const std::optional<TSceneReply> scene = SceneReplyOf(f);
        // A reply for another zone or scene, such as a late one, changes nothing and returns
        // false.
        if (!scene || scene->Zone != QueReqZoneNo || scene->Scene != QueReqQueNo)
            return false;
        const bool area7 = f.Area() == 7;
        const auto saveLevels = [&](bool alsoEdit) {
            SaveQueBright(f.SubNetID(), f.DeviceID(), scene->Zone, scene->Scene, frame, alsoEdit, area7, f.Is512());
        };
        switch (context) {
        // The reply counts as handled even when the window has been closed; its levels are then
        // just not stored.
        case 89:
            if (IsFormOpen(QStringLiteral("frmEditDMXChnsLevel")))
                saveLevels(true);
            return true;
        // Stores the levels without asking for an open window and leaves the edit table alone.
        case 94:
            saveLevels(false);
            return true;
        case 99:
            if (FindQueControlByArea(f.Area()) && IsFormOpen(QStringLiteral("frmEditQueBright")))
                saveLevels(true);
            return true;
        case 93: {
            IQueControlLink* editor = FindQueControlByArea(f.Area());
            if (!editor)
                return true;
            const int row = editor->SceneRowOf(scene->Scene);
            // A scene the editor does not list is refused before anything is shown or stored,
            // whereas a closed editor above still counts as handled.
            if (row <= 0)
                return false;
            DeliverQueResult(f.Area(), context, TSceneRunTimeResult{row, scene->Scene, scene->RunTimeText});
            // After showing the run time, this context goes on to store it as 310 does.
            [[fallthrough]];
        }
        // Context 310 stores the levels with the run time for every area; 93 does so only outside
        // area 7. In one transaction, a run time cannot be saved without the levels that belong to
        // it.
        case 310: {
            const QVariant device = TmpDeviceIndex(f.SubNetID(), f.DeviceID());
            if (device.isNull())
                return true;
            // The run time, and the levels where the context stores them, in one transaction.
            const bool withLevels = context == 310 || !area7;
            RunInTransaction([&] {
                return SaveRunTime(device, *scene) &&
                       (!withLevels || WriteQueBright(device, scene->Zone, scene->Scene, f, false, area7, f.Is512()));
            });
            return true;
        }
        default:
            return true;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowQueLight)"));
        return false;
    }
}

// An empty remark is stored and flagged as read like any other. Exceptions are not caught here, so
// a direct caller has to expect them.
void SaveQueRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint16 scene, const QString& remark)
{
    const QVariant device = TmpDeviceIndex(subNetID, deviceID);
    if (device.isNull())
        return;
    UpsertQueRow("tmpQue", {{"DIndex", device}, {"ZoneIndex", zone}, {"QueIndex", scene}},
                 {{"Remark", remark}, {"IsQueCtrl", 1}, {"IsHadUpdatedQueName", 1}});
}

void ShowQueRemark(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const bool area7 = f.Area() == 7;
        // Area 7 has a two-byte scene number, which moves the remark from byte 2 to byte 3. A
        // frame that carries the whole remark therefore also carries the zone and scene bytes
        // before it.
        const std::optional<QString> remark = f.Remark(area7 ? 3 : 2);
        if (!remark)
            return;
        const quint8 zone = f.B(0);
        const quint16 scene = area7 ? f.W(1) : f.B(1);
        if (zone != QueReqZoneNo || scene != QueReqQueNo)
            return;
        // Scene 5 with the remark Evening gives "5-Evening".
        const QString item = QStringLiteral("%1-%2").arg(scene).arg(*remark);
        // A context whose target is closed or has no row returns from inside the switch, so the
        // remark is not stored either. Contexts not listed here skip the display and only store.
        switch (context) {
        case 90:
        case 91: {
            IQueControlLink* editor = FindQueControlByArea(f.Area());
            if (!editor)
                return;
            // Context 90 finds the row by scene number, so it still fits if the selection has
            // moved; 91 writes to the row selected now.
            const int row = context == 90 ? editor->SceneRowOf(scene) : editor->CurGridRow();
            if (row <= 0)
                return;
            DeliverQueResult(f.Area(), context, TSceneRemarkResult{row, scene, *remark});
            break;
        }
        case 179: {
            auto* panel = FindFormAs<IPanelKeyFunObjectLink>(PanelFormName);
            if (!panel)
                return;
            panel->ShowKeyFunObjectText(5, item);
            break;
        }
        case 182: {
            auto* dialog = FindFormAs<IKeyFunConfigZoneLink>(KeyFunConfigFormName);
            if (!dialog)
                return;
            // This dialog takes the bare remark, without the scene number that the panel text
            // carries.
            dialog->SetObjQueRemark(*remark);
            break;
        }
        default:
            break;
        }
        // Reached only after the display step went through, and written under the scene the frame
        // names, which equals the pending one.
        SaveQueRemark(f.SubNetID(), f.DeviceID(), zone, scene, *remark);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowQueRemark)"));
    }
}
