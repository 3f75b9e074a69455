// The comparison of two learned codes: the entries a code's lines give, the tolerance rule, the page's output
// and its saved codes.
#include "tests/support/TestEnvironment.h"
#include "devices/remote/learner/unitRemote.h"
#include "devices/remote/learner/zanCodeComparison.h"
#include "devices/remote/learner/zanLearnerReports.h"
#include "devices/remote/learner/zanScriptedIrLearner.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/state/zanUserState.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

namespace test_RemoteLearnerCompare {

namespace {

TEST(RemoteLearnerCompare, ACodesLinesGiveFourEntriesEach)
{
    const QStringList lines{"(0): 84 00 00 0A 01 02 03 04 05 06 07 08 09 0A 0B 0C",
                            "(1): 84 01 11 12 13 14 15 16 17 18 19 1A 1B 1C FF FF"};
    const auto entries = CodeEntries(lines, 6);
    ASSERT_TRUE(entries);
    EXPECT_EQ(*entries, (std::vector<quint32>{0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x111213, 0x141516}));
    // Length 10 needs 3 lines.
    EXPECT_FALSE(CodeEntries(lines, 10));
}

TEST(RemoteLearnerCompare, APairPassesWhenItsDifferenceIsWithinTheSmallerValuesShare)
{
    struct Case {
        quint32 x, y;
        int percent;
        bool passes;
    };
    const Case cases[] = {{100, 100, 1, true}, {100, 105, 5, true}, {105, 100, 5, true}, {100, 106, 5, false},
                          {0, 0, 1, true},     {0, 1, 50, false},   {0xFFFFFF, 0xFFFFFF, 1, true}};
    for (const Case& c : cases)
        EXPECT_EQ(WithinTolerance(c.x, c.y, c.percent), c.passes) << c.x << " " << c.y << " " << c.percent;
}

TEST(RemoteLearnerCompare, ASectionNameMayNotBreakTheFile)
{
    EXPECT_TRUE(IsSafeSectionName(QString::fromUtf8("电视 开")));
    for (const QString& bad : {QString("a]b"), QString("[x"), QString("k=v"), QString("a\nb"), QString(" ")})
        EXPECT_FALSE(IsSafeSectionName(bad)) << bad.toStdString();
}

class RemoteLearnerComparePage : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
        UserLevel = 1;
        SetIrLearnerPortFactory([this]() -> std::unique_ptr<TIrLearnerPort> {
            auto scripted = std::make_unique<TScriptedIrLearner>();
            learner = scripted.get();
            return scripted;
        });
        window = std::make_unique<TfrmRemote>();
        window->timTimeOut->setInterval(5);
    }
    void TearDown() override
    {
        window.reset();
        SetIrLearnerPortFactory({});
        TZanTest::TearDown();
    }
    // Code A or B learned and listed as the user does it with the receive and show buttons.
    void Learn(quint8 target, const QByteArray& data)
    {
        learner->CodeToLearn = data;
        target == 1 ? window->bitbtnStarOneClick() : window->bitbtnStartTwoClick();
        // The learner's report comes with its poll timer, however late that runs.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->IsLearnerOK; }, 30000));
        target == 1 ? window->btnRecAClick() : window->btnRecBClick();
    }
    QStringList Memo() const { return window->memoResult->toPlainText().split('\n'); }

    std::unique_ptr<TfrmRemote> window;
    TScriptedIrLearner* learner = nullptr;
};

TEST_F(RemoteLearnerComparePage, TwoCodesAreListedAfterTheirMarkersAndCompared)
{
    // An engineer's account sees the comparison page.
    EXPECT_TRUE(window->PageCtrl->isTabVisible(window->PageCtrl->indexOf(window->tabCmp)));
    // A code's length counts the entries the comparison takes (4 a line): codes of one line here.
    const QByteArray a = QByteArray::fromHex("00010005");
    QByteArray b = a;
    b[2] = 0x04;   // entry 0: 0x000104 against 0x000100, within 5% but not 1%
    Learn(1, a);
    Learn(2, b);
    EXPECT_EQ(window->lblOneDataLenValue->text(), "4");
    EXPECT_TRUE(Memo().contains("Code A Start"));
    EXPECT_TRUE(Memo().contains("Code B Start"));
    EXPECT_TRUE(window->memoResult->toPlainText().contains("84 00 00 04 00 01 04 05"));
    window->btnStartClick();
    EXPECT_EQ(window->lblResultValue->text(), GetLanguageText("frmRemote", "00106"));
    const int outputLines = Memo().size();
    // A second comparison replaces the first one's output; a tighter tolerance fails the pair.
    window->cboHighE->setCurrentIndex(0);
    window->btnStartClick();
    EXPECT_EQ(Memo().size(), outputLines);
    EXPECT_EQ(Memo().count(GetLanguageText("frmRemote", "00091")), 1);
    EXPECT_EQ(window->lblResultValue->text(), GetLanguageText("frmRemote", "00107"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(RemoteLearnerComparePage, MissingEntriesFailInsteadOfBeingReadPastTheCode)
{
    Learn(1, QByteArray::fromHex("000100"));     // 3 entries
    Learn(2, QByteArray::fromHex("00010000"));   // 4 entries: the longer code's last low entry has no partner
    window->radLong->setChecked(true);
    window->btnStartClick();
    EXPECT_EQ(window->lblResultValue->text(), GetLanguageText("frmRemote", "00107"));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00114")});
    EXPECT_TRUE(window->memoResult->toPlainText().contains("-    "));
}

TEST_F(RemoteLearnerComparePage, ACodeWithoutALengthStopsTheComparisonBeforeAnyOutput)
{
    window->btnStartClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00089")});
    EXPECT_TRUE(window->memoResult->toPlainText().isEmpty());
    // Showing a code before the learner reported one says so.
    window->btnRecAClick();
    EXPECT_EQ(TestMessages().Messages.last(), GetLanguageText("frmRemote", "00088"));
}

TEST_F(RemoteLearnerComparePage, ASavedCodeGoesUnderItsNameOnceInTheUsersFolder)
{
    TTempUserDir userDir;
    Learn(1, QByteArray::fromHex("0001000002000003000004"));
    QStringList names{"TV power", "TV power", "bad]name"};
    window->AskCodeName = [&names] { return names.takeFirst(); };
    window->btnCodeAClick();
    TProfileIni ini(UserFilePath("Remote.ini"));
    EXPECT_FALSE(ini.ReadString("Remote", "Time").isEmpty());
    EXPECT_EQ(ini.ReadString("TV power", "Remote1"), "84 00 00 0B 00 01 00 00 02 00 00 03 00 00 04 00");
    QFile file(UserFilePath("Remote.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    window->btnCodeAClick();
    window->btnCodeAClick();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(TestMessages().Errors.size() + TestMessages().Messages.size(), 2);
    EXPECT_EQ(TestMessages().Messages.last(), GetLanguageText("frmRemote", "00115"));
}

} // namespace

} // namespace test_RemoteLearnerCompare
