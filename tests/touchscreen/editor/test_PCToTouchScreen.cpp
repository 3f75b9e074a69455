// The upload window (TfrmPCToTouchScreen) on a throw-away project, driven as the installer does it, for what
// happens before anything reaches a screen: the address and room lists, the connection box, the checks and
// questions that end an action, and the buttons that come back.

#include "tests/support/TestEnvironment.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/link/zanRoomUploadPage.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/link/zanScreenUploadPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace test_PCToTouchScreen {

namespace {

// Fixture for the upload window. Tests fill the address and room stores first and then call Open,
// because the window reads its lists from them. Nothing here connects to a screen: the tests stop
// at what the window shows and at what it reports before a transfer begins.
class PCToTouchScreenTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ASSERT_TRUE(PrepareDesignerFolders());
    }
    void TearDown() override
    {
        // The window goes before the base class clears up what the window works with.
        window.reset();
        TZanTest::TearDown();
    }
    void Open()
    {
        window = std::make_unique<TfrmPCToTouchScreen>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Cleared after the window is up, so that the tests count messages of their own actions
        // only.
        TestMessages().Clear();
    }
    static QString Text(const char* key) { return GetLanguageText("frmPCToTouchScreen", key); }
    // The shown texts in list order, which checks number, content and sorting in one comparison.
    static QStringList Items(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // Made with the fixture, before SetUp runs, so the folders are prepared inside the temporary
    // user folder. It is declared before the window and so outlives it.
    TTempUserDir userDir;
    std::unique_ptr<TfrmPCToTouchScreen> window;
};

TEST_F(PCToTouchScreenTest, OpensWithTheProjectsScreensAndRoomsAndNothingChosen)
{
    // An address stored without a name is still listed with the dash, with nothing after it.
    ASSERT_TRUE(TScreenAddressStore::Add(QStringLiteral("127.0.0.3"), QString()));
    ASSERT_TRUE(TScreenAddressStore::Add(QStringLiteral("127.0.0.4"), QStringLiteral("Study")));
    // The inner dot is deliberate: just the last ending is cut off, so the room reads 1-Hall.east
    // and not 1-Hall.
    ASSERT_TRUE(TRoomStore::NewRoom(QStringLiteral("Hall.east.jpg")).has_value());
    ASSERT_TRUE(TRoomStore::NewRoom(QStringLiteral("Lobby.jpg")).has_value());
    Open();

    EXPECT_EQ(window->windowTitle(), Text("05555"));
    EXPECT_EQ(Items(window->cboIP), QStringList({"127.0.0.3-", "127.0.0.4-Study"}));
    // An index of -1 means that no entry is chosen. The installer has to pick an address, and the
    // next test shows what happens without one.
    EXPECT_EQ(window->cboIP->currentIndex(), -1);
    EXPECT_EQ(Items(window->TabSheet1->cboRoom), QStringList({"1-Hall.east", "2-Lobby"}));
    EXPECT_EQ(window->TabSheet1->cboRoom->currentIndex(), -1);
    EXPECT_EQ(window->editPort->text(), "9000");
    // The port is filled in but locked as long as the connection box is not ticked.
    EXPECT_FALSE(window->editPort->isEnabled());
    EXPECT_FALSE(window->chkConnect->isChecked());
    EXPECT_EQ(window->pageTS->currentWidget(), window->TabSheet1);
    EXPECT_EQ(window->TabSheet2->dtpDate->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(window->TabSheet2->dtpDate->maximumDate(), QDate(2099, 12, 31));
    // At rest nothing can be cancelled and everything can be started. The buttons come from the
    // pages' own lists, so a button added to those lists is checked here too.
    for (QPushButton* cancel : window->TabSheet1->CancelButtons() + window->TabSheet2->CancelButtons())
        EXPECT_FALSE(cancel->isEnabled()) << cancel->objectName().toStdString();
    for (QPushButton* start : window->TabSheet1->OperationButtons() + window->TabSheet2->OperationButtons())
        EXPECT_TRUE(start->isEnabled()) << start->objectName().toStdString();

    // An address added in the list while the window is open is offered afterwards; the chosen one stays.
    window->cboIP->setCurrentIndex(1);
    ASSERT_TRUE(TScreenAddressStore::Add(QStringLiteral("127.0.0.5"), QStringLiteral("Kitchen")));
    window->FillIPList();
    EXPECT_EQ(Items(window->cboIP), QStringList({"127.0.0.3-", "127.0.0.4-Study", "127.0.0.5-Kitchen"}));
    EXPECT_EQ(window->cboIP->currentText(), "127.0.0.4-Study");
}

TEST_F(PCToTouchScreenTest, ActionsWithoutAValidAddressAskNothingAndLeaveTheButtonsAlone)
{
    // The window must exist before the table below is built, because the table holds pointers to
    // its buttons.
    Open();
    // No address chosen: each action that checks the address says so and asks nothing.
    const struct {
        QPushButton* Button;
        // True for the action that brings the first page to the front even though its button is on
        // the second.
        bool ShowsFirstPage;
    } actions[] = {
        {window->TabSheet1->bitbtnCreateCfgAndUpload, false},
        {window->TabSheet1->bitbtnUploadBitmap, false},
        {window->TabSheet2->bitbtnUploadTime, false},
        {window->TabSheet2->bitbtnReboot, false},
        {window->TabSheet2->bitbtnUploadScreenPic, true},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.Button->objectName().toStdString());
        TestMessages().Clear();
        // Shows the page the button sits on. For the screen picture action this is the second
        // page, so finding the first page in front afterwards proves that the action switched to
        // it.
        window->pageTS->setCurrentWidget(action.Button->parentWidget());
        action.Button->click();
        EXPECT_EQ(TestMessages().Messages, QStringList({Text("05588")}));
        EXPECT_EQ(TestMessages().Captions, QStringList({Text("05555")}));
        // The address is checked before anything is asked, so the installer does not confirm an
        // action that cannot run.
        EXPECT_EQ(TestMessages().Questions, QStringList());
        // An action that ends early has to leave its button usable and no transfer marked as
        // running, or the installer could not start again after choosing an address.
        EXPECT_TRUE(action.Button->isEnabled());
        EXPECT_FALSE(window->IsTransferRunning());
        if (action.ShowsFirstPage) {
            EXPECT_EQ(window->pageTS->currentWidget(), window->TabSheet1);
        }
    }
}

} // namespace

} // namespace test_PCToTouchScreen
