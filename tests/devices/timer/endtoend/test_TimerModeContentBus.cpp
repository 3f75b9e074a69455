// The older timers' mode-content editor against the simulated 101 over UDP on loopback: the expression model
// (counts and codes, tokens after a blank slot kept but not sent), a mode written from the older channel page and
// read back from the timer after the tables were cleared, the input checks sending nothing, a refusal changing no
// row, the group pickers limited to this timer and empty after a failed group read, and the database way.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"

#include "devices/timer/dialogs/unitAddNewGroup.h"
#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/dialogs/unitEditModeContent.h"
#include "devices/timer/dialogs/unitSetGroup.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QCheckBox>
#include <QSqlQuery>

namespace test_TimerModeContentBus {

namespace {

using namespace timer_bus;

TEST(TimerConditionModel, TheCountStopsAtTheFirstBlankSlotAndLaterCodesAreZero)
{
    // Every length 0-20 of "(" followed by S1 gives its own count.
    for (int length = 0; length <= ConditionSlots; ++length) {
        QStringList texts;
        for (int i = 0; i < ConditionSlots; ++i)
            texts << (i < length ? (i == 0 ? "(" : "S1") : "");
        const QByteArray block = ConditionBlock(texts);
        ASSERT_EQ(block.size(), ConditionBlockBytes);
        EXPECT_EQ(int(quint8(block[0])), length) << length;
        EXPECT_EQ(block.count(char(0x2D)), std::max(0, length - 1)) << length;
    }
    QStringList gap{"(", "S1", "", "AND", "S2"};
    while (gap.size() < ConditionSlots)
        gap << "";
    QByteArray expected(ConditionBlockBytes, '\0');
    expected[0] = 2;
    expected[1] = 0x28;
    expected[2] = 0x2D;
    EXPECT_EQ(ConditionBlock(gap), expected);
    EXPECT_EQ(ConditionTokenPosition("OR"), 4);
    EXPECT_EQ(ConditionTokenPosition("AVERAGE"), 0) << "not offered in the slots";
}

class TimerModeContentBus : public TTimerEditorBusTest {
protected:
    // The 101's older page with mode 1 of channel 1's spring working day selected.
    TTimerChannelPage* OpenMode(quint8 language)
    {
        editor = Open(language, Older);
        if (!editor)
            return nullptr;
        editor->pageTimer->setCurrentWidget(editor->tabsheetChannel);
        TTimerChannelPage* page = editor->tabsheetChannel;
        page->cboChannelsInChannels->setCurrentIndex(0);
        emit page->cboChannelsInChannels->activated(0);
        if (page->trvChannelInfo->topLevelItemCount() != 1)
            return nullptr;
        page->trvChannelInfo->setCurrentItem(page->trvChannelInfo->topLevelItem(0)->child(0)->child(0)->child(0));
        dIndex = page->CurDIndex;
        return page;
    }
    // The editor as the page opens it, on mode 1 (not shown).
    TfrmEditModeContent* OpenEditor(quint8 way = 0)
    {
        auto* w = new TfrmEditModeContent(editor);
        w->ReceiveValueFrmSrcForm(way, editor->State().CurModel, Sub, Older, 0, 0, 0, 0, 0, "Spring", QString());
        return w;
    }
    static void Choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static void Express(TfrmEditModeContent& w, const QStringList& tokens)
    {
        w.bitbtnClearConditionClick();
        for (int i = 1; i < tokens.size(); ++i)
            Choose(w.Condition->Slot(i + 1), tokens[i]);
    }
    QStringList StoredCondition(int count) const
    {
        QSqlQuery row(PublicConnection);
        RunStatement(row, QStringLiteral("select Condition1, Condition2, Condition3, Condition4, Condition5, Condition6 "
                                         "from tmpCondition where DIndex=? and ChannelIndex=0 and SeasonIndex=0 and "
                                         "DayType=0 and DayDtl=0 and Mode=0"),
                     {DIndexParam(dIndex)});
        QStringList texts;
        if (row.next())
            for (int i = 0; i < count; ++i)
                texts << row.value(i).toString();
        return texts;
    }

    TfrmTimer* editor = nullptr;
    QString dIndex;
};

TEST_F(TimerModeContentBus, AModeWrittenFromTheChannelPageIsReadBackFromTheTimer)
{
    TTimerChannelPage* page = OpenMode(0);
    ASSERT_NE(page, nullptr);
    const QString invalid = GetInvalidGroupName(10000);

    const bool shown = ThroughModalDialog<TfrmEditModeContent>(
        [page] { page->pomnuitemModeContent->trigger(); },
        [&](TfrmEditModeContent& w) {
            // The timer's morning mode: group 1 in slot 1, enabled, 480 s.
            EXPECT_EQ(w.cboGroup1->currentText(), "1");
            EXPECT_EQ(w.cboGroup2->currentText(), invalid);
            EXPECT_TRUE(w.chkIsEnable->isChecked());
            EXPECT_EQ(w.editRelayStart->text(), "480");
            EXPECT_EQ(GetSubString(w.cboCurMode->currentText(), 1, "-"), "1");

            // A token after a blank slot is kept in the table but not sent.
            Express(w, {"(", "S1", "", "AND", "S2"});
            Retype(w.editRelayStart, "3600");
            QTest::mouseClick(w.bitbtnModifyDevice, Qt::LeftButton);
            ASSERT_EQ(Sent(0xD046), 1u);
            const QByteArray block = bus.PayloadsOf(0xD046).back().right(TfrmEditModeContent::ContentBytes);
            EXPECT_EQ(block.left(4), BytesOf({2, 0x28, 0x2D, 0}));
            EXPECT_EQ(block.mid(21), BytesOf({1, 0, 1, 0x27, 0x10, 0x27, 0x10, 0x0E, 0x10}));
            EXPECT_EQ(StoredCondition(5), (QStringList{"(", "S1", "", "AND", "S2"}));
            EXPECT_FALSE(w.bitbtnModifyDevice->isEnabled());

            // A whole expression, no group, not enabled, no delay.
            Express(w, {"(", "S1", "AND", "S2", ")"});
            w.chkIsEnable->click();
            Choose(w.cboGroup1, invalid);
            Retype(w.editRelayStart, "0");
            QTest::mouseClick(w.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_EQ(Sent(0xD046), 2u);
        });
    ASSERT_TRUE(shown);

    // The refresh empties the tables: the editor reads the mode from the timer into the same places.
    ClearTimerTmpData(true, true, dIndex);
    const std::size_t reads = Sent(0xD044);
    TfrmEditModeContent* again = OpenEditor();
    EXPECT_EQ(Sent(0xD044), reads + 1);
    EXPECT_EQ(again->Condition->Texts().mid(0, 6), (QStringList{"(", "S1", "AND", "S2", ")", ""}));
    EXPECT_FALSE(again->chkIsEnable->isChecked());
    EXPECT_EQ(again->editRelayStart->text(), "0");
    EXPECT_EQ(again->cboGroup1->currentText(), invalid);
    delete again;
}

TEST_F(TimerModeContentBus, BadInputAndARefusalSendNothingOrChangeNoRow)
{
    ASSERT_NE(OpenMode(1), nullptr);
    TfrmEditModeContent* w = OpenEditor();
    for (const QString delay : {"3601", "-1", "ab", ""}) {
        SCOPED_TRACE(delay.toStdString());
        TestMessages().Clear();
        Retype(w->editRelayStart, delay);
        QTest::mouseClick(w->bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditModeContent", "00005") + "3600s"});
    }
    EXPECT_EQ(Sent(0xD046), 0u);

    // A stored condition that does not open with a bracket: the message, and slot 1 shows "(".
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert or replace into tmpCondition (DIndex, ChannelIndex, SeasonIndex, DayType, "
                                       "DayDtl, Mode, ConditionIndex, Condition1, Condition2, IsHadUpdated) values "
                                       "(?, 0, 0, 0, 0, 0, 0, 'S1', ')', 1)"),
                        {DIndexParam(dIndex)}));
    TestMessages().Clear();
    w->LoadMode();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditModeContent", "00006")});
    EXPECT_EQ(w->Condition->Texts().mid(0, 2), (QStringList{"(", ")"}));

    // Refused: the tables keep the timer's delay, the button stays usable.
    bus.FindDevice(Sub, Older)->RefuseWrites = true;
    Retype(w->editRelayStart, "5");
    QTest::mouseClick(w->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(Sent(0xD046), 1u);
    EXPECT_TRUE(w->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(IsExsitData(QStringLiteral("select DIndex from tmpDayMode where DIndex=? and Mode=0 and RelayStart=480"),
                            {DIndexParam(dIndex)}));
    delete w;
}

// The timer's mode holds group 9999, which the timer's group list does not name: the slot still shows it and a
// save that edits only the delay writes it back as 9999, not as no group (10000).
TEST_F(TimerModeContentBus, AGroupTheListLacksIsWrittenBackAsTheTimerHoldsIt)
{
    TSimDevice* timer = bus.FindDevice(Sub, Older);
    const QByteArray key = SimTimerKey(SimTimerMode, {0, 0, 0, 0, 0});
    QByteArray mode = Kept(timer, key);   // enable, start, three slots
    ASSERT_EQ(mode.size(), 9);
    mode.replace(5, 2, WordBytes(9999));
    timer->Memory[key] = mode;
    ASSERT_NE(OpenMode(1), nullptr);
    TfrmEditModeContent* w = OpenEditor();
    EXPECT_EQ(w->cboGroup1->currentText(), "1");
    EXPECT_EQ(w->cboGroup2->currentText(), "9999");
    EXPECT_EQ(w->cboGroup3->currentText(), GetInvalidGroupName(10000));
    EXPECT_EQ(w->cboGroup3->findText("9999"), -1) << "offered only in the slot that holds it";

    Retype(w->editRelayStart, "5");
    QTest::mouseClick(w->bitbtnModifyDevice, Qt::LeftButton);
    ASSERT_EQ(Sent(0xD046), 1u);
    const QByteArray block = bus.PayloadsOf(0xD046).back().right(TfrmEditModeContent::ContentBytes);
    EXPECT_EQ(block.mid(21), BytesOf({1, 0, 1, 0x27, 0x0F, 0x27, 0x10, 0, 5}));
    EXPECT_EQ(Kept(timer, key).mid(5, 2), WordBytes(9999));

    // Another mode does not offer it.
    ASSERT_GE(w->cboCurMode->count(), 2);
    Choose(w->cboCurMode, w->cboCurMode->itemText(1));
    EXPECT_EQ(w->cboGroup2->findText("9999"), -1);
    delete w;
}

TEST_F(TimerModeContentBus, ThePickersOfferOnlyThisTimersGroupsAndStayEmptyWithoutTheList)
{
    ASSERT_NE(OpenMode(1), nullptr);
    // Another timer in the working tables with a group of its own.
    QString other;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(Sub), QString::number(Newer), QString(), other);
    ASSERT_FALSE(other.isEmpty());
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpGroup (DIndex, GroupName) values (?, 77)"), {DIndexParam(other)}));
    TfrmEditModeContent* w = OpenEditor();
    EXPECT_EQ(w->cboGroup3->count(), 2) << "the invalid word and group 1";
    EXPECT_EQ(w->cboGroup3->findText("77"), -1);

    // A group added in the groups window opened from here joins the pickers; each keeps its choice.
    Choose(w->cboGroup2, "1");
    ASSERT_TRUE(ThroughModalDialog<TfrmSetGroup>(w->bitbtnSetGroup, [&](TfrmSetGroup& groups) {
        ASSERT_TRUE(ThroughModalDialog<TfrmAddNewGroup>(groups.btnAddNewGroup, [&](TfrmAddNewGroup& d) {
            Retype(d.editGroupName, "42");
            QTest::mouseClick(d.bitbtnAddNewGroupName, Qt::LeftButton);
        }));
    }));
    EXPECT_EQ(w->cboGroup3->count(), 3);
    EXPECT_GE(w->cboGroup3->findText("42"), 0);
    EXPECT_EQ(w->cboGroup2->currentText(), "1");
    delete w;

    // The group list unread and the timer silent about it: empty pickers, the save stops at group 1.
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedCountGroup=0 where DIndex=?"),
                        {DIndexParam(dIndex)}));
    bus.FindDevice(Sub, Older)->FailFrom(0xD060, 1);
    TfrmEditModeContent* silent = OpenEditor();
    EXPECT_EQ(silent->cboGroup1->count(), 0);
    TestMessages().Clear();
    QTest::mouseClick(silent->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditModeContent", "00002")});
    EXPECT_EQ(Sent(0xD046), 0u);
    delete silent;

    const std::size_t frames = bus.Requests.size();
    TfrmEditModeContent* database = OpenEditor(1);
    EXPECT_EQ(bus.Requests.size(), frames);
    EXPECT_EQ(database->cboGroup1->count(), 0);
    EXPECT_EQ(database->cboCurMode->count(), 0);
    EXPECT_FALSE(database->bitbtnModifyDevice->isEnabled());
    delete database;
}

} // namespace

} // namespace test_TimerModeContentBus
