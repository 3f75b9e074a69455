// The panel editor's music page against simulated zone panels (149, 87) and a single-target panel (79): what it
// shows on entering and after a refresh, the zone table edited in memory, and the save read back.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>

namespace test_PanelMusicPage {

namespace {

// Switching the editor to its music tab makes the page read the simulated panel, so tests plant
// device memory or faults first and look at the controls afterwards. Zone edits go into the shared
// MusicZoneTargets table, saves leave as bus requests that are checked by payload, and N2 reads
// the panel again. The constants are the device numbers under which SetUp puts the three panels on
// the bus. Messages, user rights and the target table are shared state, so the order of steps
// within a test matters.
enum : quint8 { ZonePanel = 60, SwitchKeptPanel = 61, SingleTargetPanel = 62 };

class TPanelMusicPageTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(ZonePanel, 149);
        AddPanel(SwitchKeptPanel, 87);
        AddPanel(SingleTargetPanel, 79);
    }

    // The editor opened on the panel with its music page entered.
    TPanelMusicPage* EnterMusic(quint8 panel)
    {
        // Whatever the panel should answer has to be in its memory before this call, because the
        // change of tab below starts the read. When the function returns, that read has finished
        // or timed out.
        TfrmPanel* editor = Open(panel);
        EXPECT_TRUE(editor->IsPageShown(editor->TabMusic));
        editor->pagePanel->setCurrentWidget(editor->TabMusic);
        return editor->TabMusic;
    }
    // Zones count from 1 and list entries from 0, so zone 3 is index 2. Qt emits activated only
    // for a user's choice, not for setCurrentIndex, so the signal is sent by hand; without it the
    // page would not load the zone's target into the boxes.
    void ChooseZone(TPanelMusicPage* page, int zone)
    {
        page->cboZoonAddress->setCurrentIndex(zone - 1);
        emit page->cboZoonAddress->activated(zone - 1);
    }
    // setText emits textChanged but not textEdited, which Qt keeps for typing, so the edit signal
    // is emitted here to reach the page's handler.
    static void Type(QLineEdit* box, const QString& text)
    {
        box->setText(text);
        emit box->textEdited(text);
    }
};

TEST_F(TPanelMusicPageTest, ZonePanelShowsItsStateAndTheShownZonesTarget)
{
    TSimDevice& panel = *bus.FindDevice(1, ZonePanel);
    panel.Memory["musicstate"] = QByteArray::fromHex("0118");   // on, zone 24
    // The table holds two bytes a zone, subnet then device, for 24 zones. Zone 24 therefore starts
    // at (24 - 1) x 2 = 46. The other zones stay 0, so 7 and 99 can come from no other entry.
    QByteArray table(48, '\0');
    table[46] = 7;
    table[47] = 99;
    panel.Memory["musictargets"] = table;
    TPanelMusicPage* page = EnterMusic(ZonePanel);
    EXPECT_EQ(page->lbSuBnetIDMusicValue->text(), QStringLiteral("1"));
    EXPECT_EQ(page->lbDevIDMusicValue->text(), QString::number(ZonePanel));
    EXPECT_EQ(page->lbRemarkMusicValue->text().trimmed(), QStringLiteral("panel"));
    EXPECT_TRUE(page->RbtnOpen->isChecked());
    EXPECT_EQ(page->cboZoonAddress->currentText(), QStringLiteral("24"));
    EXPECT_EQ(page->edtSubIDMusic->text(), QStringLiteral("7"));
    EXPECT_EQ(page->edtDevIDMusic->text(), QStringLiteral("99"));
    // The second half is asked for after the first came back.
    EXPECT_EQ(bus.PayloadsOf(0x1934), (std::vector<QByteArray>{QByteArray(1, '\0'), QByteArray(1, '\1')}));
    EXPECT_FALSE(Editor()->IsBusy());
}

// Follows one table through edit, save and reload. The simulated panel starts with subnet 1 and
// device n for zone n, which is why zone 3 first shows 1 and 3.
TEST_F(TPanelMusicPageTest, ZoneTableIsEditedInMemoryAndSavedInThreeFrames)
{
    TPanelMusicPage* page = EnterMusic(ZonePanel);
    ChooseZone(page, 3);
    EXPECT_EQ(page->edtSubIDMusic->text(), QStringLiteral("1"));
    EXPECT_EQ(page->edtDevIDMusic->text(), QStringLiteral("3"));
    // Out of range: the range message, "0", and 0 kept for the shown zone.
    Type(page->edtSubIDMusic, QStringLiteral("300"));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(page->edtSubIDMusic->text(), QStringLiteral("0"));
    // Zone 3 has its subnet at index (3 - 1) x 2 = 4 and its device at index 5.
    EXPECT_EQ(MusicZoneTargets[4], 0);
    Type(page->edtDevIDMusic, QStringLiteral("45"));
    EXPECT_EQ(MusicZoneTargets[5], 45);
    // Leaving the zone and coming back shows that the boxes are filled from the table in memory:
    // zone 1 still has its own device, and zone 3 has the typed 45.
    ChooseZone(page, 1);
    EXPECT_EQ(page->edtDevIDMusic->text(), QStringLiteral("1"));
    ChooseZone(page, 3);
    EXPECT_EQ(page->edtDevIDMusic->text(), QStringLiteral("45"));
    EXPECT_EQ(Sent(0x1936), 0) << "edits stay in memory until the save";

    page->RbtnOpen->setChecked(true);
    // Marks the end of the requests made so far, so that the order checked below covers the save
    // alone. The messages are cleared for the same reason, as the range message is still in the
    // list.
    const std::size_t before = bus.Requests.size();
    TestMessages().Clear();
    page->btnSaveForMusic->click();
    EXPECT_EQ(OpsSent(before), (std::vector<quint16>{0x1932, 0x1936, 0x1936}));
    // Switch on, then the zone shown, 3.
    EXPECT_EQ(bus.PayloadsOf(0x1932)[0], QByteArray::fromHex("0103"));
    const std::vector<QByteArray> halves = bus.PayloadsOf(0x1936);
    ASSERT_EQ(halves.size(), 2u);
    // One byte for the number of the half, then 12 zones of two bytes: 1 + 24 = 25.
    EXPECT_EQ(halves[0].size(), 25);
    // Half 0, then zone 1 as 1/1, zone 2 as 1/2 and zone 3 as 0/45, since 0x2d is 45. The refused
    // 300 goes out as the 0 that replaced it.
    EXPECT_EQ(halves[0].left(7), QByteArray::fromHex("00" "0101" "0102" "002d"));
    EXPECT_EQ(halves[1][0], '\1');
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmAmmeter", "00030")});
    EXPECT_TRUE(page->btnSaveForMusic->isEnabled());

    // Read back from the panel itself.
    MusicZoneTargets.fill(0);
    // The table was zeroed just before, so the 45 shown after this refresh must have come over the
    // bus. Zone 3 is shown again because the save also stored the zone.
    page->N2->trigger();
    EXPECT_EQ(page->cboZoonAddress->currentText(), QStringLiteral("3"));
    EXPECT_EQ(page->edtSubIDMusic->text(), QStringLiteral("0"));
    EXPECT_EQ(page->edtDevIDMusic->text(), QStringLiteral("45"));
    EXPECT_TRUE(page->RbtnOpen->isChecked());
}

TEST_F(TPanelMusicPageTest, ASaveWithoutAZoneOrWithoutTheRightSendsNothing)
{
    TPanelMusicPage* page = EnterMusic(ZonePanel);
    // Index -1 means that no zone is chosen. The save handler has to give up before its first
    // frame and leave the button usable.
    page->cboZoonAddress->setCurrentIndex(-1);
    page->btnSaveForMusicClick();
    EXPECT_EQ(Sent(0x1932), 0);
    EXPECT_TRUE(page->btnSaveForMusic->isEnabled());

    // With a zone chosen, the withdrawn rights are the one thing left that can stop the save.
    ChooseZone(page, 2);
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    page->btnSaveForMusicClick();
    EXPECT_EQ(Sent(0x1932), 0);
    // The list is not cleared between the two attempts, so together they give exactly one message.
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(TPanelMusicPageTest, SwitchOffDisablesTheTargetsExceptOnType87)
{
    // The flag says whether switching off locks the target controls: true for type 149, false for
    // type 87. It also gives the expected state of the switch button, which is enabled on 149 and
    // disabled on 87.
    for (const auto& [panel, disables] : {std::pair{ZonePanel, true}, std::pair{SwitchKeptPanel, false}}) {
        SCOPED_TRACE(int(panel));
        TPanelMusicPage* page = EnterMusic(panel);
        EXPECT_EQ(page->RbtnOpen->isEnabled(), disables) << "87 keeps the switch as the panel sets it";
        page->RbtnClose->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly. The same handler
        // serves both directions and goes by which button is checked, as the second call below
        // shows.
        page->RbtnCloseClick();
        for (QWidget* control : std::initializer_list<QWidget*>{page->cboZoonAddress, page->edtSubIDMusic, page->edtDevIDMusic})
            EXPECT_EQ(control->isEnabled(), !disables);
        page->RbtnOpen->setChecked(true);
        page->RbtnCloseClick();
        EXPECT_TRUE(page->cboZoonAddress->isEnabled());
        EXPECT_TRUE(page->edtSubIDMusic->isEnabled());
    }
}

TEST_F(TPanelMusicPageTest, SingleTargetPanelShowsAndSavesItsRecord)
{
    TSimDevice& panel = *bus.FindDevice(1, SingleTargetPanel);
    TPanelMusicPage* page = EnterMusic(SingleTargetPanel);
    EXPECT_EQ(Sent(0x190B), 1);
    EXPECT_TRUE(page->RbtnOpen->isChecked());
    EXPECT_EQ(page->edtDevIDMusic->text(), QStringLiteral("30"));
    EXPECT_EQ(page->cboZoonAddress->currentText(), QStringLiteral("1"));

    // A switch value the page does not know leaves both buttons off; off disables the targets.
    const struct {
        // Four bytes: switch, subnet, device, zone. 02011e05 is switch 2, subnet 1, device 30 and
        // zone 5.
        const char* Record;
        bool Open, Close, TargetsEnabled;
    } cases[] = {{"02011e05", false, false, true}, {"00011e05", false, true, false}, {"01011e05", true, false, true}};
    // The order of the cases matters: the unknown value follows a panel that was on, so a button
    // left checked would show, and the last case proves that the targets are enabled again after
    // off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Record);
        panel.Memory["music"] = QByteArray::fromHex(c.Record);
        page->N2->trigger();
        EXPECT_EQ(page->RbtnOpen->isChecked(), c.Open);
        EXPECT_EQ(page->RbtnClose->isChecked(), c.Close);
        EXPECT_EQ(page->edtSubIDMusic->isEnabled(), c.TargetsEnabled);
        EXPECT_EQ(page->cboZoonAddress->currentText(), QStringLiteral("5"));
    }

    ChooseZone(page, 9);
    Type(page->edtSubIDMusic, QStringLiteral("2"));
    Type(page->edtDevIDMusic, QStringLiteral("77"));
    page->btnSaveForMusic->click();
    // On, subnet 2, device 77 (0x4d), zone 9. The switch byte comes from the last case above,
    // which left the page on.
    EXPECT_EQ(bus.PayloadsOf(0x190D).back(), QByteArray::fromHex("01024d09"));
    EXPECT_EQ(AirSignInBase[0], 0) << "cleared after the save";
    page->N2->trigger();
    EXPECT_EQ(page->edtDevIDMusic->text(), QStringLiteral("77"));
    EXPECT_EQ(page->cboZoonAddress->currentText(), QStringLiteral("9"));
}

TEST_F(TPanelMusicPageTest, ASilentHalfEndsTheReadAndFreesTheWindow)
{
    // The first half is answered and the second is not, so the read breaks off with half a table
    // received. The page then leaves the target box empty instead of showing part of the data.
    bus.FindDevice(1, ZonePanel)->FailFrom(0x1934, 2);
    TPanelMusicPage* page = EnterMusic(ZonePanel);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral(" Time out!")});
    EXPECT_TRUE(page->edtSubIDMusic->text().isEmpty());
    EXPECT_FALSE(Editor()->IsBusy());
    EXPECT_TRUE(Editor()->pagePanel->isEnabled());
}

// ---- From the on-line list, in both languages ------------------------------------------------------------------------

TEST_F(TPanelMusicPageTest, MusicBasicAndRadioPagesOpenFromTheOnlineListInBothLanguages)
{
    AddPanel(63, 274);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        ASSERT_TRUE(RenameFoundDevicesToLanguage());
        // Cleared after the language change, so the check at the end of the pass covers the
        // opening of the three pages alone.
        TestMessages().Clear();

        TPanelMusicPage* music = EnterMusic(ZonePanel);
        EXPECT_EQ(music->cboZoonAddress->currentText(), QStringLiteral("1"));
        EXPECT_EQ(music->edtDevIDMusic->text(), QStringLiteral("1"));

        TfrmPanel* editor = Open(SingleTargetPanel);
        editor->pagePanel->setCurrentWidget(editor->tabBasicSetting);
        EXPECT_TRUE(editor->tabBasicSetting->rdoNoDelayLamp->isChecked());
        EXPECT_TRUE(editor->tabBasicSetting->chbPage6->isChecked());

        editor = Open(63);
        editor->pagePanel->setCurrentWidget(editor->tabRadio);
        // Cells takes the column first and then the row: column 3 is the station name, and row 0
        // holds the captions.
        EXPECT_EQ(editor->tabRadio->sgridPlayList->Cells(3, 18), QStringLiteral("Station 18"));
        EXPECT_EQ(editor->tabRadio->sgridPlayList->Cells(1, 0), Text("frmPanel", "03405"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(QLatin1Char('|')).toStdString();
        // Deleted before the next pass loads the other language, so that pass does not go on with
        // a window captioned in this one.
        delete editor;
    }
}

} // namespace

} // namespace test_PanelMusicPage
