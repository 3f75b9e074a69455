// The download window against the simulated modules in this process (fake clock): a project dimmer and relay
// downloaded into blank modules and read back by the editor, the channel rows that decide the delays, the
// project data a download needs, a module that does not take a write half-way, a panel, cancel, and the other
// direction's window.

#include "tests/devices/dimmer/backup/ProjectDownloadSupport.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/support/WritesNotTaken.h"
#include "devices/dimmer/backup/unitDBToNet.h"
#include "backup/unitNetToDB.h"
#include "backup/zanBackupForms.h"
#include "ui/controls/zanDropDownCombo.h"

#include <QProgressBar>

namespace test_DBToNet {

namespace {

constexpr quint8 Dimmer = DownloadDimmer;
constexpr quint8 Relay = DownloadRelay;
constexpr quint8 BigDimmer = DownloadBigDimmer;

class TDBToNetTest : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        RegisterBackupForms();
        AddModule(Dimmer, 7);
        AddModule(Relay, 423);
        AddModule(BigDimmer, 16);
        TestMessages().Clear();
    }
    void TearDown() override
    {
        clock.OnPass = nullptr;
        TestMessages().Clear();
        TQueControlTest::TearDown();
    }

    TfrmDBToNet* OpenWindow()
    {
        auto* window = qobject_cast<TfrmDBToNet*>(CreateRegisteredForm(QStringLiteral("frmDBToNet"), nullptr));
        EXPECT_TRUE(window);
        window->show();
        return window;
    }

    // Chooses the kind and the device as the user does, and answers Yes to the question.
    bool Download(TfrmDBToNet* window, int area, quint8 deviceID)
    {
        window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(area));
        emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
        const int item = window->cboDevice->findText(QStringLiteral("1-%1-").arg(deviceID), Qt::MatchStartsWith);
        if (item < 0)
            return false;
        window->cboDevice->setCurrentIndex(item);
        TestMessages().Answers = {true};
        window->bitbtnDownload->click();
        return true;
    }

    QByteArray Stored(quint8 deviceID, const QByteArray& slot)
    {
        const auto& memory = bus.FindDevice(1, deviceID)->Memory;
        const auto found = memory.find(slot);
        return found == memory.end() ? QByteArray("<none>") : found->second;
    }
    static QByteArray Slot(const char* name, std::initializer_list<int> key)
    {
        QByteArray slot(name);
        for (const int byte : key)
            slot.append(char(byte));
        return slot;
    }
    static QString Text(const char* key) { return GetLanguageText("frmDBToNet", key); }
    // The dimmer project alone in the project tables.
    static void OnlyTheDimmerProject()
    {
        for (const char* table : {"tblDevice", "tblZone", "tblChns", "tblQue", "tblQueBright", "tblSeries", "tblStep"})
            ASSERT_TRUE(ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(table))));
        ProjectOfDimmer();
    }
    // The dimmer downloaded from a fresh window, as it must end when a step fails: "Download failed", the bar at 0.
    TfrmDBToNet* FailedDownload()
    {
        bus.Requests.clear();
        TestMessages().Clear();
        TfrmDBToNet* window = OpenWindow();
        EXPECT_TRUE(Download(window, 1, Dimmer));
        EXPECT_EQ(window->lblTitle->text(), Text("03128"));
        EXPECT_EQ(window->probarLoadData->value(), 0);
        return window;
    }
};

TEST_F(TDBToNetTest, DimmerProjectLandsInTheModuleAndTheEditorReadsItBack)
{
    ProjectOfDimmer();
    TfrmDBToNet* window = OpenWindow();
    QStringList steps;
    clock.OnPass = [&] {
        if (steps.isEmpty() || steps.constLast() != window->lblTitle->text())
            steps << window->lblTitle->text();
    };
    ASSERT_TRUE(Download(window, 1, Dimmer));
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("03113")});
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_EQ(window->lblTitle->text(), Text("03127"));
    EXPECT_EQ(window->probarLoadData->value(), 100);
    EXPECT_TRUE(window->bitbtnDownload->isEnabled());
    EXPECT_FALSE(window->bitbtnCancel->isEnabled());
    EXPECT_EQ(steps.mid(0, 3), (QStringList{Text("03120"), Text("03121"), Text("03122").replace('%', "1")}));

    EXPECT_EQ(Stored(Dimmer, "config"), Hex("02 010101010202020200000000"));
    EXPECT_EQ(Stored(Dimmer, "loadtype"), Hex("010203000102030001020300"));
    EXPECT_EQ(Stored(Dimmer, Slot("limit", {0})).left(12), Hex("0102030405060708090A0B0C"));
    EXPECT_EQ(Stored(Dimmer, "maxlevel"), Hex("5A5A5A5A5A5A5A5A5A5A5A5A"));
    // 12 channel rows: no delays.
    EXPECT_EQ(Sent(0xF04F) + Sent(0xF041), 0);
    // A scene write carries its zone's levels in channel order, then 0 up to the channel count; zone 2's land
    // on its own channels 5-8.
    EXPECT_EQ(bus.PayloadsOf(0x0008).back(), Hex("02 01 0005 0B0C0D0E 0000000000000000"));
    EXPECT_EQ(Stored(Dimmer, Slot("scene", {1, 1})), Hex("0003 323C4650 0000000000000000"));
    EXPECT_EQ(Stored(Dimmer, Slot("scene", {2, 1})), Hex("0005 00000000 0B0C0D0E 00000000"));
    EXPECT_EQ(Stored(Dimmer, Slot("sceneremark", {2, 1})), QByteArray("Hall").leftJustified(20, ' '));

    // The module's eight old places deleted, last first; then sequences 1, 2 and 5 keep their numbers: places
    // 1..5 made, 3 and 4 released again.
    EXPECT_EQ(Sent(0xF072), 16);
    EXPECT_EQ(Stored(Dimmer, Slot("seqcount", {1})), Hex("05"));
    EXPECT_EQ(Stored(Dimmer, Slot("seqstatus", {1})), Hex("13"));
    EXPECT_EQ(Stored(Dimmer, Slot("series", {1, 5})), Hex("020103"));
    EXPECT_EQ(Stored(Dimmer, Slot("seriesremark", {1, 5})), QByteArray("Night").leftJustified(20, ' '));
    EXPECT_EQ(Stored(Dimmer, Slot("step", {1, 1, 2})), Hex("010064"));   // scene 1, ten seconds in tenths
    EXPECT_EQ(Stored(Dimmer, Slot("series", {1, 3})), "<none>");
    clock.OnPass = nullptr;
    delete window;

    // The editor reading the module shows the project's zones and their channels' load types.
    TfrmQueControl* editor = Open(Dimmer);
    ASSERT_TRUE(editor);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    const QString dIndex = QString::number(DIndexOf(Dimmer));
    EXPECT_EQ(Rows("select ZoneIndex from tmpZone where DIndex=? order by ZoneIndex", {dIndex}), (QStringList{"1", "2"}));
    EXPECT_EQ(Rows("select group_concat(QtyLoadType, ',') from (select QtyLoadType from tmpChns where DIndex=? "
                   "order by ChnsIndex)",
                   {dIndex}),
              QStringList{"1,2,3,0,1,2,3,0"});   // the channels of the two zones
}

TEST_F(TDBToNetTest, RelayGetsNoLimitsLevelsOrSequencesButItsDelays)
{
    ProjectOfRelay();
    ProjectSequence(2, 1, 1, "Ignored", 1);
    TfrmDBToNet* window = OpenWindow();
    ASSERT_TRUE(Download(window, 6, Relay));
    EXPECT_EQ(window->lblTitle->text(), Text("03127"));
    EXPECT_EQ(Stored(Relay, "config"), Hex("01 01010101"));
    EXPECT_EQ(Stored(Relay, "loadtype"), Hex("01020300"));
    EXPECT_EQ(Stored(Relay, "turnondelay"), Hex("0F0F0F0F"));
    EXPECT_EQ(Stored(Relay, Slot("scene", {1, 1})), Hex("0001 64006432"));
    EXPECT_EQ(Sent(0xF018) + Sent(0xF022), 0);
    for (const quint16 op : {0xF068, 0xF069, 0xF06B, 0xF072, 0x0018, 0x0016})
        EXPECT_EQ(Sent(op), 0) << std::hex << op;
}

TEST_F(TDBToNetTest, DelaysGoOnlyToAModuleWithExactly48ChannelRows)
{
    for (const int rows : {24, 48}) {
        SCOPED_TRACE(rows);
        ASSERT_TRUE(ExecSQL("delete from tblDevice"));
        ASSERT_TRUE(ExecSQL("delete from tblChns"));
        ASSERT_TRUE(ExecSQL("delete from tblZone"));
        ASSERT_TRUE(ExecSQL("delete from tblQue"));
        ProjectModule(3, BigDimmer, 16, rows, 1, [](int) { return 1; });
        ProjectScene(3, 1, 1, "All", 1);
        bus.Requests.clear();
        TfrmDBToNet* window = OpenWindow();
        ASSERT_TRUE(Download(window, 1, BigDimmer));
        EXPECT_EQ(window->lblTitle->text(), Text("03127"));
        EXPECT_EQ(Sent(0xF04F) > 0 && Sent(0xF041) > 0, rows == 48);
        delete window;
    }
}

TEST_F(TDBToNetTest, MissingProjectDataFailsWithoutFurtherWrites)
{
    struct TCase {
        const char* Name;
        const char* Statement;   // what the dimmer project loses
        bool NothingSent;        // not even the zone table goes out
    } cases[] = {
        {"no channel rows", "delete from tblChns", true},
        {"channel outside the module", "update tblChns set ChnsIndex=13 where ChnsIndex=12", true},
        {"no zone rows", "delete from tblZone", false},
        {"zone without scenes", "delete from tblQue where ZoneIndex=2", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OnlyTheDimmerProject();
        ASSERT_TRUE(ExecSQL(QString::fromLatin1(c.Statement)));
        TfrmDBToNet* window = FailedDownload();
        EXPECT_EQ(TestMessages().Messages.constLast(), Text("03128"));
        if (c.NothingSent) {
            EXPECT_TRUE(bus.Requests.empty());
        }
        // Nothing after the step that failed: no scene of zone 2, no sequence.
        EXPECT_EQ(Sent(0x0018) + Sent(0xF069), 0);
        delete window;
    }
}

// A module that does not take its maximum levels, half-way through the channel writes: the download says why and
// that it failed, and the module gets nothing after that write (no delays, scenes or sequences).
TEST_F(TDBToNetTest, AModuleThatDoesNotTakeItsMaximumLevelsEndsTheDownloadThere)
{
    for (const TWriteNotTaken& c : WaysAWriteIsNotTaken("frmMainZanVelmora", "00974")) {
        SCOPED_TRACE(c.Name);
        OnlyTheDimmerProject();
        FailWriteFromNow(*bus.FindDevice(1, Dimmer), 0xF022, c);
        TfrmDBToNet* window = FailedDownload();
        EXPECT_EQ(TestMessages().Messages, (QStringList{c.Why, Text("03128")}));
        std::vector<quint16> fromTheLevels;
        for (const QByteArray& frame : bus.Requests) {
            const quint16 op = TFrameView(frame).OperationCode();
            if (op == 0xF022 || !fromTheLevels.empty())
                fromTheLevels.push_back(op);
        }
        EXPECT_EQ(fromTheLevels, std::vector<quint16>(std::size_t(c.Tries), 0xF022))
            << "nothing after the levels' write";
        EXPECT_EQ(Sent(0xF018), 2) << "the limits before it went out";
        delete window;
    }
}

TEST_F(TDBToNetTest, CancelAfterTheChannelsEndsBeforeTheScenesWithoutABox)
{
    ProjectOfDimmer();
    TfrmDBToNet* window = OpenWindow();
    bool asked = false;
    clock.OnPass = [&] {
        if (!asked && Sent(0xF022) > 0) {
            asked = true;
            TestMessages().Answers = {true};
            window->bitbtnCancel->click();
        }
    };
    ASSERT_TRUE(Download(window, 1, Dimmer));
    EXPECT_TRUE(asked);
    EXPECT_EQ(Sent(0x0008), 0);
    EXPECT_EQ(TestMessages().Questions, (QStringList{Text("03113"), Text("03114")}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(window->lblTitle->text(), Text("03126"));
    EXPECT_EQ(window->probarLoadData->value(), 0);
    EXPECT_TRUE(window->bitbtnDownload->isEnabled());
    EXPECT_FALSE(window->bitbtnCancel->isEnabled());
}

TEST_F(TDBToNetTest, PanelDownloadsNothingAndSucceedsInChinese)
{
    OpenLanguageFile(0);
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType) values (9, 1, 60, 172)"));
    TfrmDBToNet* window = OpenWindow();
    ASSERT_TRUE(Download(window, 2, 60));
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(window->lblTitle->text(), QStringLiteral("已下载成功"));
    EXPECT_EQ(window->probarLoadData->value(), 100);
}

TEST_F(TDBToNetTest, ChoicesAreAskedForBeforeTheQuestion)
{
    TfrmDBToNet* window = OpenWindow();
    EXPECT_EQ(window->cboDeviceArea->findData(10), -1);
    EXPECT_GT(window->cboDeviceArea->count(), 5);
    window->bitbtnDownload->click();
    window->cboDevice->showPopup();
    EXPECT_EQ(TestMessages().Messages, (QStringList{Text("03111"), Text("03115")}));
    window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(1));
    TestMessages().Clear();
    window->bitbtnDownload->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("03112")});
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_TRUE(bus.Requests.empty());
}

TEST_F(TDBToNetTest, TheOtherDirectionOnlyListsTheKinds)
{
    auto* window = qobject_cast<TfrmNetToDB*>(CreateRegisteredForm(QStringLiteral("frmNetToDB"), nullptr));
    ASSERT_TRUE(window);
    EXPECT_GT(window->cboDeviceArea->count(), 5);
    EXPECT_EQ(window->cboDeviceArea->findData(10), -1);
    EXPECT_FALSE(window->bitbtnUpload->isEnabled());
    EXPECT_EQ(window->bitbtnUpload->toolTip(), GetLanguageText("frmNetToDB", "03141"));
    delete window;
}

} // namespace

} // namespace test_DBToNet
