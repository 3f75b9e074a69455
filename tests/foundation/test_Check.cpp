/*
 * Puts typed input through the validators of numbers, IP and MAC addresses, remark lengths, scene
 * counts and page ranges, and compares the verdict and, where one is shown, the message.
 * TestMessages() collects the messages of a test in the order of the calls, so the expected lists
 * depend on which earlier calls were asked to show theirs. Tests that look at captions put a
 * TRecordingMessageSink of their own in its place and restore the shared one afterwards.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"

namespace test_Check {

namespace {

class Check : public TLanguageTest {};

TEST_F(Check, IsNumericCountsMinusOneAsNoNumberAndShowsTheRange)
{
    // The second argument turns the range check on, the last one the message: 300 passes with the
    // check off, and "abc" is refused silently, so three refusals leave two messages.
    EXPECT_FALSE(IsNumeric("-1", false, 0, 0, true));
    EXPECT_FALSE(IsNumeric("12", true, 0, 10, true));
    EXPECT_FALSE(IsNumeric("abc", true, 0, 10, false));
    EXPECT_TRUE(IsNumeric("10", true, 0, 10, true));
    EXPECT_TRUE(IsNumeric("300", false, 0, 10, true));
    ASSERT_EQ(TestMessages().Messages.size(), 2);
    EXPECT_EQ(TestMessages().Messages[0], GetLanguageText("public", "99904"));
    EXPECT_EQ(TestMessages().Messages[1], GetLanguageText("public", "99905") + "0-10");
    // Expected and shown text come from the same lookup, so two empty texts would match too; this
    // rules that out.
    EXPECT_FALSE(TestMessages().Messages[0].isEmpty());
}

TEST_F(Check, NumberCheckVariantsDifferInCaptionsAndRangeText)
{
    EXPECT_TRUE(IsNumericOrNA("N/A", true, 0, 10, true));
    EXPECT_FALSE(IsNumericOrNA("n/a", true, 0, 10, false));
    EXPECT_FALSE(IsNumericOrNA("11", true, 0, 10, true));
    EXPECT_FALSE(IsNumericInRange("11", true, 0, 10, true));
    ASSERT_EQ(TestMessages().Messages.size(), 2);
    // The two variants differ by the blank before the range.
    EXPECT_EQ(TestMessages().Messages[0], GetLanguageText("public", "99905") + " 0-10");
    EXPECT_EQ(TestMessages().Messages[1], GetLanguageText("public", "99905") + "0-10");

    // IsNumeric captions its boxes, the variants do not.
    TestMessages().Clear();
    TRecordingMessageSink captions;
    SetMessageSink(&captions);
    IsNumeric("x", false, 0, 0, true);
    IsNumericInRange("x", false, 0, 0, true);
    // The sink in use is a local object, so the shared one has to be back before the test ends.
    SetMessageSink(&TestMessages());
    ASSERT_EQ(captions.Captions.size(), 2);
    EXPECT_EQ(captions.Captions[0], GetLanguageText("frmSensorTouchPoint", "03410"));
    EXPECT_EQ(captions.Captions[1], "");
}

TEST_F(Check, IsFloatNumber)
{
    EXPECT_TRUE(IsFloatNumber("1.5", true, true, 0, 1));
    EXPECT_FALSE(IsFloatNumber("-1.0", false, false, 0, 0));
    EXPECT_FALSE(IsFloatNumber("1,5", false, true, 0, 0));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99904")});
}

TEST_F(Check, IsValidIPNamesTheFirstFailingField)
{
    // The first field takes 1 to 223, the others 0 to 255. Three fields are too few, but a fifth
    // is not looked at: 10.0.0.5.999 passes.
    const struct {
        const char* ip;
        bool valid;
    } cases[] = {
        {"223.255.255.255", true}, {"1.0.0.0", true}, {"10.0.0.5.999", true}, {"0.1.2.3", false},
        {"224.0.0.1", false},      {"1.2.3", false},  {"1.256.1.1", false},   {"-1.2.3.4", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidIP(c.ip, false), c.valid) << c.ip;
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    IsValidIP("224.0.0.1", true);
    IsValidIP("1.2.300.4", true);
    EXPECT_EQ(TestMessages().Messages,
              QStringList({"224 is not a valid entry. Please specify a value between 1 and 223.",
                           "300 is not a valid entry. Please specify a value between 0 and 255."}));
}

TEST_F(Check, IsValidMacAddr)
{
    EXPECT_TRUE(IsValidMacAddr("1.2.3.4.5.6.7.255", true, false));
    EXPECT_FALSE(IsValidMacAddr("1.2.3.4.5.6.7", true, false));
    EXPECT_FALSE(IsValidMacAddr("1.2.3.4.5.6.7.256", false, false));
    EXPECT_TRUE(IsValidMacAddr("0A.0B.FF.00.01.02.03.04", true, true));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99906")});

    // A field that is no hex number is reported as an error naming the method, not as a message
    // like the wrong field count above.
    EXPECT_FALSE(IsValidMacAddr("0A.0B.FF.00.01.02.03.ZZ", true, true));
    ASSERT_EQ(TestMessages().Errors.size(), 1);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmMain.IsValidMacAddr)"));
}

TEST_F(Check, RemarkLengthCountsBusBytes)
{
    const QString chinese = QString::fromUtf8("中文"); // 4 bytes
    EXPECT_TRUE(IsValidString(chinese, 4, true));
    EXPECT_FALSE(IsValidString(chinese, 3, true));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    TRecordingMessageSink boxes;
    SetMessageSink(&boxes);
    // The last argument picks the language of the box, 0 Chinese and 1 English. The third call
    // passes and opens none, so two boxes are expected.
    EXPECT_FALSE(zanIsValidString(chinese, 3, true, 0));
    EXPECT_FALSE(zanIsValidString(chinese, 3, true, 1));
    EXPECT_TRUE(zanIsValidString(chinese, 4, true, 1));
    SetMessageSink(&TestMessages());
    ASSERT_EQ(boxes.Messages.size(), 2);
    EXPECT_EQ(boxes.Messages[0],
              QString::fromUtf8("超出备注的最大长度3字节(1个汉字占用2个字节,1个字母占用1个字节)"));
    EXPECT_TRUE(boxes.Messages[1].startsWith("Over the allowable length 3 bit of remark"));
    EXPECT_EQ(boxes.Captions, QStringList({"IsValidString", "IsValidString"}));
}

TEST_F(Check, SceneLimitOfAreaSeven)
{
    // In area 7 the zones share the limit: 499 scenes for one zone, 249 for each of two, and 49
    // for each of two with the mode off. Area 1 has no such limit, and zero zones count as not
    // over.
    const struct {
        quint8 area;
        quint16 scenes;
        quint8 zones;
        bool mode;
        bool over;
    } cases[] = {
        {7, 249, 2, true, false}, {7, 250, 2, true, true},  {7, 499, 1, true, false}, {7, 500, 1, true, true},
        {7, 49, 2, false, false}, {7, 50, 2, false, true},  {1, 999, 1, true, false}, {7, 999, 0, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsQueNumberOverLimit(c.area, c.scenes, c.zones, false, c.mode), c.over)
            << int(c.area) << " " << c.scenes << " " << int(c.zones) << " " << c.mode;
    EXPECT_TRUE(IsQueNumberOverLimit(7, 250, 2, true, true));
    EXPECT_EQ(TestMessages().Messages, QStringList{"Too many scenes: each zone can hold at most 249 scenes!"});
}

TEST_F(Check, IsPageInRange)
{
    // From 61 to 100 is 40 entries counting both ends and passes; from 60 it is 41 and fails.
    EXPECT_TRUE(IsPageInRange(1, 100, 61, false));
    EXPECT_FALSE(IsPageInRange(1, 100, 60, false));
    EXPECT_FALSE(IsPageInRange(0, 70, 1, false));
    EXPECT_TRUE(IsPageInRange(0, 64, 1, true));
    EXPECT_FALSE(IsPageInRange(0, 0, 1, false));
}

} // namespace

} // namespace test_Check
