// The channel page against the simulated modules: which settings each kind of module reads, the settings shown
// again from the working table without traffic, the refresh, the gauge from 11 channels on and the stop button,
// and the checks before the channel dialogs.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "tests/devices/dimmer/editor/QueDialogFakes.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

namespace test_QueControlChnsPage {

namespace {

// Watches the channel page through the requests it sends: which settings a kind of module is asked
// for, and that a zone shown again is filled from tmpChns. PresetSimZones lays out the zones
// before the editor opens, ChannelPageOf then switches to the page, which starts the read, and
// tests call the zone grid's select handler to visit a zone again. The read runs on the fake
// clock, whose OnPass hook lets a test look at the window or raise IsStopChnsRead in mid-read.
// Requests are compared by count or by payload, so a needless repeat fails as well as a missing
// one.
class QueControlChnsPage : public TQueControlTest {
protected:
    TfrmQueControl* ChannelPageOf(quint8 module)
    {
        TfrmQueControl* editor = Open(module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
        return editor;
    }
    // Requests of each code since the mark.
    std::map<quint16, int> SentSince(const std::map<quint16, int>& mark, std::initializer_list<quint16> ops) const
    {
        std::map<quint16, int> counts;
        // A code absent from the mark counts as 0, so an empty mark gives everything sent since
        // the list was last cleared.
        for (quint16 op : ops)
            counts[op] = Sent(op) - (mark.count(op) ? mark.at(op) : 0);
        return counts;
    }
    QStringList Column(const TfrmQueControl* editor, int col) const
    {
        QStringList cells;
        // Row 0 holds the headings, so the cells start at row 1 and the first entry belongs to the
        // zone's first channel.
        for (int r = 1; r < editor->tabsheetChns->strgrdChnsInChns->RowCount(); ++r)
            cells << editor->tabsheetChns->strgrdChnsInChns->Cells(col, r).trimmed();
        return cells;
    }
};

TEST_F(QueControlChnsPage, EachKindOfModuleReadsItsOwnSettingsOnceForAZone)
{
    const struct {
        quint8 Module;
        int Channels;
        std::map<quint16, int> Reads;   // load types, limits and DALI items, maximum levels, hotel delay tables
        QByteArray LimitItems;          // the item byte of each 0xF016
        int CurtainReadsPerVisit;       // the curtain delays are read whenever the zone is shown
    } cases[] = {
        {Dimmer12, 12, {{0xF012, 1}, {0xF016, 2}, {0xF020, 1}, {0xE908, 0}}, Hex("0001"), 0},
        {Relay4, 4, {{0xF012, 1}, {0xF016, 0}, {0xF020, 0}, {0xE908, 0}}, {}, 0},
        {DALI, 64, {{0xF012, 1}, {0xF016, 5}, {0xF020, 0}, {0xE908, 0}}, Hex("0001020304"), 0},
        {Hotel, 9, {{0xF012, 1}, {0xF016, 2}, {0xF020, 1}, {0xE908, 2}}, Hex("0001"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Module));
        // All channels go into zone 1, so a single visit has to read every channel of the module.
        PresetSimZones(*bus.FindDevice(1, c.Module), std::vector<quint8>(std::size_t(c.Channels), 1));
        bus.Requests.clear();
        TfrmQueControl* editor = ChannelPageOf(c.Module);
        EXPECT_EQ(editor->tabsheetChns->lblCountZoneValueInChns->text(), "1");
        EXPECT_EQ(editor->tabsheetChns->strgrdChnsInChns->RowCount(), c.Channels + 1);
        // Remarks are read channel by channel, unlike the other settings, which come in a few
        // requests for the whole module.
        EXPECT_EQ(Sent(0xF00E), c.Channels);
        // The maps compare keys as well as counts, so a setting that a module must not be asked
        // for is listed with 0.
        EXPECT_EQ(SentSince({}, {0xF012, 0xF016, 0xF020, 0xE908}), c.Reads);
        QByteArray items;
        for (const QByteArray& payload : bus.PayloadsOf(0xF016))
            items += payload;
        // One byte per request, joined in the order sent: "0001" means item 0, then item 1.
        EXPECT_EQ(items, c.LimitItems);
        EXPECT_EQ(Column(editor, 1).last(), QString::number(c.Channels));
        EXPECT_EQ(Column(editor, 3).first(), "");   // the simulated modules' remarks are blank
        EXPECT_FALSE(Column(editor, 4).first().isEmpty());

        // The zone shown again: every setting comes from tmpChns.
        const std::size_t traffic = bus.Requests.size();
        editor->tabsheetChns->strgrdZoneInChnsSelectCell(1);
        // Only the hotel module sends anything here: one request for the start delays and one for
        // the close delays. For the others the number must not change at all.
        EXPECT_EQ(bus.Requests.size(), traffic + std::size_t(c.CurtainReadsPerVisit));
        EXPECT_EQ(editor->tabsheetChns->strgrdChnsInChns->RowCount(), c.Channels + 1);
        EXPECT_FALSE(Column(editor, 4).last().isEmpty());
        EXPECT_FALSE(editor->IsTransferring);
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(QueControlChnsPage, ShowsTheReadValuesAndReadsEverythingAgainAfterTheRefresh)
{
    TSimDevice& dimmer = *bus.FindDevice(1, Dimmer12);
    // Six channels in each zone, so the numbers below show whether a read was limited to the
    // chosen zone.
    PresetSimZones(dimmer, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    // The simulator's key ends in the channel number, so this is the remark of channel 2, the
    // second row of zone 1.
    dimmer.Memory[QByteArray("chnremark") + char(2)] = QByteArray("Spot").leftJustified(20, ' ');
    dimmer.Memory["maxlevel"] = QByteArray(12, char(80));
    dimmer.Memory[QByteArray("limit") + char(0)] = QByteArray(12, char(5));
    TfrmQueControl* editor = ChannelPageOf(Dimmer12);
    EXPECT_EQ(editor->tabsheetChns->lblZoneValueInChns->text().trimmed(), "1");
    EXPECT_EQ(Column(editor, 3).value(1), "Spot");
    EXPECT_EQ(Column(editor, 5), QStringList(6, "5"));
    EXPECT_EQ(Column(editor, 7), QStringList(6, "80"));
    // Channel number, a dash and the remark, which is blank for channel 1.
    EXPECT_EQ(editor->tabsheetChns->lblChnsValueInChns->text().trimmed(), "1-");
    editor->tabsheetChns->strgrdChnsInChnsSelectCell(2);
    EXPECT_EQ(editor->tabsheetChns->lblChnsValueInChns->text(), "2-Spot");

    // Changed in the module only; the page goes on showing 80 from tmpChns until the refresh.
    dimmer.Memory["maxlevel"] = QByteArray(12, char(60));
    const int remarks = Sent(0xF00E);
    editor->tabsheetChns->pomnuitemRefleshChnsClick();
    // Only the six channels of the shown zone have their remarks read again.
    EXPECT_EQ(Sent(0xF00E), remarks + 6);
    EXPECT_EQ(Sent(0xF020), 2);
    EXPECT_EQ(Column(editor, 7), QStringList(6, "60"));
}

TEST_F(QueControlChnsPage, ShowsTheGaugeFromElevenChannelsAndStopsWhenCancelled)
{
    for (const int channels : {10, 11}) {
        SCOPED_TRACE(channels);
        std::vector<quint8> zones(12, 2);
        std::fill_n(zones.begin(), channels, quint8(1));
        PresetSimZones(*bus.FindDevice(1, Dimmer12), zones);
        // Without emptying both tables the second round would find its zones and channels already
        // stored and read nothing.
        ASSERT_TRUE(ExecSQL("delete from tmpZone"));
        ASSERT_TRUE(ExecSQL("delete from tmpChns"));
        TfrmQueControl* editor = Open(Dimmer12);
        bool gaugeShown = false;
        // The gauge is visible only while reading, so it is sampled on each pass of the clock and
        // one sighting is enough.
        clock.OnPass = [&] { gaugeShown |= editor->gauge->isVisibleTo(editor); };
        editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
        // The hook refers to local variables and must be removed before they go out of scope.
        clock.OnPass = nullptr;
        EXPECT_EQ(gaugeShown, channels == 11);
        EXPECT_FALSE(editor->gauge->isVisibleTo(editor));
        // Leaving the page makes the next switch to it a real change; setting the current tab
        // again would do nothing.
        editor->pageQueControl->setCurrentWidget(editor->tabsheetDevice);
    }

    // Stopped during the remarks: nothing more is asked and the stop flag is ready for the next read.
    ASSERT_TRUE(ExecSQL("update tmpChns set IsHadUpdatedChnsName=0, IsHadUpdatedLoadType=0"));
    TfrmQueControl* editor = Editor();
    editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
    // Counted after the page is shown, so the differences below come from the zone selection
    // alone.
    const int remarks = Sent(0xF00E);
    const int loadTypes = Sent(0xF012);
    clock.OnPass = [&] {
        // Zone 1 has 11 channels at this point, so stopping at the third remark leaves 8 unread,
        // and the load types after them.
        if (Sent(0xF00E) - remarks == 3)
            IsStopChnsRead = true;
    };
    editor->tabsheetChns->strgrdZoneInChnsSelectCell(1);
    clock.OnPass = nullptr;
    EXPECT_EQ(Sent(0xF00E) - remarks, 3);
    EXPECT_EQ(Sent(0xF012), loadTypes);
    EXPECT_FALSE(IsStopChnsRead);
    EXPECT_FALSE(editor->IsTransferring);

    // A setting not read yet opens no dialog.
    TestMessages().Messages.clear();
    editor->tabsheetChns->btnEditChnsLoadTypeClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{"The data has not been read completely yet!"});
}

// The hotel module's curtain delays are read on every visit of the zone: a stop during the start delay's read
// asks for no close delay, as it asks for no other setting.
TEST_F(QueControlChnsPage, AStopDuringTheCurtainDelaysAsksForNothingMore)
{
    PresetSimZones(*bus.FindDevice(1, Hotel), std::vector<quint8>(9, 1));
    TfrmQueControl* editor = ChannelPageOf(Hotel);
    const int starts = Sent(0xE800);
    const int closes = Sent(0xE809);
    // Opening the page has read the close delays once, so everything else is already stored and
    // the next visit asks only for the curtain delays.
    ASSERT_EQ(closes, 1);
    // Raises the flag as soon as the start delays have been asked for, which falls between the two
    // curtain requests.
    clock.OnPass = [&] {
        if (Sent(0xE800) > starts)
            IsStopChnsRead = true;
    };
    editor->tabsheetChns->strgrdZoneInChnsSelectCell(1);
    clock.OnPass = nullptr;
    EXPECT_EQ(Sent(0xE800), starts + 1);
    EXPECT_EQ(Sent(0xE809), closes);
    EXPECT_FALSE(IsStopChnsRead) << "ready for the next read";
    EXPECT_FALSE(editor->IsTransferring);

    // Not stopped, the next visit reads both again.
    editor->tabsheetChns->strgrdZoneInChnsSelectCell(1);
    EXPECT_EQ(Sent(0xE809), closes + 1);
}

TEST_F(QueControlChnsPage, StoredDelaysAreNotAskedAgainWhenOnlyTheOtherTableIsMissing)
{
    PresetSimZones(*bus.FindDevice(1, Hotel), std::vector<quint8>(9, 1));
    TfrmQueControl* editor = ChannelPageOf(Hotel);
    ASSERT_EQ(Sent(0xE908), 2);
    EXPECT_EQ(Column(editor, 2).last(), "9-Curtain");
    // Channel 9 is the curtain. This column does not apply to channel 1, which says N/A rather
    // than showing a zero time.
    EXPECT_EQ(Column(editor, 14).first(), "N/A");
    EXPECT_EQ(Column(editor, 14).last(), "0:0");
    EXPECT_EQ(Column(editor, 16).last(), "0:30");
    for (const char* missing : {"IsHadUpdatedTurnOnDelayTime", "IsHadUpdatedPowerOnDelayTime"}) {
        SCOPED_TRACE(missing);
        // Clears the mark of one table while the other stays marked as read. A column name cannot
        // be a bound value, so it is put into the text.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpChns set %1=0").arg(missing)));
        bus.Requests.clear();
        editor->tabsheetChns->strgrdZoneInChnsSelectCell(1);
        ASSERT_EQ(Sent(0xE908), 1);
        // The payload byte selects the table: 3 for the turn-on delays, 4 for the power-on delays.
        EXPECT_EQ(bus.PayloadsOf(0xE908).front(),
                  QByteArray(1, char(QString(missing).contains("TurnOn") ? 3 : 4)));
    }
}

TEST_F(QueControlChnsPage, ChannelDialogsGetTheZoneAndTheirSettingOrSayWhatIsMissing)
{
    // Channel 12 belongs to no zone, so zone 1 has 11 of the module's 12 channels and the dialogs
    // must be given 11.
    PresetSimZones(*bus.FindDevice(1, Dimmer12), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
    TfrmQueControl* editor = ChannelPageOf(Dimmer12);
    // Declared before the registrations that refer to it, so it is destroyed after them.
    TFakeQueDialogLog log;
    // Each registration puts a fake under a dialog's form name; opening that form then adds its
    // arguments to the log as one line.
    const TFakeQueDialogRegistration limits(EditChnsLimitFormName, log);
    const TFakeQueDialogRegistration maxLevels(EditChnsMaxLevelFormName, log);
    const TFakeQueDialogRegistration remarks(EditChnsRemarkFormName, log);
    editor->tabsheetChns->btnEditChnsLowLimitClick();
    editor->tabsheetChns->btnEditChnsHighLimitClick();
    editor->tabsheetChns->btnEditChnsMaxLevel->click();
    editor->tabsheetChns->btnEditChnsRemarkClick();
    const QString model = ModelOf(Dimmer12);
    // The two calls of the limit dialog differ in a single field: 1 for the low limit, 0 for the
    // high one.
    EXPECT_EQ(log.Calls, (QStringList{QStringLiteral("frmEditChnsLimit: 0|1|%1|1|1|10|12|11|1||1").arg(model),
                                      QStringLiteral("frmEditChnsLimit: 0|1|%1|1|1|10|12|11|0||1").arg(model),
                                      QStringLiteral("frmEditChnsMaxLevel: 0|1|%1|1|1|10|11|").arg(model),
                                      QStringLiteral("frmEditChnsRemark: 0|1|%1|1|10|1-|1|11||0|1").arg(model)}));

    // Without a zone, and with a zone without channels.
    TestMessages().Messages.clear();
    editor->tabsheetChns->lblZoneValueInChns->clear();
    editor->tabsheetChns->btnEditChnsLoadTypeClick();
    ASSERT_TRUE(ExecSQL("delete from tmpChns"));
    // Selecting the zone fills the zone label again, so the next two buttons get past the zone
    // check and stop at the missing channels.
    editor->tabsheetChns->strgrdZoneInChnsSelectCell(1);
    editor->tabsheetChns->btnEditChnsChangeClick();
    editor->tabsheetChns->btnEditChnsRemarkClick();
    EXPECT_EQ(TestMessages().Messages, (QStringList{"Please choose a zone first!", "There are no channels to edit!",
                                                    "There are no channels to edit!"}));
    // Still the four calls from above: a refused button opens no dialog.
    EXPECT_EQ(log.Calls.size(), 4);
}

} // namespace

} // namespace test_QueControlChnsPage
