/*
 * Lists request and reply exchanges with the simulated dimmer modules as plain data, so that one
 * table can serve several runners. For each entry a runner calls Send, hands the frame that
 * reached the module to ExpectRequestFrame, then runs Check on the globals, the receive buffer and
 * the recording decoders that the reply filled. The entries are steps of one session, not
 * independent tests: the modules keep what earlier entries wrote, and later reads expect exactly
 * those bytes. Moving, dropping or changing an entry can therefore break another one further down.
 * Expected payloads are written out byte by byte, apart from the code that builds the frames.
 */
#pragma once
// Every request of the dimmer request unit, each with the frame it must send to a simulated module and what the
// reply entry must have recorded once the module answered. Writes come before the reads of the same item, so
// the table also writes the modules' zones, channels, scenes and sequences and reads them back. The same table
// runs in this process (fake clock) and over the real UDP way.

#include "foundation/state/zanBusToolState.h"
#include "comm/requests/zanChannelRemarkRequests.h"
#include "comm/requests/zanCurtainRequests.h"
#include "tests/devices/dimmer/protocol/DimmerTestSupport.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueNet.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueWarn.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"

#include <functional>
#include <vector>

// One step of the session. The list fills it by position, so the order of the fields matters, and
// a new field belongs at the end with a default value.
struct TDimmerRequestCase {
    // Besides labelling the case, the name carries a variant where one request appears more than
    // once, such as "two-byte", "512" or "hotel".
    const char* Name;
    // Runs the request later, when the runner reaches the case, and not while the table is built.
    // Anything it needs is captured by value, because the locals of DimmerRequestCases are gone by
    // then.
    std::function<bool()> Send;
    quint8 DeviceID; // the target on sub-net 1
    // Many requests choose their operation code by module or size: ReadChnsLoadType expects 0xF012
    // for the 12-channel module and 0x1104 for the 512-channel one.
    quint16 Op;
    // The count is not formed alike everywhere. The long writes listed here count their own two
    // bytes, so 512 load types start with 02 02, which is 514. The long reads count only what
    // follows: 00 03 stands before the three bytes 02 01 2C, and 00 00 stands alone.
    QByteArray Payload; // as sent, long-frame count included
    // Tells the frame format, not the channel count: ReadChnsChange 512 sends its two zero bytes
    // in a short frame, although the module has 512 channels.
    bool IsLong = false;
    // Stays empty for cases where only the request frame matters, so a runner has to test it
    // before calling; calling an empty std::function throws. It reads shared state such as RecBuf
    // and LastReplyCommand, so it has to run before the next case's reply replaces that state.
    std::function<void()> Check{}; // what the reply entry recorded
};

// Checks the request frame (from its length byte on) against the case.
inline void ExpectRequestFrame(const QByteArray& frame, const TDimmerRequestCase& c)
{
    // The view finds the fields by their position from the length byte, so a frame that still has
    // the bytes in front of it would be misread.
    const TFrameView view(frame);
    EXPECT_EQ(view.OperationCode(), c.Op);
    EXPECT_EQ(view.TargetSubNetID(), 1);
    EXPECT_EQ(view.TargetDeviceID(), c.DeviceID);
    EXPECT_EQ(view.IsLong(), c.IsLong);
    // Compared as spaced hex text, so that a failure prints both payloads readably and the
    // differing byte can be found.
    EXPECT_EQ(PayloadOf(view).toHex(' ').toStdString(), c.Payload.toHex(' ').toStdString());
}

// Builds the table without sending anything. The decoders are held by reference inside the checks,
// so the recording object has to outlive the returned vector and has to be the one the reply entry
// calls while the cases run.
inline std::vector<TDimmerRequestCase> DimmerRequestCases(const TRecordingQueDecoders& decoders)
{
    // Each channel gets a different value, so a reply that is shifted or in the wrong order cannot
    // match.
    const QByteArray types12 = Hex("0102030405060708090A0B0C");
    const QByteArray types512(512, char(3));
    // The leading 01 selects the upper limits, the same byte ReadChnsLimit sends for them; twelve
    // limits follow, which is why the read case compares 13 bytes.
    const QByteArray upperLimits12 = Hex("01 505152535455565758595A5B");
    // The leading 00 selects the lower limits. With it the data is 513 bytes, and the long frame's
    // count becomes 02 03, which is 515.
    const QByteArray lowerLimits512 = QByteArray(1, '\0') + QByteArray(512, char(7));
    const QByteArray changes512(512, char(1));
    const QByteArray wiringBlock = Hex("00") + QByteArray(64, char(2));
    // Carries its own count, 04 02 = 1026 for 1024 bytes of wiring plus the count itself. The
    // request is expected to send this block unchanged, whereas for types512 the request puts the
    // count in front.
    const QByteArray wiring512 = Hex("0402") + QByteArray(1024, char(1));
    // A complete long payload, count included: 00 67 is 103, made up of 2 count bytes, group
    // number 5, 96 levels and two two-byte times. The times are in seconds: 00 78 is 120 and 00 3C
    // is 60.
    const QByteArray groupLevels = Hex("0067 05") + QByteArray(96, char(40)) + Hex("0078 003C");
    const QByteArray fire12 = QByteArray(12, char(100));
    // Twelve bytes on purpose: the hotel request is expected to send the first nine after its
    // leading 02, so 0A, 0B and 0C must not appear in the frame.
    const QByteArray hotelFire = Hex("0102030405060708090A0B0C");
    // A remark travels as 20 bytes, filled up with blanks. Cases that pass " Hall " expect these
    // same bytes, which shows that the blanks around the text are removed before the padding.
    const QByteArray remark = [](const char* text) { return QByteArray(text).leftJustified(20, ' '); }("Hall");
    const QByteArray sequenceRemark = QByteArray("Wave").leftJustified(20, ' ');
    // Looks up the last payload recorded under a decoder's name at the time a check runs. The
    // checks copy this lambda, but the copy still refers to the caller's decoders.
    const auto payloadOf = [&decoders](const char* name) {
        return decoders.LastPayload(name).toHex(' ').toStdString();
    };

    // Within each group the order carries meaning: a read placed before its write would find the
    // module's initial values, or those left by an earlier case.
    return {
        // ---- Device and zones ----
        {"ModifyNewAddress", [] { return ModifyNewAddress(1, Dimmer12, 5); }, Dimmer12, 0xE5F2, Hex("05"), false,
         [] { EXPECT_TRUE(IsNewAddrDone); }},
        {"ReadNewAddress",
         [] { return ReadNewAddress(1, Dimmer12); },
         Dimmer12,
         0xE5F0,
         {},
         false,
         [] { EXPECT_EQ(NewAddrReplyNo, 5); }},
        {"ModifyZoneRemark", [] { return ModifyZoneRemark(1, Dimmer12, 2, QStringLiteral(" Hall ")); }, Dimmer12,
         0xF00C, Hex("02") + remark},
        {"ReadZoneRemark", [] { return ReadZoneRemark(2, 1, Dimmer12, 14, true); }, Dimmer12, 0xF00A, Hex("02"), false,
         [=] {
             EXPECT_EQ(QueReplyZoneNo, 2);
             // These are the bytes the ModifyZoneRemark case stored just before, with the zone
             // number in front.
             EXPECT_EQ(payloadOf("ShowZoneRemark"), (Hex("02") + remark).toHex(' ').toStdString());
         }},
        // ---- Channels ----
        {"ModifyChnsRemark two-byte", [] { return ModifyChnsRemark(1, Show512, 300, QStringLiteral("Hall"), true); },
         Show512, 0xF010, Hex("012C") + remark, false, [] { EXPECT_EQ(CurObjNo, 300); }},
        {"ModifyChnsRemark", [] { return ModifyChnsRemark(1, Dimmer12, 5, QStringLiteral(" Hall "), false); }, Dimmer12,
         0xF010, Hex("05") + remark, false, [] { EXPECT_EQ(CurObjNo, 5); }},
        {"ReadChnsRemark two-byte", [] { return ReadChnsRemark(300, 1, Show512, 50, true); }, Show512, 0xF00E,
         Hex("012C"), false, [] { EXPECT_EQ(QueReplyChnsNo, 300); }},
        {"ReadChnsRemark", [] { return ReadChnsRemark(5, 1, Dimmer12, 50, false); }, Dimmer12, 0xF00E, Hex("05"), false,
         [=] { EXPECT_EQ(RecBufPayload(21), Hex("05") + remark); }},
        {"ModifyChnsLoadType", [=] { return ModifyChnsLoadType(1, Dimmer12, 12, types12, false); }, Dimmer12, 0xF014,
         types12},
        {"ReadChnsLoadType",
         [] { return ReadChnsLoadType(1, Dimmer12, 50, false, 12); },
         Dimmer12,
         0xF012,
         {},
         false,
         [=] { EXPECT_EQ(RecBufPayload(12), types12); }},
        {"ModifyChnsLoadType 512", [=] { return ModifyChnsLoadType(1, Show512, 512, types512, true); }, Show512, 0x1106,
         Hex("0202") + types512, true},
        {"ReadChnsLoadType 512", [] { return ReadChnsLoadType(1, Show512, 50, true, 512); }, Show512, 0x1104,
         Hex("0000"), true,
         [=] {
             // The reply's code is the request's plus one, here 0x1104 answered by 0x1105.
             EXPECT_EQ(LastReplyCommand, 0x1105);
             // This comparison starts at the count: 2 + 512 = 514 bytes. The 512-channel limit and
             // change checks pass 2 as a second argument to begin after it.
             EXPECT_EQ(RecBufPayload(514), Hex("0202") + types512);
         }},
        {"ModifyChnsLimit upper", [=] { return ModifyChnsLimit(1, Dimmer12, 7, 12, upperLimits12, false, 0); },
         Dimmer12, 0xF018, upperLimits12},
        {"ReadChnsLimit upper", [] { return ReadChnsLimit(false, 1, Dimmer12, 50, false, 12); }, Dimmer12, 0xF016,
         Hex("01"), false, [=] { EXPECT_EQ(RecBufPayload(13), upperLimits12); }},
        {"ModifyChnsLimit 512 lower", [=] { return ModifyChnsLimit(1, Show512, 21, 512, lowerLimits512, true, 0); },
         Show512, 0x110A, Hex("0203") + lowerLimits512, true},
        {"ReadChnsLimit 512 lower", [] { return ReadChnsLimit(true, 1, Show512, 50, true, 512); }, Show512, 0x1108,
         Hex("000100"), true, [=] { EXPECT_EQ(RecBufPayload(513, 2), lowerLimits512); }},
        {"ReadChnsMaxLevel",
         [] { return ReadChnsMaxLevel(1, Dimmer12, 50, false, 12); },
         Dimmer12,
         0xF020,
         {},
         false,
         [] { EXPECT_EQ(RecBufPayload(12), QByteArray(12, char(100))); }},
        {"ReadChnsMaxLevel 512", [] { return ReadChnsMaxLevel(1, Show512, 50, true, 512); }, Show512, 0x110C,
         Hex("0000"), true, [] { EXPECT_EQ(LastReplyCommand, 0x110D); }},
        {"ModifyChnsChange 512", [=] { return ModifyChnsChange(1, Show512, changes512, 512); }, Show512, 0x1112,
         Hex("0202") + changes512, true},
        {"ReadChnsChange 512", [] { return ReadChnsChange(1, Show512, 66, 512); }, Show512, 0x1110, Hex("0000"), false,
         [=] { EXPECT_EQ(RecBufPayload(512, 2), changes512); }},
        {"ModifyChnsDistributeTable", [=] { return ModifyChnsDistributeTable(1, Dimmer12, wiringBlock, 1, 0); },
         Dimmer12, 0xF05B, wiringBlock},
        {"ModifyChnsDistributeTable 512", [=] { return ModifyChnsDistributeTable(1, Show512, wiring512, 7, 512); },
         Show512, 0x1116, wiring512, true},
        {"ModifyChnsDistributeTable DALI", [] { return ModifyChnsDistributeTable(1, DALI, Hex("0102"), 23, 0); }, DALI,
         0xA010, Hex("0102")},
        {"ReadChnsPowerOnDelayTime",
         [] { return ReadChnsPowerOnDelayTime(1, Dimmer12, 62, 7); },
         Dimmer12,
         0xF03F,
         {},
         false,
         [] { EXPECT_EQ(LastReplyCommand, 0xF040); }},
        {"ReadChnsPowerOnDelayTime hotel", [] { return ReadChnsPowerOnDelayTime(1, Hotel, 62, 603); }, Hotel, 0xE908,
         Hex("04"), false,
         [] {
             // The hotel module uses 0xE908 for both delay reads and tells them apart by one byte,
             // 04 here and 03 for the turn-on delay. Its echo shows which of them was answered.
             EXPECT_EQ(CurObjNo, 4);
             EXPECT_EQ(RecBufPayload(10), Hex("04") + QByteArray(9, '\0'));
         }},
        {"ReadChnsTurnOnDelayTime", [] { return ReadChnsTurnOnDelayTime(1, Dimmer12, 59, 7); }, Dimmer12, 0xF04D, {}},
        {"ReadChnsTurnOnDelayTime hotel", [] { return ReadChnsTurnOnDelayTime(1, Hotel, 59, 603); }, Hotel, 0xE908,
         Hex("03"), false, [] { EXPECT_EQ(LastReplyCommand, 0xE909); }},
        {"ReadDLChnsInfo", [] { return ReadDLChnsInfo(1, DALI, 2); }, DALI, 0xF016, Hex("02"), false,
         [] { EXPECT_EQ(RecBufPayload(1), Hex("02")); }},
        // ---- Scenes ----
        {"ReadQueOfZone", [] { return ReadQueOfZone(1, 3, 1, Dimmer12, 94, false, 12); }, Dimmer12, 0x0000, Hex("0103"),
         false,
         [=] {
             EXPECT_EQ(QueReplyZoneNo, 1);
             EXPECT_EQ(QueReplyQueNo, 3);
             // Zone 1, scene 3, a two-byte time and twelve levels. All are zero because no earlier
             // case writes this scene; adding one above would change the expectation.
             EXPECT_EQ(payloadOf("ShowQueLight"), (Hex("0103 0000") + QByteArray(12, '\0')).toHex(' ').toStdString());
         }},
        {"ReadQueOfZone 512", [] { return ReadQueOfZone(2, 300, 1, Show512, 94, true, 512); }, Show512, 0x1118,
         Hex("000302012C"), true,
         [] {
             EXPECT_EQ(QueReplyZoneNo, 2);
             // 300 does not fit in one byte: it travels as 01 2C, and losing the high byte would
             // give 44.
             EXPECT_EQ(QueReplyQueNo, 300);
         }},
        {"ReadQueOfZoneNew", [] { return ReadQueOfZoneNew(2, 300, 1, Show512, 93); }, Show512, 0x10FE, Hex("02012C"),
         false, [] { EXPECT_EQ(QueReplyQueNo, 300); }},
        {"ReadQueRemark", [] { return ReadQueRemark(1, 3, 1, Dimmer12, 90, 0, true, false); }, Dimmer12, 0xF024,
         Hex("0103"), false, [] { EXPECT_EQ(QueReplyQueNo, 3); }},
        {"ReadQueRemark two-byte", [] { return ReadQueRemark(2, 300, 1, Show512, 90, 0, true, true); }, Show512, 0xF024,
         Hex("02012C"), false,
         [=] {
             EXPECT_EQ(QueReplyQueNo, 300);
             // No case writes this scene's remark, so the expected text is 20 blanks and not an
             // empty payload.
             EXPECT_EQ(payloadOf("ShowQueRemark"), (Hex("02012C") + QByteArray(20, ' ')).toHex(' ').toStdString());
         }},
        {"ModifyPowerOnResumeQue", [] { return ModifyPowerOnResumeQue(1, Dimmer12, Hex("0102")); }, Dimmer12, 0xF057,
         Hex("0102")},
        // ---- Sequences ----
        {"AddNewSeries", [] { return AddNewSeries(1, 2, 1, Dimmer12, true); }, Dimmer12, 0xF069, Hex("0102")},
        {"ReadSeriesTotal", [] { return ReadSeriesTotal(1, 1, Dimmer12, 139); }, Dimmer12, 0xF067, Hex("01"), false,
         [] { EXPECT_EQ(RecBufPayload(3), Hex("010802")) << "sequence 2 is in use"; }},
        {"FreeRoomSeries", [] { return FreeRoomSeries(1, 2, 1, Dimmer12, true, 140); }, Dimmer12, 0xF06B, Hex("0102")},
        // Only the zone's last sequence can be deleted.
        {"DeleteSeries", [] { return DeleteSeries(1, Dimmer12, 1, SimSequencePlaces, true); }, Dimmer12, 0xF072,
         Hex("01") + char(SimSequencePlaces)},
        {"ModifySeries", [] { return ModifySeries(1, Dimmer12, 1, 2, 3, 4, 5); }, Dimmer12, 0x0018, Hex("0102030405")},
        {"ReadSeriesOfZone", [] { return ReadSeriesOfZone(1, 2, 1, Dimmer12, 133); }, Dimmer12, 0x0012, Hex("0102"),
         false, [=] { EXPECT_EQ(payloadOf("ShowSeries"), "01 02 03 04 05"); }},
        {"ModifyStepOfSeries", [] { return ModifyStepOfSeries(1, Dimmer12, 1, 2, 3, 4, 1, 2, 5, false); }, Dimmer12,
         0x0016, Hex("010203 04 0271")},
        {"ModifyStepOfSeries two-byte", [] { return ModifyStepOfSeries(1, Show512, 1, 2, 3, 300, 1, 2, 5, true); },
         Show512, 0x0016, Hex("010203 012C 0271")},
        {"ReadStepOfSeries", [] { return ReadStepOfSeries(1, 2, 3, 1, Dimmer12, 134); }, Dimmer12, 0x0014,
         Hex("010203"), false,
         [=] {
             EXPECT_EQ(QueReplyStepNo, 3);
             // Zone 1, sequence 2, step 3 and scene 4 as ModifyStepOfSeries wrote them, then the
             // time in tenths of a second: 1 min 2.5 s is (60 + 2) * 10 + 5 = 625, or 02 71. The
             // two-byte step case goes to another module and leaves this one alone.
             EXPECT_EQ(payloadOf("ShowStep"), "01 02 03 04 02 71");
         }},
        {"ModifyWhichZoneHasSeries", [] { return ModifyWhichZoneHasSeries(1, Dimmer12, 2); }, Dimmer12, 0x001E,
         Hex("02")},
        {"ReadWhichZoneHasSeries",
         [] { return ReadWhichZoneHasSeries(1, Dimmer12, 0); },
         Dimmer12,
         0x001C,
         {},
         false,
         [] { EXPECT_EQ(SeqZoneNo, 2); }},
        {"ModifySeriesRemark", [] { return ModifySeriesRemark(1, Dimmer12, 1, 2, QStringLiteral("Wave")); }, Dimmer12,
         0xF030, Hex("0102") + sequenceRemark},
        {"ReadSeriesRemark", [] { return ReadSeriesRemark(1, 2, 1, Dimmer12, 130, true); }, Dimmer12, 0xF028,
         Hex("0102"), false,
         [=] {
             EXPECT_EQ(QueReplySeriesNo, 2);
             // Depends on the ModifySeriesRemark case directly before: the module returns "Wave"
             // with its 16 padding blanks.
             EXPECT_EQ(payloadOf("ShowSeriesRemark"), (Hex("0102") + sequenceRemark).toHex(' ').toStdString());
         }},
        // ---- DALI ----
        {"ReadDALIAutoSetAddr", [] { return ReadDALIAutoSetAddr(1, DALI, 0, 0, 0, {}); }, DALI, 0xA006, Hex("000000")},
        {"ReadDALIAutoSetAddr list", [] { return ReadDALIAutoSetAddr(1, DALI, 0, 1, 9, Hex("0A0B")); }, DALI, 0xA006,
         Hex("00010A0B")},
        {"DALIViewDeviceTable", [] { return DALIViewDeviceTable(1, DALI, 1); }, DALI, 0xA008, Hex("01"), false,
         [] { EXPECT_EQ(QueReplyBytes.size(), 48u); }},
        {"DALIFlash group", [] { return DALIFlash(1, DALI, 1, 3, 0); }, DALI, 0xA014, Hex("43")},
        {"DALIFlash all", [] { return DALIFlash(1, DALI, 0, 3, 7); }, DALI, 0xA014, Hex("FF")},
        {"DALIFlash address", [] { return DALIFlash(1, DALI, 2, 3, 7); }, DALI, 0xA014, Hex("07")},
        {"DALIFlash other mode", [] { return DALIFlash(1, DALI, 5, 3, 7); }, DALI, 0xA014, Hex("00")},
        {"DALIExitSetStatus", [] { return DALIExitSetStatus(1, DALI, true); }, DALI, 0xA016, {}},
        {"DALIExitSetStatusA018", [] { return DALIExitSetStatusA018(1, DALI); }, DALI, 0xA018, {}},
        // ---- 96-channel groups ----
        {"Modify96ChannelGroupLevel", [=] { return Modify96ChannelGroupLevel(1, Group96, groupLevels); }, Group96,
         0xF902, groupLevels, true},
        {"Read96ChannelLevel", [] { return Read96ChannelLevel(1, Group96, 5); }, Group96, 0xF900, Hex("05"), false,
         [=] {
             EXPECT_EQ(DMX96ReplyGroupNo, 5);
             // The request is short but the answer is the whole stored block, with the count 00 67
             // still in front.
             EXPECT_EQ(payloadOf("Save96ChannelDMXGroupLevel"), groupLevels.toHex(' ').toStdString());
         }},
        {"Read96ChannelGroupRemark", [] { return Read96ChannelGroupRemark(1, Group96, 5); }, Group96, 0xF904, Hex("05"),
         false, [=] { EXPECT_EQ(payloadOf("Save96ChannelDMXGroupRemark").substr(0, 2), "05"); }},
        // ---- Curtain ----
        {"ModifyCurtainStartDelay", [] { return ModifyCurtainStartDelay(1, Hotel, 1, 125); }, Hotel, 0xE807,
         Hex("01007D")},
        {"ReadCurtainStartDelay", [] { return ReadCurtainStartDelay(1, Hotel, 1, 0); }, Hotel, 0xE800, Hex("01"), false,
         [] { EXPECT_EQ(CurtainStartDelay, 125); }},
        {"ModifyCurtainCloseDelay", [] { return ModifyCurtainCloseDelay(1, Hotel, 1, 60); }, Hotel, 0xE80B,
         Hex("01003C")},
        {"ReadCurtainCloseDelay", [] { return ReadCurtainCloseDelay(1, Hotel, 1, 0); }, Hotel, 0xE809, Hex("01"), false,
         [] { EXPECT_EQ(CurtainCloseDelay, 60); }},
        {"ModifyCurtainStatus", [] { return ModifyCurtainStatus(1, Hotel, 1, 2); }, Hotel, 0xE3E0, Hex("0102")},
        {"ReadCurtainStatus", [] { return ReadCurtainStatus(1, Hotel, 1, 0); }, Hotel, 0xE3E2, Hex("01"), false,
         [] { EXPECT_EQ(CurtainStatus, 2); }},
        {"ReadCurtainStatus run time", [] { return ReadCurtainStatus(1, Hotel, 1, 1); }, Hotel, 0xE804, Hex("01"),
         false, [] { EXPECT_EQ(CurtainRunTime, 30); }},
        // ---- Fire interface ----
        {"ModifyFireInterface", [=] { return ModifyFireInterface(1, Dimmer12, fire12); }, Dimmer12, 0xEFFA, fire12},
        {"ReadFireInterface",
         [] { return ReadFireInterface(1, Dimmer12, 0); },
         Dimmer12,
         0xEFF8,
         {},
         false,
         [=] { EXPECT_EQ(payloadOf("ShowFireInterface"), fire12.toHex(' ').toStdString()); }},
        {"ModifyHotelFireInterface", [=] { return ModifyHotelFireInterface(1, Hotel, 2, hotelFire); }, Hotel, 0xEA0C,
         Hex("02 010203040506070809")},
        {"ReadHotelFireInterface", [] { return ReadHotelFireInterface(1, Hotel, 2, 0); }, Hotel, 0xEA0A, Hex("02"), false,
         [=] { EXPECT_EQ(payloadOf("ShowFireInterface"), "f8 02 01 02 03 04 05 06 07 08 09"); }},
        // ---- Circuit warnings ----
        {"ModifyLoadTime", [] { return ModifyLoadTime(1, Relay4, 1, 0, 0, 0, 50); }, Relay4, 0xE0D3, Hex("0100000032")},
        {"ReadLoopWarnMode", [] { return ReadLoopWarnMode(1, Relay4, 1); }, Relay4, 0xE0D1, Hex("01"), false,
         [] { EXPECT_EQ(LoadWarnValue, 50.0); }},
        {"ReadLoopInfo",
         [] { return ReadLoopInfo(1, Relay4); },
         Relay4,
         0xE0D5,
         {},
         false,
         [=] { EXPECT_EQ(payloadOf("ShowCircuitWarning E0D6"), "04 64 64 64 64"); }},
        {"ModifyWarnInfoOne", [] { return ModifyWarnInfoOne(1, Relay4, 1, 4, 1, Hex("0F")); }, Relay4, 0xE0D9,
         Hex("010F")},
        {"ModifyWarnInfoTwo 12",
         [] { return ModifyWarnInfoTwo(1, Relay4, 2, 12, Hex("0FFF"), Hex("0102030405060708090A0B0C"), 2); }, Relay4,
         0xE0D9, Hex("02 0FFF 0102030405060708090A0B0C")},
        {"ModifyWarnInfoTwo 24",
         [] { return ModifyWarnInfoTwo(1, Relay4, 2, 24, Hex("FFFFFF"), QByteArray(24, 9), 3); }, Relay4, 0xE0D9,
         Hex("02 FFFFFF") + QByteArray(24, 9)},
        {"ModifyWarnInfoThree 8",
         [] {
             // The last argument is the number of flag bytes: 1 for 8 circuits, 2 for 12, 3 for
             // 24. The two lists that follow are sent one after the other, not interleaved. The
             // ModifyLoopWarnMode case below expects FF and 50 to 57 from this write in its reply,
             // so these values have to change together.
             return ModifyWarnInfoThree(1, Relay4, 3, 8, Hex("FF"), Hex("5051525354555657"), Hex("1011121314151617"),
                                        1);
         },
         Relay4, 0xE0D9, Hex("03 FF 5051525354555657 1011121314151617")},
        {"ModifyLoopWarnMode", [] { return ModifyLoopWarnMode(1, Relay4, 3); }, Relay4, 0xE0D7, Hex("03"), false,
         [=] { EXPECT_EQ(payloadOf("ShowCircuitWarning E0D8"), "f8 03 04 ff 50 51 52 53 54 55 56 57"); }},
        {"ReadCurWarn",
         [] { return ReadCurWarn(1, Relay4); },
         Relay4,
         0xE0DB,
         {},
         false,
         [] { EXPECT_EQ(LastReplyCommand, 0xE0DC); }},
        // ---- Network page ----
        {"ModifyACNetInfo",
         [] {
             // Items are numbered from 1, so index 0 is not touched. Odd items get 1 and even ones
             // 0, which gives a payload that begins 01 00 01 00.
             for (std::size_t item = 1; item <= 24; ++item)
                 ACNetItems[item][0] = quint8(item % 2);
             // The request takes its 24 values from the shared ACNetItems and not from an
             // argument, so the loop has to come first, and inside Send, where it runs just before
             // the request.
             return ModifyACNetInfo(1, NetHost);
         },
         NetHost, 0xE47A, Hex("010001000100010001000100010001000100010001000100")},
        {"ReadACNetInfo",
         [] {
             // Wipes what the write case left in the shared array. Without this the check would
             // pass even if the reply were never decoded.
             ACNetItems.Fill({});
             return ReadACNetInfo(1, NetHost);
         },
         NetHost,
         0xE478,
         {},
         false,
         [] {
             EXPECT_EQ(ACNetItems[1][0], 1);
             // Zero is also the cleared value, so this line proves nothing alone; beside item 1 it
             // shows that the values were not shifted by one place.
             EXPECT_EQ(ACNetItems[2][0], 0);
             // The last item that can prove the decoding reached the end of the list: item 24 was
             // written as 0 and would look the same if it had been left out.
             EXPECT_EQ(ACNetItems[23][0], 1);
         }},
        {"ModifyACNetItem", [] { return ModifyACNetItem(1, NetHost, 3, 1, 2, 5); }, NetHost, 0xE47E, Hex("03010205")},
        {"ReadACNetItem", [] { return ReadACNetItem(1, NetHost, 3); }, NetHost, 0xE47C, Hex("03"), false,
         [] {
             EXPECT_EQ(CurSubItemNo, 3);
             // The first 1 is what item 3, an odd one, got in the ModifyACNetInfo case; 1, 2 and 5
             // are the values the ModifyACNetItem case sent. Both writes have to come before this
             // read.
             EXPECT_EQ(ACNetItems[3], (TACNetItem{1, 1, 2, 5}));
         }},
    };
}
