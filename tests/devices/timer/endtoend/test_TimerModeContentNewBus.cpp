// The newer timers' mode-content editor against the simulated 104 over UDP on loopback: a mode's expression,
// enable, delay and sixteen slots written from the mode tree, the tree showing the mode again on closing, and all
// of it read back from the timer after the tables were emptied; the slot editing rules, the delay limits and empty
// fields sending nothing, every slot invalid, a missing condition row inserted, a refusal changing no row, a
// holiday's mode read in the newer key layout, and the database way.

#include "tests/devices/timer/endtoend/TimerEditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"

#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/dialogs/unitEditModeContentNew.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTreeWidget>

namespace test_TimerModeContentNewBus {

namespace {

using namespace timer_bus;

const QStringList SixteenTokens{"(", "(", "S1", "AND", "S2", ")", "OR", "(", "S3", "AND", "S4", ")", "OR", "S1", ")", ")"};

class TimerModeContentNewBus : public TTimerEditorBusTest {
protected:
    // The 104's newer page on channel 1's working day.
    TTimerChannelNewPage* OpenDay(quint8 language)
    {
        editor = Open(language, Newer);
        if (!editor)
            return nullptr;
        TTimerChannelNewPage* page = editor->tabsheetChannelNew;
        editor->pageTimer->setCurrentWidget(page);
        page->cboChannelInNew->setCurrentIndex(0);
        emit page->cboChannelInNew->activated(0);
        page->cboDayTypeInNew->setCurrentIndex(0);
        emit page->cboDayTypeInNew->activated(0);
        dIndex = page->CurDIndex;
        return page->trvChannelInInNew->topLevelItemCount() == 1 ? page : nullptr;
    }
    TfrmEditModeContentNew* OpenEditor(quint8 mode, quint8 dayType = 0, quint8 day = 0, quint8 way = 0)
    {
        auto* w = new TfrmEditModeContentNew(editor);
        w->ReceiveValueFrmSrcForm(way, editor->State().CurModel, Sub, Newer, 0, 0, mode, dayType, day, QString(),
                                  QString());
        return w;
    }
    static QString Valid() { return NoteOf(1); }
    static QString Invalid() { return NoteOf(0); }
    static QString NoteOf(quint8 id)
    {
        QString note;
        GetNoteFrmIDInTable(QStringLiteral("defValid"), id, note);
        return note.trimmed();
    }
    static void ChooseSlotRow(TfrmEditModeContentNew& w, int row) { w.strgrdGroup->SetRow(row); }
    static void PickValidity(TfrmEditModeContentNew& w, const QString& text)
    {
        const int index = w.cboGroupEnable->findText(text);
        ASSERT_GE(index, 0);
        w.cboGroupEnable->setCurrentIndex(index);
        emit w.cboGroupEnable->activated(index);
    }
    static void Express(TfrmEditModeContentNew& w, const QStringList& tokens)
    {
        w.bitbtnClearCondition->click();
        for (int i = 1; i < tokens.size(); ++i) {
            QComboBox* slot = w.Condition->Slot(i + 1);
            slot->setCurrentIndex(ConditionTokenPosition(tokens[i]));
            emit slot->activated(slot->currentIndex());
        }
    }
    static QStringList Column(TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid->RowCount(); ++r)
            cells << grid->Cells(col, r);
        return cells;
    }
    QStringList SlotGroups(quint8 mode) const
    {
        QSqlQuery rows(PublicConnection);
        RunStatement(rows, QStringLiteral("select GroupName from tmpGroupInDayMode where DIndex=? and ChannelIndex=0 and "
                                          "SeasonIndex=0 and DayType=0 and DayDtl=0 and Mode=? order by GroupIndex"),
                     {DIndexParam(dIndex), mode});
        QStringList groups;
        while (rows.next())
            groups << rows.value(0).toString();
        return groups;
    }

    TfrmTimer* editor = nullptr;
    QString dIndex;
};

TEST_F(TimerModeContentNewBus, AModeWrittenFromTheTreeIsShownThereAndReadBackFromTheTimer)
{
    TTimerChannelNewPage* page = OpenDay(0);
    ASSERT_NE(page, nullptr);
    QTreeWidget* tree = page->trvChannelInInNew;
    QTreeWidgetItem* mode = tree->topLevelItem(0)->child(0);
    tree->setCurrentItem(mode);
    emit tree->itemClicked(mode, 0);

    const bool shown = ThroughModalDialog<TfrmEditModeContentNew>(
        [page] { page->pomnuitemEditModeContentNew->trigger(); },
        [&](TfrmEditModeContentNew& w) {
            // The timer's morning mode: enabled, 8:00, group 1 in slot 1, the other slots invalid.
            EXPECT_TRUE(w.chkIsEnable->isChecked());
            EXPECT_EQ(w.spineditMinute->value(), 8);
            EXPECT_EQ(w.spineditSecond->value(), 0);
            EXPECT_EQ(w.strgrdGroup->RowCount(), 17);
            EXPECT_EQ(w.strgrdGroup->Cells(3, 1), "1");
            EXPECT_EQ(w.strgrdGroup->Cells(2, 2), Invalid());
            EXPECT_EQ(w.strgrdGroup->Cells(3, 2), "65535");

            // Synchronised validity: every slot invalid, then every 65535 back to 0.
            w.chkSynEnable->setChecked(true);
            ChooseSlotRow(w, 1);
            PickValidity(w, Invalid());
            EXPECT_EQ(Column(w.strgrdGroup, 3), QStringList(16, "65535"));
            PickValidity(w, Valid());
            EXPECT_EQ(Column(w.strgrdGroup, 3), QStringList(16, "0"));
            w.chkSynEnable->setChecked(false);
            // Slot 3 takes group 3000, the highest, when left; 3001 is refused and the field falls back to 0.
            // Slot 4 alone becomes invalid.
            ChooseSlotRow(w, 3);
            ASSERT_TRUE(w.editGroup->isVisible());
            TestMessages().Clear();
            Retype(w.editGroup, "3001");
            EXPECT_EQ(TestMessages().Messages.size(), 1);
            EXPECT_EQ(w.editGroup->text(), "0");
            Retype(w.editGroup, "3000");
            ChooseSlotRow(w, 4);
            EXPECT_EQ(w.strgrdGroup->Cells(3, 3), "3000");
            PickValidity(w, Invalid());
            EXPECT_FALSE(w.editGroup->isVisible());
            Express(w, SixteenTokens);

            // 60:01 is too long: the message, nothing sent; 60:00 goes.
            w.spineditMinute->setValue(60);
            w.spineditSecond->setValue(1);
            TestMessages().Clear();
            QTest::mouseClick(w.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_EQ(TestMessages().Messages,
                      QStringList{GetLanguageText("frmEditModeContentNew", "05069").replace('%', "60")});
            EXPECT_EQ(Sent(0xD046), 0u);
            w.spineditSecond->setValue(0);
            QTest::mouseClick(w.bitbtnModifyDevice, Qt::LeftButton);
            ASSERT_EQ(Sent(0xD046), 1u);
            const QByteArray block = bus.PayloadsOf(0xD046).back().right(TfrmEditModeContentNew::ContentBytes);
            EXPECT_EQ(quint8(block[0]), 16);
            EXPECT_EQ(block.mid(21, 9), BytesOf({1, 0, 0, 0, 0, 0x0B, 0xB8, 0xFF, 0xFF}));
            EXPECT_EQ(block.right(2), BytesOf({0x0E, 0x10}));
            EXPECT_EQ(SlotGroups(0).mid(0, 4), (QStringList{"0", "0", "3000", "65535"}));
            EXPECT_FALSE(w.bitbtnModifyDevice->isEnabled());
            w.chkIsEnable->click();
            QTest::mouseClick(w.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_EQ(Sent(0xD046), 2u);
            // The tree's lines are emptied by hand: closing must fill them again.
            mode->child(mode->childCount() - 1)->setText(0, QString());
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(mode->data(0, ImageIndexRole).toInt(), 1) << "not enabled any more";
    EXPECT_FALSE(mode->child(mode->childCount() - 1)->text(0).isEmpty());

    // The tables emptied: the editor reads the mode from the timer into the same places.
    ClearTimerTmpData(true, true, dIndex);
    TfrmEditModeContentNew* again = OpenEditor(0);
    EXPECT_EQ(again->Condition->Texts().mid(0, 16), SixteenTokens);
    EXPECT_FALSE(again->chkIsEnable->isChecked());
    EXPECT_EQ(again->spineditMinute->value(), 60);
    EXPECT_EQ(Column(again->strgrdGroup, 3).mid(0, 4), (QStringList{"0", "0", "3000", "65535"}));
    delete again;
}

TEST_F(TimerModeContentNewBus, InvalidSlotsEmptyFieldsRefusalsAndTheDatabaseWay)
{
    ASSERT_NE(OpenDay(1), nullptr);
    TfrmEditModeContentNew* w = OpenEditor(1);
    // A mode without a condition row: the first confirmed save inserts one.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpCondition where DIndex=? and Mode=1"), {DIndexParam(dIndex)}));
    w->chkSynEnable->setChecked(true);
    ChooseSlotRow(*w, 1);
    PickValidity(*w, Invalid());

    // An emptied minute field: the number check, nothing sent, the button usable.
    w->spineditMinute->clear();
    TestMessages().Clear();
    QTest::mouseClick(w->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(Sent(0xD046), 0u);
    EXPECT_TRUE(w->bitbtnModifyDevice->isEnabled());
    w->spineditMinute->setValue(0);
    QTest::mouseClick(w->bitbtnModifyDevice, Qt::LeftButton);
    ASSERT_EQ(Sent(0xD046), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xD046).back().right(TfrmEditModeContentNew::ContentBytes).mid(22, 32),
              QByteArray(32, char(0xFF)));
    EXPECT_EQ(SlotGroups(1), QStringList(16, "65535"));
    EXPECT_TRUE(IsExsitData(QStringLiteral("select DIndex from tmpCondition where DIndex=? and Mode=1 and "
                                           "ConditionIndex=0 and IsHadUpdated=1"),
                            {DIndexParam(dIndex)}));

    // Refused: no row changes and the window has nothing to show on the tree.
    bus.FindDevice(Sub, Newer)->RefuseWrites = true;
    PickValidity(*w, Valid());
    QTest::mouseClick(w->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(SlotGroups(1), QStringList(16, "65535"));
    EXPECT_TRUE(w->bitbtnModifyDevice->isEnabled());
    delete w;
    bus.FindDevice(Sub, Newer)->RefuseWrites = false;

    // A holiday's mode is asked in the newer key layout (its day in place of the season) and found under season 0.
    TfrmEditModeContentNew* holiday = OpenEditor(0, 2, 1);
    EXPECT_EQ(bus.PayloadsOf(0xD044).back(), DayModeContentKey(false, 2, 0, 0, 1, 0, 0));
    EXPECT_TRUE(IsExsitData(QStringLiteral("select DIndex from tmpDayMode where DIndex=? and DayType=2 and "
                                           "SeasonIndex=0 and DayDtl=1 and Mode=0 and IsHadUpdateRelayStart=1"),
                            {DIndexParam(dIndex)}));
    delete holiday;

    const std::size_t frames = bus.Requests.size();
    TfrmEditModeContentNew* database = OpenEditor(0, 0, 0, 1);
    EXPECT_EQ(bus.Requests.size(), frames);
    EXPECT_FALSE(database->bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(database->strgrdGroup->Cells(3, 1), "");
    delete database;
}

} // namespace

} // namespace test_TimerModeContentNewBus
