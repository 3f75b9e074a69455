// The group level dialog of the 96-channel DMX modules, opened from the editor's group page: times checked and
// written with the levels in one record, the relay groups of the dimmer/relay module, a module that stops
// answering half way, in both languages.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitEditGroupLevel.h"
#include "devices/dimmer/pages/unitQueGroupPage.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "foundation/catalogue/zanLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

namespace test_GroupLevelDialog {

namespace {

// Drives the group level dialog from the editor's group page against a simulated module and
// compares the bytes sent, the working tables and the page's grids. Each test lists groups with
// GroupPage, then hands RunDialog a callback that works inside the modal dialog. A group travels
// as one 103-byte record, which GroupRecord builds for the starting state: length, record number,
// 96 levels, then rise and fall times in seconds. The suite runs once per language, and the
// fixture puts language 1 back after each test.
constexpr quint8 DimmerRelay96 = 31;
constexpr quint16 DimmerRelay96Type = 851;

class GroupLevelDialog : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    // The language has to be open before the Model update, because the model texts are fetched for
    // the current language. Messages are cleared last, so a test sees only those it causes itself.
    void SetUp() override
    {
        TQueControlTest::SetUp();
        OpenLanguageFile(GetParam());
        AddModule(DimmerRelay96, DimmerRelay96Type);
        // The modules as a search in this language lists them.
        for (const quint8 module : {quint8(Group96), DimmerRelay96})
            ASSERT_TRUE(ExecSQL("update tmpDevice set Model=? where SubNetID=1 and DeviceID=?",
                                {GetModelFrmDeviceType(TypeOf(module)), module}));
        TestMessages().Clear();
    }
    void TearDown() override
    {
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }
    // Expects 96 levels: 3 leading bytes + 96 + 4 time bytes = 103, the fixed value in the second
    // byte. Times go high byte first, so 65 becomes 00 41.
    static QByteArray GroupRecord(quint8 record, const QByteArray& levels, quint16 rise, quint16 fall)
    {
        return QByteArray(1, '\0') + char(103) + char(record) + levels + char(rise >> 8) + char(rise & 0xFF)
               + char(fall >> 8) + char(fall & 0xFF);
    }
    // The group page listing groups `from`..`to` of the module, relay groups when asked.
    TfrmQueControl* GroupPage(quint8 deviceID, const QString& from, const QString& to, bool relays = false)
    {
        TfrmQueControl* editor = Open(deviceID);
        editor->pageQueControl->setCurrentWidget(editor->tabGroup);
        if (relays)
            editor->tabGroup->rbtnRelays->click();
        editor->tabGroup->editFrmGroup->setText(from);
        editor->tabGroup->editToGroup->setText(to);
        editor->tabGroup->bitbtnOkInGroup->click();
        return editor;
    }
    // Opens the level dialog from the page, runs `use` in it and closes it.
    void RunDialog(TfrmQueControl* editor, const std::function<void(TfrmEditGroupLevel&)>& use)
    {
        bool shown = false;
        // Queued before the click, because the click returns only after the dialog is closed; the
        // timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TfrmEditGroupLevel>(QString::fromLatin1(EditGroupLevelFormName));
            if (!dialog)
                return;
            shown = dialog->isVisible();
            // A failed ASSERT in the callback leaves only the callback, so the close click below
            // still runs and ends the modal loop.
            use(*dialog);
            dialog->bitbtnClose->click();
        });
        editor->tabGroup->btnEditGroupLevel->click();
        // Stays false when the form was not found; the messages printed then tell what the page
        // said instead of opening it.
        ASSERT_TRUE(shown) << TestMessages().Messages.join('\n').toStdString();
    }
    // Gives rise/fall per group as minute:second without padding, so five seconds read "0:5".
    // GroupIndex counts from 0.
    QStringList StoredTimes(quint8 deviceID) const
    {
        return Rows("select UpTimeMinute||':'||UpTimeSecond||'/'||DownTimeMinute||':'||DownTimeSecond from "
                    "tmp96ChannelDMXGroup where DIndex=? and GroupIndex<48 order by GroupIndex",
                    {DIndexOf(deviceID)});
    }
};

TEST_P(GroupLevelDialog, TimesAreCheckedAndWrittenWithTheLevelsAndShownOnThePage)
{
    // Written straight to the module, before the page reads it. A rise of 65 s must come up in the
    // dialog as 1 minute 5 seconds.
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, Group96, GroupRecord(0, QByteArray(96, char(40)), 65, 30)));
    TfrmQueControl* editor = GroupPage(Group96, "1", "2");
    RunDialog(editor, [&](TfrmEditGroupLevel& dialog) {
        ASSERT_EQ(dialog.strgrdGroup->RowCount(), 3);
        EXPECT_EQ(dialog.lblCurGroupValue->text(), "1");
        dialog.SelectCell(1);
        EXPECT_TRUE(dialog.panUpTime->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.spineditUpMinute->value(), 1);
        EXPECT_EQ(dialog.spineditUpSecond->value(), 5);
        // 31 minutes become 30 (and 30:05 30:0); 30:01 becomes 30:0.
        dialog.spineditUpMinute->setValue(31);
        EXPECT_EQ(dialog.spineditUpMinute->value(), 30);
        EXPECT_EQ(dialog.spineditUpSecond->value(), 0);
        dialog.spineditUpSecond->setValue(1);
        EXPECT_EQ(dialog.spineditUpSecond->value(), 0);
        // One message per correction: minute 31, the 5 seconds that exceed the limit once the
        // minute is 30, and the second set to 1 afterwards.
        EXPECT_EQ(TestMessages().Messages,
                  QStringList(3, GetLanguageText("frmEditQueBright", "01812").replace('%', "30")));
        TestMessages().Clear();
        dialog.spineditUpMinuteExit();
        EXPECT_EQ(dialog.strgrdGroup->Cells(2, 1), "30:0");
        EXPECT_EQ(dialog.MarkedRows(), QList<int>{1});

        dialog.strgrdBrightSelectCell(2);
        ASSERT_TRUE(dialog.panQueBright->isVisibleTo(&dialog));
        dialog.scrbarBright->setValue(55);
        dialog.scrbarBrightExit();
        dialog.bitbtnModifyDevice->click();
        EXPECT_FALSE(dialog.bitbtnModifyDevice->isEnabled());
    });
    // The first write is the test's own preparation, the second comes from the dialog, so back()
    // is the record under test.
    ASSERT_EQ(bus.PayloadsOf(0xF902).size(), 2u);
    const QByteArray sent = bus.PayloadsOf(0xF902).back();
    ASSERT_EQ(sent.size(), 103);
    // 0x0067 is 103, record 0 is group 1, 0x28 is the untouched 40 of channel 1 and 0x37 the new
    // 55 of channel 2; channel 3 still has 40.
    EXPECT_EQ(sent.left(6), Hex("0067002837") + char(40));
    // The rise of 30 minutes is 1800 s, 0x0708. The fall was not edited and keeps its 30 s,
    // 0x001E.
    EXPECT_EQ(sent.right(4), Hex("0708001E"));
    EXPECT_EQ(editor->tabGroup->strgrdGroup->Cells(3, 1).trimmed(), "30:0");
    EXPECT_EQ(editor->tabGroup->strgrdChnsInGroup->Cells(3, 2).trimmed(), "55");

    // Read again from the module.
    for (const char* table : {"tmp96ChannelDMXGroup", "tmp96ChannelDMXBright"})
        ASSERT_TRUE(ExecSQL(QString("delete from %1 where DIndex=?").arg(table), {DIndexOf(Group96)}));
    // With the rows gone from both tables the page has to ask the module, so the same values now
    // prove that the module took them.
    editor->tabGroup->bitbtnOkInGroup->click();
    EXPECT_EQ(editor->tabGroup->strgrdGroup->Cells(3, 1).trimmed(), "30:0");
    EXPECT_EQ(editor->tabGroup->strgrdChnsInGroup->Cells(3, 2).trimmed(), "55");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

// Relay group 49 has no record of its own: it uses record 0, that of dimmer group 1, where channel
// 49 is level byte 48. In the dialog row 1 is channel 49 and row 2 channel 50.
TEST_P(GroupLevelDialog, ARelayGroupSwitchesItsChannelInTheSharedRecord)
{
    QByteArray levels(96, '\0');
    levels[49] = char(100);   // channel 50 on
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, DimmerRelay96, GroupRecord(0, levels, 0, 0)));
    TfrmQueControl* editor = GroupPage(DimmerRelay96, "49", "49", true);
    RunDialog(editor, [&](TfrmEditGroupLevel& dialog) {
        EXPECT_FALSE(dialog.panUpTime->isVisibleTo(&dialog)) << "relay groups share the dimmer group's times";
        dialog.strgrdBrightSelectCell(2);
        ASSERT_TRUE(dialog.cboRelayStatus->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.cboRelayStatus->currentIndex(), 1) << "the page's ON is the list's on, whatever its case";
        dialog.strgrdBrightSelectCell(1);
        ASSERT_TRUE(dialog.cboRelayStatus->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.cboRelayStatus->currentIndex(), 0);
        dialog.cboRelayStatus->setCurrentIndex(1);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits
        // it to run the dialog's handler.
        emit dialog.cboRelayStatus->activated(1);
        // The choice lands in the TMP table before anything is sent, with 255 for on. GroupIndex
        // counts from 0 here, ChnsIndex from 1.
        EXPECT_EQ(Rows("select QtyBright from tmp96ChannelDMXBrightTMP where DIndex=? and GroupIndex=0 and "
                       "ChnsIndex=49",
                       {DIndexOf(DimmerRelay96)}),
                  QStringList{"255"});
        dialog.bitbtnModifyDevice->click();
    });
    ASSERT_EQ(bus.PayloadsOf(0xF902).size(), 2u);
    const QByteArray sent = bus.PayloadsOf(0xF902).back();
    EXPECT_EQ(quint8(sent.at(2)), 0);
    // Three bytes precede the levels, so channel 49 sits at 3 + 48. Its neighbour keeps the 100 it
    // had and is not rewritten as 255, although both mean on.
    EXPECT_EQ(quint8(sent.at(3 + 48)), 255);
    EXPECT_EQ(quint8(sent.at(3 + 49)), 100);
    EXPECT_EQ(quint8(sent.at(3 + 50)), 0);
}

TEST_P(GroupLevelDialog, AModuleSilentOnTheSecondGroupKeepsBothMarkedAndOnlyTheFirstStored)
{
    TfrmQueControl* editor = GroupPage(Group96, "1", "2");
    RunDialog(editor, [&](TfrmEditGroupLevel& dialog) {
        dialog.chkSynUpTime->setChecked(true);
        dialog.spineditUpSecond->setValue(5);
        // With the box checked, one edit of the seconds applies to both listed groups, so both
        // rows are marked.
        EXPECT_EQ(dialog.MarkedRows(), (QList<int>{1, 2}));
        dialog.chkSynBright->setChecked(true);
        dialog.strgrdBrightSelectCell(1);
        dialog.scrbarBright->setValue(70);
        dialog.scrbarBrightExit();
        dialog.strgrdGroup->setCurrentCell(1, 0);   // group 2
        dialog.strgrdBrightSelectCell(1);
        dialog.scrbarBright->setValue(71);
        dialog.scrbarBrightExit();
        // The first write is answered and the second is not, so the save breaks off between group
        // 1 and group 2.
        bus.FindDevice(1, Group96)->Faults.push_back({.Request = 0xF902, .FromNth = 2});
        dialog.bitbtnModifyDevice->click();
        // Group 1 stays marked even though it was stored, so pressing the button again sends both.
        EXPECT_EQ(dialog.MarkedRows(), (QList<int>{1, 2}));
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
        // Set last, to be ready for the close click that RunDialog makes as soon as this callback
        // returns, with rows still marked.
        TestMessages().Answers = {false};
    });
    // Group 1 has its five seconds; group 2, whose write got no answer, keeps the old zeros and
    // not the dialog's values.
    EXPECT_EQ(StoredTimes(Group96).mid(0, 2), (QStringList{"0:5/0:0", "0:0/0:0"}));
    EXPECT_EQ(Rows("select distinct QtyBright from tmp96ChannelDMXBright where DIndex=? and GroupIndex=1",
                   {DIndexOf(Group96)}),
              QStringList{"0"})
        << "the second group's levels stay as the module has them";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GroupLevelDialog, ::testing::Values(0, 1));

} // namespace

} // namespace test_GroupLevelDialog
