#include "tools/busim/sim/zanSimLogic.h"

#include "tools/busim/sim/zanSimDevice.h"

#include <functional>
#include <optional>

namespace {

constexpr int RemarkBytes = 20;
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

quint8 ByteAt(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? quint8(bytes[i]) : 0;
}

QByteArray Item(const TSimDevice& d, const QByteArray& key, const QByteArray& fallback)
{
    const auto found = d.Memory.find(key);
    return found == d.Memory.end() ? fallback : found->second;
}

// A reply of status 0xF8 and what `build` makes of the request's payload; nothing to a payload shorter than
// `minPayload` or when the build gives nothing.
using TBuild = std::function<std::optional<QByteArray>(TSimDevice& device, const QByteArray& payload)>;

TSimRule LogicRead(quint16 request, int minPayload, TBuild build)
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

QByteArray Key(const QByteArray& item, std::initializer_list<quint8> numbers)
{
    return item + BytesOf(numbers);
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
            if (!IsHoliday(d, ByteAt(p, 0)))
                return std::nullopt;
            return p.left(1) + Item(d, Key(HolidayDateItem, {ByteAt(p, 0)}), QByteArray(11, '\0'));
        }),
        LogicWrite(0xDA0A, 12, 1, [](TSimDevice& d, const QByteArray& p) {
            if (!IsHoliday(d, ByteAt(p, 0)))
                return false;
            d.Memory[Key(HolidayDateItem, {ByteAt(p, 0)})] = p.mid(1, 11);
            return true;
        }),
        // A holiday's weekday: [holiday, weekday] -> [holiday, weekday, enable, logic number (2)].
        LogicRead(0xDA0C, 2, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsHoliday(d, ByteAt(p, 0)) || ByteAt(p, 1) >= WeekdayCount)
                return std::nullopt;
            return p.left(2) + Item(d, Key(HolidayWeekItem, {ByteAt(p, 0), ByteAt(p, 1)}), QByteArray(3, '\0'));
        }),
        LogicWrite(0xDA0E, 5, 1, [](TSimDevice& d, const QByteArray& p) {
            if (!IsHoliday(d, ByteAt(p, 0)) || ByteAt(p, 1) >= WeekdayCount)
                return false;
            d.Memory[Key(HolidayWeekItem, {ByteAt(p, 0), ByteAt(p, 1)})] = p.mid(2, 3);
            return true;
        }),
        // A holiday's remark: [holiday] -> [holiday, remark (20)].
        LogicRead(0xDA20, 1, [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
            if (!IsHoliday(d, ByteAt(p, 0)))
                return std::nullopt;
            return p.left(1) + Item(d, Key(HolidayRemarkItem, {ByteAt(p, 0)}), QByteArray(RemarkBytes, '\0'));
        }),
        LogicWrite(0xDA22, 1 + RemarkBytes, 1, [](TSimDevice& d, const QByteArray& p) {
            if (!IsHoliday(d, ByteAt(p, 0)))
                return false;
            d.Memory[Key(HolidayRemarkItem, {ByteAt(p, 0)})] = p.mid(1, RemarkBytes);
            return true;
        }),
        // A universal switch's remark [no] -> [no, remark]; the older models name a week mode [no, sub] and
        // repeat both.
        LogicRead(0xDA28, 1, [](TSimDevice& d, const QByteArray& p) {
            const QByteArray key = HasPrayerTimes(d) ? p.left(1) : p.left(2).leftJustified(2, '\0');
            return key + Item(d, SwitchRemarkItem + key, QByteArray(RemarkBytes, '\0'));
        }),
        LogicWrite(0xDA2A, 1 + RemarkBytes, 1, [](TSimDevice& d, const QByteArray& p) {
            const int keyBytes = int(p.size()) - RemarkBytes;
            const QByteArray key = HasPrayerTimes(d) ? p.left(1) : p.left(keyBytes).leftJustified(2, '\0');
            d.Memory[SwitchRemarkItem + key] = p.mid(keyBytes, RemarkBytes);
            return true;
        }),
        // An object's remark: [object (2), index] -> [object (2), (index,) remark].
        LogicRead(0xDA34, 3, [](TSimDevice& d, const QByteArray& p) {
            const QByteArray remark = Item(d, ObjectRemarkItem + p.left(3), QByteArray(RemarkBytes, '\0'));
            return p.left(EchoesObjectIndex(d) ? 3 : 2) + remark;
        }),
        LogicWrite(0xDA36, 3 + RemarkBytes, 2, [](TSimDevice& d, const QByteArray& p) {
            d.Memory[ObjectRemarkItem + p.left(3)] = p.mid(3, RemarkBytes);
            return true;
        }),
    };
}

} // namespace

const std::vector<quint16>& SimLogicTypes()
{
    static const std::vector<quint16> types{1102, 1104, 1106};
    return types;
}

void RegisterSimLogicKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (quint16 type : SimLogicTypes())
        RegisterSimDeviceKind({type}, LogicSimRules());
}

void AddSimDemoLogics(TSimBus& bus)
{
    bus.AddDevice(1, 90, 1102, QByteArrayLiteral("Lobby logic"), QByteArray::fromHex("5A56000000005A01"));
    bus.AddDevice(1, 91, 1104, QByteArrayLiteral("Garden logic"), QByteArray::fromHex("5A56000000005B01"));
    bus.AddDevice(1, 92, 1106, QByteArrayLiteral("Prayer hall logic"), QByteArray::fromHex("5A56000000005C01"));
}
