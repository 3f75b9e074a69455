#include "tools/busim/sim/zanSimLogic.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <functional>
#include <optional>

namespace {

constexpr int LocationBytes = 7;
constexpr int PrayerSettingBytes = 14;
constexpr int WeekdayCount = 7;

// The items a logic controller keeps (slot names of TSimDevice::Memory; numbered items add their key bytes).
const QByteArray ClockItem = QByteArrayLiteral("logic-clock");
const QByteArray LocationItem = QByteArrayLiteral("logic-place");
const QByteArray PrayerItem = QByteArrayLiteral("logic-prayer");
const QByteArray BroadcastItem = QByteArrayLiteral("logic-broadcast");
const QByteArray EnableItem = QByteArrayLiteral("logic-enable");
const QByteArray HolidayDateItem = QByteArrayLiteral("logic-hdate");
const QByteArray HolidayWeekItem = QByteArrayLiteral("logic-hweek");
const QByteArray HolidayRemarkItem = QByteArrayLiteral("logic-hremark");
const QByteArray SwitchRemarkItem = QByteArrayLiteral("logic-uvremark");
const QByteArray ObjectRemarkItem = QByteArrayLiteral("logic-oremark");
const QByteArray BlockSizeItem = QByteArrayLiteral("logic-size");
const QByteArray BlockItem = QByteArrayLiteral("logic-block");
const QByteArray BlockRemarkItem = QByteArrayLiteral("logic-bremark");
const QByteArray LogicNORemarkItem = QByteArrayLiteral("logic-nremark");
const QByteArray GroupRemarkItem = QByteArrayLiteral("logic-gremark");
const QByteArray ObjectStateItem = QByteArrayLiteral("logic-ostate");
const QByteArray InputMarksItem = QByteArrayLiteral("logic-marks");

constexpr int MaxLogicNo = 300;
constexpr int MaxGroupNo = 500;
constexpr int MembersPerGroup = 20;
constexpr int GroupMemberBytes = 7;   // kind, sub-net, device, two parameters, two time bytes
constexpr int BlockKeyBytes = 3;      // logic number (2), block
constexpr int ListedBlocks = 20;
constexpr int HighestBlockNo = 24;
constexpr int ObjectStateBytes = 3;   // state, second state, save mode
constexpr int InputMarkBytes = 20;

bool HasPrayerTimes(const TSimDevice& d)
{
    return d.DeviceType >= 1105 && d.DeviceType <= 1107;
}

int HolidayCount(const TSimDevice& d)
{
    return d.DeviceType == 1104 ? 12 : 40;
}

// The object remark reply repeats the request's index byte on these types.
bool EchoesObjectIndex(const TSimDevice& d)
{
    return d.DeviceType == 1102 || HasPrayerTimes(d);
}

// The 1101 to 1103 keep a logic number's blocks with 6-byte inputs.
bool HasSixByteInputs(const TSimDevice& d)
{
    return d.DeviceType >= 1101 && d.DeviceType <= 1103;
}

// The blocks of a logic number: 24 with 6-byte inputs on the 1101 to 1103, 20 with 8-byte inputs on the others.
int MaxBlocks(const TSimDevice& d)
{
    return HasSixByteInputs(d) ? 24 : 20;
}

int BlockBytes(const TSimDevice& d)
{
    return 21 + 4 * (HasSixByteInputs(d) ? 6 : 8);
}

// The 1106 lists the numbers of its blocks in use with their count.
bool ListsBlocks(const TSimDevice& d)
{
    return HasPrayerTimes(d);
}

// The objects of the 1102 and 1104 whose states are kept: kind, sub-net, device, sample area each. The 1104 has
// kinds with and without a second state, and one (8) whose second state is not shown.
const std::vector<QByteArray>& SimLogicObjects(const TSimDevice& d)
{
    static const std::vector<QByteArray> objects{BytesOf({1, 1, 20, 1}), BytesOf({12, 1, 21, 2}),
                                                 BytesOf({16, 1, 22, 3})};
    static const std::vector<QByteArray> objectsOf1104{BytesOf({4, 1, 30, 1}), BytesOf({12, 1, 21, 2}),
                                                       BytesOf({8, 1, 32, 3})};
    return d.DeviceType == 1104 ? objectsOf1104 : objects;
}

QByteArray Item(const TSimDevice& d, const QByteArray& key, const QByteArray& fallback)
{
    const auto found = d.Memory.find(key);
    return found == d.Memory.end() ? fallback : found->second;
}

// A reply of status 0xF8 and what `build` makes of the request's payload; nothing to a payload shorter than
// `minPayload` or when the build gives nothing.
TSimRule LogicRead(quint16 request, int minPayload, TSimPayloadBuild build)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [minPayload, build](TSimDevice& d, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                if (payload.size() < minPayload)
                    return std::nullopt;
                const std::optional<QByteArray> built = build(d, payload);
                return built ? std::optional(char(SimDone) + *built) : std::nullopt;
            }};
}

// A write: the status (0xF5 from a device that refuses writes, or when `store` finds nothing to keep) and the
// `echoBytes` first bytes of the request.
TSimRule LogicWrite(quint16 request, int minPayload, int echoBytes,
                    std::function<bool(TSimDevice& device, const QByteArray& payload)> store)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [=](TSimDevice& d, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                if (payload.size() < minPayload)
                    return std::nullopt;
                const bool kept = !d.RefuseWrites && store(d, payload);
                return char(kept ? SimDone : SimRefused) + payload.left(echoBytes);
            }};
}

int WordAt(const QByteArray& bytes, int i)
{
    return SimByte(bytes, i) << 8 | SimByte(bytes, i + 1);
}

bool IsLogicNo(const QByteArray& p)
{
    return WordAt(p, 0) >= 1 && WordAt(p, 0) <= MaxLogicNo;
}

bool IsBlock(const TSimDevice& d, const QByteArray& p)
{
    return IsLogicNo(p) && SimByte(p, 2) >= 1 && SimByte(p, 2) <= MaxBlocks(d);
}

bool IsGroup(const QByteArray& p)
{
    return WordAt(p, 0) >= 1 && WordAt(p, 0) <= MaxGroupNo;
}

bool IsMember(const QByteArray& p)
{
    return IsGroup(p) && SimByte(p, 2) >= 1 && SimByte(p, 2) <= MembersPerGroup;
}

// A block count as the device takes it: the count alone, or on the 1106 the count and the 20 block numbers in
// use (each 1-24, as many as the count says, then zeros).
bool IsBlockCount(const TSimDevice& d, const QByteArray& countAndList)
{
    const int count = SimByte(countAndList, 0);
    if (count > MaxBlocks(d))
        return false;
    if (!ListsBlocks(d))
        return countAndList.size() == 1;
    if (countAndList.size() != 1 + ListedBlocks)
        return false;
    for (int k = 1; k <= ListedBlocks; ++k) {
        const int block = SimByte(countAndList, k);
        if (k <= count ? block < 1 || block > HighestBlockNo : block != 0)
            return false;
    }
    return true;
}

// An object of the 1102 and 1104: 1 to their object count.
bool IsObject(const TSimDevice& d, int objectNo)
{
    return !ListsBlocks(d) && objectNo >= 1 && objectNo <= int(SimLogicObjects(d).size());
}

// The rules about logic numbers, blocks, remarks, controlled groups and objects.
std::vector<TSimRule> LogicNumberSimRules()
{
    return {
        // Block count: [logic (2)] -> [logic (2), count] (the 1106 adds its 20 block numbers).
        LogicRead(0xDA14, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsLogicNo(p))
                return std::nullopt;
            const QByteArray none(ListsBlocks(d) ? 1 + ListedBlocks : 1, '\0');
            return p.left(2) + Item(d, BlockSizeItem + p.left(2), none);
        }),
        LogicWrite(0xDA16, 3, 2, [](TSimDevice& d, const QByteArray& p) {
            if (!IsLogicNo(p) || !IsBlockCount(d, p.mid(2)))
                return false;
            d.Memory[BlockSizeItem + p.left(2)] = p.mid(2);
            return true;
        }),
        // A block: [logic (2), block] -> the block's bytes from its logic number on; the write sends them whole
        // and is refused when they are not the model's length.
        LogicRead(0xDA18, BlockKeyBytes, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsBlock(d, p))
                return std::nullopt;
            const QByteArray empty(BlockBytes(d) - BlockKeyBytes, '\0');
            return p.left(BlockKeyBytes) + Item(d, BlockItem + p.left(BlockKeyBytes), empty);
        }),
        LogicWrite(0xDA1A, BlockKeyBytes, BlockKeyBytes, [](TSimDevice& d, const QByteArray& p) {
            if (!IsBlock(d, p) || p.size() != BlockBytes(d))
                return false;
            d.Memory[BlockItem + p.left(BlockKeyBytes)] = p.mid(BlockKeyBytes);
            return true;
        }),
        // A block's remark: [logic (2), block] -> [logic (2), block, remark].
        LogicRead(0xDA38, BlockKeyBytes, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsBlock(d, p))
                return std::nullopt;
            return p.left(BlockKeyBytes) + Item(d, BlockRemarkItem + p.left(BlockKeyBytes), QByteArray(RemarkBusBytes, '\0'));
        }),
        LogicWrite(0xDA3A, BlockKeyBytes + RemarkBusBytes, BlockKeyBytes, [](TSimDevice& d, const QByteArray& p) {
            if (!IsBlock(d, p))
                return false;
            d.Memory[BlockRemarkItem + p.left(BlockKeyBytes)] = p.mid(BlockKeyBytes, RemarkBusBytes);
            return true;
        }),
        // A logic number's remark: [logic (2)] -> [logic (2), remark].
        LogicRead(0xDA2C, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsLogicNo(p))
                return std::nullopt;
            return p.left(2) + Item(d, LogicNORemarkItem + p.left(2), QByteArray(RemarkBusBytes, '\0'));
        }),
        LogicWrite(0xDA2E, 2 + RemarkBusBytes, 2, [](TSimDevice& d, const QByteArray& p) {
            if (!IsLogicNo(p))
                return false;
            d.Memory[LogicNORemarkItem + p.left(2)] = p.mid(2, RemarkBusBytes);
            return true;
        }),
        // A controlled group's remark: [group (2)] -> [group (2), remark].
        LogicRead(0xDA30, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsGroup(p))
                return std::nullopt;
            return p.left(2) + Item(d, GroupRemarkItem + p.left(2), QByteArray(RemarkBusBytes, '\0'));
        }),
        LogicWrite(0xDA32, 2 + RemarkBusBytes, 2, [](TSimDevice& d, const QByteArray& p) {
            if (!IsGroup(p))
                return false;
            d.Memory[GroupRemarkItem + p.left(2)] = p.mid(2, RemarkBusBytes);
            return true;
        }),
        // A member of a controlled group: [group (2), member] -> [group (2), member, its 7 bytes as written].
        LogicRead(0xDA1C, 3, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsMember(p))
                return std::nullopt;
            return p.left(3) + Item(d, SimLogicMemberSlot + p.left(3), QByteArray(GroupMemberBytes, '\0'));
        }),
        LogicWrite(0xDA1E, 3 + GroupMemberBytes, 3, [](TSimDevice& d, const QByteArray& p) {
            if (!IsMember(p))
                return false;
            d.Memory[SimLogicMemberSlot + p.left(3)] = p.mid(3, GroupMemberBytes);
            return true;
        }),
        // Objects: on the 1106 [logic (2)] -> [logic (2), the marked inputs of blocks 1-20]; on the others
        // [0, 0] -> [0, 0, object count (2)] and [object (2)] -> [object (2), kind, sub-net, device, sample area,
        // state, second state, save mode].
        LogicRead(0xDA3C, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (ListsBlocks(d)) {
                if (!IsLogicNo(p))
                    return std::nullopt;
                return p.left(2) + Item(d, InputMarksItem + p.left(2), QByteArray(InputMarkBytes, '\0'));
            }
            const int objectNo = WordAt(p, 0);
            if (objectNo == 0)
                return p.left(2) + WordBytes(quint16(SimLogicObjects(d).size()));
            if (!IsObject(d, objectNo))
                return std::nullopt;
            return p.left(2) + SimLogicObjects(d)[std::size_t(objectNo - 1)]
                   + Item(d, ObjectStateItem + p.left(2), QByteArray(ObjectStateBytes, '\0'));
        }),
        LogicWrite(0xDA3E, 2 + ObjectStateBytes, 2, [](TSimDevice& d, const QByteArray& p) {
            if (!IsObject(d, WordAt(p, 0)))
                return false;
            d.Memory[ObjectStateItem + p.left(2)] = p.mid(2, ObjectStateBytes);
            return true;
        }),
    };
}

bool IsHoliday(const TSimDevice& d, quint8 holiday)
{
    return holiday >= 1 && holiday <= HolidayCount(d);
}

// The six prayer times a 1106 reports (Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha), fixed.
QByteArray PrayerTimes()
{
    return BytesOf({4, 32, 6, 0, 12, 15, 15, 30, 18, 5, 19, 24});
}

std::vector<TSimRule> LogicSimRules()
{
    return {
        // Clock: [year - 2000, month, day, hour, minute, second, weekday].
        LogicRead(0xDA00, 0, [](TSimDevice& d, const QByteArray&) {
            return Item(d, ClockItem, BytesOf({26, 1, 1, 0, 0, 0, 4}));
        }),
        LogicWrite(0xDA02, 7, 0, [](TSimDevice& d, const QByteArray& p) {
            d.Memory[ClockItem] = p.left(7);
            return true;
        }),
        // Location: the seven signed bytes as written, then the sun times, or on 1105-1107 the prayer settings
        // and the prayer times; a location without its prayer settings is refused there.
        LogicRead(0xDA04, 0, [](TSimDevice& d, const QByteArray&) {
            const QByteArray place = Item(d, LocationItem, BytesOf({22, 30, 0, 114, 10, 8, 0}));
            if (HasPrayerTimes(d))
                return place + Item(d, PrayerItem, QByteArray(PrayerSettingBytes, '\0')) + PrayerTimes();
            return place + BytesOf({6, 30, 18, 0});
        }),
        LogicWrite(0xDA06, LocationBytes, 0, [](TSimDevice& d, const QByteArray& p) {
            if (HasPrayerTimes(d) && p.size() < LocationBytes + PrayerSettingBytes)
                return false;
            d.Memory[LocationItem] = p.left(LocationBytes);
            if (HasPrayerTimes(d))
                d.Memory[PrayerItem] = p.mid(LocationBytes, PrayerSettingBytes);
            return true;
        }),
        LogicRead(0xDA40, 0, [](TSimDevice& d, const QByteArray&) { return Item(d, BroadcastItem, BytesOf({0})); }),
        LogicWrite(0xDA42, 1, 0, [](TSimDevice& d, const QByteArray& p) {
            d.Memory[BroadcastItem] = p.left(1);
            return true;
        }),
        // The enable flag: its replies carry no status, [no, flag] and [no, 0xF8].
        {.Request = 0xF112,
         .Reply = 0xF113,
         .Build = [](TSimDevice& d, const TFrameView& frame) -> std::optional<QByteArray> {
             const QByteArray p = PayloadOf(frame);
             if (p.isEmpty())
                 return std::nullopt;
             return p.left(1) + Item(d, EnableItem, BytesOf({255}));
         }},
        {.Request = 0xF116,
         .Reply = 0xF117,
         .Build = [](TSimDevice& d, const TFrameView& frame) -> std::optional<QByteArray> {
             const QByteArray p = PayloadOf(frame);
             if (p.size() < 2)
                 return std::nullopt;
             if (d.RefuseWrites)
                 return p.left(1) + char(SimRefused);
             d.Memory[EnableItem] = p.mid(1, 1);
             return p.left(1) + char(SimDone);
         }},
        // A holiday's dates: [holiday] -> [holiday, valid, start (5), end (5)].
        LogicRead(0xDA08, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsHoliday(d, SimByte(p, 0)))
                return std::nullopt;
            return p.left(1) + Item(d, SimItemKey(HolidayDateItem, {SimByte(p, 0)}), QByteArray(11, '\0'));
        }),
        LogicWrite(0xDA0A, 12, 1, [](TSimDevice& d, const QByteArray& p) {
            if (!IsHoliday(d, SimByte(p, 0)))
                return false;
            d.Memory[SimItemKey(HolidayDateItem, {SimByte(p, 0)})] = p.mid(1, 11);
            return true;
        }),
        // A holiday's weekday: [holiday, weekday] -> [holiday, weekday, enable, logic number (2)].
        LogicRead(0xDA0C, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsHoliday(d, SimByte(p, 0)) || SimByte(p, 1) >= WeekdayCount)
                return std::nullopt;
            return p.left(2) + Item(d, SimItemKey(HolidayWeekItem, {SimByte(p, 0), SimByte(p, 1)}), QByteArray(3, '\0'));
        }),
        LogicWrite(0xDA0E, 5, 1, [](TSimDevice& d, const QByteArray& p) {
            if (!IsHoliday(d, SimByte(p, 0)) || SimByte(p, 1) >= WeekdayCount)
                return false;
            d.Memory[SimItemKey(HolidayWeekItem, {SimByte(p, 0), SimByte(p, 1)})] = p.mid(2, 3);
            return true;
        }),
        // A holiday's remark: [holiday] -> [holiday, remark (20)].
        LogicRead(0xDA20, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsHoliday(d, SimByte(p, 0)))
                return std::nullopt;
            return p.left(1) + Item(d, SimItemKey(HolidayRemarkItem, {SimByte(p, 0)}), QByteArray(RemarkBusBytes, '\0'));
        }),
        LogicWrite(0xDA22, 1 + RemarkBusBytes, 1, [](TSimDevice& d, const QByteArray& p) {
            if (!IsHoliday(d, SimByte(p, 0)))
                return false;
            d.Memory[SimItemKey(HolidayRemarkItem, {SimByte(p, 0)})] = p.mid(1, RemarkBusBytes);
            return true;
        }),
        // A universal switch's remark [no] -> [no, remark]; the older models name a week mode [no, sub] and
        // repeat both.
        LogicRead(0xDA28, 1, [](TSimDevice& d, const QByteArray& p) {
            const QByteArray key = HasPrayerTimes(d) ? p.left(1) : p.left(2).leftJustified(2, '\0');
            return key + Item(d, SwitchRemarkItem + key, QByteArray(RemarkBusBytes, '\0'));
        }),
        LogicWrite(0xDA2A, 1 + RemarkBusBytes, 1, [](TSimDevice& d, const QByteArray& p) {
            const int keyBytes = int(p.size()) - RemarkBusBytes;
            const QByteArray key = HasPrayerTimes(d) ? p.left(1) : p.left(keyBytes).leftJustified(2, '\0');
            d.Memory[SwitchRemarkItem + key] = p.mid(keyBytes, RemarkBusBytes);
            return true;
        }),
        // An object's remark: [object (2), index] -> [object (2), (index,) remark].
        LogicRead(0xDA34, 3, [](TSimDevice& d, const QByteArray& p) {
            const QByteArray remark = Item(d, ObjectRemarkItem + p.left(3), QByteArray(RemarkBusBytes, '\0'));
            return p.left(EchoesObjectIndex(d) ? 3 : 2) + remark;
        }),
        LogicWrite(0xDA36, 3 + RemarkBusBytes, 2, [](TSimDevice& d, const QByteArray& p) {
            d.Memory[ObjectRemarkItem + p.left(3)] = p.mid(3, RemarkBusBytes);
            return true;
        }),
    };
}

} // namespace

const std::vector<quint16>& SimLogicTypes()
{
    static const std::vector<quint16> types{1101, 1102, 1103, 1104, 1105, 1106, 1107};
    return types;
}

void RegisterSimLogicKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (quint16 type : SimLogicTypes()) {
        RegisterSimDeviceKind({type}, LogicSimRules());
        RegisterSimDeviceKind({type}, LogicNumberSimRules());
    }
}

QByteArray SimLogicMember(const TSimDevice& device, quint16 groupNo, quint8 memberNo)
{
    const auto it = device.Memory.find(SimLogicMemberSlot + WordBytes(groupNo) + char(memberNo));
    return it == device.Memory.end() ? QByteArray() : it->second;
}

void AddSimDemoLogics(TSimBus& bus)
{
    bus.AddDevice(1, 90, 1102, QByteArrayLiteral("Lobby logic"), QByteArray::fromHex("5A56000000005A01"));
    bus.AddDevice(1, 91, 1104, QByteArrayLiteral("Garden logic"), QByteArray::fromHex("5A56000000005B01"));
    bus.AddDevice(1, 92, 1106, QByteArrayLiteral("Prayer hall logic"), QByteArray::fromHex("5A56000000005C01"));
}
