// The learner as the menu, the tool bar and the editors' learn buttons open it: modally, by its name, in either
// language, through to a code stored under an appliance.
#include "tests/support/TestEnvironment.h"
#include "devices/remote/learner/unitRemote.h"
#include "devices/remote/learner/zanScriptedIrLearner.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "mainwindow/zanMenuWindowOpen.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace test_RemoteLearnerOpened {

namespace {

// Runs `open`; while the learner window is shown as the application's modal window runs `use` on it, then
// closes it with its Close button. A learner shown without being modal is never used, so the caller sees false.
bool ThroughShownLearner(const std::function<void()>& open, const std::function<void(TfrmRemote&)>& use)
{
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* learner = qobject_cast<TfrmRemote*>(QApplication::activeModalWidget());
        if (!learner || !learner->isVisible())
            return;
        poll.stop();
        shown = true;
        use(*learner);
        learner->bitbtnClose->click();
    });
    poll.start();
    // A learner that never becomes modal would keep its loop running: end it so the test fails instead of hanging.
    // The timer is this call's own: a static single shot would outlive the call and close a later test's learner.
    QTimer failSafe;
    failSafe.setSingleShot(true);
    QObject::connect(&failSafe, &QTimer::timeout, [&shown] {
        if (shown)
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* learner = qobject_cast<TfrmRemote*>(window); learner && learner->isVisible())
                learner->bitbtnClose->click();
    });
    failSafe.start(5000);
    open();
    return shown;
}

class RemoteLearnerOpened : public TZanTest, public ::testing::WithParamInterface<quint8> {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = GetParam();
        OpenLanguageFile(GetParam());
        RegisterRemoteLearnerWindow();
        SetIrLearnerPortFactory([] { return std::make_unique<TScriptedIrLearner>(); });
    }
    void TearDown() override
    {
        SetIrLearnerPortFactory({});
        TZanTest::TearDown();
    }
};

TEST_P(RemoteLearnerOpened, ACodeIsLearnedShownAndStoredUnderAnAppliance)
{
    ASSERT_TRUE(ExecSQL("insert into tblRemoteDevice (ID, Remark) values (1, ?)", {QString::fromUtf8("电视")}));
    const bool shown = ThroughShownLearner(
        [] {
            OpenMenuWindow({.FormName = QString::fromLatin1(RemoteLearnerFormName),
                            .Mode = TWindowOpenMode::ReusedModal,
                            .ShowNormal = true},
                           nullptr);
        },
        [](TfrmRemote& learner) {
            EXPECT_EQ(learner.windowTitle(), GetLanguageText("frmRemote", "00000"));
            learner.bitbtnIntoLearnCodeStatus->click();
            // The learner's "learned" comes with a poll: the memo shows it once it came, however busy the machine.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !learner.menoReceiveCode->toPlainText().isEmpty(); }, 5000));
            learner.bitbtnShowCode->click();
            EXPECT_EQ(learner.menoReceiveCode->toPlainText().split('\n').size(), 3);
            learner.cboDeviceInLearnCode->setCurrentIndex(0);
            QTest::keyClicks(learner.editRemark, "Power");
            learner.bitbtnUpload->click();
        });
    EXPECT_TRUE(shown);
    EXPECT_EQ(GetIntFrmSQL("select QtyPack from tblRemoteCode where RemoteDeviceID=1 and Remark='Power'", "QtyPack"),
              3);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRemote", "00041")});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RemoteLearnerOpened, ::testing::Values(quint8(0), quint8(1)));

} // namespace

} // namespace test_RemoteLearnerOpened
