// The start-up steps of the main window one by one: language choice, PC identity, skin, icons, rights, layout.

#include "tests/mainwindow/MainWindowTestSupport.h"
#include "tests/support/TestForms.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "mainwindow/zanMainMenus.h"
#include "mainwindow/zanMainStartUp.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/program/zanProgramDir.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>

namespace test_MainWindowSteps {

namespace {

using MainWindowSteps = TMainWindowTest;

// The first call, with no file, gives 1 and the next must give 0, so the choice has to be read
// from disk at every call; a value kept from the first call would fail here.
TEST_F(MainWindowSteps, LanguageComesFromDefaultIniAndIsEnglishUnlessItSaysChinese)
{
    const TTempProgramDir programDir;
    EXPECT_EQ(ReadLanguageChoice(), 1) << "no file";
    // Section and key match whatever their case, and blanks around the value are dropped. An empty
    // value, a word such as "zh", or a 0 under another section all end at 1.
    const struct {
        const char* Content;
        quint8 Language;
    } cases[] = {{"[Language]\nLanguage=0\n", 0}, {"[language]\nlanguage= 0 \n", 0}, {"[Language]\nLanguage=\n", 1},
                 {"[Language]\nLanguage=1\n", 1}, {"[Language]\nLanguage=zh\n", 1}, {"[Other]\nLanguage=0\n", 1}};
    for (const auto& c : cases) {
        WriteTextFile(programDir.Path() + "/language/Default.ini", c.Content);
        EXPECT_EQ(ReadLanguageChoice(), c.Language) << c.Content;
    }
}

// The two calls work together: GetSysSubNetID fills the sub-net and device numbers,
// SetPCDeviceType the two type bytes, which together read 0xFFFE.
TEST_F(MainWindowSteps, PCIdentityFromTheSubNetTable)
{
    GetSysSubNetID();
    SetPCDeviceType();
    EXPECT_EQ(PCSubNetID, 1) << "a new project's sub-net";
    EXPECT_EQ(PCDeviceID, 254);
    EXPECT_EQ(PCDeviceTypeHi, 0xFF);
    EXPECT_EQ(PCDeviceTypeLo, 0xFE);

    // With no row to read, the device number must still become 254. Both numbers are zeroed first,
    // since otherwise the 254 left by the earlier call would pass for one written by this call.
    ASSERT_TRUE(ClearTable("tblSystemSubNetID"));
    PCSubNetID = 0;
    PCDeviceID = 0;
    GetSysSubNetID();
    EXPECT_EQ(PCSubNetID, 0);
    EXPECT_EQ(PCDeviceID, 254);
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

// ApplyCurSkin is judged by the triggered signals of the five skin items, so the test holds
// whatever a skin does to the look of the window.
TEST_F(MainWindowSteps, StoredSkinClicksItsItem)
{
    const char* const items[] = {"mnuitemDefault", "mnuitemSkin1", "mnuitemSkin2", "mnuitemSkin3", "mnuitemSkin4"};
    // A null, an empty text and "0" all pick the first item. A number outside 0 to 4, or a text
    // that is no number, clicks nothing: -1 equals no index i below, so every item then expects a
    // count of 0.
    const struct {
        QVariant Stored;
        int Clicked;   // -1: none
    } cases[] = {{QVariant(), 0}, {"", 0}, {"0", 0}, {"3", 3}, {"4", 4}, {"7", -1}, {"-1", -1}, {"blue", -1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ExecSQL("update tblCurSkin set SkinName=?", {c.Stored}));
        // The spies are made anew for each case, so each count starts at 0. They are held by
        // pointer because a QSignalSpy, being a QObject, can be neither copied nor moved into the
        // vector.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char* item : items)
            spies.push_back(std::make_unique<QSignalSpy>(main->MenuItem(item), &QAction::triggered));
        main->ApplyCurSkin();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(spies[std::size_t(i)]->count(), i == c.Clicked ? 1 : 0)
                << c.Stored.toString().toStdString() << " item " << items[i];
    }
}

// The tool bar and the menu load their icons in separate runs. A missing file ends only its own
// run, so the menu items still get their pictures after the tool bar has stopped.
TEST_F(MainWindowSteps, AMissingIconEndsTheLoadingOfTheRest)
{
    const TTempProgramDir programDir;
    QDir().mkpath(programDir.Path() + "/Icon/32By32");
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // Delete.ico is left out on purpose. Address.ico is written in both spellings because a file
    // system that tells case apart sees two files; elsewhere the second save just overwrites the
    // first.
    for (const char* file : {"Search1.ico", "Address.ico", "NET1.ico", "PC.ico", "Address.ICO"})
        ASSERT_TRUE(image.save(programDir.Path() + "/Icon/32By32/" + file, "ICO"));
    LoadToolBarIcons(main.get());
    LoadMenuIcons(main.get());
    EXPECT_FALSE(main->MenuItem("tobtnSearchDevice")->icon().isNull());
    // Address.ico does exist, so an empty icon on tobtnAddressMassage shows that loading stopped
    // at the missing file and did not merely skip it.
    for (const char* item : {"tobtnDeleteDevice", "tobtnAddressMassage"})
        EXPECT_TRUE(main->MenuItem(item)->icon().isNull()) << item << ": after the missing Delete.ico";
    for (const char* item : {"mnuitemSetCommunicateWay", "mnuitemSetPCSubNetID", "mnuitemAddrManage1"})
        EXPECT_FALSE(main->MenuItem(item)->icon().isNull()) << item;
    EXPECT_TRUE(main->MenuItem("mnuItemQueCtrl")->icon().isNull());
}

TEST_F(MainWindowSteps, RightsEnableTheModifyAndAdministrationItems)
{
    // The last user has no modify right of his own: being administrator must be enough to enable
    // the modify items.
    const struct {
        bool IsAdmin;
        bool CanModify;
    } users[] = {{false, false}, {false, true}, {true, false}};
    // One window serves the three users in turn, so ApplyUserRights has to set the items anew each
    // time. The modify items, disabled for the first user, must be enabled again for the second.
    for (const auto& user : users) {
        LogInAs(user.IsAdmin, user.CanModify);
        main->ApplyMenuVisibilityByLanguage();
        main->ApplyUserRights();
        const bool modify = user.IsAdmin || user.CanModify;
        // (A hidden item, such as the configuration copy, always reports itself disabled.)
        for (const char* item : {"mnuitemSetChnsLoadType", "mnuitemNetToDB", "mnuitemDBToNet"})
            EXPECT_EQ(main->MenuItem(item)->isEnabled(), modify) << item;
        EXPECT_EQ(main->MenuItem("mnuitemAddNewAccount")->isEnabled(), user.IsAdmin);
        EXPECT_EQ(main->MenuItem("mnuitemTestCommand")->isVisible(), user.IsAdmin);
        EXPECT_FALSE(main->MenuItem("mnuitemCopyDeviceConfig")->isVisible()) << "never shown";
    }
}

TEST_F(MainWindowSteps, LayoutFollowsTheScreenAndPassesTheLayoutChecks)
{
    // The size is set before the windows are built, because the widths expected below depend on
    // it.
    SetLayoutScreenSize(QSize(1280, 1024));
    for (quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        // The new window is built before the assignment deletes the old one, so two main windows
        // exist for a moment. It has to come after OpenLanguageFile so that its texts are in the
        // language under test.
        main = std::make_unique<TfrmMainZanVelmora>();
        main->InitMainCaptions();
        main->show();
        QCoreApplication::processEvents();
        // 1015 x 1.25 = 1268.75, which must round up to 1269; cutting off the fraction would give
        // 1268.
        EXPECT_EQ(main->panMain->width(), 1269) << "1015 x 1.25, rounded";
        EXPECT_EQ(main->lsvDeviceOnLine->width(), 1245);
        EXPECT_GT(main->lsvDeviceOnLine->height(), 100) << "the list fills its tab";
        // 1245 x 0.175 = 217.875, rounded to 218. The share is taken of the list's scaled width,
        // so this fails as well when the width above is wrong.
        EXPECT_EQ(main->lsvDeviceOnLine->columnWidth(4), 218) << "0.175 of the list";
        const QStringList problems = CheckFormLayout(main.get());
        EXPECT_TRUE(problems.isEmpty()) << int(language) << problems.join('\n').toStdString();
    }
    // The screen size is set outside the window and would outlast it, so the forced value is taken
    // back for the tests that follow.
    SetLayoutScreenSize(QSize());
}

TEST_F(MainWindowSteps, ALongStatusMessageGivesWayAndTheHintStaysWhole)
{
    main->resize(1024, 700);
    main->show();
    main->SetStatusPanel(0, GetLanguageText("other", "00074") + GetLanguageText("other", "00076"));
    main->SetStatusPanel(2, GetLanguageText("other", "00079") + "127.0.0.1");
    main->SetStatusPanel(3, GetLanguageText("frmSearchDevice", "00803") + "12");
    // Sixty of the widest letter in place of the '%' make a message that cannot fit into a window
    // 1024 wide.
    const QString message = GetLanguageText("frmMainZanVelmora", "01100").replace('%', QString(60, 'M'));
    main->SetStatusPanel(1, message);
    // Widths and positions are settled by the layout when its events run; read before this, they
    // would be the old ones.
    QCoreApplication::processEvents();
    EXPECT_EQ(main->StatusPanel(1), message) << "the whole message is kept (and shown in its tool tip)";
    const QStatusBar* bar = main->statusBar();
    for (const QString name : {"stabarMainPanel0", "stabarMainPanel2", "stabarMainPanel3", "stabarMainPanel4"}) {
        const auto* panel = bar->findChild<QLabel*>(name);
        ASSERT_NE(panel, nullptr) << name.toStdString();
        // The panel must be at least as wide as its text in its own font, which means the text is
        // not cut.
        EXPECT_GE(panel->width(), panel->fontMetrics().horizontalAdvance(panel->text())) << name.toStdString();
        EXPECT_LE(panel->geometry().right(), bar->contentsRect().right()) << name.toStdString() << " lies in the bar";
    }
    // Proves that the message really was too long; if it fitted, the checks on the other panels
    // would say nothing about which one gives way.
    EXPECT_LT(bar->findChild<QLabel*>("stabarMainPanel1")->width(), QFontMetrics(bar->font()).horizontalAdvance(message));
}

// The counterpart of the test above: at 1280 a message of ordinary length must fit between its
// neighbours, in both languages. The other panels are therefore filled with typical texts first,
// as they take their share of the bar.
TEST_F(MainWindowSteps, TheMessageThatADeviceHasNoEditorIsShownWholeAt1280)
{
    SetLayoutScreenSize(QSize(1280, 800));
    for (quint8 language : {quint8(0), quint8(1)}) {
        OpenLanguageFile(language);
        main = std::make_unique<TfrmMainZanVelmora>();
        main->InitMainCaptions();
        main->show();
        main->SetStatusPanel(0, GetLanguageText("other", "00074") + GetLanguageText("other", "00076"));
        main->SetStatusPanel(2, GetLanguageText("other", "00079") + "127.0.0.1");
        main->SetStatusPanel(3, GetLanguageText("frmSearchDevice", "00803") + "29");
        main->SetStatusPanel(1, GetLanguageText("frmMainZanVelmora", "01100").replace('%', "SB-LOGIC-16C"));
        QCoreApplication::processEvents();
        const auto* panel = main->statusBar()->findChild<QLabel*>("stabarMainPanel1");
        // The contents rectangle is measured, not the whole label, because the frame and margins
        // hold no text.
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(main->StatusPanel(1)))
            << int(language);
    }
    SetLayoutScreenSize(QSize());
}

} // namespace

} // namespace test_MainWindowSteps
