#pragma once
// One timer reply as the handlers of ReceiveUDPOfTimer see it: the frame read through TFrameView (payload byte
// i is P(i); a byte the frame does not carry reads as 0 and Has() says so), its code and context, the sender's
// DIndex in tmpDevice, and the two ways a handler ends the wait of the request (seen, refused).

#include "comm/frames/zanFrame.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>

constexpr quint8 TimerDone = 0xF8;
constexpr quint8 TimerRefused = 0xF5;

struct TTimerReply {
    TTimerReply(const QByteArray& frame, quint16 op, quint16 context) : Frame(frame), View(frame), Op(op), Context(context) {}

    const QByteArray& Frame;
    TFrameView View;
    quint16 Op;
    quint16 Context;

    quint8 P(int i) const { return View.Payload(i); }
    quint16 Word(int i) const { return quint16(P(i) << 8 | P(i + 1)); }
    // Whether the frame carries payload bytes 0..last.
    bool Has(int last) const { return View.HasPayload(last); }
    int PayloadLength() const { return View.PayloadLength(); }
    quint16 SourceType() const { return View.SourceDeviceType(); }
    std::span<const quint8> Bytes() const
    {
        return {reinterpret_cast<const quint8*>(Frame.constData()), std::size_t(Frame.size())};
    }
    // The 20-byte remark at payload byte `offset` (0xFF bytes: empty; quote characters taken out).
    QString Remark(int offset) const;

    // The sender's DIndex in tmpDevice, by its address (and with `byType` its device type too); nothing when it
    // is not listed there.
    std::optional<qint64> DIndex(bool byType = false) const;

    void Seen() const;      // the awaited reply: LastReplyCommand := the code
    void Refuse() const;    // the device refused the request: IsReplyFail
};

// A field above its range (a month above 12, a minute above 59, ...) reads as 0.
inline int ZeroAbove(int value, int limit)
{
    return value > limit ? 0 : value;
}

// The handler of one reply code: it stores what the reply says and marks it seen or refused itself.
using TTimerReplyHandler = void (*)(const TTimerReply& reply);

// The handlers, by topic (zanTimerReplyTables, ...DayMode, ...Groups, ...Monitor, ...Clock).
void ShowChannelRemark(const TTimerReply& r);
void ShowChannelEnable(const TTimerReply& r);
void ShowSeasonInfo(const TTimerReply& r);
void ShowWorkingDayRemark(const TTimerReply& r);
void ShowRestDayRemark(const TTimerReply& r);
void ShowFeastRemark(const TTimerReply& r);
void ShowDayModeRemark(const TTimerReply& r);
void ShowRestDaySetupInfo(const TTimerReply& r);
void ShowFeastTable(const TTimerReply& r);
void ShowOverDayTable(const TTimerReply& r);
void ShowCurChannelRunningStatus(const TTimerReply& r);
void ShowDayModeContent(const TTimerReply& r);
void ShowAllGroupInfo(const TTimerReply& r);
void ShowGroupRemark(const TTimerReply& r);
void ShowGroupMember(const TTimerReply& r);
void ShowGroupMemberInfo2(const TTimerReply& r);
void ShowCountGroupMember(const TTimerReply& r);
void ShowDayModeEnable(const TTimerReply& r);
void ShowMonitorModeStatus(const TTimerReply& r);
void ShowMonitorSensorGroup(const TTimerReply& r);
void ShowTimerDate(const TTimerReply& r);
void ShowLatitudeAndLongitude(const TTimerReply& r);
void ShowSunriseAndSundown(const TTimerReply& r);
