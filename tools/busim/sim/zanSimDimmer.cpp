#include "tools/busim/sim/zanSimDimmer.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimDimmerDALI.h"
#include "tools/busim/sim/zanSimDimmerLoad.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <algorithm>
#include <iterator>

#include <initializer_list>
#include <vector>

namespace {

constexpr int HotelItemBytes = 9;
constexpr int DALITableBytes = 48;
constexpr int GroupChannels = 96;
constexpr int NetItems = 24;

QByteArray Zeros(int count)
{
    return QByteArray(count, '\0');
}

QByteArray Filled(int count, int value)
{
    return QByteArray(count, char(value));
}

QByteArray Blanks()
{
    return QByteArray(RemarkBusBytes, ' ');
}

// ---- Rule makers ---------------------------------------------------------------------------------------------

TSimRule Read(quint16 request, quint16 reply, const char* slot, int keyBytes, const QByteArray& fallback)
{
    return {.Request = request,
            .Reply = reply,
            .Kind = TSimRuleKind::Read,
            .Slot = slot,
            .KeyBytes = keyBytes,
            .Answer = fallback};
}

// Stores the bytes after the key; confirms with the key and F8.
TSimRule Write(quint16 request, quint16 reply, const char* slot, int keyBytes = 0)
{
    return {.Request = request, .Reply = reply, .Kind = TSimRuleKind::Write, .Slot = slot, .KeyBytes = keyBytes};
}

TSimRule Answer(quint16 request, quint16 reply, const QByteArray& answer)
{
    return {.Request = request, .Reply = reply, .Answer = answer};
}

// The reply does not repeat the key (a write confirmed by F8 alone, a read answered with the item alone).
TSimRule WithoutKey(TSimRule rule)
{
    rule.EchoKey = false;
    return rule;
}

// The request's first bytes are not part of the key or the item.
TSimRule Skipping(int bytes, TSimRule rule)
{
    rule.SkipBytes = bytes;
    return rule;
}

// The new layout: requests begin with a two-byte count.
TSimRule AfterCount(TSimRule rule)
{
    return Skipping(2, std::move(rule));
}

// The new layout's list replies are long frames.
TSimRule LongReply(TSimRule rule)
{
    rule.LongReply = true;
    return rule;
}

TSimRules Join(std::initializer_list<TSimRules> parts)
{
    TSimRules all;
    for (const TSimRules& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

QByteArray NumberedSlot(const char* name, int number)
{
    return QByteArray(name) + char(number);
}

// ---- Zones, channels, scenes and sequences -------------------------------------------------------------------

// Zone and channel remarks, the same in both layouts except for the width of the channel number.
TSimRules RemarkRules(int channelNumberBytes)
{
    return {Read(0xF00A, 0xF00B, "zoneremark", 1, Blanks()), Write(0xF00C, 0xF00D, "zoneremark", 1),
            Read(0xF00E, 0xF00F, "chnremark", channelNumberBytes, Blanks()),
            Write(0xF010, 0xF011, "chnremark", channelNumberBytes)};
}

// A scene write: zone, scene (`sceneBytes`), run time (2 bytes), then the levels of the zone's channels in
// channel order, the k-th level for the zone's k-th channel as the zone configuration holds them; bytes beyond
// the zone's channels (the old layout's padding up to the channel count) are not kept. The scene is kept as its
// read answers it: the run time, then one level a channel of the module at the channel's place, 0 for the
// channels of the other zones.
TSimRule SceneWrite(quint16 request, quint16 reply, int sceneBytes, int channels, TSimZoneTable table)
{
    TSimRule rule = SimBuiltRule(request, reply, [=](TSimDevice& device, const TFrameView& frame) {
        if (device.RefuseWrites)
            return QByteArray(1, char(SimRefused));
        // The new layouts' two-byte scenes come behind a count.
        const QByteArray payload = PayloadOf(frame).mid(sceneBytes == 2 ? 2 : 0);
        const int keyBytes = 1 + sceneBytes;
        const QByteArray levels = payload.mid(keyBytes + 2);
        QByteArray scene = payload.mid(keyBytes, 2).leftJustified(2, '\0') + Zeros(channels);
        const std::vector<int> zoneChannels = SimZoneChannels(device, SimByte(payload, 0), table);
        for (int k = 0; k < std::min(int(levels.size()), int(zoneChannels.size())); ++k)
            if (zoneChannels[size_t(k)] <= channels)
                scene[1 + zoneChannels[size_t(k)]] = levels[k];
        device.Memory[QByteArray("scene") + payload.left(keyBytes)] = scene;
        return SimDoneReply;
    });
    // A fault answers the zone and scene before its status, as the other writes of the module do.
    rule.KeyBytes = 1 + sceneBytes;
    rule.SkipBytes = sceneBytes == 2 ? 2 : 0;
    return rule;
}

// The sequences of a zone: their count N (places 1..N without gaps; a zone never written has
// SimSequencePlaces of them, all released) and one status bit a place, set while the sequence is in use.
int SequenceCount(const TSimDevice& device, int zone)
{
    const QByteArray count = SimStoredOr(device, NumberedSlot("seqcount", zone), {});
    return count.isEmpty() ? SimSequencePlaces : quint8(count[0]);
}

QByteArray& SequenceBits(TSimDevice& device, int zone)
{
    QByteArray& bits = device.Memory[NumberedSlot("seqstatus", zone)];
    bits = SimFitted(bits, (SequenceCount(device, zone) + 7) / 8, '\0');
    return bits;
}

bool IsSequenceInUse(TSimDevice& device, int zone, int place)
{
    return (quint8(SequenceBits(device, zone)[(place - 1) / 8]) >> ((place - 1) % 8) & 1) != 0;
}

void SetSequenceInUse(TSimDevice& device, int zone, int place, bool inUse)
{
    QByteArray& bits = SequenceBits(device, zone);
    const char mask = char(1 << ((place - 1) % 8));
    char& byte = bits[(place - 1) / 8];
    byte = inUse ? char(byte | mask) : char(byte & ~mask);
}

// A new count: the places above it are forgotten.
void SetSequenceCount(TSimDevice& device, int zone, int count)
{
    for (int place = count + 1; place <= SequenceCount(device, zone); ++place)
        SetSequenceInUse(device, zone, place, false);
    device.Memory[NumberedSlot("seqcount", zone)] = QByteArray(1, char(count));
    SequenceBits(device, zone);
}

// The sequences in use over all zones; each takes one place of the module's sequence memory.
int SequencesInUse(TSimDevice& device)
{
    int used = 0;
    for (int zone = 0; zone <= 255; ++zone)
        if (device.Memory.count(NumberedSlot("seqstatus", zone)) != 0)
            for (int place = 1; place <= SequenceCount(device, zone); ++place)
                used += IsSequenceInUse(device, zone, place) ? 1 : 0;
    return used;
}

int FreeSequencePlaces(TSimDevice& device)
{
    return std::max(SimSequenceMemory - SequencesInUse(device), 0);
}

// Create: an existing place is taken into use again, place N + 1 makes the zone one longer; both need a free
// place of the module. Delete: only the last place; it forgets what the sequence held. Release and resume:
// the status bit of an existing place (a resume needs a free place).
enum class TSequenceChange { Create, Delete, Release, Resume };

TSimRule SequenceChange(quint16 request, quint16 reply, TSequenceChange change)
{
    return SimBuiltRule(request, reply, [change](TSimDevice& device, const TFrameView& frame) {
        const QByteArray payload = PayloadOf(frame);
        const int zone = SimByte(payload, 0);
        const int place = SimByte(payload, 1);
        const int count = SequenceCount(device, zone);
        const bool exists = place >= 1 && place <= count;
        switch (change) {
        case TSequenceChange::Create:
            if ((!exists && place != count + 1) || (!(exists && IsSequenceInUse(device, zone, place))
                                                    && FreeSequencePlaces(device) == 0))
                return SimRefusedReply;
            if (!exists)
                SetSequenceCount(device, zone, place);
            SetSequenceInUse(device, zone, place, true);
            return SimDoneReply;
        case TSequenceChange::Delete:
            if (place != count || count == 0)
                return SimRefusedReply;
            SetSequenceCount(device, zone, count - 1);
            for (const char* item : {"series", "seriesremark"})
                device.Memory.erase(QByteArray(item) + char(zone) + char(place));
            for (auto it = device.Memory.begin(); it != device.Memory.end();)
                it = it->first.startsWith(QByteArray("step") + char(zone) + char(place)) && it->first.size() == 7
                         ? device.Memory.erase(it)
                         : std::next(it);
            return SimDoneReply;
        case TSequenceChange::Release:
        case TSequenceChange::Resume: {
            const bool resume = change == TSequenceChange::Resume;
            if (!exists || (resume && !IsSequenceInUse(device, zone, place) && FreeSequencePlaces(device) == 0))
                return SimRefusedReply;
            SetSequenceInUse(device, zone, place, resume);
            return SimDoneReply;
        }
        }
        return SimRefusedReply;
    });
}

// Sequences, steps and the zone that holds them; `sceneBytes` is the width of a step's scene.
TSimRules SequenceRules(int sceneBytes)
{
    return {SimBuiltRule(0xF067, 0xF068,
                         [](TSimDevice& device, const TFrameView& frame) {
                             const int zone = SimByte(PayloadOf(frame), 0);
                             return QByteArray(1, char(zone)) + char(SequenceCount(device, zone)) + SequenceBits(device, zone);
                         }),
            SequenceChange(0xF069, 0xF06A, TSequenceChange::Create),
            SequenceChange(0xF06B, 0xF06C, TSequenceChange::Release),
            SequenceChange(0xF06E, 0xF06F, TSequenceChange::Resume),
            SequenceChange(0xF072, 0xF073, TSequenceChange::Delete),
            SimBuiltRule(0xF070, 0xF071,
                         [](TSimDevice& device, const TFrameView&) {
                             return QByteArray(1, char(FreeSequencePlaces(device)));
                         }),
            Read(0x0012, 0x0013, "series", 2, QByteArray("\x01\x00\x01", 3)),
            WithoutKey(Write(0x0018, 0x0019, "series", 2)),
            Read(0x0014, 0x0015, "step", 3, Zeros(sceneBytes + 2)),
            WithoutKey(Write(0x0016, 0x0017, "step", 3)),
            Read(0xF028, 0xF029, "seriesremark", 2, Blanks()),
            Write(0xF030, 0xF031, "seriesremark", 2),
            Read(0x001C, 0x001D, "serieszone", 0, QByteArray(1, char(1))),
            WithoutKey(Write(0x001E, 0x001F, "serieszone"))};
}

// What the zones restore at power-on, kept per device: the restore type (one byte a zone, 1 the fixed scene) and
// the fixed scene (`sceneBytes` a zone, high byte first). An unwritten module answers zeros for one zone.
TSimRules PowerOnRules(int sceneBytes)
{
    return {Read(0xF051, 0xF052, "poweronflag", 0, Zeros(1)),
            Write(0xF053, 0xF054, "poweronflag"),
            Read(0xF055, 0xF056, "poweronque", 0, Zeros(sceneBytes)),
            Write(0xF057, 0xF058, "poweronque")};
}

// A channel's level set at once: [channel, level, ...]; channel 255 sets every channel of the module. The
// reply repeats the channel and the level after F8; a module that refuses writes answers F5 and keeps its levels.
TSimRule SingleChannelRule(int channels)
{
    return SimBuiltRule(0x0031, 0x0032, [channels](TSimDevice& device, const TFrameView& frame) {
        const QByteArray payload = PayloadOf(frame);
        const int channel = SimByte(payload, 0);
        const QByteArray level = payload.mid(1, 1).leftJustified(1, '\0');
        if (device.RefuseWrites)
            return QByteArray(1, char(channel)) + SimRefusedReply + level;
        if (channel == SimAllChannels) {
            for (int c = 1; c <= channels; ++c)
                device.Memory[NumberedSlot("level", c)] = level;
        } else if (channel >= 1 && channel <= channels) {
            device.Memory[NumberedSlot("level", channel)] = level;
        }
        return QByteArray(1, char(channel)) + SimDoneReply + level;
    });
}

// Wiring of the old-layout and 96-channel modules: blocks of 64 output positions; the read asks [1, block].
TSimRules WiringBlockRules()
{
    return {Skipping(1, Read(0xF059, 0xF05A, "distribute", 1, Zeros(64))),
            WithoutKey(Write(0xF05B, 0xF05C, "distribute", 1))};
}

// The old layout's limit write: [kind, one limit a channel] and nothing after it. A table longer than the
// module's channels is not the module's: it does not answer, so a sender that adds bytes sees its write fail. (A
// shorter one is taken: the module stands in for the smaller modules the simulator does not keep.)
TSimRule OldLayoutLimitWrite(int channels)
{
    return SimBuiltRule(0xF018, 0xF019, [channels](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
        const QByteArray payload = PayloadOf(frame);
        if (payload.size() < 2 || payload.size() > 1 + channels)
            return std::nullopt;
        const QByteArray kind = payload.left(1);
        if (device.RefuseWrites)
            return kind + char(SimRefused);
        device.Memory[QByteArray("limit") + kind] = payload.mid(1);
        return kind + SimDoneReply;
    });
}

// Modules of the old layout: one-byte channel and scene numbers, the 0xF0xx channel codes. Their zone
// configuration's write is one of the rules every simulated device has.
TSimRules OldLayoutRules(int channels)
{
    const TSimRules own = {
        SimZoneTableRead(0x0004, 0x0005, channels, false),
        Read(0xF012, 0xF013, "loadtype", 0, Zeros(channels)),
        Write(0xF014, 0xF015, "loadtype"),
        Read(0xF016, 0xF017, "limit", 1, Zeros(channels)),
        OldLayoutLimitWrite(channels),
        Read(0xF020, 0xF021, "maxlevel", 0, Filled(channels, 100)),
        Write(0xF022, 0xF023, "maxlevel"),
        Read(0xF03F, 0xF040, "powerondelay", 0, Zeros(channels)),
        Write(0xF041, 0xF042, "powerondelay"),
        Read(0xF04D, 0xF04E, "turnondelay", 0, Zeros(channels)),
        Write(0xF04F, 0xF050, "turnondelay"),
        // Scenes: zone and scene, then the run time (seconds) and one level a channel.
        Read(0x0000, 0x0001, "scene", 2, Zeros(2 + channels)),
        SceneWrite(0x0008, 0x0009, 1, channels, TSimZoneTable::ZoneOfChannel),
        // A scene preview (0xF074) changes nothing kept; its end is confirmed.
        Answer(0xF076, 0xF077, SimDoneReply),
        Read(0xF024, 0xF025, "sceneremark", 2, Blanks()),
        Write(0xF026, 0xF027, "sceneremark", 2),
        Read(0xEFF8, 0xEFF9, "fire", 0, Zeros(channels)),
        Write(0xEFFA, 0xEFFB, "fire"),
        Read(0xE5F0, 0xE5F1, "startaddr", 0, QByteArray(1, char(1))),
        Write(0xE5F2, 0xE5F3, "startaddr"),
        SingleChannelRule(channels),
    };
    return Join({RemarkRules(1), SequenceRules(1), PowerOnRules(1), WiringBlockRules(), own});
}

// The 512-channel show controller: 0x11xx codes, counts in front of requests, long list replies, two-byte
// channel and scene numbers.
TSimRules ShowControllerRules(int channels)
{
    const TSimRules own = {
        SimZoneTableRead(0x1100, 0x1101, channels, true),
        LongReply(AfterCount(Read(0x1104, 0x1105, "loadtype", 0, Zeros(channels)))),
        AfterCount(Write(0x1106, 0x1107, "loadtype")),
        LongReply(AfterCount(Read(0x1108, 0x1109, "limit", 1, Zeros(channels)))),
        AfterCount(Write(0x110A, 0x110B, "limit", 1)),
        LongReply(AfterCount(Read(0x110C, 0x110D, "maxlevel", 0, Filled(channels, 255)))),
        AfterCount(Write(0x110E, 0x110F, "maxlevel")),
        LongReply(AfterCount(Read(0x1110, 0x1111, "change", 0, Zeros(channels)))),
        AfterCount(Write(0x1112, 0x1113, "change")),
        LongReply(AfterCount(Read(0x1114, 0x1115, "distribute", 0, Zeros(2 * channels)))),
        AfterCount(Write(0x1116, 0x1117, "distribute")),
        // Scenes: zone, scene hi, lo, then the run time (tenths) and one level a channel.
        LongReply(AfterCount(Read(0x1118, 0x1119, "scene", 3, Zeros(2 + channels)))),
        SceneWrite(0x111A, 0x111B, 2, channels, TSimZoneTable::ZoneOfChannel),
        // A scene preview (0x1120) changes nothing kept; its end is confirmed.
        Answer(0x1122, 0x1123, SimDoneReply),
        Read(0x10FE, 0x10FF, "scene", 3, Zeros(2 + channels)),
        Read(0xF024, 0xF025, "sceneremark", 3, Blanks()),
        Write(0xF026, 0xF027, "sceneremark", 3),
    };
    return Join({RemarkRules(2), SequenceRules(2), PowerOnRules(2), own});
}

// The 240-channel show controller's wiring write: the whole table after a count, or one page of 64 output
// positions [page 0..7, 64 positions] without one (as a restore writes it), laid into the table at 64 * page.
std::optional<QByteArray> Wiring240Write(TSimDevice& device, const TFrameView& request, int outputs)
{
    constexpr int PageOutputs = 64;
    if (device.RefuseWrites)
        return QByteArray(1, char(SimRefused));
    const QByteArray payload = PayloadOf(request);
    const QByteArray slot = QByteArrayLiteral("distribute");
    if (payload.size() == PageOutputs + 1 && quint8(payload[0]) < outputs / PageOutputs) {
        QByteArray table = SimStoredOr(device, slot, Zeros(outputs)).leftJustified(outputs, '\0');
        table.replace(quint8(payload[0]) * PageOutputs, PageOutputs, payload.mid(1));
        device.Memory[slot] = table;
    } else {
        device.Memory[slot] = payload.mid(2);
    }
    return QByteArray(1, char(SimDone));
}

// The 240-channel show controller: the 0x10xx codes answered with the old layout's reply codes, counts in front
// of requests, long list replies, two-byte scene numbers, one-byte channel numbers; its wiring table has 512
// output positions. Its zone configuration is the standard rules' (0x100E / 0x100F).
TSimRules ShowController240Rules(int channels)
{
    constexpr int WiredOutputs = 512;
    const TSimRules own = {
        LongReply(AfterCount(Read(0x1002, 0xF013, "loadtype", 0, Zeros(channels)))),
        AfterCount(Write(0x1003, 0xF015, "loadtype")),
        LongReply(AfterCount(Read(0x1004, 0xF017, "limit", 1, Zeros(channels)))),
        AfterCount(Write(0x1005, 0xF019, "limit", 1)),
        LongReply(AfterCount(Read(0x1006, 0xF021, "maxlevel", 0, Filled(channels, 100)))),
        AfterCount(Write(0x1007, 0xF023, "maxlevel")),
        LongReply(AfterCount(Read(0x1008, 0xF089, "change", 0, Zeros(channels)))),
        AfterCount(Write(0x1009, 0xF08B, "change")),
        LongReply(AfterCount(Read(0x100A, 0xF05A, "distribute", 0, Zeros(WiredOutputs)))),
        SimBuiltRule(0x100B, 0xF08B,
                     [](TSimDevice& device, const TFrameView& request) { return Wiring240Write(device, request, WiredOutputs); }),
        // Scenes: zone, scene hi, lo, then the run time (tenths) and one level a channel.
        LongReply(AfterCount(Read(0x1000, 0x0001, "scene", 3, Zeros(2 + channels)))),
        SceneWrite(0x1001, 0x0009, 2, channels, TSimZoneTable::Compact240),
        // A scene preview (0x100C) changes nothing kept; its end is confirmed.
        Answer(0xF076, 0xF077, SimDoneReply),
        Read(0x10FE, 0x10FF, "scene", 3, Zeros(2 + channels)),
        Read(0xF024, 0xF025, "sceneremark", 3, Blanks()),
        Write(0xF026, 0xF027, "sceneremark", 3),
    };
    return Join({RemarkRules(1), SequenceRules(2), PowerOnRules(2), own});
}

// ---- Further kinds -------------------------------------------------------------------------------------------

// The curtain status write [curtain, status], answered [curtain, status, 0xF8], or with 0xF5 from a device that
// refuses it: the status follows the two bytes it repeats.
TSimRule CurtainStatusWrite()
{
    TSimRule rule = SimBuiltRule(0xE3E0, 0xE3E1, [](TSimDevice& device, const TFrameView& frame) {
        const QByteArray payload = PayloadOf(frame);
        device.Memory[QByteArray("curtainstatus") + payload.left(1)] = payload.mid(1, 1);
        return payload.left(2) + SimDoneReply;
    });
    rule.KeyBytes = 2;
    return rule;
}

// The hotel room module: delay tables 3 (turn-on) and 4 (power-on), numbered fire items, the curtain channel.
TSimRules HotelRules(int channels)
{
    const TSimRules own = {
        Read(0xE908, 0xE909, "hoteldelay", 1, Zeros(HotelItemBytes)),
        SimBuiltRule(0xE90A, 0xE90B,
                     [](TSimDevice& device, const TFrameView& frame) {
                         const QByteArray payload = PayloadOf(frame);
                         device.Memory[QByteArray("hoteldelay") + payload.left(1)] = payload.mid(1);
                         return SimDoneReply + payload.left(1);
                     }),
        SimBuiltRule(0xEA0A, 0xEA0B,
                     [](TSimDevice& device, const TFrameView& frame) {
                         const QByteArray item = PayloadOf(frame).left(1);
                         return SimDoneReply + item + SimStoredOr(device, QByteArray("hotelfire") + item, Zeros(HotelItemBytes));
                     }),
        SimBuiltRule(0xEA0C, 0xEA0D,
                     [](TSimDevice& device, const TFrameView& frame) {
                         const QByteArray payload = PayloadOf(frame);
                         device.Memory[QByteArray("hotelfire") + payload.left(1)] = payload.mid(1);
                         return SimDoneReply + payload.left(1);
                     }),
        Read(0xE800, 0xE801, "curtainstart", 1, Zeros(2)),
        Write(0xE807, 0xE808, "curtainstart", 1),
        WithoutKey(Read(0xE809, 0xE80A, "curtainclose", 1, Zeros(2))),
        Write(0xE80B, 0xE80C, "curtainclose", 1),
        // The curtain's run time in seconds (high byte first), written by 0xE802 and answered to the status read.
        Write(0xE802, 0xE803, "curtainrun", 1),
        Read(0xE804, 0xE805, "curtainrun", 1, QByteArray("\x00\x1E", 2)),
        Read(0xE3E2, 0xE3E3, "curtainstatus", 1, Zeros(1)),
        CurtainStatusWrite(),
    };
    return Join({OldLayoutRules(channels), own});
}

// Circuit current warnings of the current-monitoring relays; one circuit a channel.
TSimRules CircuitWarningRules(int circuits)
{
    return {
        SimBuiltRule(0xE0D1, 0xE0D2,
                     [](TSimDevice& device, const TFrameView& frame) {
                         const QByteArray circuit = PayloadOf(frame).left(1);
                         return SimDoneReply + circuit + SimStoredOr(device, QByteArray("loadtime") + circuit, Zeros(4));
                     }),
        Write(0xE0D3, 0xE0D4, "loadtime", 1),
        Answer(0xE0D5, 0xE0D6, QByteArray(1, char(circuits)) + Filled(circuits, 100)),
        // Mode, circuit count, then what the last warning write of that mode stored: the warning bits (most
        // significant byte first) and the limits after them (maxima; for mode 3 the minima follow).
        SimBuiltRule(0xE0D7, 0xE0D8,
                     [circuits](TSimDevice& device, const TFrameView& frame) {
                         const int mode = SimByte(PayloadOf(frame), 0);
                         const int maskBytes = circuits <= 8 ? 1 : (circuits + 7) / 8;
                         const int limits = mode == 3 ? 2 * circuits : mode == 2 ? circuits : 0;
                         const QByteArray written = SimStoredOr(device, NumberedSlot("warninfo", mode), {});
                         return SimDoneReply + char(mode) + char(circuits)
                                + written.leftJustified(maskBytes + limits, '\0', true);
                     }),
        WithoutKey(Write(0xE0D9, 0xE0DA, "warninfo", 1)),
        Answer(0xE0DB, 0xE0DC, QByteArray(1, '\0') + char(circuits) + Zeros(circuits)),
        // The current measurement starts anew.
        Answer(0xE0DE, 0xE0DF, SimDoneReply),
    };
}

TSimRules DALIRules(int channels)
{
    const TSimRules own = {
        WithoutKey(Read(0xA008, 0xA009, "dalitable", 1, Zeros(DALITableBytes))),
        Answer(0xA014, 0xA015, SimDoneReply),
        Answer(0xA016, 0xA017, SimDoneReply),
        Write(0xA010, 0xA011, "distribute"),
        Read(0xA012, 0xA013, "distribute", 0, Zeros(channels)),
    };
    return Join({OldLayoutRules(channels), own});
}

// The 96-channel DMX module's groups: [group, 96 levels, up time hi, lo, down time hi, lo] as the level write
// sends it behind its count, and read back as a long frame.
TSimRules GroupModuleRules()
{
    return Join({RemarkRules(1), WiringBlockRules(),
                 {LongReply(Read(0xF900, 0xF901, "group", 1, Zeros(GroupChannels + 4))),
                  AfterCount(Write(0xF902, 0xF903, "group", 1)), Read(0xF904, 0xF905, "groupremark", 1, Blanks()),
                  Write(0xF906, 0xF907, "groupremark", 1)}});
}

TSimRules NetworkHostRules()
{
    return {Read(0xE478, 0xE479, "acnetinfo", 0, Zeros(NetItems)), WithoutKey(Write(0xE47A, 0xE47B, "acnetinfo")),
            Read(0xE47C, 0xE47D, "acnetitem", 1, Zeros(3)), WithoutKey(Write(0xE47E, 0xE47F, "acnetitem", 1))};
}

} // namespace

void RegisterSimDimmerKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSimDeviceKind({7, 23, 30}, OldLayoutRules(12));
    RegisterSimDeviceKind({16, 32}, OldLayoutRules(48));   // the 48-channel dimmers, with channel delays
    RegisterSimDeviceKind({601}, OldLayoutRules(12));   // keeps its six sequences in one zone (0x001C / 0x001E)
    RegisterSimDeviceKind({429}, OldLayoutRules(4));
    RegisterSimDeviceKind({423}, Join({OldLayoutRules(4), CircuitWarningRules(4)}));
    RegisterSimDeviceKind({433}, Join({OldLayoutRules(12), CircuitWarningRules(12)}));
    // Load-monitoring relays.
    RegisterSimDeviceKind({424}, Join({OldLayoutRules(6), SimLoadMonitorRules()}));
    RegisterSimDeviceKind({426}, Join({OldLayoutRules(12), SimLoadMonitorRules()}));
    RegisterSimDeviceKind({428}, Join({OldLayoutRules(24), SimLoadMonitorRules()}));
    RegisterSimDeviceKind({603}, HotelRules(9));
    RegisterSimDeviceKind({21}, ShowControllerRules(512));
    RegisterSimDeviceKind({20}, ShowController240Rules(240));
    RegisterSimDeviceKind({40}, DALIRules(64));
    RegisterSimDeviceKind({850, 851}, GroupModuleRules());
    RegisterSimDeviceKind({40}, SimDALILineRules());
    RegisterSimDeviceKind({29}, NetworkHostRules());
}

int SimChannelLevel(const TSimDevice& device, int channel)
{
    return SimByte(SimStoredOr(device, NumberedSlot("level", channel), Zeros(1)), 0);
}
