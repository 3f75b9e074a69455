// The simulated timers' clock, location, sun times and the calendar of each channel: seasons, rest days,
// holiday and over-day positions, day remarks, channel remarks and enables, and the run status.
#include "tools/busim/sim/zanSimTimer.h"
#include "tools/busim/sim/zanSimTimerRules.h"

namespace {

bool IsTimerChannel(quint8 channel)
{
    return channel < SimTimerChannels;
}

// Sign (1 negative) and magnitude as the location item keeps them, as a signed value.
int Signed(quint8 sign, int magnitude)
{
    return sign ? -magnitude : magnitude;
}

QByteArray LocationReply(const QByteArray& item)
{
    const int latitude = Signed(SimByte(item, 0), SimByte(item, 1));
    const int latitudeMinute = Signed(SimByte(item, 0), SimByte(item, 2));
    const int longitude = Signed(SimByte(item, 3), SimByte(item, 4));
    const int longitudeMinute = Signed(SimByte(item, 3), SimByte(item, 5));
    const int zone = qint8(SimByte(item, 6));
    return BytesOf({quint8(latitude), quint8(latitudeMinute)}) + WordBytes(quint16(qint16(longitude)))
           + BytesOf({quint8(longitudeMinute), quint8(zone), SimByte(item, 7)});
}

// The location write's signed values [latitude, its minutes, longitude (2), its minutes, zone, its minutes] kept
// as signs and magnitudes; a place on the equator or the prime meridian takes its sign from its minutes.
QByteArray LocationItemOf(const QByteArray& p)
{
    const int latitude = qint8(SimByte(p, 0));
    const int latitudeMinute = qint8(SimByte(p, 1));
    const int longitude = qint16(SimWord(p, 2));
    const int longitudeMinute = qint8(SimByte(p, 4));
    return BytesOf({quint8(latitude < 0 || latitudeMinute < 0), quint8(qAbs(latitude)), quint8(qAbs(latitudeMinute)),
                    quint8(longitude < 0 || longitudeMinute < 0), quint8(qAbs(longitude)),
                    quint8(qAbs(longitudeMinute)), SimByte(p, 5), SimByte(p, 6)});
}

QByteArray DayRemark(const TSimDevice& device, quint8 channel, quint8 season, quint8 dayType, quint8 day)
{
    return SimTimerItem(device, SimTimerKey(SimTimerDayRemark, {channel, season, dayType, day}),
                        QByteArray(RemarkBusBytes, char(0xFF)));
}

void StoreDayRemark(TSimDevice& device, quint8 channel, quint8 season, quint8 dayType, quint8 day,
                    const QByteArray& remark)
{
    device.Memory[SimTimerKey(SimTimerDayRemark, {channel, season, dayType, day})] = remark.left(RemarkBusBytes);
}

} // namespace

std::vector<TSimRule> SimTimerCalendarRules()
{
    return {
        SimPayloadRule(0xD04E, 0,
                       [](TSimDevice& d, const QByteArray&) {
                           return LocationReply(SimTimerItem(d, SimTimerLocation, QByteArray(8, '\0')));
                       }),
        SimConfirmedWrite(0xD050, 7, [](TSimDevice& d, const QByteArray& p) { d.Memory[SimTimerLocation] = LocationItemOf(p); }),
        SimPayloadRule(0xD066, 3,
                       [](TSimDevice& d, const QByteArray&) { return SimTimerItem(d, SimTimerSun, BytesOf({6, 30, 18, 0})); }),
        SimConfirmedWrite(0xD002, 8, [](TSimDevice& d, const QByteArray& p) { d.Memory[SimTimerDate] = p.left(8); }),
        // Season: [season, channel] -> [month from, day from, month to, day to, season, channel].
        SimPayloadRule(0xD03E, 2,
                       [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                           const quint8 season = SimByte(p, 0);
                           const quint8 channel = SimByte(p, 1);
                           if (!IsTimerChannel(channel))
                               return std::nullopt;
                           return SimTimerItem(d, SimTimerKey(SimTimerSeason, {channel, season}), QByteArray(4, '\0'))
                                  + BytesOf({season, channel});
                       }),
        SimConfirmedWrite(0xD022, 6,
                          [](TSimDevice& d, const QByteArray& p) {
                              d.Memory[SimTimerKey(SimTimerSeason, {SimByte(p, 1), SimByte(p, 0)})] = p.mid(2, 4);
                          }),
        // Rest day: [channel, season, index] -> [weekday, channel, season, index].
        SimPayloadRule(0xD024, 3,
                       [](TSimDevice& d, const QByteArray& p) {
                           return SimTimerItem(d, SimTimerKey(SimTimerRestDay, {SimByte(p, 0), SimByte(p, 1), SimByte(p, 2)}),
                                               BytesOf({255}))
                                  + p.left(3);
                       }),
        SimConfirmedWrite(0xD026, 4,
                          [](TSimDevice& d, const QByteArray& p) {
                              d.Memory[SimTimerKey(SimTimerRestDay, {SimByte(p, 0), SimByte(p, 1), SimByte(p, 2)})] = p.mid(3, 1);
                          }),
        // Holiday position: [position, channel] -> [month, day, holiday, position, channel].
        SimPayloadRule(0xD028, 2,
                       [](TSimDevice& d, const QByteArray& p) {
                           return SimTimerItem(d, SimTimerKey(SimTimerHoliday, {SimByte(p, 1), SimByte(p, 0)}),
                                               BytesOf({0, 0, 30}))
                                  + p.left(2);
                       }),
        // Its write echoes position and channel, followed by the refusal when it refuses.
        SimPayloadRule(0xD02A, 5,
                       [](TSimDevice& d, const QByteArray& p) {
                           if (d.RefuseWrites)
                               return p.left(2) + char(SimRefused);
                           d.Memory[SimTimerKey(SimTimerHoliday, {SimByte(p, 1), SimByte(p, 0)})] = p.mid(2, 3);
                           return p.left(2);
                       }),
        // Over-day position: [channel, position] -> [channel, position, month, day, hour, minute].
        SimPayloadRule(0xD068, 2,
                       [](TSimDevice& d, const QByteArray& p) {
                           return p.left(2)
                                  + SimTimerItem(d, SimTimerKey(SimTimerOverDay, {SimByte(p, 0), SimByte(p, 1)}),
                                                 QByteArray(4, '\0'));
                       }),
        SimConfirmedWrite(0xD06A, 6,
                          [](TSimDevice& d, const QByteArray& p) {
                              d.Memory[SimTimerKey(SimTimerOverDay, {SimByte(p, 0), SimByte(p, 1)})] = p.mid(2, 4);
                          }),
        // Day remarks: working day [season, channel], rest day [season, channel, index], holiday [index, channel];
        // the reply repeats the request after the remark.
        SimPayloadRule(0xD030, 2,
                       [](TSimDevice& d, const QByteArray& p) {
                           return DayRemark(d, SimByte(p, 1), SimByte(p, 0), 0, 0) + p.left(2);
                       }),
        SimPayloadRule(0xD034, 3,
                       [](TSimDevice& d, const QByteArray& p) {
                           return DayRemark(d, SimByte(p, 1), SimByte(p, 0), 1, SimByte(p, 2)) + p.left(3);
                       }),
        SimPayloadRule(0xD03A, 2,
                       [](TSimDevice& d, const QByteArray& p) {
                           return DayRemark(d, SimByte(p, 1), SimTimerHolidaySeason, 2, SimByte(p, 0)) + p.left(2);
                       }),
        SimConfirmedWrite(0xD032, 22,
                          [](TSimDevice& d, const QByteArray& p) { StoreDayRemark(d, SimByte(p, 1), SimByte(p, 0), 0, 0, p.mid(2)); }),
        SimConfirmedWrite(0xD036, 23,
                          [](TSimDevice& d, const QByteArray& p) {
                              StoreDayRemark(d, SimByte(p, 1), SimByte(p, 0), 1, SimByte(p, 2), p.mid(3));
                          }),
        SimConfirmedWrite(0xD03C, 22,
                          [](TSimDevice& d, const QByteArray& p) {
                              StoreDayRemark(d, SimByte(p, 1), SimTimerHolidaySeason, 2, SimByte(p, 0), p.mid(2));
                          }),
        // Channel remark and enable writes.
        SimConfirmedWrite(0xD052, 21,
                          [](TSimDevice& d, const QByteArray& p) {
                              d.Memory[SimTimerKey(SimTimerChannelRemark, {SimByte(p, 0)})] = p.mid(1, RemarkBusBytes);
                          }),
        SimConfirmedWrite(0xD02E, 2,
                          [](TSimDevice& d, const QByteArray& p) {
                              d.Memory[SimTimerKey(SimTimerChannelEnable, {SimByte(p, 0)})] = p.mid(1, 1);
                          }),
        // Run status of a channel: [day type, season, holiday, weekday].
        SimPayloadRule(0xD064, 1,
                       [](TSimDevice& d, const QByteArray& p) -> std::optional<QByteArray> {
                           if (!IsTimerChannel(SimByte(p, 0)))
                               return std::nullopt;
                           return SimTimerItem(d, SimTimerKey(SimTimerRunStatus, {SimByte(p, 0)}), BytesOf({0, 0, 0, 1}));
                       }),
    };
}
