#include "devices/timer/protocol/zanTimerAskedItem.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerReplyFrame.h"

#include <initializer_list>
#include <utility>

namespace {

// Pairs of (reply payload byte, request payload byte) that must be equal.
using TEchoPairs = std::initializer_list<std::pair<int, int>>;

bool Echoes(const TTimerReply& r, const QByteArray& asked, TEchoPairs pairs)
{
    for (const auto& [replyAt, askedAt] : pairs)
        if (askedAt >= asked.size() || r.P(replyAt) != quint8(asked[askedAt]))
            return false;
    return true;
}

// A mode's key as the content, sensor-group and remark replies repeat it from `dayTypeAt` on: day type, channel,
// two bytes of season and day, mode. A holiday's request names its day where the season would be; the reply
// says the day there too and puts the season (or nothing the request named) in the byte after.
bool EchoesModeKey(const TTimerReply& r, const QByteArray& asked, int dayTypeAt)
{
    if (!Echoes(r, asked, {{dayTypeAt, 0}, {dayTypeAt + 1, 1}, {dayTypeAt + 2, 2}, {dayTypeAt + 4, 4}}))
        return false;
    return r.P(dayTypeAt) == TimerDayType::Holiday || Echoes(r, asked, {{dayTypeAt + 3, 3}});
}

// The content reply by the layout its context names; the sensor group also repeats the group asked for.
bool EchoesContent(const TTimerReply& r, const QByteArray& asked)
{
    switch (r.Context) {
    case TimerContentContextA:
        return EchoesModeKey(r, asked, 30);
    case TimerContentContextB:
        return EchoesModeKey(r, asked, 56);
    case TimerSensorGroupContext:
        return EchoesModeKey(r, asked, 18) && Echoes(r, asked, {{23, 5}});
    default:
        return true;   // not stored in any other context
    }
}

// The remark of a mode: asked as [day type, channel, season, day, mode]; a holiday's reply gives its day first.
bool EchoesModeRemark(const TTimerReply& r, const QByteArray& asked)
{
    if (!Echoes(r, asked, {{20, 0}, {21, 1}, {24, 4}}))
        return false;
    return r.P(20) == TimerDayType::Holiday ? Echoes(r, asked, {{22, 3}, {23, 2}})
                                            : Echoes(r, asked, {{22, 2}, {23, 3}});
}

// The enables of a day's modes: [channel, day type, season, day] as asked; a holiday belongs to no season.
bool EchoesModeEnables(const TTimerReply& r, const QByteArray& asked)
{
    if (!Echoes(r, asked, {{0, 0}, {1, 1}, {3, 3}}))
        return false;
    return r.P(1) == TimerDayType::Holiday || Echoes(r, asked, {{2, 2}});
}

} // namespace

bool NamesAskedItem(const TTimerReply& r, const QByteArray& asked)
{
    switch (r.Op) {
    case 0xD055: return Echoes(r, asked, {{20, 0}});                   // channel remark: [channel]
    case 0xD02D: return Echoes(r, asked, {{1, 0}});                    // channel enable: [channel]
    case 0xD03F: return Echoes(r, asked, {{4, 0}, {5, 1}});            // season: [season, channel]
    case 0xD031: return Echoes(r, asked, {{20, 0}, {21, 1}});          // working day: [season, channel]
    case 0xD035: return Echoes(r, asked, {{20, 0}, {21, 1}, {22, 2}}); // rest day: [season, channel, index]
    case 0xD03B: return Echoes(r, asked, {{20, 0}, {21, 1}});          // holiday: [holiday, channel]
    case 0xD025: return Echoes(r, asked, {{1, 0}, {2, 1}, {3, 2}});    // rest-day table: [channel, season, index]
    case 0xD029:                                                       // holiday table: [position, channel]
        return Echoes(r, asked, {{3, 0}, {4, 1}});
    case 0xD02B:                                                       // its write: [position, channel, ...]
    case 0xD069:                                                       // over-day table: [channel, position]
        return Echoes(r, asked, {{0, 0}, {1, 1}});
    case 0xD041: return EchoesModeRemark(r, asked);
    case 0xD045: return EchoesContent(r, asked);
    case 0xD06D: return EchoesModeEnables(r, asked);
    case 0xD083: return Echoes(r, asked, {{0, 0}, {1, 1}});            // group remark: [group]
    case 0xD085:                                                       // member write: [group, member, ...]
    case 0xD087:                                                       // one member: [group, member]
        return Echoes(r, asked, {{0, 0}, {1, 1}, {2, 2}});
    case 0xD00B: return Echoes(r, asked, {{2, 0}, {3, 1}, {4, 2}});    // members: [group, first, count]
    case 0xD06F: return Echoes(r, asked, {{0, 0}});                    // monitor: [channel]
    case 0xD071: return Echoes(r, asked, {{0, 0}, {1, 1}, {2, 2}});    // sensor values: [channel, mode, group]
    default:
        return true;   // the reply names no item of its own
    }
}
