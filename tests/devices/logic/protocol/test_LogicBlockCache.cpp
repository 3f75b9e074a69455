// The block cache LogicNewFor1102.ini: what is saved loads back whole, a section that does not parse is erased
// and reported as not loaded, and a logic number saved again moves to the end of the file.

#include "tests/support/TestEnvironment.h"
#include "devices/logic/protocol/zanLogicBlockCache.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/state/zanPublicVariant.h"

#include <QFile>

namespace test_LogicBlockCache {

namespace {

constexpr quint16 Older = 1102;   // 6-byte inputs
constexpr quint16 Newer = 1104;   // 8-byte inputs

// Every test works on two shared things: the global LogicImages and the one cache file in the
// user's folder. The fixture resets the public variables and empties the file before each test, so
// a test sees only what it saved or wrote itself.
class LogicBlockCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPublicVariants();
        ASSERT_TRUE(EmptyLogicBlockCache());
    }
    void TearDown() override { ResetPublicVariants(); }

    // Block n with values that tell the block and the field apart.
    static void FillBlock(int n)
    {
        // LogicImages is used from index 1, so the record index is the block number, and Inputs
        // runs from 1 to 4 in the same way.
        TLogicImageFor1102& b = LogicImages[std::size_t(n)];
        b.LogicTableNo = quint8(n);
        b.Relation = 2;
        b.OutputNo = quint8(n + 1);
        b.X = quint16(100 * n);
        // The largest 16-bit value, to show that a coordinate goes through the text at full width.
        b.Y = 65535;
        b.DelayTime = 3600 + n;
        b.GroupLoopNumber = 4;
        b.GroupNowRunNumber = 3;
        b.Group1 = quint16(n);
        b.Group2 = 500;
        b.Group3 = 0;
        b.Group4 = 300;
        // The tens tell the input and the units the parameter: input 2 gets kind 6 and 20, 21, 22,
        // 255, 26, 27, so a value read from a neighbouring place shows up.
        for (quint8 i = 1; i <= 4; ++i) {
            LogicInput& input = b.Inputs[i];
            input.InputType = quint8(i + 4);
            input.Para2 = quint8(10 * i);
            input.Para3 = quint8(10 * i + 1);
            input.Para4 = quint8(10 * i + 2);
            input.Para5 = 255;
            input.Para6 = quint8(10 * i + 6);
            input.Para7 = quint8(10 * i + 7);
            input.bytActionTime = 250;
        }
    }
    static TProfileIni Cache() { return TProfileIni(LogicBlockCachePath()); }
    // Replaces the whole file with the text. The file closes when the function returns, so the
    // content is on disk before a load reads it. A failed open ends only this helper, not the
    // calling test.
    static void WriteCache(const QByteArray& text)
    {
        QFile file(LogicBlockCachePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Constructed with the fixture, before SetUp runs, so that emptying the cache there already
    // acts on the temporary folder.
    TTempUserDir userDir;
};

TEST_F(LogicBlockCacheTest, TheCacheLivesInTheUsersFolder)
{
    EXPECT_EQ(LogicBlockCachePath(), userDir.Path() + "/LogicNewFor1102.ini");
}

TEST_F(LogicBlockCacheTest, SavedBlocksLoadBackWholeWithTheModelsInputBytes)
{
    for (const quint16 type : {Older, Newer}) {
        SCOPED_TRACE(type);
        ClearLogicImages();
        for (int n = 1; n <= 3; ++n)
            FillBlock(n);
        // A copy, because the global records are cleared before the load and would leave nothing
        // to compare with.
        const TLogicImages saved = LogicImages;
        ASSERT_TRUE(SaveLogicNOToCache(3, 7, type));
        ClearLogicImages();

        ASSERT_TRUE(LoadLogicNOFromCache(7, type));
        // A load stamps all 24 records with the logic number and puts the block count in
        // PartList[0], also in records 4 to 24 that have no line of their own.
        for (std::size_t n = 1; n <= 24; ++n) {
            EXPECT_EQ(LogicImages[n].LogicNO, 7);
            EXPECT_EQ(LogicImages[n].PartList[0], 3);
        }
        for (std::size_t n = 1; n <= 3; ++n) {
            const TLogicImageFor1102& b = LogicImages[n];
            const TLogicImageFor1102& s = saved[n];
            EXPECT_EQ(b.LogicTableNo, s.LogicTableNo);
            EXPECT_EQ(b.Relation, s.Relation);
            EXPECT_EQ(b.OutputNo, s.OutputNo);
            EXPECT_EQ(b.X, s.X);
            EXPECT_EQ(b.Y, s.Y);
            EXPECT_EQ(b.DelayTime, s.DelayTime);
            EXPECT_EQ(b.GroupLoopNumber, s.GroupLoopNumber);
            EXPECT_EQ(b.GroupNowRunNumber, s.GroupNowRunNumber);
            EXPECT_EQ(std::vector<int>({b.Group1, b.Group2, b.Group3, b.Group4}),
                      std::vector<int>({s.Group1, s.Group2, s.Group3, s.Group4}));
            for (std::size_t i = 1; i <= 4; ++i) {
                const LogicInput& in = b.Inputs[i];
                const LogicInput& si = s.Inputs[i];
                EXPECT_EQ(std::vector<int>({in.InputType, in.Para2, in.Para3, in.Para4, in.Para5, in.bytActionTime}),
                          std::vector<int>({si.InputType, si.Para2, si.Para3, si.Para4, si.Para5, si.bytActionTime}));
                // Only the 8-byte models carry the last two parameters.
                EXPECT_EQ(in.Para6, type == Newer ? si.Para6 : 0);
                EXPECT_EQ(in.Para7, type == Newer ? si.Para7 : 0);
            }
        }
        EXPECT_EQ(LogicImages[4].LogicTableNo, 0) << "blocks past the count hold nothing";
        // 255 lies outside the block numbers 1 to 24, so an unused record feeds no block.
        EXPECT_EQ(LogicImages[4].OutputNo, 255);
        EXPECT_EQ(LogicImages[4].OutputLink, -1);
    }
}

// A line has 12 block values and then four inputs: 12 + 4 * 6 = 36 or 12 + 4 * 8 = 44. The exact
// count also rules out a trailing comma.
TEST_F(LogicBlockCacheTest, ABlockLineHoldsTwelveValuesAndSixOrEightPerInput)
{
    FillBlock(1);
    ASSERT_TRUE(SaveLogicNOToCache(1, 2, Older));
    const QString older = Cache().ReadString("2", "1");
    EXPECT_EQ(older.split(',').size(), 36);
    EXPECT_TRUE(older.startsWith("1,2,2,100,65535,3601,4,3,1,500,0,300,5,10,11,12,255,250,6,20,")) << older.toStdString();
    EXPECT_FALSE(older.contains(' '));

    ASSERT_TRUE(SaveLogicNOToCache(1, 2, Newer));
    const QString newer = Cache().ReadString("2", "1");
    EXPECT_EQ(newer.split(',').size(), 44);
    // Para6 and Para7 (16, 17) go in before the action time 250, which stays the last value of an
    // input in both forms.
    EXPECT_TRUE(newer.startsWith("1,2,2,100,65535,3601,4,3,1,500,0,300,5,10,11,12,255,16,17,250,6,")) << newer.toStdString();
}

TEST_F(LogicBlockCacheTest, SizeZeroLoadsAnEmptyLogicNumber)
{
    WriteCache("[5]\nSize=0\n");
    // A leftover value that the load must clear although the section has no block lines.
    LogicImages[1].LogicTableNo = 9;
    EXPECT_TRUE(LoadLogicNOFromCache(5, Older));
    EXPECT_EQ(LogicImages[1].LogicNO, 5);
    EXPECT_EQ(LogicImages[1].PartList[0], 0);
    EXPECT_EQ(LogicImages[1].LogicTableNo, 0);
    EXPECT_TRUE(Cache().SectionExists("5"));
}

TEST_F(LogicBlockCacheTest, ASectionThatDoesNotParseIsErasedAndNotLoaded)
{
    // Twelve block values and 24 input values, valid for the older type. The cases spoil one thing
    // each: mid(1) cuts the leading "1" to put another first value there, and mid(7) cuts
    // "1,1,255" to leave the second value empty.
    const QByteArray line36 = "1,1,255,0,0,0,0,0,0,0,0,0,"
                              "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // Well formed for an 8-byte model; it fails below only because it is loaded as the older type.
    const QByteArray line44 = line36 + ",0,0,0,0,0,0,0,0";
    const struct {
        const char* name;
        QByteArray section;
    } cases[] = {
        {"size 25", "Size=25\n"},
        {"size no number", "Size=x\n"},
        {"size negative", "Size=-1\n"},
        {"no size", "1=" + line36 + "\n"},
        {"a key missing", "Size=3\n1=" + line36 + "\n2=" + line36 + "\n"},
        {"an empty key", "Size=1\n1=\n"},
        {"too few values", "Size=1\n1=" + line36.left(line36.lastIndexOf(',')) + "\n"},
        {"too many values", "Size=1\n1=" + line44 + "\n"},
        {"a value past its byte", "Size=1\n1=256" + line36.mid(1) + "\n"},
        {"a value no number", "Size=1\n1=x" + line36.mid(1) + "\n"},
        {"an empty value", "Size=1\n1=1,,255" + line36.mid(7) + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCache("[4]\n" + c.section + "[9]\nSize=0\n");
        // Makes record 1 look as if logic number 4 were already loaded, so the failed load has to
        // take that mark away.
        LogicImages[1].LogicNO = 4;
        EXPECT_FALSE(LoadLogicNOFromCache(4, Older));
        EXPECT_FALSE(Cache().SectionExists("4"));
        EXPECT_TRUE(Cache().SectionExists("9")) << "another logic number stays";
        for (const TLogicImageFor1102& image : LogicImages)
            EXPECT_EQ(image.LogicNO, 0) << "no record passes for loaded";
    }
}

TEST_F(LogicBlockCacheTest, ALogicNumberNotCachedIsNotLoaded)
{
    WriteCache("[9]\nSize=0\n");
    EXPECT_FALSE(LoadLogicNOFromCache(4, Older));
    EXPECT_TRUE(Cache().SectionExists("9"));
}

TEST_F(LogicBlockCacheTest, SavingALogicNumberAgainLeavesOneSectionAtTheEnd)
{
    FillBlock(1);
    FillBlock(2);
    ASSERT_TRUE(SaveLogicNOToCache(2, 3, Older));
    // Puts section 5 behind section 3, so that the next save of 3 visibly changes the order.
    ASSERT_TRUE(SaveLogicNOToCache(0, 5, Older));
    LogicImages[1].Relation = 4;
    ASSERT_TRUE(SaveLogicNOToCache(1, 3, Older));

    EXPECT_EQ(Cache().ReadSections(), QStringList({"5", "3"}));
    // The second save has one block instead of two. Key 2 must be gone, which shows that the
    // section is replaced and not merged.
    EXPECT_EQ(Cache().ReadSection("3"), QStringList({"Size", "1"}));
    ASSERT_TRUE(LoadLogicNOFromCache(3, Older));
    EXPECT_EQ(LogicImages[1].Relation, 4);
}

TEST_F(LogicBlockCacheTest, WhatCannotBeACacheSectionIsNotWritten)
{
    // One more than the 24 blocks a logic number can hold.
    EXPECT_FALSE(SaveLogicNOToCache(25, 1, Older));
    EXPECT_FALSE(SaveLogicNOToCache(1, 1, 103)) << "a timer type is no logic controller";
    EXPECT_TRUE(Cache().ReadSections().isEmpty());

    WriteCache("[1]\nSize=0\n");
    // The type is refused before the section is judged, so unlike a section that does not parse,
    // this one is kept.
    EXPECT_FALSE(LoadLogicNOFromCache(1, 103));
    EXPECT_TRUE(Cache().SectionExists("1")) << "nothing of the file is wrong";
}

TEST_F(LogicBlockCacheTest, TheCacheIsEmptiedForTheNextChoice)
{
    ASSERT_TRUE(SaveLogicNOToCache(0, 1, Older));
    ASSERT_TRUE(EmptyLogicBlockCache());
    // size() is also 0 for a file that does not exist, so the check holds whether the file is
    // truncated or removed.
    EXPECT_EQ(QFile(LogicBlockCachePath()).size(), 0);
}

// Without a type argument, save and load both take CurLogicDeviceType as it is at the call. The
// line is saved with 44 values and then read where 36 are expected.
TEST_F(LogicBlockCacheTest, TheLoadFollowsTheDeviceInWorkByDefault)
{
    FillBlock(1);
    CurLogicDeviceType = Newer;
    ASSERT_TRUE(SaveLogicNOToCache(1, 8));
    EXPECT_EQ(Cache().ReadString("8", "1").split(',').size(), 44);
    CurLogicDeviceType = Older;
    EXPECT_FALSE(LoadLogicNOFromCache(8)) << "a line of another model does not parse";
}

} // namespace

} // namespace test_LogicBlockCache
