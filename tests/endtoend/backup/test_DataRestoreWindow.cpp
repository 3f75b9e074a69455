// The restore window against the simulated modules in this process (fake clock), as an installer uses it: a
// dimmer backed up and restored into a blank dimmer with every start held while it runs, the working rows of the
// target cleared for the editor's next read, the refusals before anything is written, cancel, closing during a
// restore, the kinds whose restore comes later, the library pages without a file, and the Chinese texts.

#include "foundation/state/zanUserState.h"
#include "tests/endtoend/backup/RoundTripTestSupport.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "backup/zanBackupForms.h"
#include "backup/zanBackupWindowParts.h"
#include "foundation/text/zanConvert.h"
#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "devices/panel/zanPanelFamily.h"
#include "devices/panel/protocol/zanPanelReply.h"
#include "tools/busim/sim/zanSimPanel.h"

#include <QAbstractButton>
#include <algorithm>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTabBar>

namespace test_DataRestoreWindow {

namespace {

constexpr quint8 DimmerA = 70;  // type 7, configured
constexpr quint8 DimmerB = 71;  // type 7, blank
constexpr quint8 Relay = 72;    // type 429
constexpr quint8 Sensor = 90;   // motion sensor 125 (area 8): the sensor family, which restores it, is not registered here

class TDataRestoreWindowTest : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        RegisterBackupForms();
        RegisterPanelFamily();
        RegisterSimPanelKinds();
        AddModule(DimmerA, 7);
        AddModule(DimmerB, 7);
        AddModule(Relay, 429);
        SaveSearchedDevice(1, Sensor, 125, 0, 0, false, QString(), true);
        ASSERT_TRUE(folder.isValid());
        TestMessages().Clear();
    }
    void TearDown() override
    {
        clock.OnPass = nullptr;
        PanelReplyStores() = {};
        TestMessages().Clear();
        TQueControlTest::TearDown();
    }

    static const TRoundTripKind& Dimmer() { return RoundTripKinds().front(); }

    static TfrmDataRestore* OpenRestore()
    {
        return qobject_cast<TfrmDataRestore*>(OpenOrCreateForm(QStringLiteral("frmDataRestore")));
    }

    // A backup of the configured dimmer A, made from the backup window.
    QString BackupOfDimmerA()
    {
        ConfigureTwelveChannels(DimmerA);
        TickRoundTripScenes(Dimmer(), DimmerA);
        TickRoundTripScenes(Dimmer(), DimmerB);
        const QString path = Path("A.db");
        auto* backup = qobject_cast<TfrmDataBackup*>(OpenOrCreateForm(QStringLiteral("frmDataBackup")));
        EXPECT_TRUE(backup && BackUpFromWindow(backup, 7, DimmerA, path));
        delete backup;
        TestMessages().Clear();
        return path;
    }

    // A backup database holding one device row of that type (none for type 0).
    QString BackupWithDevice(const char* name, quint16 type)
    {
        const QString path = Path(name);
        EXPECT_TRUE(CopyBackupTemplate(path));
        if (type) {
            TBackupConnection backup(path);
            EXPECT_TRUE(backup.Open());
            QSqlQuery query(backup.Database());
            EXPECT_TRUE(query.exec(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) "
                                                  "values (1, 1, 5, %1)").arg(type)));
        }
        return path;
    }

    QString WriteFile(const char* name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QString Text(const char* key) { return GetLanguageText("frmDataRestore", key); }
    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
};

TEST_F(TDataRestoreWindowTest, DimmerRestoredIntoABlankDimmerAnswersAsTheOriginal)
{
    const QString fromA = BackupOfDimmerA();
    // Rows of B from an earlier read: the restore clears them so that the editor reads the module again.
    const QString dIndexB = QString::number(DIndexOf(DimmerB));
    ASSERT_TRUE(ExecSQL("insert into tmpZone (DIndex, ZoneIndex, Remark) values (?, 1, 'old')", {dIndexB}));
    ASSERT_TRUE(ExecSQL("insert into tmpChns (DIndex, ChnsIndex, ZoneIndex) values (?, 1, 1)", {dIndexB}));
    ASSERT_TRUE(ExecSQL("insert into tmpQue (DIndex, ZoneIndex, QueIndex) values (?, 1, 1)", {dIndexB}));

    TfrmDataRestore* window = OpenRestore();
    ASSERT_TRUE(window);
    window->show();
    EXPECT_EQ(OpenRestore(), window) << "one window at a time";
    EXPECT_FALSE(window->bitbtnCancel->isEnabled());
    EXPECT_FALSE(window->bitbtnSuperventionRestore->isEnabled());
    EXPECT_FALSE(window->bitbtnSuperventionRestore->toolTip().isEmpty());

    // While the restore runs every start, file choice and device list of every page is held; the cancel buttons
    // (the device page's and the memory page's) stay live.
    QStringList liveWhileRunning;
    QStringList steps;
    bool looked = false;
    clock.OnPass = [&] {
        if (!window->IsRestoring())
            return;
        if (steps.isEmpty() || steps.constLast() != window->lblTooltip->text())
            steps << window->lblTooltip->text();
        if (looked)
            return;
        looked = true;
        for (QWidget* start : window->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(start) || qobject_cast<QComboBox*>(start)) && start->isEnabled()
                && start->isEnabledTo(window) && start != window->bitbtnCancel && start != window->bibtnCancel
                && !qobject_cast<QTabBar*>(start->parentWidget()))
                liveWhileRunning << start->objectName();
    };
    ASSERT_TRUE(RestoreFromWindow(window, 7, DimmerB, fromA));
    EXPECT_TRUE(looked);
    EXPECT_EQ(liveWhileRunning, QStringList{});
    EXPECT_EQ(steps, (QStringList{QString(), Text("00038"), Text("00039"), Text("00040"), Text("00041")}));
    EXPECT_EQ(window->probarLoadData->value(), 100);
    EXPECT_EQ(window->lblTooltip->text(), Text("00044"));
    EXPECT_FALSE(window->bitbtnCancel->isEnabled());
    EXPECT_TRUE(window->bitbtnRestore->isEnabled() && window->grpSelDevice->isEnabled());
    EXPECT_FALSE(window->bitbtnSuperventionRestore->isEnabled());
    for (const char* table : {"tmpZone", "tmpChns", "tmpQue", "tmpQueBright"})
        EXPECT_TRUE(Rows(QStringLiteral("select DIndex from %1 where DIndex=?").arg(table), {dIndexB}).isEmpty()) << table;

    // The editor reads the restored module.
    TfrmQueControl* editor = Open(DimmerB);
    ASSERT_TRUE(editor);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    EXPECT_EQ(Rows("select group_concat(QtyLoadType, ',') from (select QtyLoadType from tmpChns where DIndex=? "
                   "order by ChnsIndex)",
                   {dIndexB}),
              QStringList{"1,2,3,4,5,6,7,8,9,0,1,2"});
    EXPECT_EQ(Rows("select ZoneIndex from tmpZone where DIndex=? order by ZoneIndex", {dIndexB}), (QStringList{"1", "2"}));
    delete editor;

    // B backed up in turn holds what A's backup holds.
    auto* backup = qobject_cast<TfrmDataBackup*>(OpenOrCreateForm(QStringLiteral("frmDataBackup")));
    ASSERT_TRUE(BackUpFromWindow(backup, 7, DimmerB, Path("B.db")));
    EXPECT_EQ(RoundTripDump(Path("B.db")).toStdString(), RoundTripDump(fromA).toStdString());
}

TEST_F(TDataRestoreWindowTest, RefusalsComeBeforeAnythingIsWritten)
{
    const QString noDevice = BackupWithDevice("empty.db", 0);
    const QString good = BackupWithDevice("good.db", 7);
    WriteFile("X.DB", QByteArray());
    WriteFile("old.mdb", QByteArray("Standard Jet DB"));
    const QString text = WriteFile("notes.db", QByteArray("not a database"));
    const QString ini = WriteFile("dimmer.ini", QByteArray("[Zone]\n1=1\n"));
    struct TCase {
        QString File;
        bool Answer;          // the answer to the question, when it comes
        QStringList Questions;
        QStringList Messages;
        QString Status;
    } cases[] = {
        {QString(), true, {}, {Text("00031"), Text("00045")}, Text("00045")},
        {Path("X.DB"), true, {}, {Text("00032"), Text("00045")}, Text("00045")},
        {Path("old.mdb"), true, {}, {Text("00032"), Text("00045")}, Text("00045")},
        {Path("missing.db"), true, {}, {Text("00033"), Text("00045")}, Text("00045")},
        {good, false, {Text("00034")}, {}, QString()},   // a No starts nothing: nothing failed, nothing is said
        {text, true, {Text("00034")}, {Text("00050"), Text("00045")}, Text("00045")},
        {ini, true, {Text("00034")}, {Text("00050"), Text("00045")}, Text("00045")},
        {noDevice, true, {Text("00034")}, {Text("00036"), Text("00045")}, Text("00045")},
    };
    TfrmDataRestore* window = OpenRestore();
    ChooseDeviceIn(window, 7, DimmerB);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        TestMessages().Clear();
        TestMessages().Answers = {c.Answer};
        bus.Requests.clear();
        window->SetSourcePath(c.File);
        window->bitbtnRestore->click();
        EXPECT_EQ(TestMessages().Questions, c.Questions);
        EXPECT_EQ(TestMessages().Messages, c.Messages);
        EXPECT_EQ(window->lblTooltip->text(), c.Status);
        EXPECT_TRUE(bus.Requests.empty());
        EXPECT_FALSE(window->IsRestoring());
        EXPECT_TRUE(window->bitbtnRestore->isEnabled());
    }

    // A user without the modify right writes nothing either.
    CurUserIsAdmin = CurUserIsCanModify = false;
    TestMessages().Clear();
    window->SetSourcePath(good);
    window->bitbtnRestore->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmMainZanVelmora", "00920")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_TRUE(bus.Requests.empty());
}

// The restore window lists only devices of the backup's model: a device of another model cannot be chosen for
// it (the device chosen before goes), one of the same model stays chosen; a file that names no device lists them
// all.
TEST_F(TDataRestoreWindowTest, OnlyDevicesOfTheBackupsModelAreListed)
{
    const QString relayBackup = BackupWithDevice("relay.db", 429);
    const QString dimmerBackup = BackupWithDevice("good.db", 7);
    TfrmDataRestore* window = OpenRestore();
    const auto listed = [window] {
        QList<int> devices;
        for (int i = 0; i < window->cboDevice->count(); ++i)
            devices << GetSubString(window->cboDevice->itemText(i), 2, "-").toInt();
        std::sort(devices.begin(), devices.end());
        return devices;
    };
    ChooseDeviceIn(window, 7, DimmerB);
    const QList<int> all = listed();
    ASSERT_TRUE(all.contains(DimmerA) && all.contains(DimmerB));

    window->SetSourcePath(dimmerBackup);
    EXPECT_FALSE(listed().contains(Relay));
    EXPECT_TRUE(listed().contains(DimmerA) && listed().contains(DimmerB));
    EXPECT_TRUE(window->cboDevice->currentText().startsWith(QStringLiteral("1-%1-").arg(DimmerB)));
    // Choosing the kind again lists the same.
    emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
    EXPECT_FALSE(listed().contains(Relay));

    window->SetSourcePath(relayBackup);
    for (int i = 0; i < window->cboDevice->count(); ++i)
        EXPECT_EQ(DeviceTypeOfItem(window->cboDevice->itemText(i)), 429);
    EXPECT_FALSE(listed().contains(DimmerB));
    EXPECT_EQ(window->cboDevice->currentIndex(), -1) << "the dimmer chosen before is no choice for a relay backup";
    TestMessages().Clear();
    bus.Requests.clear();
    window->bitbtnRestore->click();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_TRUE(bus.Requests.empty());

    window->SetSourcePath(Path("missing.db"));
    EXPECT_EQ(listed(), all);
}

TEST_F(TDataRestoreWindowTest, CancelDuringTheChannelsEndsWithoutABoxAndKeepsWhatWasWritten)
{
    const QString fromA = BackupOfDimmerA();
    TfrmDataRestore* window = OpenRestore();
    ChooseDeviceIn(window, 7, DimmerB);
    window->SetSourcePath(fromA);
    bus.Requests.clear();
    QString tooltipAfterCancel;
    clock.OnPass = [&] {
        if (tooltipAfterCancel.isEmpty() && Sent(0xF010) >= 1 && window->bitbtnCancel->isEnabled()) {
            TestMessages().Answers = {true};
            window->bitbtnCancel->click();
            tooltipAfterCancel = window->lblTooltip->text();
        }
    };
    TestMessages().Answers = {true};
    window->bitbtnRestore->click();
    EXPECT_EQ(TestMessages().Questions, (QStringList{Text("00034"), Text("00047")}));
    EXPECT_EQ(tooltipAfterCancel, Text("00048"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    // Cancelled, not failed, and the device got part of the backup: the status line says how far it got.
    EXPECT_EQ(window->lblTooltip->text(),
              Text("00058").replace('%', Text("00062")).replace('&', QString::number(bus.Requests.size())));
    EXPECT_LE(Sent(0xF010), 2) << "the channel remarks stop at the next check";
    EXPECT_EQ(Sent(0xF014) + Sent(0xF026) + Sent(0x0008), 0) << "nothing after the channel remarks";
    // The zones written before the cancel stay in the module.
    EXPECT_EQ(bus.FindDevice(1, DimmerB)->Memory[QByteArrayLiteral("config")],
              QByteArray::fromHex("02 010101010202020202020202"));
    EXPECT_FALSE(window->IsRestoring());
    EXPECT_TRUE(window->bitbtnRestore->isEnabled());

    // Cancel without a running restore only says so.
    TestMessages().Clear();
    window->bitbtnCancelClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00046")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

// A restore that fails after frames went out does not end as if nothing had happened to the device: it names the
// step and the frames sent, in the status line and the box.
TEST_F(TDataRestoreWindowTest, RestoreFailingMidwaySaysWhichStepAndHowManyFramesWent)
{
    const QString fromA = BackupOfDimmerA();
    TfrmDataRestore* window = OpenRestore();
    ChooseDeviceIn(window, 7, DimmerB);
    window->SetSourcePath(fromA);
    bus.FindDevice(1, DimmerB)->FailFrom(0xF014, 1);   // the load types stay unanswered
    bus.Requests.clear();
    TestMessages().Answers = {true};
    window->bitbtnRestore->click();
    EXPECT_EQ(Sent(0xF014), 4);
    EXPECT_GT(Sent(0xF010), 0) << "the channel remarks went before";
    const QString sent = Text("00056").replace('%', Text("00062")).replace('&', QString::number(bus.Requests.size()));
    EXPECT_EQ(window->lblTooltip->text(), sent);
    ASSERT_FALSE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(TestMessages().Messages.constLast(), sent);
}

// A restore that goes on past requests the device refuses or leaves unanswered (here the power-on kinds refused
// and the power-on scenes unanswered, which do not decide it) reaches its end, but not as a success: the end
// names the step and how many of each, in the status line and the box, with the bar full. One that fails after
// them adds them to its failure.
TEST_F(TDataRestoreWindowTest, ARestoreGoingOnPastRefusedRequestsNamesThemAtItsEnd)
{
    const QString fromA = BackupOfDimmerA();
    TfrmDataRestore* window = OpenRestore();
    ChooseDeviceIn(window, 7, DimmerB);
    window->SetSourcePath(fromA);
    TSimDevice& module = *bus.FindDevice(1, DimmerB);
    module.FailFrom(0xF053, 1, true);
    module.FailFrom(0xF057, 1);
    TestMessages().Answers = {true};
    window->bitbtnRestore->click();
    const QString zones = Text("00061");
    const QString named =
        Text("06005").replace('&', Text("06003").replace('%', zones)).replace('%', Text("06001").replace('%', zones));
    const QString ended = Text("06000").replace('%', named);
    EXPECT_EQ(window->lblTooltip->text(), ended);
    EXPECT_EQ(TestMessages().Messages.constLast(), ended);
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText(QStringLiteral("public"), QStringLiteral("99917"))))
        << "the refusal was said when it came";
    EXPECT_EQ(window->probarLoadData->value(), window->probarLoadData->maximum());
    EXPECT_GT(Sent(0xF026), 0) << "the scenes went out after the zones";

    // The same, failing later at the load types.
    module.FailFrom(0xF014, 1);
    bus.Requests.clear();
    TestMessages().Clear();
    TestMessages().Answers = {true};
    window->bitbtnRestore->click();
    const QString failed = Text("00056").replace('%', Text("00062")).replace('&', QString::number(bus.Requests.size()));
    EXPECT_EQ(window->lblTooltip->text(), failed + ' ' + Text("06006").replace('%', named));
}

TEST_F(TDataRestoreWindowTest, ClosingDuringARestoreAsksFirst)
{
    const QString fromA = BackupOfDimmerA();
    QPointer<TfrmDataRestore> window = OpenRestore();
    window->show();
    ChooseDeviceIn(window.data(), 7, DimmerB);
    window->SetSourcePath(fromA);
    bus.Requests.clear();
    int answered = 0;
    clock.OnPass = [&] {
        if (!window || !window->IsRestoring() || Sent(0xF010) < 1 + answered || answered >= 2)
            return;
        TestMessages().Answers = {answered == 1}; // first No, then Yes
        ++answered;
        window->close();
    };
    TestMessages().Answers = {true};
    window->bitbtnRestore->click();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(TestMessages().Questions, (QStringList{Text("00034"), Text("00053"), Text("00053")}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "Yes closes the window once its restore has stopped";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    // The No kept the restore going: a second channel remark was written after it.
    EXPECT_GE(Sent(0xF010), 2);
    EXPECT_EQ(Sent(0x0008), 0);
}

TEST_F(TDataRestoreWindowTest, KindsOfLaterVersionsSaySoAndWriteNothing)
{
    TfrmDataRestore* window = OpenRestore();
    const QString good = BackupWithDevice("good.db", 125);
    ChooseDeviceIn(window, 125, Sensor);
    const QString notYet = Text("00051").section('%', 0, 0);
    EXPECT_TRUE(window->lblTooltip->text().startsWith(notYet)) << window->lblTooltip->text().toStdString();
    window->SetSourcePath(good);
    bus.Requests.clear();
    window->bitbtnRestore->click();
    EXPECT_EQ(TestMessages().Messages,
              QStringList{Text("00051").replace('%', window->cboDeviceArea->currentText())});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());

    // A kind with a restore clears the note (with no file chosen, which would list only sensors).
    window->SetSourcePath(QString());
    ChooseDeviceIn(window, 7, DimmerB);
    EXPECT_TRUE(window->lblTooltip->text().isEmpty());

    // The library pages restore without a device: with no file chosen they ask for one and change nothing.
    for (QPushButton* start :
         {window->bitbtnRestoreInRemote, window->bitbtnRestoreForShowController, window->bitbtnRestoreForTS}) {
        TestMessages().Clear();
        start->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("00031")}) << start->objectName().toStdString();
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
    }
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(window->pageResotre->count(), 5);
}

// The DMX scene editor as far as the restore window reaches it when closing.
class TDMXSceneEditorFake final : public TZanFormOf<QWidget>, public IDMXSceneRowLink {
public:
    TDMXSceneEditorFake() : TZanFormOf<QWidget>(nullptr, QString::fromLatin1(EditDMXChnsLevelFormName)) {}
    void ShowQueOfRow() override { ++Shown; }
    int Shown = 0;
};

TEST_F(TDataRestoreWindowTest, ClosingAsksAnOpenDMXSceneEditorToShowItsSceneAgain)
{
    auto* scenes = new TDMXSceneEditorFake; // freed with the other open windows
    TfrmDataRestore* window = OpenRestore();
    window->show();
    EXPECT_EQ(scenes->Shown, 0);
    window->close();
    EXPECT_EQ(scenes->Shown, 1);
}

TEST_F(TDataRestoreWindowTest, CloseButtonAndEscCloseTheWindowAndEveryKindIsListedWhole)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        OpenLanguageFile(language);
        QPointer<TfrmDataRestore> window = OpenRestore();
        window->show();
        EXPECT_EQ(window->bitbtnClose->text(), language == 0 ? QStringLiteral("关闭") : QStringLiteral("Close"));
        for (QComboBox* kinds : {window->cboDeviceArea, window->cboDeviceTypeCPU}) {
            const QFontMetrics metrics(kinds->view()->font());
            for (int i = 0; i < kinds->count(); ++i)
                EXPECT_LT(metrics.horizontalAdvance(kinds->itemText(i)), kinds->view()->minimumWidth())
                    << kinds->itemText(i).toStdString();
        }
        if (language == 0) {
            window->bitbtnClose->click();
        } else {
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, Qt::Key_Escape);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(TDataRestoreWindowTest, ChineseTextsAndKinds)
{
    OpenLanguageFile(0);
    TfrmDataRestore* window = OpenRestore();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("数据恢复"));
    EXPECT_EQ(window->pageResotre->tabText(0), QStringLiteral("在线设备"));
    EXPECT_EQ(window->cboDeviceArea->count(), window->cboDeviceTypeCPU->count());
    EXPECT_EQ(window->cboDeviceArea->itemText(window->cboDeviceArea->findData(6)),
              Rows("select NoteInChn from defDeviceArea where DeviceArea=6").value(0));
    window->bitbtnRestore->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("请先选择设备类型!")});
    ChooseDeviceIn(window, 7, DimmerB);
    TestMessages().Clear();
    window->bitbtnRestore->click();
    EXPECT_EQ(TestMessages().Messages, (QStringList{QStringLiteral("请先选择备份文件!"), QStringLiteral("恢复失败或已取消。")}));
}

} // namespace

} // namespace test_DataRestoreWindow
