// The numbers and texts the learner window makes of the learner's reports, and the strict reading of a stored
// code line.
#include "devices/remote/learner/zanLearnerReports.h"
#include "devices/remote/learner/zanIrLearnerPlugin.h"
#include "devices/remote/learner/zanScriptedIrLearner.h"
#include "foundation/program/zanProgramDir.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_RemoteLearnerReports {

namespace {

TEST(RemoteLearnerReports, TheLastLineFollowsTheCodeLength)
{
    // (L + 2) bytes at 14 a line: 42 bytes fill lines 0-2, 14 bytes line 0 alone, 15 bytes spill into line 1.
    const std::pair<quint16, quint8> cases[] = {{40, 2}, {12, 0}, {13, 1}, {26, 1}, {27, 2}};
    for (const auto& [length, last] : cases)
        EXPECT_EQ(LastLineNoOf(length), last) << length;
}

TEST(RemoteLearnerReports, ALineTextNumbersTheReportAndShowsSixteenHexPairs)
{
    TLearnerReport report{};
    report[0] = 0x84;
    report[3] = 0x2A;
    report[15] = 0xFF;
    EXPECT_EQ(LearnerLineText(7, report),
              "(7): 84 00 00 2A 00 00 00 00 00 00 00 00 00 00 00 FF");
}

TEST(RemoteLearnerReports, AStoredCodeIsTheMemoLinesAfterTheirNumbers)
{
    EXPECT_EQ(CodeOfMemoLines({"(0): 84 00 00 28", "(12):  84 01 0A "}), "84 00 00 28;84 01 0A");
    EXPECT_EQ(CodeOfMemoLines({}), "");
}

TEST(RemoteLearnerReports, OnlyALineOfSixteenHexFieldsIsACodeLine)
{
    const QString whole = "84 01 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 FF";
    const auto parsed = ParseCodeLine(whole);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)[0], 0x84);
    EXPECT_EQ((*parsed)[2], 0x0A);
    EXPECT_EQ((*parsed)[15], 0xFF);
    for (const QString& bad : {QString("84 01 0A"), whole + " 00", QString(whole).replace("0C", "G1"),
                               QString(whole).replace("0C", "100"), QString()})
        EXPECT_FALSE(ParseCodeLine(bad)) << bad.toStdString();
}

TEST(RemoteLearnerReports, TheScriptedLearnerReportsACodeAsNumberedLinesWithItsLength)
{
    const QByteArray data(40, '\x11');
    const auto lines = TScriptedIrLearner::CodeLinesOf(data);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0][0], 0x84);
    EXPECT_EQ((lines[0][2] << 8) | lines[0][3], 40);
    EXPECT_EQ(lines[2][1], 2);
    EXPECT_EQ(LastLineNoOf(40), lines.back()[1]);
}

TEST(RemoteLearnerReports, TheLearnerLibraryIsLoadedOnlyByAnAbsolutePath)
{
    // A relative name would be looked up in the working folder and the search path: it loads nothing.
    TIrLearnerPlugin relative("DLL/EasyD12.so");
    EXPECT_FALSE(relative.IsOpen());
    TLearnerReport report{};
    EXPECT_EQ(relative.ReadReport(report), TLearnerCall::LibraryMissing);
    EXPECT_EQ(relative.WriteReport(report), TLearnerCall::LibraryMissing);
    TIrLearnerPlugin missing("/nonexistent/DLL/EasyD12.so");
    EXPECT_FALSE(missing.IsOpen());
}

TEST(RemoteLearnerReports, TheLearnerLibraryComesFromTheProgramsOwnFolderNeverFromAChosenDataFolder)
{
    // A data folder holding a copy of the shipped files serves their texts and layouts, but no code.
    const QString shipped = ShippedDir();
    const QString user = UserDir();
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.path() + "/Database/schema"));
    UseDataDir(folder.path());
    EXPECT_EQ(ShippedDir(), folder.path());
    EXPECT_FALSE(IrLearnerPluginPath().startsWith(folder.path())) << IrLearnerPluginPath().toStdString();
    EXPECT_TRUE(IrLearnerPluginPath().startsWith(ProgramShippedDir()));
    SetShippedDir(shipped);
    SetUserDir(user);
}

} // namespace

} // namespace test_RemoteLearnerReports
