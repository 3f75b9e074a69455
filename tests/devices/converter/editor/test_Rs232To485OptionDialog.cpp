// The area-24 converter's trigger option dialog against the simulated 1013 on the fake clock: the rows of the
// commands the window read, the editors of each trigger kind, the parameter check, the apply-to-all boxes, and
// the save that writes only the marked rows of its table, stops at a refusal and leaves the rest marked.
#include "tests/devices/converter/protocol/ConverterSimTestSupport.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/dialogs/unitRs232To485Option.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace test_Rs232To485OptionDialog {

namespace {

using namespace converter_sim;

constexpr quint16 WriteRs232Trigger = 0xE422;
constexpr quint16 WriteRs485Trigger = 0xDA63;

QString Text(const char* section, const char* key)
{
    return GetLanguageText(section, key);
}

QString Switch(const QString& number)
{
    return number + '(' + Text("public", "99843") + ')';
}

QString State(const QString& state)
{
    return state + '(' + Text("public", "99844") + ')';
}

class OptionDialog : public TConverterSimTest {
protected:
    void SetUp() override
    {
        TConverterSimTest::SetUp();
        CurUserIsCanModify = true;
    }
    void TearDown() override
    {
        dialog.reset();
        TConverterSimTest::TearDown();
    }
    // The window read the triggers of commands 1..3 of the page's table (command 1 is the preset universal
    // switch; 2 and 3 have none).
    void ReadTriggers(quint8 page)
    {
        for (quint8 n = 1; n <= 3; ++n)
            ASSERT_TRUE(page == 0 ? ReadRs232Command(Sub, Gateway, n) : ReadBusToRs485Trigger(Sub, Gateway, n));
    }
    void Open(quint8 page)
    {
        dialog = std::make_unique<TfrmRs232To485Option>(nullptr);
        ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(Sub, Gateway, 1, QStringLiteral("Gateway"), page));
        dialog->show();
        bus.Requests.clear();
        TestMessages().Clear();
    }
    QString Cell(int col, int row) const { return dialog->strGrd->Cells(col, row); }
    QStringList Row(int row) const { return {Cell(1, row), Cell(2, row), Cell(3, row), Cell(4, row)}; }
    // The installer clicks a row (also the one chosen already).
    void Choose(int row)
    {
        TZanStringGrid* grid = dialog->strGrd;
        grid->SetRow(row);
        emit grid->cellClicked(grid->TableRow(row), 1);
    }
    // The installer picks an item of a list shown over the row.
    static void Pick(QComboBox* combo, const QString& text)
    {
        GiveFocus(combo);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void Save() { dialog->bitbtnModifyDevice->click(); }

    std::unique_ptr<TfrmRs232To485Option> dialog;
};

TEST_F(OptionDialog, ShowsTheTriggersOfTheCommandsReadAndTheEditorsOfTheirKind)
{
    ReadTriggers(0);
    Open(0);
    ASSERT_EQ(dialog->strGrd->RowCount(), 4);
    const QString universal = dialog->cboKind->itemText(1);
    EXPECT_EQ(Row(1), (QStringList{"1", universal, Switch("1"), State(dialog->cboOnOff->itemText(1))}));
    EXPECT_EQ(Row(2), (QStringList{"2", dialog->cboKind->itemText(0), "0", "0"}));

    Choose(1);
    EXPECT_TRUE(dialog->cboKind->isVisible());
    EXPECT_TRUE(dialog->editParm1->isVisible());
    EXPECT_EQ(dialog->editParm1->text(), "1");
    EXPECT_TRUE(dialog->cboOnOff->isVisible());
    EXPECT_EQ(dialog->cboOnOff->currentIndex(), 1);
    EXPECT_FALSE(dialog->editParm2->isVisible());
    Choose(2);
    EXPECT_TRUE(dialog->cboKind->isVisible());
    EXPECT_FALSE(dialog->editParm1->isVisible());
    EXPECT_FALSE(dialog->cboOnOff->isVisible());
    // Merely passing over the rows changes nothing.
    EXPECT_FALSE(dialog->HasUnsavedChange());

    // A table the window has not read offers nothing to edit.
    TfrmRs232To485Option other(nullptr);
    EXPECT_FALSE(other.ReceiveValueFrmSrcForm(Sub, Gateway, 1, QStringLiteral("Gateway"), 1));
}

TEST_F(OptionDialog, ASwitchNumberOutsideOneTo255IsResetToOneAfterTheRangeMessage)
{
    ReadTriggers(0);
    for (const char* typed : {"0", "300", "x"}) {
        SCOPED_TRACE(typed);
        Open(0);
        Choose(1);
        Retype(dialog->editParm1, QString::fromLatin1(typed));
        EXPECT_EQ(dialog->editParm1->text(), "1");
        EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the number check says why";
    }
    // A number in range is taken, with the switch suffix once the editor is left.
    Open(0);
    Choose(1);
    RetypeAndLeave(dialog->editParm1, QStringLiteral("42"));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(Cell(3, 1), Switch("42"));
    EXPECT_TRUE(dialog->IsRowModified(1));
    EXPECT_FALSE(dialog->IsRowModified(2));
}

TEST_F(OptionDialog, KindZeroResetsBothParametersAndTheSaveWritesOnlyTheMarkedRowOnce)
{
    ReadTriggers(0);
    Open(0);
    Choose(1);
    Pick(dialog->cboKind, dialog->cboKind->itemText(0));
    EXPECT_EQ(Row(1), (QStringList{"1", dialog->cboKind->itemText(0), "1", "1"}));
    EXPECT_FALSE(dialog->editParm1->isVisible());
    Save();
    EXPECT_EQ(bus.PayloadsOf(WriteRs232Trigger), (std::vector<QByteArray>{QByteArray::fromHex("01000101")}));
    EXPECT_TRUE(bus.PayloadsOf(WriteRs485Trigger).empty());
    // The window's table holds what the converter took, and reads it back so.
    EXPECT_EQ(Rs232To485Table[1].DecKind, 0);
    EXPECT_EQ(Rs232To485Table[1].Par1, 1);
    EXPECT_EQ(Rs232To485Table[1].Par2, 1);
    Rs232To485Table[1] = {};
    ASSERT_TRUE(ReadRs232Command(Sub, Gateway, 1));
    EXPECT_EQ(Rs232To485Table[1].Par2, 1);

    bus.Requests.clear();
    Save();
    EXPECT_TRUE(bus.Requests.empty()) << "a second save has nothing to send";
    TestMessages().Clear();
    dialog->bitbtnClose->click();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

TEST_F(OptionDialog, AStateForAllRowsIsWrittenPlainAndTheCurrentRowGetsItsSuffix)
{
    ReadTriggers(1);
    Open(1);
    dialog->chbSynModifyParm2->setChecked(true);
    Choose(1);
    const QString off = dialog->cboOnOff->itemText(0);
    Pick(dialog->cboOnOff, off);
    EXPECT_EQ(Cell(4, 1), off);
    EXPECT_EQ(Cell(4, 2), off);
    EXPECT_EQ(Cell(4, 3), off);
    QTest::keyClick(dialog->cboOnOff, Qt::Key_Tab);
    EXPECT_EQ(Cell(4, 1), State(off));
    EXPECT_EQ(Cell(4, 2), off);
    // Every row took the state: the bus-to-RS485 table is written in row order.
    Save();
    EXPECT_EQ(bus.PayloadsOf(WriteRs485Trigger),
              (std::vector<QByteArray>{QByteArray::fromHex("01580200"), QByteArray::fromHex("02000000"),
                                       QByteArray::fromHex("03000000")}));
    EXPECT_TRUE(bus.PayloadsOf(WriteRs232Trigger).empty());
}

TEST_F(OptionDialog, ARefusalOrABadRowStopsTheSaveAndKeepsTheRestMarked)
{
    ReadTriggers(0);
    Open(0);
    dialog->chbSynMdifyKind->setChecked(true);
    Choose(2);
    // Every row becomes a universal switch; row 2 and 3 have no state yet.
    Pick(dialog->cboKind, dialog->cboKind->itemText(1));
    ASSERT_EQ(dialog->MarkedRows(), (QList<int>{2, 3}));
    Save();
    EXPECT_TRUE(bus.Requests.empty()) << "a switch without a state is not sent";
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{2, 3}));

    Choose(2);
    Pick(dialog->cboOnOff, dialog->cboOnOff->itemText(1));
    Choose(3);
    Pick(dialog->cboOnOff, dialog->cboOnOff->itemText(1));
    Device(Gateway).RefuseWrites = true;
    Save();
    EXPECT_EQ(bus.PayloadsOf(WriteRs232Trigger).size(), 1u) << "the refusal ends the save";
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{2, 3}));
    EXPECT_EQ(Rs232To485Table[2].DecKind, 0);

    // Closing asks; Yes writes what is left.
    Device(Gateway).RefuseWrites = false;
    bus.Requests.clear();
    TestMessages().Clear();
    TestMessages().Answers = {true};
    dialog->bitbtnClose->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("public", "99910")});
    EXPECT_EQ(bus.PayloadsOf(WriteRs232Trigger),
              (std::vector<QByteArray>{QByteArray::fromHex("025800ff"), QByteArray::fromHex("035800ff")}));
    EXPECT_EQ(Rs232To485Table[3].DecKind, 88);
    EXPECT_EQ(Rs232To485Table[3].Par2, 255);
}

TEST_F(OptionDialog, WithoutTheModifyRightNothingIsSent)
{
    ReadTriggers(0);
    Open(0);
    Choose(1);
    Pick(dialog->cboKind, dialog->cboKind->itemText(0));
    CurUserIsCanModify = false;
    Save();
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_TRUE(dialog->IsRowModified(1));
}

} // namespace

} // namespace test_Rs232To485OptionDialog
