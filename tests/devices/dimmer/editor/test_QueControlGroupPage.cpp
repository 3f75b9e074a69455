// The channel-group page against the simulated 96-channel DMX modules: a range of groups with remarks, run times and
// levels, what the working tables already hold shown without bus traffic, the dimmer/relay module's relay groups,
// the range checks, the cancel button, a group remark left unanswered and the dialogs' entries.

#include "tests/devices/dimmer/editor/QueControlDialogFakes.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "foundation/catalogue/zanLookup.h"

#include <QMenu>
#include <QRadioButton>

namespace test_QueControlGroupPage {

namespace {

// Drives the group page over a simulated bus and compares the requests it sends with the rows its
// grids then show. Remarks are planted straight in the module's memory and group records go in
// through the protocol call, so the page meets known data. The request log is shared by the whole
// fixture, so a test empties it just before the click it wants to measure. Group numbers count
// from one on the page but from zero in records and requests: group 2 travels as 01.
constexpr quint8 DimmerRelay96 = 31;
constexpr quint16 DimmerRelay96Type = 851;

class QueControlGroupPage : public TQueControlDialogTest {
protected:
    // A group record as the level dialog writes it: 96 levels, then the up and down times in seconds.
    static QByteArray GroupRecord(quint8 group, const QByteArray& levels, quint16 up, quint16 down)
    {
        // Times go high byte first, so 2000 seconds becomes 07 D0. Three leading bytes, 96 levels
        // and four time bytes make 103 bytes, and this holds only if the caller passes exactly 96
        // levels, because the length is not checked here.
        return QByteArray(1, '\0') + char(103) + char(group) + levels + char(up >> 8) + char(up & 0xFF)
               + char(down >> 8) + char(down & 0xFF);
    }
    void SetGroupRemark(quint8 deviceID, quint8 index, const QByteArray& remark)
    {
        // The index counts from zero, so index 49 holds the remark of group 50. The text is filled
        // up with spaces to 20 bytes; a longer one would not be cut.
        bus.FindDevice(1, deviceID)->Memory[QByteArray("groupremark") + char(index)] = remark.leftJustified(20, ' ');
    }
    // The group page of the module, its range set.
    TfrmQueControl* OpenGroupPage(quint8 deviceID, const QString& from, const QString& to)
    {
        TfrmQueControl* editor = Open(deviceID);
        editor->pageQueControl->setCurrentWidget(editor->tabGroup);
        EXPECT_EQ(editor->tabGroup->cboDeviceInGroup->currentText(), DeviceText(deviceID));
        // Filling the range reads nothing yet; the listing starts with the page's OK button, which
        // leaves a test time to clear the log in between.
        editor->tabGroup->editFrmGroup->setText(from);
        editor->tabGroup->editToGroup->setText(to);
        return editor;
    }
    static QStringList Row(const TZanStringGrid* grid, int row)
    {
        // Column 0 is skipped and row 0 is the heading, so a group gives four cells (number,
        // remark, up time, down time) and a channel three.
        QStringList cells;
        for (int col = 1; col < grid->ColCount(); ++col)
            cells << grid->Cells(col, row);
        return cells;
    }
    // The cast keeps the comparison with a plain 0 between signed numbers.
    int Traffic() const { return int(bus.Requests.size()); }
};

TEST_F(QueControlGroupPage, ListsTheRangeWithRemarksTimesAndLevelsAndShowsWhatWasReadWithoutTheBus)
{
    bus.FindDevice(1, Group96)->Memory[QByteArray("chnremark") + char(1)] = QByteArray("Front").leftJustified(20, ' ');
    SetGroupRemark(Group96, 0, "Stage");
    // Levels 40 and 70 differ on purpose, so the channel grid tells which of the two groups it is
    // showing.
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, Group96, GroupRecord(0, QByteArray(96, char(40)), 65, 30)));
    // 2000 seconds would be 33:20, yet the listing below expects 30:0, so this value covers the
    // upper limit of 30 minutes. The zero up time covers the other end.
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, Group96, GroupRecord(1, QByteArray(96, char(70)), 0, 2000)));
    TfrmQueControl* editor = OpenGroupPage(Group96, "1", "2");
    EXPECT_FALSE(editor->tabGroup->rbtnRelays->isVisibleTo(editor->tabGroup));
    EXPECT_TRUE(editor->tabGroup->grpEditWireInGroup->isVisibleTo(editor->tabGroup));
    bus.Requests.clear();

    editor->tabGroup->bitbtnOkInGroup->click();
    EXPECT_EQ(Sent(0xF00E), 48) << "the channel remarks of the module, once";
    EXPECT_EQ(bus.PayloadsOf(0xF904), std::vector<QByteArray>({Hex("00"), Hex("01")}));
    EXPECT_EQ(bus.PayloadsOf(0xF900), std::vector<QByteArray>({Hex("00"), Hex("01")}));
    const TZanStringGrid* groups = editor->tabGroup->strgrdGroup;
    ASSERT_EQ(groups->RowCount(), 3);
    EXPECT_EQ(Row(groups, 1), QStringList({"1", "Stage", "1:5", "0:30"}));
    EXPECT_EQ(Row(groups, 2), QStringList({"2", "", "0:0", "30:0"}));
    const TZanStringGrid* channels = editor->tabGroup->strgrdChnsInGroup;
    // One heading row plus 48 channels: the record carries 96 levels, but only the first half
    // belongs to the dimmer groups.
    ASSERT_EQ(channels->RowCount(), 49);
    EXPECT_EQ(Row(channels, 1), QStringList({"1", "Front", "40"}));
    EXPECT_EQ(Row(channels, 48), QStringList({"48", "", "40"}));
    EXPECT_TRUE(editor->gauge->isVisibleTo(editor));
    EXPECT_TRUE(editor->pageQueControl->isEnabled());

    // Everything listed is in the working tables: another group row, the same range again, no traffic.
    bus.Requests.clear();
    // This call counts rows from zero without the heading, so row 1 is group 2, which Cells would
    // address as row 2.
    editor->tabGroup->strgrdGroup->setCurrentCell(1, 0);
    EXPECT_EQ(Row(channels, 1), QStringList({"1", "Front", "70"}));
    editor->tabGroup->bitbtnOkInGroup->click();
    EXPECT_EQ(Traffic(), 0);
    EXPECT_EQ(Row(groups, 2), QStringList({"2", "", "0:0", "30:0"}));

    // A range that starts after its end lists nothing and sends nothing.
    editor->tabGroup->editFrmGroup->setText("5");
    editor->tabGroup->editToGroup->setText("3");
    editor->tabGroup->bitbtnOkInGroup->click();
    EXPECT_EQ(Traffic(), 0);
    EXPECT_EQ(groups->RowCount(), 1);
    // The level column must be emptied too, or the levels of a group no longer listed would stay
    // on show.
    EXPECT_EQ(channels->Cells(3, 1), "");

    // The refresh forgets the groups (not the channel remarks) and reads them again.
    SetGroupRemark(Group96, 1, "Hall");
    // The module's remark has changed behind the page's back. With the range cut to group 2, the
    // refresh should ask for index 01 alone and bring in the new text.
    editor->tabGroup->editFrmGroup->setText("2");
    editor->tabGroup->editToGroup->setText("2");
    editor->tabGroup->pomnuitemRefreshGroup->trigger();
    EXPECT_EQ(Sent(0xF00E), 0);
    EXPECT_EQ(bus.PayloadsOf(0xF904), std::vector<QByteArray>{Hex("01")});
    EXPECT_EQ(Row(groups, 1), QStringList({"2", "Hall", "0:0", "30:0"}));
}

TEST_F(QueControlGroupPage, RelayGroupsOfTheDimmerRelayModuleUseTheSecondHalf)
{
    AddModule(DimmerRelay96, DimmerRelay96Type);
    // The first 48 levels are the dimmer half, all 20. In the relay half odd channels get 100 and
    // even ones 0, so neighbouring rows must differ and a shift by one channel would show.
    QByteArray levels(48, char(20));
    for (int channel = 49; channel <= 96; ++channel)
        levels += char(channel % 2 ? 100 : 0);
    // Record 1 serves two groups: dimmer group 2 with its first half and relay group 50 with its
    // second, as 50 - 48 = 2, or 1 counted from zero.
    ASSERT_TRUE(Modify96ChannelGroupLevel(1, DimmerRelay96, GroupRecord(1, levels, 3, 4)));
    SetGroupRemark(DimmerRelay96, 49, "Relays B");
    TfrmQueControl* editor = OpenGroupPage(DimmerRelay96, "1", "3");
    ASSERT_TRUE(editor->tabGroup->rbtnRelays->isVisibleTo(editor->tabGroup));
    EXPECT_FALSE(editor->tabGroup->grpEditWireInGroup->isVisibleTo(editor->tabGroup));

    // Changing the kind replaces the range typed before, 1 to 3, with the full span of relay
    // groups.
    editor->tabGroup->rbtnRelays->click();
    EXPECT_EQ(editor->tabGroup->editFrmGroup->text(), "49");
    EXPECT_EQ(editor->tabGroup->editToGroup->text(), "96");
    // A number outside the relay groups is refused and replaced by the first of them.
    editor->tabGroup->editFrmGroup->setText("12");
    TestMessages().Clear();
    // The exit handler is called directly, and its false result reports the refusal. The messages
    // were cleared first, so exactly one can come from this check.
    EXPECT_FALSE(editor->tabGroup->editFrmGroupExit(editor->tabGroup->editFrmGroup));
    EXPECT_EQ(editor->tabGroup->editFrmGroup->text(), "49");
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    editor->tabGroup->editFrmGroup->setText("50");
    editor->tabGroup->editToGroup->setText("50");
    bus.Requests.clear();
    editor->tabGroup->bitbtnOkInGroup->click();
    std::vector<QByteArray> relayChannels;
    for (int channel = 49; channel <= 96; ++channel)
        relayChannels.push_back(QByteArray(1, char(channel)));
    EXPECT_EQ(bus.PayloadsOf(0xF00E), relayChannels);
    // The remark is asked under the relay group's own index, hex 31 or 49, while the levels below
    // are asked under the shared record's index 1.
    EXPECT_EQ(bus.PayloadsOf(0xF904), std::vector<QByteArray>{Hex("31")});
    EXPECT_EQ(bus.PayloadsOf(0xF900), std::vector<QByteArray>{Hex("01")});
    EXPECT_EQ(Row(editor->tabGroup->strgrdGroup, 1), QStringList({"50", "Relays B", "0:3", "0:4"}));
    const TZanStringGrid* channels = editor->tabGroup->strgrdChnsInGroup;
    const QString on = GetUniversalSwitchStatusNoteFrmID(255);
    const QString off = GetUniversalSwitchStatusNoteFrmID(0);
    // Row 1 is channel 49, whose level 100 reads as the text for status 255; row 2 is channel 50
    // with level 0. The second number in the label is the relay number plus 50, not the channel
    // number used in the requests.
    EXPECT_EQ(Row(channels, 1), QStringList({"1-51", "", on}));
    EXPECT_EQ(Row(channels, 2), QStringList({"2-52", "", off}));
    EXPECT_EQ(Row(channels, 48), QStringList({"48-98", "", off}));

    // Group 50 is no dimmer group: once the kind changes it is listed no more, and no dialog gets it.
    editor->tabGroup->RbtnDimmer->click();
    EXPECT_EQ(Row(editor->tabGroup->strgrdGroup, 1), QStringList({"", "", "", ""}));
    EXPECT_EQ(channels->Cells(3, 1), "");
    editor->tabGroup->btnEditGroupLevel->click();
    EXPECT_TRUE(DialogCalls().isEmpty());

    // The dimmer half of the same record.
    editor->tabGroup->editFrmGroup->setText("2");
    editor->tabGroup->editToGroup->setText("2");
    editor->tabGroup->bitbtnOkInGroup->click();
    // Level 20 comes from the first half of the record that gave group 50 its relay states.
    EXPECT_EQ(Row(channels, 1), QStringList({"1", "", "20"}));
}

TEST_F(QueControlGroupPage, TheCancelButtonEndsTheReadAtTheNextRequest)
{
    TfrmQueControl* editor = OpenGroupPage(Group96, "1", "3");
    bus.Requests.clear();
    // Queues a yes for the question that cancelling brings up.
    TestMessages().Answers = {true};
    // The click must be scheduled before the read starts, because the read runs inside the OK
    // click below and control returns only when it has ended.
    clock.At(clock.now + 1, [&] { editor->bitbtnCancel->click(); });
    editor->tabGroup->bitbtnOkInGroup->click();
    EXPECT_EQ(Sent(0xF00E), 1);
    EXPECT_EQ(Sent(0xF904) + Sent(0xF900), 0);
    EXPECT_FALSE(editor->IsTransferring);
}

TEST_F(QueControlGroupPage, AGroupRemarkTheModuleLeavesUnansweredEndsTheListingThere)
{
    TfrmQueControl* editor = OpenGroupPage(Group96, "1", "3");
    // The first remark request is answered and failure begins with the second, so group 1 is read
    // whole and group 2 is the one that stalls.
    bus.FindDevice(1, Group96)->FailFrom(0xF904, 2);
    bus.Requests.clear();
    editor->tabGroup->bitbtnOkInGroup->click();
    EXPECT_EQ(Sent(0xF00E), 48);
    EXPECT_EQ(bus.PayloadsOf(0xF904), std::vector<QByteArray>({Hex("00"), Hex("01"), Hex("01"), Hex("01"), Hex("01")}))
        << "group 2's remark, four tries";
    EXPECT_EQ(bus.PayloadsOf(0xF900), std::vector<QByteArray>{Hex("00")}) << "nothing after it: no level of group 2";
    // The last frame on the bus is still the remark request, so giving up sends nothing further,
    // for group 3 either.
    EXPECT_EQ(TFrameView(bus.Requests.back()).OperationCode(), 0xF904);
    EXPECT_EQ(editor->tabGroup->strgrdGroup->Cells(1, 3), "");
    EXPECT_FALSE(editor->IsTransferring);
}

TEST_F(QueControlGroupPage, TheDialogsGetThePagesModuleAndGroupOnlyOnceTheGridsHoldThem)
{
    TfrmQueControl* editor = OpenGroupPage(Group96, "4", "5");
    const QString dIndex = QString::number(DIndexOf(Group96));
    TestMessages().Clear();
    editor->tabGroup->btnEditGroupRemark->click();
    editor->tabGroup->btnEditGroupLevel->click();
    // With empty grids each button gives its own message and opens no dialog.
    EXPECT_EQ(TestMessages().Messages, QStringList({Text("other", "00047"), Text("other", "00048")}));
    EXPECT_TRUE(DialogCalls().isEmpty());

    editor->tabGroup->bitbtnOkInGroup->click();
    // Selects the second listed group, number 5 in grid row 2. Number and row differ, so a dialog
    // handed the wrong one of them would be noticed.
    editor->tabGroup->strgrdGroup->setCurrentCell(1, 0);
    editor->tabGroup->btnEditGroupRemark->click();
    editor->tabGroup->btnEditGroupLevel->click();
    editor->tabGroup->btnEditChnsRemarkInGroup->click();
    editor->tabGroup->btnEditWiringInGroup->click();
    const QString model = ModelOf(Group96);
    // The level dialog receives both group 5 and row 2, the remark dialog only the row. The two
    // channel dialogs get no group at all but the channel count 96.
    EXPECT_EQ(DialogCalls(),
              QList<QStringList>({{"frmEdit96ChannelGroupRemark", "0", "17", model, "1", "15", "2", dIndex},
                                  {"frmEditGroupLevel", "0", "17", "1", "15", model, "5", "2", "", "850", "1"},
                                  {"frmEditChnsRemark", "0", "17", model, "1", "15", "", "", "96", dIndex, "0", "1"},
                                  {"frmEditChnsDistributeTable", "0", "17", model, "", "1", "15", "96", "850", ""}}));
    EXPECT_TRUE(editor->tabGroup->btnEditGroupLevel->isEnabled());
}

} // namespace

} // namespace test_QueControlGroupPage
