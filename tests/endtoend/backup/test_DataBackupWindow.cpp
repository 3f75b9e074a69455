// The backup window against the simulated modules in this process (fake clock), as an installer uses it: the
// device chosen in its lists, the file checks, a whole backup of the dimmer (golden dump), the scene choice
// that must come first, cancel, a silent module, closing during a backup and the starts held while it runs.
//
// TAVIX_UPDATE_GOLDEN=1 writes the dumps anew (look at the difference before committing it).

#include "tests/devices/dimmer/backup/BackupEngineTestSupport.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/support/FileTestSupport.h"
#include "backup/unitDataBackup.h"
#include "backup/unitDataRestore.h"
#include "backup/zanBackupDatabase.h"
#include "backup/zanBackupForms.h"
#include "devices/dimmer/backup/zanBackupSelection.h"
#include "devices/panel/zanPanelFamily.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/program/zanProgramDir.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "touchscreen/backup/zanTouchScreenBackup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <unistd.h>

namespace test_DataBackupWindow {

namespace {

// These addresses stand beside the fixture's own Dimmer12. SetUp registers all three under 1, so
// the window shows the silent one as 1-77.
constexpr quint8 Relay429 = 31;
constexpr quint8 Silent = 77; // listed on line, but no module answers
constexpr quint8 Panel172 = 40; // 8-key wall panel (area 2)

// Gives a test one relay, one silent device and one panel on top of the base fixture's modules,
// plus a folder of its own for the files it writes. TestMessages records what the window would say
// or ask and plays back the queued answers, so no box waits for a user.
class TDataBackupWindowTest : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        RegisterBackupForms();
        AddModule(Relay429, 429);
        // The entry has no bus.AddDevice beside it, unlike the panel's below: the window lists
        // address 77, but a request to it runs into its time-out.
        SaveSearchedDevice(1, Silent, 7, 0, 0, false, QString(), true);
        RegisterPanelFamily();
        RegisterSimPanelKinds();
        RegisterTouchScreenBackup();   // the designer's page backs up into a folder
        // The panel needs both calls: this one lets it answer on the bus, the next one puts it in
        // the list the window offers.
        bus.AddDevice(1, Panel172, 172, QByteArrayLiteral("panel"));
        SaveSearchedDevice(1, Panel172, 172, 0, 0, false, QString(), true);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test writes
        // to a path in a folder that was never made.
        ASSERT_TRUE(folder.isValid());
        TestMessages().Clear();
    }
    // Undoes what outlives a single test: the clock's hook, the stored panel replies and the
    // recorded messages. The base class goes last because the clock is still needed here.
    void TearDown() override
    {
        // The hooks are lambdas holding references to a test body's locals, which are gone by now.
        // A pass of the clock during the rest of the teardown must not call them.
        clock.OnPass = nullptr;
        PanelReplyStores() = {};
        TestMessages().Clear();
        TQueControlTest::TearDown();
    }

    // The cast gives null if the form registered under this name is of another class, which is why
    // the first test asserts the result.
    static TfrmDataBackup* OpenWindow()
    {
        return qobject_cast<TfrmDataBackup*>(OpenOrCreateForm(QStringLiteral("frmDataBackup")));
    }

    // The device chosen as the user chooses it: its area, then its item in the device list (the device page's, or
    // the lists given).
    static void ChooseDevice(TfrmDataBackup* window, quint8 deviceID)
    {
        ChooseDeviceIn(window->cboDeviceArea, window->cboDevice, deviceID);
    }
    // Works on whichever pair of lists it is given, so the memory page's lists can be driven like
    // the device page's. The area has to come first, because the device list is searched only
    // after the area's signal has been handled.
    static void ChooseDeviceIn(QComboBox* areas, QComboBox* devices, quint8 deviceID)
    {
        const int area = GetDeviceAreaFrmDeviceType(TypeOf(deviceID));
        areas->setCurrentIndex(areas->findData(area));
        // Setting the index from code does not emit activated, which Qt sends for a user's choice
        // only. Without this line the window would not react to the new area.
        emit areas->activated(areas->currentIndex());
        // The bracket ends the compared text, so that 1-7 cannot match an entry that starts with
        // 1-77(.
        for (int i = 0; i < devices->count(); ++i)
            if (devices->itemText(i).startsWith(DeviceText(deviceID) + '(')) {
                devices->setCurrentIndex(i);
                emit devices->activated(i);
                return;
            }
        // This failure is not fatal: the test is marked as failed but runs on with whatever device
        // was chosen before.
        ADD_FAILURE() << "device not listed: " << DeviceText(deviceID).toStdString();
    }

    // Marks scenes of one zone as chosen for backup, straight in the database instead of through
    // the scene choice window. It adds to earlier choices and takes none back. The assertions
    // leave this helper only, so the calling test goes on after a failure.
    static void Tick(quint8 deviceID, int zone, std::initializer_list<int> scenes)
    {
        const int key = FindOrAddBackupDevice(1, deviceID, TypeOf(deviceID));
        ASSERT_GT(key, 0);
        for (int scene : scenes)
            ASSERT_TRUE(SetSceneChosen(key, zone, scene, true));
    }

    // Looks the text up at the moment of the call, so an expectation follows the language opened
    // last.
    static QString Text(const char* key) { return GetLanguageText("frmDataBackup", key); }

    // Only builds the path. It neither creates the file nor checks that it exists, so tests can
    // name files that must not appear.
    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // Its destructor removes the folder with everything in it, so backups of one test are not
    // found by the next.
    QTemporaryDir folder;
};

// Follows one backup from the choice of device to the finished file. Scenes 2 and 5 of zone 1 are
// chosen, and the dump of the file must equal the stored one.
TEST_F(TDataBackupWindowTest, DimmerBackupWithProgressEqualsItsGoldenDump)
{
    ConfigureTwelveChannels(Dimmer12);
    Tick(Dimmer12, 1, {2, 5});
    TfrmDataBackup* window = OpenWindow();
    ASSERT_TRUE(window);
    window->show();
    EXPECT_FALSE(window->bitbtnCancel->isEnabled());
    ChooseDevice(window, Dimmer12);
    // A dimmer is backed up by chosen scenes, so the button for choosing them is offered and the
    // option for everything is not. The panel test expects the reverse.
    EXPECT_TRUE(window->rdobtnSelect->isChecked());
    EXPECT_FALSE(window->bitbtnSetBKCondition->isHidden());
    EXPECT_TRUE(window->rdobtnAll->isHidden());
    window->SetBackupPath(Path("dimmer.db"));
    // A panel's key functions read earlier in this run stay: only the backed-up device's rows are cleared.
    const QString panel = QString::number(DIndexOf(Panel172));
    ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex) values (?, 3, 1)", {panel}));

    // While the backup runs every start, the scene choice and the device lists are held.
    QStringList liveWhileRunning;
    bool looked = false;
    // The backup runs inside the click below, which returns when it has ended. The running window
    // can therefore be seen only from this hook, called while the backup waits on the fake clock.
    clock.OnPass = [&] {
        if (looked || !window->IsRunning())
            return;
        // One look is enough, and it is taken at the first pass at which the window reports a
        // running backup.
        looked = true;
        // Collects the buttons and lists that can still be used. Left out are the two cancel
        // buttons, the radio buttons and the buttons inside a tab bar. A widget in a disabled
        // group counts as disabled itself, so holding the group is enough.
        for (QWidget* start : window->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(start) || qobject_cast<QComboBox*>(start)) && start->isEnabled() &&
                start != window->bitbtnCancel && start != window->bibtnCancel && !qobject_cast<QRadioButton*>(start) &&
                !qobject_cast<QTabBar*>(start->parentWidget()))
                liveWhileRunning << start->objectName();
    };
    window->bitbtnBackup->click();
    // Without this check an empty list would also pass when the hook never saw the backup running.
    EXPECT_TRUE(looked);
    EXPECT_EQ(liveWhileRunning, QStringList{});

    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00041")});
    EXPECT_EQ(window->probarLoadData->value(), 100);
    EXPECT_EQ(window->lblProgressValue->text(), "100%");
    EXPECT_EQ(window->lblTooltip->text(), Text("00041"));
    // Back to the idle state: nothing to cancel, and the start and the device group can be used
    // again.
    EXPECT_FALSE(window->bitbtnCancel->isEnabled());
    EXPECT_TRUE(window->bitbtnBackup->isEnabled() && window->grpSelDevice->isEnabled());
    ExpectEngineGolden(DumpBackupFile(Path("dimmer.db")), QStringLiteral("window-dimmer7"));
    EXPECT_EQ(Rows("select KeyIndex from tmpKeyFun where DIndex=?", {panel}), QStringList{"3"});
}

// A relay goes the same way as a dimmer: its zones and the chosen scene must arrive in the file.
TEST_F(TDataBackupWindowTest, RelayBackupKeepsItsZonesAndChosenScene)
{
    // The four bytes hold two different values, 1 and 2, and the file is expected to hold two rows
    // in tmpZone.
    ASSERT_TRUE(ModifyDeviceConfig(1, Relay429, Hex("01010202"), 2, 4, false));
    Tick(Relay429, 2, {1});
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Relay429);
    window->SetBackupPath(Path("relay.db"));
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00041")});
    // Opens the written file through a connection of its own. The program's database has tables of
    // the same names, so a query there would prove nothing about the file.
    TBackupConnection backup(Path("relay.db"));
    ASSERT_TRUE(backup.Open());
    QSqlQuery query(backup.Database());
    ASSERT_TRUE(query.exec("select count(*) from tmpZone"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 2);
    // The pair set by Tick above, zone 2 and scene 1, has to come back as ZoneIndex 2 and QueIndex
    // 1.
    ASSERT_TRUE(query.exec("select count(*) from tmpQue where ZoneIndex=2 and QueIndex=1"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
}

// Two devices backed up one after the other: choosing the second one forgets the first one's file, so its
// backup asks for a file of its own rather than writing over the first; both files stay, the first unchanged.
TEST_F(TDataBackupWindowTest, TwoDevicesInARowGiveTwoFilesTheFirstUnchanged)
{
    ASSERT_TRUE(ModifyDeviceConfig(1, Relay429, Hex("01010202"), 2, 4, false));
    Tick(Relay429, 2, {1});
    // Eight bytes for a panel with eight keys.
    ASSERT_TRUE(ModifyPanelKeyMode(1, Panel172, QByteArray::fromHex("0104020202020202")));
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Relay429);
    window->SetBackupPath(Path("relay.db"));
    window->bitbtnBackup->click();
    ASSERT_EQ(TestMessages().Messages, QStringList{Text("00041")});
    // Keeps the whole content, so that the comparison after the second backup notices any byte
    // written to the first file.
    const QByteArray first = ReadWholeFile(Path("relay.db"));

    // The same device chosen again keeps its file.
    ChooseDevice(window, Relay429);
    EXPECT_EQ(window->lblObjFilePath->text(), Path("relay.db"));

    TestMessages().Clear();
    ChooseDevice(window, Panel172);
    EXPECT_TRUE(window->lblObjFilePath->text().isEmpty());
    // Emptied after the device was chosen, so that a request found below can come only from the
    // refused start.
    bus.Requests.clear();
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00036")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_TRUE(bus.Requests.empty());

    TestMessages().Clear();
    window->SetBackupPath(Path("panel.db"));
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00041")});
    EXPECT_EQ(ReadWholeFile(Path("relay.db")), first);
    EXPECT_TRUE(IsDeviceBackupDatabase(Path("panel.db")));
    // Each file must hold the type of its own device, 429 in the relay's and 172 in the panel's.
    // This would show a backup that landed in the wrong file.
    for (const auto& [file, type] : {std::pair{"relay.db", 429}, std::pair{"panel.db", 172}}) {
        TBackupConnection backup(Path(file));
        ASSERT_TRUE(backup.Open());
        QSqlQuery query(backup.Database());
        ASSERT_TRUE(query.exec("select DeviceType from tmpDevice"));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), type) << file;
    }
}

// No Tick is called here: a panel has no scenes to choose, so its backup must start at once, where
// a dimmer's would be refused.
TEST_F(TDataBackupWindowTest, PanelBackupNeedsNoSceneChoice)
{
    ASSERT_TRUE(ModifyPanelKeyMode(1, Panel172, QByteArray::fromHex("0104020202020202")));
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Panel172);
    // The window is not shown in this test, so isVisible would be false for both widgets. isHidden
    // tells whether the widget itself was hidden, whatever its parents' state.
    EXPECT_FALSE(window->rdobtnAll->isHidden());
    EXPECT_TRUE(window->bitbtnSetBKCondition->isHidden());
    window->SetBackupPath(Path("panel.db"));
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00041")});
    EXPECT_EQ(window->probarLoadData->value(), 100);
    TBackupConnection backup(Path("panel.db"));
    ASSERT_TRUE(backup.Open());
    QSqlQuery query(backup.Database());
    ASSERT_TRUE(query.exec("select count(*) from tmpKey"));
    ASSERT_TRUE(query.next());
    // One row for each of the panel's eight keys.
    EXPECT_EQ(query.value(0).toInt(), 8);
    ASSERT_TRUE(query.exec("select DeviceType from tmpDevice"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 172);
}

// The scene chosen lies in a zone the module does not have (it has two): nothing of the choice can be read, so
// the backup fails and leaves no file rather than saying it succeeded; a scene of a zone it has is enough.
TEST_F(TDataBackupWindowTest, AChoiceOfWhichNothingIsReadFailsWithoutFile)
{
    ConfigureTwelveChannels(Dimmer12);
    Tick(Dimmer12, 3, {1});
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Dimmer12);
    window->SetBackupPath(Path("choice.db"));
    window->bitbtnBackup->click();
    // The choice is not empty, so the start is accepted, and the failure is reported only after
    // the reading. This differs from the refusal of a module without chosen scenes.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00042")});
    EXPECT_FALSE(QFileInfo::exists(Path("choice.db")));

    // Scene 1 of zone 3 stays chosen beside this one. The second run therefore shows that an
    // unreadable part of the choice does not spoil a backup that has something to keep.
    Tick(Dimmer12, 1, {2});
    TestMessages().Clear();
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00041")});
    EXPECT_TRUE(QFileInfo::exists(Path("choice.db")));
}

// The refusal must come before the module is asked anything, and must leave the window ready for
// another start.
TEST_F(TDataBackupWindowTest, ModuleWithoutChosenScenesIsRefusedWithoutFile)
{
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Dimmer12);
    window->SetBackupPath(Path("none.db"));
    bus.Requests.clear();
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00039")});
    EXPECT_FALSE(QFileInfo::exists(Path("none.db")));
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_FALSE(window->IsRunning());
    EXPECT_TRUE(window->bitbtnBackup->isEnabled());
}

// Compares with the Chinese words themselves where it can, so a missing or mixed-up text shows
// here. Checks made through Text alone would follow such a mistake.
TEST_F(TDataBackupWindowTest, ChineseTextsAndAreas)
{
    // Has to come before the window opens, so that the window is built with the Chinese texts.
    OpenLanguageFile(0);
    TfrmDataBackup* window = OpenWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("数据备份"));
    EXPECT_EQ(window->pageBackup->tabText(0), QStringLiteral("在线设备"));
    // The area names come from the database and not from the language file, so the expected text
    // is read from there too.
    EXPECT_EQ(window->cboDeviceArea->itemText(window->cboDeviceArea->findData(6)),
              Rows("select NoteInChn from defDeviceArea where DeviceArea=6").value(0));
    ChooseDevice(window, Dimmer12);
    window->SetBackupPath(Path("none.db"));
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("此模块没有选择要备份的场景。请先选择场景!")});
}

// Language 0 closes with the button and language 1 with Esc, so both ways are covered in two
// rounds. The QPointer becomes null when the window is really deleted, not merely hidden.
TEST_F(TDataBackupWindowTest, CloseButtonAndEscCloseTheWindowAndEveryKindIsListedWhole)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        OpenLanguageFile(language);
        QPointer<TfrmDataBackup> window = OpenWindow();
        window->show();
        EXPECT_EQ(window->bitbtnClose->text(), language == 0 ? QStringLiteral("关闭") : QStringLiteral("Close"));
        QComboBox* kinds = window->cboDeviceArea;
        const QFontMetrics metrics(kinds->view()->font());
        // The opened list must be wider than its longest entry, measured in the list's own font,
        // or the entry would be cut off.
        for (int i = 0; i < kinds->count(); ++i)
            EXPECT_LT(metrics.horizontalAdvance(kinds->itemText(i)), kinds->view()->minimumWidth())
                << kinds->itemText(i).toStdString();
        if (language == 0) {
            window->bitbtnClose->click();
        } else {
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, Qt::Key_Escape);
        }
        // Closing leaves the deletion to a posted event. No event loop runs in the test to deliver
        // it, so it is sent by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

// Goes through four areas whose devices are backed up by a range of numbers and checks the labels
// beside the two edits in both languages.
TEST_F(TDataBackupWindowTest, RangeEditsSayWhatTheyCountForEveryKindThatTakesARange)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        OpenLanguageFile(language);
        QPointer<TfrmDataBackup> window = OpenWindow();
        window->show();
        const auto* from = window->findChild<QLabel*>(QStringLiteral("lblFrmObject"));
        const auto* to = window->findChild<QLabel*>(QStringLiteral("lblToObject"));
        ASSERT_TRUE(from && to);
        // Pairs an area with the key of the text its first label must show. Areas 8 and 15 share
        // one, 24 and 51 have their own.
        for (const auto& [area, key] : {std::pair<int, const char*>{8, "00057"}, {15, "00057"}, {24, "00059"},
                                        {51, "00058"}}) {
            SCOPED_TRACE(area);
            window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(area));
            emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
            ASSERT_TRUE(window->editFrmObject->isVisible());
            EXPECT_TRUE(from->isVisible());
            EXPECT_EQ(from->text(), Text(key));
            EXPECT_EQ(to->text(), language == 0 ? QStringLiteral("到") : QStringLiteral("to"));
            EXPECT_EQ(from->buddy(), window->editFrmObject);
            EXPECT_EQ(to->buddy(), window->editToObject);
            // A label narrower than its size hint would show its text cut off, which depends on
            // the language.
            for (const QLabel* label : {from, to})
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
        // Deleted directly, so that the next round does not find this window with the other
        // language's texts.
        delete window;
    }
}

// The checks run in order: a path must be given, its ending must be right, and only then may an
// existing file lead to a question. None of these steps may reach the bus.
TEST_F(TDataBackupWindowTest, FileChecksBeforeAnythingStarts)
{
    // A module whose zone holds the chosen scene: the backup that replaces the file has something to keep.
    ConfigureTwelveChannels(Dimmer12);
    Tick(Dimmer12, 1, {0});
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Dimmer12);
    QFile existing(Path("kept.db"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // This content is no database, so it can be told apart from a backup: it must survive a No and
    // be gone after a Yes.
    existing.write("mine");
    existing.close();
    // One path with the reaction expected to it. X.DB is refused like backup.mdb, so the ending is
    // compared with its case. kept.db passes the checks and gets as far as the question.
    struct TCase {
        const char* File;
        const char* Message;   // the message, or nullptr
        bool AskedToOverwrite;
    } cases[] = {{"", "00036", false}, {"X.DB", "00037", false}, {"backup.mdb", "00037", false}, {"kept.db", nullptr, true}};
    for (const TCase& c : cases) {
        TestMessages().Clear();
        // Answers No should a question come. It is set anew in each round, because a round without
        // a question leaves its answer unused.
        TestMessages().Answers = {false};
        bus.Requests.clear();
        // The empty case must be an empty string. Path would turn it into a path inside the
        // folder, and another check would refuse it.
        window->SetBackupPath(*c.File ? Path(c.File) : QString());
        window->bitbtnBackup->click();
        EXPECT_EQ(TestMessages().Messages, c.Message ? QStringList{Text(c.Message)} : QStringList{}) << c.File;
        EXPECT_EQ(TestMessages().Questions, c.AskedToOverwrite ? QStringList{Text("00038")} : QStringList{}) << c.File;
        EXPECT_TRUE(bus.Requests.empty()) << c.File;
    }
    EXPECT_EQ(ReadWholeFile(Path("kept.db")), "mine");
    EXPECT_FALSE(QFileInfo::exists(Path("X.DB")));

    // Yes replaces it with the backup.
    TestMessages().Clear();
    TestMessages().Answers = {true};
    window->SetBackupPath(Path("kept.db"));
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00041")});
    EXPECT_TRUE(IsDeviceBackupDatabase(Path("kept.db")));
}

// Four scenes are chosen, so that reads are still outstanding when the cancel comes at the second
// one.
TEST_F(TDataBackupWindowTest, CancelDuringTheSceneReadsLeavesNoFile)
{
    ConfigureTwelveChannels(Dimmer12);
    Tick(Dimmer12, 1, {0, 1, 2, 3});
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Dimmer12);
    window->SetBackupPath(Path("cancelled.db"));
    QString tooltipAfterCancel;
    int scenesBeforeCancel = -1;
    clock.OnPass = [&] {
        // The value -1 means not cancelled yet, so the hook acts once. Two requests with code
        // 0x0000 must have gone out, which puts the cancel in the middle of the scene reads.
        if (scenesBeforeCancel < 0 && Sent(0x0000) >= 2 && window->bitbtnCancel->isEnabled()) {
            scenesBeforeCancel = Sent(0x0000);
            // Queued before the click, because the window asks its question inside it.
            TestMessages().Answers = {true};
            window->bitbtnCancel->click();
            // Read here, since the tooltip is replaced by the final result before the backup
            // returns.
            tooltipAfterCancel = window->lblTooltip->text();
        }
    };
    window->bitbtnBackup->click();
    ASSERT_GT(scenesBeforeCancel, 0);
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("00045")});
    EXPECT_EQ(tooltipAfterCancel, GetLanguageText("other", "00011"));
    // The cancel takes effect at the next check, so one more read may slip through. Cancelled
    // after 2 reads, the count may reach 3, but not the 4 of a full run.
    EXPECT_LE(Sent(0x0000), scenesBeforeCancel + 1) << "the scene reads stop at the next check";
    // Cancelled, not failed, and no file is left.
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00047")});
    EXPECT_EQ(window->lblTooltip->text(), Text("00047"));
    EXPECT_EQ(window->probarLoadData->value(), 0);
    EXPECT_FALSE(QFileInfo::exists(Path("cancelled.db")));
    EXPECT_FALSE(window->IsRunning());

    // Cancel without a running backup only says so.
    TestMessages().Clear();
    // Calls the handler directly: the button is disabled while nothing runs, and a click on a
    // disabled button does nothing.
    window->bitbtnCancelClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00044")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

// The first backup succeeds only to leave a result in the tooltip, which the second run must
// clear. The second one then waits for a module that never answers.
TEST_F(TDataBackupWindowTest, CancelWhileTheModuleIsSilentEndsTheWaitAtOnceAndTheLastResultIsGone)
{
    ConfigureTwelveChannels(Dimmer12);
    Tick(Dimmer12, 1, {0});
    // Without a chosen scene the silent module would be refused at the start, and there would be
    // no wait to cancel.
    Tick(Silent, 1, {0});
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Dimmer12);
    window->SetBackupPath(Path("first.db"));
    window->bitbtnBackup->click();
    ASSERT_EQ(window->lblTooltip->text(), Text("00041"));

    ChooseDevice(window, Silent);
    window->SetBackupPath(Path("silent.db"));
    TestMessages().Clear();
    bus.Requests.clear();
    QString shownWhileWaiting;
    QString shownAfterCancel;
    qint64 cancelledAt = -1;
    const qint64 start = clock.now;
    clock.OnPass = [&] {
        // Acts once, at the first pass 500 or more after the start on the fake clock, when the
        // request is out and the window is waiting.
        if (cancelledAt >= 0 || clock.now - start < 500)
            return;
        shownWhileWaiting = window->lblTooltip->text();
        cancelledAt = clock.now;
        TestMessages().Answers = {true};
        window->bitbtnCancel->click();
        shownAfterCancel = window->lblTooltip->text();
    };
    window->bitbtnBackup->click();
    clock.OnPass = nullptr;
    ASSERT_GE(cancelledAt, 0);
    EXPECT_NE(shownWhileWaiting, Text("00041")) << "a new run clears the last one's result first";
    // The text has a % where the address goes, here replaced by 1-77.
    EXPECT_EQ(shownWhileWaiting, Text("00060").replace('%', QStringLiteral("1-77"))) << "whose answers it waits for";
    EXPECT_EQ(shownAfterCancel, GetLanguageText("other", "00011"));
    EXPECT_LT(clock.now - cancelledAt, 1000) << "the cancel ends the wait for the silent module";
    EXPECT_EQ(bus.Requests.size(), 1u) << "nothing is sent again after the cancel";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00047")}) << "no time-out message after a cancel";
    EXPECT_FALSE(QFileInfo::exists(Path("silent.db")));
}

// Two messages are expected in this order: the one from the unanswered request, then the backup's
// own failure. The first is checked only for being a different text.
TEST_F(TDataBackupWindowTest, SilentModuleFailsAfterTheRequestsOwnMessage)
{
    Tick(Silent, 1, {0});
    TfrmDataBackup* window = OpenWindow();
    ChooseDevice(window, Silent);
    window->SetBackupPath(Path("silent.db"));
    window->bitbtnBackup->click();
    // Fatal, because the lines below read both entries by index.
    ASSERT_EQ(TestMessages().Messages.size(), 2) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_NE(TestMessages().Messages[0], Text("00042"));
    EXPECT_EQ(TestMessages().Messages[1], Text("00042"));
    EXPECT_FALSE(QFileInfo::exists(Path("silent.db")));
}

// The window is asked to close twice during one backup. No must leave the backup running, and Yes
// must stop it and then close the window.
TEST_F(TDataBackupWindowTest, ClosingDuringABackupAsksFirst)
{
    ConfigureTwelveChannels(Dimmer12);
    Tick(Dimmer12, 1, {0, 1, 2});
    QPointer<TfrmDataBackup> window = OpenWindow();
    window->show();
    ChooseDevice(window, Dimmer12);
    window->SetBackupPath(Path("closed.db"));
    int answered = 0;
    clock.OnPass = [&] {
        // The first close comes once 1 scene read was sent, the second once 2 were, so a read must
        // have followed the No. The pointer is tested first, as the window may be gone when the
        // clock passes again.
        if (!window || !window->IsRunning() || Sent(0x0000) < 1 + answered || answered >= 2)
            return;
        TestMessages().Answers = {answered == 1}; // first No, then Yes
        ++answered;
        window->close();
    };
    window->bitbtnBackup->click();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(TestMessages().Questions, (QStringList{Text("00043"), Text("00043")}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "Yes closes the window once its backup has stopped";
    EXPECT_FALSE(QFileInfo::exists(Path("closed.db")));
    // The No kept the backup running: scenes were read after it.
    EXPECT_GE(Sent(0x0000), 2);
}

// Answers the next file dialog once it shows (it is modal): notes the folder it opened in and chooses `file`.
void AnswerFileDialog(QString* openedIn, const QString& file)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    // Waits up to 500 ticks of 10 ms, about five seconds, then gives up and leaves openedIn as it
    // was, so the caller's comparison fails.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, openedIn, file, triesLeft = 500]() mutable {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog && --triesLeft > 0)
            return;
        poll->stop();
        // Deferred, because the timer owns the running lambda: deleting it here would destroy the
        // captured values still used below.
        poll->deleteLater();
        if (!dialog)
            return;
        *openedIn = dialog->directory().absolutePath();
        // The folder, then the name typed in the name field, as the user chooses a file.
        dialog->setDirectory(QFileInfo(file).absolutePath());
        // The name of the field in Qt's own file dialog. A dialog of the platform has no such
        // child.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(file).fileName());
        // QFileDialog declares accept as protected, while QDialog has it public. The call is
        // virtual, so the file dialog's version still runs, with its checks.
        static_cast<QDialog*>(dialog)->accept();   // as the dialog's own button does
    });
    poll->start();
}

// Both windows share the remembered folder: a choice in the backup window also decides where the
// restore window's dialog opens.
TEST_F(TDataBackupWindowTest, FileDialogsStartInTheUsersDataFolderAndThenInTheFolderLastUsed)
{
    TfrmDataBackup* window = OpenWindow();
    window->show();
    QString openedIn;
    AnswerFileDialog(&openedIn, Path("first.db"));
    window->bitbtnSaveDlgClick();
    ASSERT_EQ(window->lblObjFilePath->text(), Path("first.db"));
    EXPECT_NE(openedIn, QDir::currentPath()) << "not where the program happens to run";
    EXPECT_EQ(openedIn, QDir(UserDir()).absolutePath());

    // Every later dialog of both windows opens where the last file was chosen.
    const QString folderPath = QFileInfo(Path("first.db")).absolutePath();
    openedIn.clear();
    AnswerFileDialog(&openedIn, Path("memory.ini"));
    window->bibtnSaveASClick();
    EXPECT_EQ(openedIn, folderPath);
    // The restore window reads a file, so this one has to exist before it can be chosen.
    QFile existing(Path("kept.db"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    auto* restore = qobject_cast<TfrmDataRestore*>(OpenOrCreateForm(QStringLiteral("frmDataRestore")));
    ASSERT_TRUE(restore);
    restore->show();
    // Emptied, so that the folder noted by the previous dialog cannot pass for this one's.
    openedIn.clear();
    AnswerFileDialog(&openedIn, Path("kept.db"));
    restore->bitbtnSaveDlgClick();
    EXPECT_EQ(openedIn, folderPath);
    EXPECT_EQ(restore->lblSrcFilePath->text(), Path("kept.db"));
}

// A file the program has in use (the open project, the backup template, a link to one) is refused on every page as
// its backup starts, before the overwrite question and before a device is asked anything, and as it is chosen in the
// page's dialog: the refusal names the file chosen and the file in use, and both stay as they were.
TEST_F(TDataBackupWindowTest, EveryPageRefusesAFileInUseBeforeItAsksAnything)
{
    ASSERT_TRUE(EnsureBackupTemplate());
    const QString project = PublicConnection.databaseName();
    // The refusal names the file behind any links, so the expected text needs the resolved path.
    const QString realProject = QFileInfo(project).canonicalFilePath();
    const QString linked = Path("linked.db");
    ASSERT_EQ(::symlink(QFile::encodeName(project).constData(), QFile::encodeName(linked).constData()), 0);
    // The touch-screen page backs up into <dir>/<name>/<name>.db.
    ASSERT_TRUE(QDir(folder.path()).mkpath("Villa"));
    ASSERT_EQ(::symlink(QFile::encodeName(BackupTemplatePath()).constData(),
                        QFile::encodeName(Path("Villa/Villa.db")).constData()),
              0);
    // Includes the -wal file, where SQLite keeps recent changes that are not yet in the database
    // file itself. Looking at the project file alone could miss a write.
    const auto kept = [&] { return FileBytes(project) + FileBytes(project + "-wal") + FileBytes(BackupTemplatePath()); };
    const QByteArray before = kept();
    TfrmDataBackup* window = OpenWindow();
    window->show();
    // One way to start a backup onto a file in use. Chosen is the path the refusal must name as
    // the target, InUse the file it turns out to be.
    const struct {
        const char* Name;
        std::function<void()> Start;
        QString Chosen;
        QString InUse;
    } starts[] = {
        {"the device page",
         [&] {
             ChooseDevice(window, Panel172);
             window->SetBackupPath(project);
             window->bitbtnBackup->click();
         },
         project, realProject},
        {"the device page, through a link",
         [&] {
             // Chooses no device: the panel from the entry before is still selected, so the order
             // of these entries matters.
             window->SetBackupPath(linked);
             window->bitbtnBackup->click();
         },
         linked, realProject},
        {"the memory page",
         [&] {
             ChooseDeviceIn(window->cboModulesType, window->cboModuleName, Dimmer12);
             window->SetMemoryBackupPath(BackupTemplatePath());
             window->bibtnCPUStart->click();
         },
         BackupTemplatePath(), BackupTemplatePath()},
        {"the IR code library's page",
         [&] {
             window->SetLibraryBackupPath(TLibraryPage::CodeLibrary, project);
             window->bitbtnBackupRemote->click();
         },
         project, realProject},
        {"the touch-screen page",
         [&] {
             // The chosen name Villa.db becomes Villa/Villa.db, the link to the template made
             // above. The check must therefore look at the derived path, not at the one given.
             window->SetLibraryBackupPath(TLibraryPage::ScreenData, Path("Villa.db"));
             window->bitbtnBackupForTS->click();
         },
         Path("Villa/Villa.db"), BackupTemplatePath()},
        {"the device page's dialog",
         [&] {
             // Emptied first, so that the path left by an earlier entry cannot be taken for the
             // refused choice.
             window->SetBackupPath(QString());
             QString openedIn;
             AnswerFileDialog(&openedIn, project);
             window->bitbtnSaveDlgClick();
             EXPECT_EQ(window->lblObjFilePath->text(), QString()) << "the choice was taken";
         },
         project, realProject},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.Name);
        TestMessages().Clear();
        // Says Yes to any question, so a page that asked instead of refusing would go on to write,
        // and the comparison at the end would notice.
        TestMessages().Answers = {true};
        bus.Requests.clear();
        start.Start();
        // Both paths are filled in by one call of arg, so a % inside the first path is not taken
        // for a place to fill.
        const QString refusal = QStringLiteral("The file %1 was not written: it is %2, which the program has in use")
                                    .arg(QDir::toNativeSeparators(start.Chosen), QDir::toNativeSeparators(start.InUse));
        ASSERT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_TRUE(TestMessages().Messages.front().startsWith(refusal)) << TestMessages().Messages.front().toStdString();
        EXPECT_EQ(TestMessages().Questions, QStringList()) << "asked to replace it";
        EXPECT_TRUE(bus.Requests.empty());
    }
    EXPECT_EQ(kept(), before);
    // Reading through a link gives the target's bytes, so the comparison above would not notice a
    // link replaced by a plain file. This line does.
    EXPECT_TRUE(QFileInfo(linked).isSymLink() && QFileInfo(Path("Villa/Villa.db")).isSymLink());
}

// Covers the three pages that back up whole libraries. The touch-screen page has a message of its
// own, as it writes into a folder.
TEST_F(TDataBackupWindowTest, LibraryBackupsWithoutAChosenFileAskForOneAndWriteNothing)
{
    TfrmDataBackup* window = OpenWindow();
    const struct {
        QPushButton* Start;
        const char* Key;
    } starts[] = {{window->bitbtnBackupRemote, "00036"},
                  {window->bitbtnBackupForShowController, "00036"},
                  {window->bitbtnBackupForTS, "00046"}};
    for (const auto& start : starts) {
        TestMessages().Clear();
        start.Start->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text(start.Key)}) << start.Start->objectName().toStdString();
    }
    // Looks at the whole folder rather than at single names, so a file under an unexpected name
    // would be found too.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace

} // namespace test_DataBackupWindow
