// A remote sensor logic function's condition record as the device keeps it: inputs, states, relation and delay.
#include "devices/remote/protocol/zanRemote305Condition.h"
#include "comm/frames/zanFrame.h"

#include <gtest/gtest.h>
#include <functional>

namespace test_Remote305Condition {

namespace {

using Input = TRemote305Input;

TEST(Remote305Condition, TheRecordCarriesEachInputInItsOwnBit)
{
    struct TCase {
        const char* Name;
        std::function<void(TRemote305Condition&)> Set;
        QByteArray Expected;
    };
    // In the second row the first byte 0x23 is 0x01 and 0x02 for the two switches plus 0x20 for
    // OR, and the states byte 0x81 is its fixed 0x80 plus switch one's 0x01. In the third, 0x1C is
    // 0x04, 0x08 and 0x10, while the states 0x98 lack the illumination's 0x04.
    const std::vector<TCase> cases{
        {"nothing: the states byte still has its top bit", [](TRemote305Condition&) {},
         BytesOf({0x00, 0x00, 0x80, 0x00, 0x00, 0x00})},
        {"switch one in state 1, switch two in state 0, OR",
         [](TRemote305Condition& c) {
             c.Use(Input::SwitchOne) = true;
             c.State(Input::SwitchOne) = 1;
             c.Use(Input::SwitchTwo) = true;
             c.IsOr = true;
         },
         BytesOf({0x23, 0x00, 0x81, 0x00, 0x00, 0x00})},
        {"illumination has no state; motion and external 1 have bits 3 and 4",
         [](TRemote305Condition& c) {
             c.Use(Input::Illumination) = true;
             c.State(Input::Illumination) = 1;
             c.Use(Input::Motion) = true;
             c.State(Input::Motion) = 1;
             c.Use(Input::External1) = true;
             c.State(Input::External1) = 1;
         },
         BytesOf({0x1C, 0x00, 0x98, 0x00, 0x00, 0x00})},
        {"external 2 in the top bits of bytes 2 and 4; delay 1 h 2 min 5 s",
         [](TRemote305Condition& c) {
             c.Use(Input::External2) = true;
             c.State(Input::External2) = 1;
             // 3725 is 0x0E8D, stored high byte first in the last two bytes: 14 × 256 + 141.
             c.DelaySeconds = 3725;
         },
         BytesOf({0x00, 0x80, 0x80, 0x80, 0x0E, 0x8D})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new condition for each row, since the setters name just what differs from the
        // defaults.
        TRemote305Condition condition;
        c.Set(condition);
        const QByteArray record = ComposeRemote305Condition(condition);
        EXPECT_EQ(record, c.Expected);
        // What the device keeps reads back as what was composed (the illumination's state is not kept).
        condition.State(Input::Illumination) = 0;
        const std::optional<TRemote305Condition> back = DecodeRemote305Condition(record);
        // Asserted before the comparisons, because they read through the optional.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Uses, condition.Uses);
        EXPECT_EQ(back->States, condition.States);
        EXPECT_EQ(back->IsOr, condition.IsOr);
        EXPECT_EQ(back->DelaySeconds, condition.DelaySeconds);
    }
    // The record is six bytes long; with one missing, the low byte of the delay is lost and
    // nothing is decoded.
    EXPECT_FALSE(DecodeRemote305Condition(BytesOf({0x23, 0, 0x81, 0, 0})).has_value()) << "five bytes";
}

TEST(Remote305Condition, TheDelayStaysInsideSixteenBits)
{
    // 1 × 3600 + 2 × 60 + 5 gives 3725.
    EXPECT_EQ(JoinRemote305Delay({1, 2, 5}), std::optional<quint16>(3725));
    // The largest delay accepted: 61200 + 3540 + 59. One second more, 18:00:00 or 64800, would
    // still fit in 16 bits but is refused, because the hours end at 17.
    EXPECT_EQ(JoinRemote305Delay({17, 59, 59}), std::optional<quint16>(64799));
    // Each of these breaks one field and leaves the others at zero, so a missing check on that
    // field shows by itself.
    for (const TRemote305Delay bad : {TRemote305Delay{18, 0, 0}, TRemote305Delay{0, 60, 0}, TRemote305Delay{0, 0, 60},
                                      TRemote305Delay{-1, 0, 0}})
        EXPECT_FALSE(JoinRemote305Delay(bad).has_value()) << bad.Hours << ":" << bad.Minutes << ":" << bad.Seconds;
    const TRemote305Delay split = SplitRemote305Delay(3725);
    EXPECT_EQ(split.Hours, 1);
    EXPECT_EQ(split.Minutes, 2);
    EXPECT_EQ(split.Seconds, 5);
}

} // namespace

} // namespace test_Remote305Condition
