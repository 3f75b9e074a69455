// The bytes of a block's input condition as the block editor writes them and the values it shows again: every
// case is encoded into an input whose other bytes hold a marker, compared byte for byte, and decoded back.

#include "devices/logic/protocol/zanLogicInputCodec.h"

#include <gtest/gtest.h>

namespace test_LogicInputCodec {

namespace {

// Fills an input with marker bytes, encodes a case into it and compares all eight bytes, so an
// untouched byte is checked as strictly as a written one. What was written is then decoded and
// encoded once more, and must give the same bytes. The remaining tests feed stored bytes to
// DecodeLogicInput directly, including values no encoder case writes, and check the helpers that
// choose the kind and the panel parameter. The marker works because no expected byte in the table
// equals 0xEE.
constexpr quint8 Marker = 0xEE;

LogicInput Marked()
{
    return {.InputType = Marker, .Para2 = Marker, .Para3 = Marker, .Para4 = Marker, .Para5 = Marker,
            .Para6 = Marker, .Para7 = Marker, .bytActionTime = Marker};
}

std::array<quint8, 8> Bytes(const LogicInput& in)
{
    return {in.InputType, in.Para2, in.Para3, in.Para4, in.Para5, in.Para6, in.Para7, in.bytActionTime};
}

TLogicInputValues TimeOfDay(TLogicTimePoint point, bool after, int hour, int minute)
{
    TLogicInputValues v;
    v.TimePoint = point;
    v.After = after;
    v.Hour = hour;
    v.Minute = minute;
    return v;
}

struct TCodecCase {
    const char* Name;
    TLogicKind Kind;
    TLogicInputValues Values;
    // A marker in this list is a demand too: the encoder must leave that byte as it found it. The
    // first place is the marker in each case, because the caller owns InputType.
    std::array<quint8, 8> Expected;   // InputType (kept by the codec), Para2..Para7, bytActionTime
};

// A time of day is packed into two bytes: the upper three bits of the first hold the reference and
// the lower five the hour, the second holds the minute. Sunrise before 5:30 is 0x80 | 5 = 0x85 and
// 30; sunset after 2:05 is 0x60 | 2 = 0x62 and 5. A clock time has no reference bits, so 23:59 is
// 0x17 and 59. Kind 1 is the exception: its clock row stores 0 and 0 whatever hour and minute are
// given.
std::vector<TCodecCase> Cases()
{
    const quint8 M = Marker;
    TLogicInputValues period;
    period.FromSun = 3;   // after sunset
    period.FromHour = 1;
    period.FromMinute = 15;
    period.ToSun = 4;     // clock
    period.ToHour = 23;
    period.ToMinute = 59;
    // Years travel as one byte counted from 2000, so 2009 is written as 9 and the dates of 2010
    // and 2011 below start with 10 and 11.
    TLogicInputValues yearPoint;
    yearPoint.Mode = 1;
    yearPoint.Year1 = 2009;
    TLogicInputValues datePeriod;
    datePeriod.Mode = 4;
    datePeriod.Date2 = QDate(2010, 3, 1);
    datePeriod.Date3 = QDate(2011, 2, 28);
    // The time type is stored one higher than its list index: 6 becomes 7 here. The "before"
    // choice sets 0x40 in the hour byte, so 1:20 before is 0x41 and 20.
    TLogicInputValues asrBefore;
    asrBefore.Mode = 1;
    asrBefore.TimeType = 6;   // Asr
    asrBefore.ThreeType = 1;  // before
    asrBefore.TimeH1 = 1;
    asrBefore.TimeS1 = 20;
    // The hours and minutes 5 and 6 are set on purpose: a prayer time must write 0 and 0 in their
    // place. The end of the period is a clock time, index 0 stored as 1, and keeps its 22 and 30.
    TLogicInputValues fajrToClock;
    fajrToClock.Mode = 2;
    fajrToClock.TimeType = 3;   // a prayer time: no hours and minutes of its own
    fajrToClock.TimeH1 = 5;
    fajrToClock.TimeS1 = 6;
    fajrToClock.TimeType1 = 0;
    fajrToClock.TimeH2 = 22;
    fajrToClock.TimeS2 = 30;
    TLogicInputValues range;
    range.SubNetID = 1;
    range.DeviceID = 20;
    range.Number = 3;
    range.Value = 10;
    range.Extra = 90;
    // The arm mode is also stored one higher than its index, so Value 2 is written as 3.
    TLogicInputValues security;
    security.SubNetID = 2;
    security.DeviceID = 30;
    security.Number = 8;
    security.Value = 2;   // third arm mode
    // Mode 2 writes the last two weekdays and leaves out the first, giving 1 and 5 after the mode
    // byte. The date per month below does the same with its month and day pairs: 4/10 and 4/20 are
    // written, 1/1 is not.
    TLogicInputValues weekPeriod;
    weekPeriod.Mode = 2;
    weekPeriod.Weeks = {0, 1, 5};
    TLogicInputValues perMonth;
    perMonth.Mode = 3;
    perMonth.Months = {1, 4, 4};
    perMonth.Days = {1, 10, 20};
    return {
        {"kind 2 sunrise before 5:30", {false, 2}, TimeOfDay(TLogicTimePoint::Sunrise, false, 5, 30),
         {M, 0x85, 30, M, M, M, M, M}},
        {"kind 2 sunset after 2:05", {false, 2}, TimeOfDay(TLogicTimePoint::Sunset, true, 2, 5),
         {M, 0x62, 5, M, M, M, M, M}},
        {"kind 2 clock 18:45", {false, 2}, TimeOfDay(TLogicTimePoint::Clock, false, 18, 45),
         {M, 18, 45, M, M, M, M, M}},
        {"kind 1 clock row", {false, 1}, TimeOfDay(TLogicTimePoint::Clock, false, 7, 7), {M, 0, 0, M, M, M, M, M}},
        {"kind 3 sunset 1:10", {false, 3}, TimeOfDay(TLogicTimePoint::Sunset, false, 1, 10),
         {M, 0x41, 10, M, M, M, M, M}},
        {"kind 4 sunset-after 1:15 to clock 23:59", {false, 4}, period, {M, 0x61, 15, 0x17, 59, M, M, M}},
        {"kind 7 range", {false, 7}, range, {M, 1, 20, 3, 10, 90, M, M}},
        {"kind 8 writes no high value", {false, 8}, range, {M, 1, 20, 3, 10, M, M, M}},
        {"kind 5 link writes nothing", {false, 5}, range, {M, M, M, M, M, M, M, M}},
        {"year point 2009", {true, 2}, yearPoint, {M, 1, 9, M, M, M, M, M}},
        {"date period 2010-03-01 to 2011-02-28", {true, 2}, datePeriod, {M, 4, 10, 3, 1, 11, 2, 28}},
        {"time point Asr before 1:20", {true, 5}, asrBefore, {M, 1, 7, 0x41, 20, M, M, M}},
        {"time period Fajr to clock 22:30", {true, 5}, fajrToClock, {M, 2, 4, 0, 0, 1, 22, 30}},
        {"weekday period", {true, 4}, weekPeriod, {M, 2, 1, 5, M, M, M, M}},
        {"date per month", {true, 3}, perMonth, {M, 3, 4, 10, 4, 20, M, M}},
        {"security area 8, third mode", {true, 14}, security, {M, 2, 30, 8, 3, M, M, M}},
        {"family B device kind as family A", {true, 7}, range, {M, 1, 20, 3, 10, 90, M, M}},
        {"no radio button: nothing", {true, 2}, TLogicInputValues{}, {M, M, M, M, M, M, M, M}},
    };
}

TEST(LogicInputCodecTest, EachKindWritesItsBytesOnlyAndShowsThemBack)
{
    for (const TCodecCase& item : Cases()) {
        LogicInput input = Marked();
        EncodeLogicInput(item.Kind, item.Values, input);
        EXPECT_EQ(Bytes(input), item.Expected) << item.Name;
        // A case that writes nothing has only markers to decode, which are no stored values, so
        // there is nothing to show back.
        if (item.Expected == Bytes(Marked()))
            continue;
        // The second pass compares bytes and not the decoded values, because encoding may drop
        // what a kind does not store: the 7:07 of the kind 1 clock row comes back from bytes 0 and
        // 0.
        const TLogicInputValues shown = DecodeLogicInput(item.Kind, input);
        LogicInput again = Marked();
        EncodeLogicInput(item.Kind, shown, again);
        EXPECT_EQ(Bytes(again), item.Expected) << item.Name << ": shown back and written again";
    }
}

TEST(LogicInputCodecTest, StoredBytesShowAsTheControlsExpect)
{
    LogicInput period{.InputType = 4, .Para2 = 0x61, .Para3 = 15, .Para4 = 0x17, .Para5 = 59};
    const TLogicInputValues ends = DecodeLogicInput({false, 4}, period);
    EXPECT_EQ(std::tuple(ends.FromSun, ends.FromHour, ends.FromMinute), std::tuple(3, 1, 15));
    EXPECT_EQ(std::tuple(ends.ToSun, ends.ToHour, ends.ToMinute), std::tuple(4, 23, 59));

    // A time byte whose reference is none of the five leaves that end of the period as the window shows it.
    LogicInput unknown{.InputType = 4, .Para2 = 0xA3, .Para4 = 0x80};
    // 0xA3 carries the reference bits 0xA0, which match no entry, so FromSun stays at -1, no
    // selection. 0x80 is a known reference and gives entry 0, which shows that one bad end does
    // not spoil the other.
    const TLogicInputValues partly = DecodeLogicInput({false, 4}, unknown);
    EXPECT_EQ(partly.FromSun, -1);
    EXPECT_EQ(partly.ToSun, 0);

    // Kinds 1 and 3 know no "after" code: such a byte shows the clock row.
    LogicInput after{.InputType = 1, .Para2 = 0xC5, .Para3 = 1};
    EXPECT_EQ(DecodeLogicInput({false, 1}, after).TimePoint, TLogicTimePoint::Clock);

    LogicInput year{.InputType = 2, .Para2 = 1, .Para3 = 9};
    EXPECT_EQ(DecodeLogicInput({true, 2}, year).Year1, 2009);
    // The bytes spell 30 February 2010. Each number is plausible alone, but together they make no
    // date, so Date1 must be invalid.
    LogicInput badDate{.InputType = 2, .Para2 = 2, .Para3 = 10, .Para4 = 2, .Para5 = 30};
    EXPECT_FALSE(DecodeLogicInput({true, 2}, badDate).Date1.isValid()) << "no date: the picker keeps its value";
    LogicInput mode9{.InputType = 3, .Para2 = 9};
    EXPECT_EQ(DecodeLogicInput({true, 3}, mode9).Mode, 0) << "an unknown mode checks the first button";
}

TEST(LogicInputCodecTest, ANonZeroStatusOfTheSwitchKindsBecomesOn)
{
    // Decoding changes the input it is given: for these three kinds a stored 1 becomes 255 in the
    // shown value and in Para5 as well. A caller that needs the bytes as they were must copy them
    // first. Kind 8 below keeps its 1, since there the byte is a level.
    for (quint8 kind : {quint8(6), quint8(10), quint8(11)}) {
        LogicInput input{.InputType = kind, .Para2 = 1, .Para3 = 2, .Para4 = 3, .Para5 = 1};
        EXPECT_EQ(DecodeLogicInput({false, kind}, input).Value, 255) << int(kind);
        EXPECT_EQ(input.Para5, 255) << int(kind) << ": the record holds it from then on";
    }
    LogicInput level{.InputType = 8, .Para5 = 1};
    EXPECT_EQ(DecodeLogicInput({false, 8}, level).Value, 1);
    EXPECT_EQ(level.Para5, 1);
}

TEST(LogicInputCodecTest, ThePanelParameterFollowsTheControlType)
{
    const QStringList temperatures = LogicTemperatureItems();
    // The positions are looked up by text, so the checks do not depend on the order of the list. A
    // missing text gives -1, which the two assertions stop before it is used as an index.
    const int c26 = int(temperatures.indexOf("26C"));
    const int f77 = int(temperatures.indexOf("77F"));
    ASSERT_GE(c26, 0);
    ASSERT_GE(f77, 0);
    EXPECT_EQ(temperatures.indexOf("31C"), -1);
    EXPECT_EQ(temperatures.indexOf("31F"), -1);
    EXPECT_EQ(LogicPanelParam(4, false, c26), 26);
    EXPECT_EQ(LogicPanelParam(7, false, f77), 77);
    // Only the number is stored, without its unit, so the item must be found from the number
    // alone: 26 and 30 lead to Celsius entries, 77 to a Fahrenheit one.
    for (const auto& [stored, item] : {std::pair(quint8(26), QString("26C")), std::pair(quint8(77), QString("77F")),
                                       std::pair(quint8(30), QString("30C"))}) {
        TLogicInputValues shown;
        ShowLogicPanelParam(8, stored, shown);
        ASSERT_GE(shown.ParamItem, 0) << int(stored);
        EXPECT_EQ(temperatures[shown.ParamItem], item);
    }
    // Types 1 and 2 take the on/off value and need no list item, so -1 is accepted. Type 5 passes
    // the item index through, and type 0 gives 0 even with the switch on and an item chosen.
    EXPECT_EQ(LogicPanelParam(1, true, -1), 1);
    EXPECT_EQ(LogicPanelParam(2, false, -1), 0);
    EXPECT_EQ(LogicPanelParam(5, false, 3), 3);
    EXPECT_EQ(LogicPanelParam(0, true, 3), 0);

    // The 1105-1107 write the type's parameter; the 1104 only the on/off value, whatever the type.
    TLogicInputValues panel;
    panel.SubNetID = 1;
    panel.DeviceID = 40;
    panel.ControlType = 4;
    panel.PanelOn = true;
    panel.ParamItem = c26;
    LogicInput newer = Marked();
    EncodeLogicInput({true, 13}, panel, newer);
    EXPECT_EQ(Bytes(newer), (std::array<quint8, 8>{Marker, 1, 40, 4, 26, Marker, Marker, Marker}));
    LogicInput older = Marked();
    EncodeLogicInput({false, 14}, panel, older);
    EXPECT_EQ(Bytes(older), (std::array<quint8, 8>{Marker, 1, 40, 4, 1, Marker, Marker, Marker}));
}

TEST(LogicInputCodecTest, TheKindTextChoosesTheFamily)
{
    // The 1102 and 1104 rows take CodeA in the first family. In the rows of the later models,
    // equal codes stay in the first family, while differing codes select the second family with
    // CodeB: 14 and 13 on a 1106 give {true, 13}.
    const struct {
        quint16 Type;
        quint8 CodeA;
        quint8 CodeB;
        TLogicKind Expected;
    } choices[] = {
        {1104, 2, 0, {false, 2}},   {1104, 14, 0, {false, 14}}, {1102, 5, 0, {false, 5}},
        {1106, 0, 2, {true, 2}},    {1106, 5, 1, {true, 1}},    {1106, 14, 13, {true, 13}},
        {1105, 7, 7, {false, 7}},   {1107, 12, 12, {false, 12}},
    };
    for (const auto& c : choices)
        EXPECT_EQ(ChooseLogicKind(c.Type, c.CodeA, c.CodeB), c.Expected) << c.Type << " " << int(c.CodeA);

    // 0 and 255 both mean that no kind is stored. Kind 13 belongs to a different family on a 1106
    // than on a 1104, so a stored number cannot be read without the model, while 8 stays in the
    // first family on a 1106.
    EXPECT_EQ(StoredLogicKind(1104, 0), TLogicKind{});
    EXPECT_EQ(StoredLogicKind(1104, 255), TLogicKind{});
    EXPECT_EQ(StoredLogicKind(1106, 13), (TLogicKind{true, 13}));
    EXPECT_EQ(StoredLogicKind(1106, 8), (TLogicKind{false, 8}));
    EXPECT_EQ(StoredLogicKind(1104, 13), (TLogicKind{false, 13}));
    EXPECT_TRUE(IsLogicLinkInput(1102, 5));
    EXPECT_TRUE(IsLogicLinkInput(1106, 1));
    EXPECT_FALSE(IsLogicLinkInput(1106, 5));
}

} // namespace

} // namespace test_LogicInputCodec
