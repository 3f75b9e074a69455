// The object state-saving dialog of the simulated 1104 (1/91, objects of kinds 4, 12 and 8) over UDP on loopback,
// opened through its entry after the objects were read as the graphical editor reads them: the rows in object
// order, the lists over a row by kind, the rows sent to their own object numbers, a failed write keeping the
// marks of the rows not written, and the object table emptied on closing.

#include "tests/endtoend/EditorBusTest.h"
#include "devices/logic/dialogs/unitSaveState.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace test_SaveStateDialogBus {

namespace {

class SaveStateDialogBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
    }
    void TearDown() override
    {
        dialog.reset();
        TEditorBusTest::TearDown();
    }
    // The objects read last first, so that they are stored out of their order.
    void ReadObjects()
    {
        ASSERT_TRUE(ReadObjCount(1, 91, 0));
        ASSERT_EQ(LogicObjectCount, 3);
        for (int object = LogicObjectCount; object >= 1; --object)
            ASSERT_TRUE(ReadObjCount(1, 91, quint16(object)));
    }
    TFrmSaveState& Open(quint8 language)
    {
        LanguageType = language;
        OpenLanguageFile(language);
        auto [window, entry] = OpenFamilyDialog<ISaveStateEntry>(SaveStateFormName, nullptr);
        EXPECT_NE(entry, nullptr);
        dialog.reset(static_cast<TFrmSaveState*>(window.release()));
        dialog->show();
        entry->ReceiveValueFrmSrcForm(1, 91, LogicObjectCount);
        bus.Requests.clear();
        TestMessages().Clear();
        return *dialog;
    }
    QString Cell(int col, int row) const { return dialog->strObj->Cells(col, row); }
    std::vector<int> SentObjects() const
    {
        std::vector<int> objects;
        for (const QByteArray& payload : bus.PayloadsOf(0xDA3E))
            objects.push_back(quint8(payload[0]) << 8 | quint8(payload[1]));
        return objects;
    }
    static QString Stored(const QString& sql)
    {
        TCachedQuery query;
        return RunStatement(query, sql, {}) && query.next() ? query.value(0).toString() : QString();
    }

    std::unique_ptr<TFrmSaveState> dialog;
};

TEST_F(SaveStateDialogBusTest, RowsFollowTheObjectNumbersAndTheListsTheKind)
{
    ReadObjects();
    Open(1);
    ASSERT_EQ(dialog->strObj->RowCount(), 4);
    EXPECT_EQ(dialog->lblObjCountValue->text(), "3");
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(Cell(TFrmSaveState::IDCol, row), QString::number(row));
    EXPECT_EQ(Cell(4, 1), Stored("select NoteInEng from defLogicType where ID=4"));
    EXPECT_EQ(Cell(TFrmSaveState::StateCol, 1), "Normal");
    EXPECT_EQ(Cell(TFrmSaveState::SecondStateCol, 1), "") << "kind 4 has no second state";
    EXPECT_EQ(Cell(TFrmSaveState::SecondStateCol, 2), "Normal") << "kind 12 has one";
    EXPECT_EQ(Cell(TFrmSaveState::SecondStateCol, 3), "--") << "kind 8 shows none";
    EXPECT_EQ(Cell(TFrmSaveState::SaveCol, 3), "Not kept");

    dialog->strObjSelectCell(3);
    EXPECT_TRUE(dialog->cboOnOff->isVisible());
    EXPECT_TRUE(dialog->cboSave->isVisible());
    EXPECT_FALSE(dialog->cboState->isVisible());
    dialog->strObjSelectCell(2);
    EXPECT_TRUE(dialog->cboState->isVisible());
    EXPECT_EQ(dialog->lblCurObjIndexValue->text(), "2");
}

TEST_F(SaveStateDialogBusTest, OnlyChangedRowsAreSentEachToItsObjectAndOnlyOnce)
{
    ReadObjects();
    Open(0);
    // The second state of object 2 changed; its list writes the cell when another row is chosen.
    dialog->strObjSelectCell(2);
    dialog->cboState->setCurrentIndex(1);
    dialog->strObjSelectCell(3);
    EXPECT_TRUE(dialog->IsRowChanged(2));
    EXPECT_FALSE(dialog->IsRowChanged(1));
    EXPECT_FALSE(dialog->IsRowChanged(3));
    ASSERT_TRUE(dialog->btnSaveClick());
    EXPECT_EQ(SentObjects(), std::vector<int>{2});
    EXPECT_EQ(bus.PayloadsOf(0xDA3E)[0], QByteArray::fromHex("0002000100"));

    // A save setting chosen with the box ticked goes to every row; each row is sent once.
    bus.Requests.clear();
    dialog->chbSave->setChecked(true);
    dialog->cboSave->setCurrentIndex(1);
    dialog->cboSaveChange();
    ASSERT_TRUE(dialog->btnSaveClick());
    EXPECT_EQ(SentObjects(), (std::vector<int>{1, 2, 3}));
    bus.Requests.clear();
    ASSERT_TRUE(dialog->btnSaveClick());
    EXPECT_TRUE(bus.PayloadsOf(0xDA3E).empty());

    // What the device keeps now.
    ASSERT_TRUE(ReadObjCount(1, 91, 2));
    EXPECT_EQ(Stored("select SampleState || RemoteState || HasSave as Remark from tmpObjState where ID=2"), "011");
    ASSERT_TRUE(ReadObjCount(1, 91, 3));
    EXPECT_EQ(Stored("select HasSave as Remark from tmpObjState where ID=3"), "1");
}

TEST_F(SaveStateDialogBusTest, AFailedWriteStopsAndKeepsTheRowsNotWrittenMarked)
{
    // Object 7 is none of the device's: it does not take the write, and object 9 after it is not tried.
    for (int id : {1, 9, 7})
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpObjState (ID, Type, SubNetID, DeviceID, SampleArea, "
                                           "SampleState, RemoteState, HasSave) values (?, 4, 1, 30, 1, 0, 0, 0)"),
                            {id}));
    Open(1);
    dialog->chbSave->setChecked(true);
    dialog->strObjSelectCell(1);
    dialog->cboSave->setCurrentIndex(1);
    dialog->cboSaveChange();
    EXPECT_FALSE(dialog->btnSaveClick());
    const std::vector<int> sent = SentObjects();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front(), 1);
    EXPECT_TRUE(std::all_of(sent.begin() + 1, sent.end(), [](int object) { return object == 7; }));
    EXPECT_FALSE(dialog->IsRowChanged(1));
    EXPECT_TRUE(dialog->IsRowChanged(2));
    EXPECT_TRUE(dialog->IsRowChanged(3));
    EXPECT_TRUE(dialog->btnSave->isEnabled());
    EXPECT_TRUE(dialog->strObj->isEnabled());
}

TEST_F(SaveStateDialogBusTest, AStateNotInItsListSendsNothingAndClosingEmptiesTheObjects)
{
    ReadObjects();
    Open(1);
    dialog->strObj->SetCells(TFrmSaveState::StateCol, 1, QStringLiteral("Bogus"));
    dialog->chbSave->setChecked(true);
    dialog->strObjSelectCell(2);
    dialog->cboSave->setCurrentIndex(1);
    dialog->cboSaveChange();
    EXPECT_FALSE(dialog->btnSaveClick());
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(bus.PayloadsOf(0xDA3E).empty());

    // Without the right to modify nothing goes out either.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    dialog->strObj->SetCells(TFrmSaveState::StateCol, 1, QStringLiteral("Normal"));
    EXPECT_FALSE(dialog->btnSaveClick());
    EXPECT_TRUE(bus.PayloadsOf(0xDA3E).empty());

    dialog->btnExit->click();
    EXPECT_EQ(GetIntFrmSQL2("select count(*) as Remark from tmpObjState", "Remark"), 0);
}

} // namespace

} // namespace test_SaveStateDialogBus
