#pragma once
// The replies that carry a status byte (0xF8 done, 0xF5 refused), as the devices' protocol lays them out: the reply's
// code and the place of its status, behind the bytes that repeat the item the request named. Written down here from
// the protocol's reply tables, never taken from the program (nor from its list of writes it watches for a refusal):
// the walks refuse every request whose reply is one of these and judge what the program says then. The replies that
// hold no status are listed as well, so that a reply the walks meet and neither list names fails them.
//
// As the protocol has it, a write's confirmation carries its status first; a write about one numbered item (a zone's
// remark, a channel's, a scene's) repeats the item's number before it, and a few replies place it further on. Where
// the reply tables give a write's reply no layout (they take it as seen, whatever it holds), its status's place is
// "open": a device may put it first, by the common rule, or behind the item it repeats. The walks refuse and accept
// such a reply in both layouts.

#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace status_replies {

struct TStatusReply {
    quint16 Reply;
    int StatusAt;   // the payload byte of the status; the bytes before it repeat the request's first bytes
    int ItemAfter = 0;   // the request's first bytes the reply repeats after its status (the item it names)
    // Device types whose reply keeps its status elsewhere (a channel or scene number in two bytes, a longer record).
    quint16 OtherTypes[2] = {0, 0};
    int OtherStatusAt = -1;
    // "Open": the layout does not say where the status stands. StatusAt (OtherStatusAt) then counts the bytes of
    // the item the reply repeats, behind its status or in front of it.
    bool Open = false;
};

// A reply whose status's place is open, beside the item of `itemBytes` the request names first.
constexpr TStatusReply Open(quint16 reply, int itemBytes, quint16 otherType1 = 0, quint16 otherType2 = 0,
                            int otherItemBytes = -1)
{
    return {reply, itemBytes, 0, {otherType1, otherType2}, otherItemBytes, true};
}

inline constexpr TStatusReply StatusReplies[] = {
    // Every device: the remark, address and configuration writes, the network settings, the memory transfer, the
    // file blocks, the picture blocks.
    {0x0011, 0}, {0xF002, 0}, {0xF006, 0}, {0xF03A, 0}, {0xFA70, 0}, {0xFA72, 0}, {0x0201, 0}, {0xE033, 0},
    {0xE119, 0},
    // The version: a text without a status; the device that refuses the read answers the status 0xF5 alone.
    {0xEFFE, 0},
    // Dimmer and relay modules: the confirmations, status first.
    {0x0007, 0}, {0x0009, 0}, {0x0017, 0}, {0x0019, 0}, {0x001F, 0}, {0x1103, 0}, {0x1113, 0}, {0x1117, 0},
    {0x111B, 0}, {0xA007, 0}, {0xA009, 0}, {0xA011, 0}, {0xA021, 0}, {0xE0DA, 0}, {0xE0DF, 0}, {0xE47B, 0},
    {0xE47F, 0}, {0xE90B, 0}, {0xEFFB, 0}, {0xF042, 0}, {0xF050, 0}, {0xF054, 0}, {0xF058, 0}, {0xF05C, 0},
    {0xF06A, 0}, {0xF06C, 0}, {0xF06F, 0}, {0xF073, 0}, {0xF08B, 0},
    // The curtain's step (its status behind curtain and step) and the hotel module's fire target (behind the
    // target and its first byte).
    {0xE3E1, 2}, {0xEA0D, 2},
    // The writes about one item whose answer names the item before the status: a channel's remark (two bytes on the
    // 512-channel model; open on the curtain controllers, OpenForTypes), a 96-channel group's remark.
    {0xF011, 1, 0, {21, 0}, 2}, {0xF907, 1},
    // Open, beside the item written: a zone's remark, a scene's (its zone, then the scene in two bytes on the show
    // controllers), a sequence's, a limit table (its kind), a curtain's times, a 96-channel group's levels, a
    // circuit's load times.
    Open(0xF00D, 1), Open(0xF027, 2, 20, 21, 3), Open(0xF031, 2), Open(0xF019, 1), Open(0x110B, 1), Open(0xE803, 1),
    Open(0xE808, 1), Open(0xE80C, 1), Open(0xF903, 1), Open(0xE0D4, 1),
    // Open, the writes of a whole table.
    Open(0xF015, 0), Open(0x1107, 0), Open(0xF023, 0), Open(0x110F, 0),
    // Open: the wall panels' key remark and alarm clock (beside the key), the IR receivers' key remark and key mode,
    // the IR senders' group time, key delete and control object's keys (beside which key), the logic controllers'
    // enable (beside its number), the bus switches' remark (beside the port).
    Open(0xE007, 1), Open(0x1925, 1), Open(0xD93D, 1), Open(0xD943, 1), Open(0xD96D, 1), Open(0xD977, 1),
    Open(0xD961, 1), Open(0xF117, 1), Open(0xFF09, 1),
    // Open: the timers' calendar and remark writes, each beside the day, channel or entry it names (a season and
    // channel; a channel, season and rest day; a holiday and channel; a channel and over-day entry; a channel; a
    // mode's day type, channel, season, day and mode), the channel enable, the mode content (the mode's key and the
    // item of it written), the group remark (its number in two bytes); the location, which names none.
    Open(0xD023, 2), Open(0xD027, 3), Open(0xD033, 2), Open(0xD037, 3), Open(0xD03D, 2), Open(0xD06B, 2),
    Open(0xD053, 1), Open(0xD043, 5), Open(0xD02F, 1), Open(0xD047, 6), Open(0xD081, 2), Open(0xD051, 0),
    // Wall panels: the confirmations by status, status first.
    {0x1903, 0}, {0x1909, 0}, {0x190E, 0}, {0x1912, 0}, {0x1916, 0}, {0x191C, 0}, {0x1933, 0}, {0x1935, 0},
    {0x1937, 0}, {0x1943, 0}, {0x2003, 0}, {0x2005, 0}, {0x2007, 0}, {0x2009, 0}, {0x200B, 0}, {0x200D, 0},
    {0x2013, 0}, {0x2017, 0}, {0x201B, 0}, {0xDA48, 0}, {0xDA4C, 0}, {0xDA50, 0}, {0xDA72, 0}, {0xDA76, 0},
    {0xE00B, 0}, {0xE013, 0}, {0xE0E1, 0}, {0xE0E3, 0}, {0xE0E5, 0}, {0xE0E7, 0}, {0xE0E9, 0}, {0xE0EB, 0},
    {0xE0EF, 0}, {0xE0F3, 0}, {0xE0F5, 0}, {0xE0F7, 0}, {0xE0FB, 0}, {0xE113, 0}, {0xE117, 0}, {0xE12F, 0},
    {0xE133, 0}, {0xE137, 0}, {0xE13B, 0}, {0xE141, 0}, {0xE143, 0}, {0xE145, 0}, {0xE147, 0}, {0xE323, 0},
    {0xE483, 0}, {0xE485, 0}, {0xE489, 0},
    // Sensors: status first, but the block record (after its five bytes), the target record (after seven bytes
    // on the types 80 and 81, ten on the others) and the security link (after one byte).
    {0x0125, 0}, {0x0127, 0}, {0x012B, 0}, {0x0151, 0}, {0x0153, 0}, {0x015B, 0}, {0x20B3, 0}, {0xD202, 0},
    {0xD204, 0}, {0xD20D, 0}, {0xD211, 0}, {0xD219, 0}, {0xD21D, 0}, {0xD21F, 0}, {0xD221, 0}, {0xD817, 0},
    {0xD81F, 0}, {0xD823, 0}, {0xD82B, 0}, {0xD935, 0}, {0xD937, 0}, {0xD951, 0}, {0xD809, 5},
    {0xD80B, 10, 0, {80, 81}, 7}, {0xDB09, 1},
    // IR modules: status first, but the logic remark and target writes and the logic function's status.
    {0xD901, 0}, {0xD905, 0}, {0xD907, 0}, {0xD90D, 0}, {0xD90F, 0}, {0xD913, 0}, {0xD915, 0}, {0xD917, 0},
    {0xD98F, 0}, {0xD9E1, 0}, {0xD983, 2}, {0xD985, 2}, {0xD987, 3}, {0xD989, 3}, {0xDB05, 1}, {0xDB31, 2},
    // Logic controllers: status first, then the item (a holiday; a logic, group or object number; that and a
    // block or member).
    {0xDA03, 0}, {0xDA07, 0}, {0xDA0B, 0, 1}, {0xDA0F, 0, 1}, {0xDA23, 0, 1}, {0xDA2B, 0, 1}, {0xDA17, 0, 2},
    {0xDA2F, 0, 2}, {0xDA33, 0, 2}, {0xDA37, 0, 2}, {0xDA3F, 0, 2}, {0xDA1B, 0, 3}, {0xDA1F, 0, 3},
    {0xDA3B, 0, 3}, {0xDA43, 0},
    // Security modules: status first, then the area written; the clock, the location and the history clear.
    {0x0109, 0, 1}, {0x0111, 0, 1}, {0x0119, 0, 1}, {0x011D, 0, 1}, {0x0123, 0, 1}, {0x0131, 0, 1}, {0x0135, 0, 1},
    {0x0143, 0, 1}, {0x014F, 0, 1}, {0x024B, 0, 1}, {0x024F, 0, 1}, {0x0253, 0, 1}, {0x0257, 0, 1}, {0x025B, 0, 1},
    {0x025F, 0, 1}, {0x0263, 0, 1}, {0x0267, 0, 1}, {0x026B, 0, 1}, {0x026F, 0, 1}, {0x0273, 0, 1}, {0x0115, 0},
    // Timers and energy meters: the timer's writes, the meter's clock and a phase's limits (behind the phase).
    {0xD003, 0}, {0xD007, 0}, {0xD009, 0}, {0xD019, 0}, {0xD01D, 0}, {0xD01F, 0}, {0xF71F, 0}, {0xD99D, 0},
    {0xD957, 1},
    // Curtain and fresh-air controllers (the fresh-air control beside the control it writes), audio players.
    {0x017F, 0}, {0x0183, 0}, {0x0187, 0}, {0x018F, 0}, Open(0xE3F1, 1), {0xE3F7, 0}, {0xE3FB, 0}, {0xE3FF, 0},
    {0x0203, 0}, {0x0205, 0}, {0x020D, 0}, {0x0221, 0}, {0x0225, 0}, {0x022D, 0},
    // The multi-function and ultrasonic sensors (area 30): 0xF8 done, anything else refused.
    {0x1603, 0}, {0x1611, 0}, {0x161B, 0}, {0x161F, 0}, {0x1627, 0}, {0x162B, 0}, {0x1653, 0}, {0x165D, 0},
    {0x1669, 0}, {0x166D, 0}, {0x1681, 0}, {0x1685, 0}, {0x16A1, 0}, {0x1644, 0}, {0x1661, 0}, {0x1671, 0},
    // The HVAC controller's status read and temperature write, the room division's valid flag, the location read of
    // the logic controllers and security modules (a read refused by its status too), the transform type of the
    // converters of area 11.
    {0xEC51, 0}, {0xEC53, 0}, {0xE204, 0}, {0xDA05, 0}, {0xF819, 0},
    // Converters: status first, then the command (and object) written; the EIB converter 1000's entry write has
    // its status behind the entry.
    {0xE404, 0, 1}, {0xE40C, 0, 1}, {0xE413, 0, 1}, {0xE41B, 0, 1}, {0xE423, 0, 1}, {0xE427, 0, 1}, {0xE42B, 0, 1},
    {0xDA54, 0, 1}, {0xDA64, 0, 1}, {0xDA68, 0, 1}, {0xE408, 0, 2}, {0xE417, 0, 2}, {0xDA58, 0, 2}, {0xE41F, 0},
    {0xE42F, 0}, {0xDA5C, 0}, {0xDA60, 0}, {0xDA6C, 0}, {0xC083, 0, 1}, {0xF258, 0}, {0x023B, 0}, {0x0243, 0},
    {0x0247, 0}, {0x0157, 0}, {0x0193, 0}, {0x0195, 0}, {0xF253, 1}, {0x023F, 0, 1},
    // The RS232/485 converter's writes: status first, but a switch's command (behind the switch and its on or off)
    // and a switch's status and remark (behind the switch).
    {0xF80F, 0}, {0xF813, 0}, {0xF803, 2}, {0xF807, 1}, {0xF80B, 1},
};

// Replies whose layout one family's reply table gives and another's leaves open (it takes the answer whatever it
// holds): for that other family's device types the reply is open, beside the item of `ItemBytes`.
struct TOpenForTypes {
    quint16 Reply;
    int ItemBytes;
    quint16 Types[3];
};

inline constexpr TOpenForTypes OpenForTypes[] = {
    // A channel's remark: the dimmer's table reads the channel first, the curtain controllers' (701, 702, 703) takes
    // any answer.
    {0xF011, 1, {701, 702, 703}},
};

// Replies whose payload holds no status: a read's data, an answer that repeats what it was asked, a write confirmed
// by its reply code alone.
inline constexpr quint16 RepliesWithoutStatus[] = {
    0x000F,
    // Dimmer and relay modules: the sequence status read.
    0xF068,
    // Wall panels: the plain releases, the key target's echo and the HVAC page's reads.
    0xE003, 0xEFF7, 0xE11D, 0xE11F, 0xE123, 0xE127, 0xE12B, 0x1918, 0x1921, 0x1947, 0x2103, 0x1901,
    0x1907, 0x1910, 0x1941, 0x1945, 0xE0ED, 0xE0F1, 0xE0F9, 0xE121, 0xE125,
    // Curtain and fresh-air controllers: the module's status read.
    0x0181,
    // Energy meters: the calibration's result, the rate read, the rate and timer writes not looked at.
    0xD919, 0xD91F, 0xD921, 0xD999,
    // Sensors: the writes confirmed by their reply code, the universal switch's number and state.
    0xD208, 0xD233, 0xD80D, 0xD827, 0xD833, 0xD95D, 0xE01D,
    // IR modules: the replies that are seen as they come.
    0xD911, 0xD967, 0xD973, 0xD98D, 0xE019, 0xE3D1,
    // Audio players: a text command's answer (not waited for) and a setting's answer, which repeats the kind asked.
    0x192F, 0x0227,
    // The GPRS module's acknowledgements: their payload is not examined.
    0xC01A, 0xC01C, 0xC021, 0xC025, 0xC041, 0xC04D, 0xC063, 0xC067, 0xC06F, 0xC075, 0xC087,
    // ... and its reads.
    0xC018, 0xC061,
};

// How the reply of a device of the type lays out its status: the request's bytes it repeats before the status and
// after it.
struct TStatusLayout {
    int Before;
    int After;
};

struct TReplyLayouts {
    std::vector<TStatusLayout> Layouts;   // one; an open reply's two (one where it names no item)
    bool Open = false;
};

// Where the reply of a device of the type may keep its status; nothing for a reply the table lacks.
inline std::optional<TReplyLayouts> StatusLayoutsOf(quint16 reply, quint16 deviceType)
{
    for (const TOpenForTypes& open : OpenForTypes)
        if (open.Reply == reply && std::find(std::begin(open.Types), std::end(open.Types), deviceType)
                                       != std::end(open.Types))
            return TReplyLayouts{{{open.ItemBytes, 0}, {0, open.ItemBytes}}, true};
    const auto* found = std::find_if(std::begin(StatusReplies), std::end(StatusReplies),
                                     [reply](const TStatusReply& r) { return r.Reply == reply; });
    if (found == std::end(StatusReplies))
        return std::nullopt;
    const bool other = deviceType != 0 && std::find(std::begin(found->OtherTypes), std::end(found->OtherTypes),
                                                    deviceType) != std::end(found->OtherTypes);
    const int at = other ? found->OtherStatusAt : found->StatusAt;
    if (!found->Open)
        return TReplyLayouts{{{at, found->ItemAfter}}};
    if (at == 0)
        return TReplyLayouts{{{0, 0}}, true};
    return TReplyLayouts{{{at, 0}, {0, at}}, true};
}

inline bool HoldsNoStatus(quint16 reply)
{
    return std::find(std::begin(RepliesWithoutStatus), std::end(RepliesWithoutStatus), reply)
           != std::end(RepliesWithoutStatus);
}

} // namespace status_replies
