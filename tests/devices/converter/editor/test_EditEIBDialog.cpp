// The EIB table dialog over the rows the EIB converter window read from the simulated 1000 and 1001, on the fake
// clock: what choosing a kind does to the parameter cells, the apply-to-all boxes and the row marks, the kind list
// by table number, the limits, the bytes written for model 1000, a pass that stops at a refused or invalid row
// with the rows after it still marked, and rows written read back equal.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/dialogs/unitEditEIB.h"
#include "devices/converter/dialogs/zanEibEditRules.h"
#include "devices/converter/eib/zanEibRowTexts.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBTablePage.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace test_EditEIBDialog {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Eib60 = 134;    // 1000
constexpr quint8 Eib254 = 135;   // 1001

class EditEIBDialog : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        PresetSimEibConverter(bus.AddDevice(Sub, Eib60, 1000, "Hall EIB"));
        TSimDevice& eib254 = bus.AddDevice(Sub, Eib254, 1001, "Office EIB");
        PresetSimEibConverter(eib254);
        // Entry 3: a broadcast scene on sub-net 5; entry 4: a broadcast switch at 50 % in 300 seconds.
        SetSimEIBEntry(eib254, 2, QByteArray::fromHex("0a03010505" "06ff000000"));
        SetSimEIBEntry(eib254, 3, QByteArray::fromHex("0b0401010c" "07ff32012c"));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) "
                                           "select 1, 1, 134, 1000, Model from defDeviceType where DeviceType=1000 "
                                           "union select 2, 1, 135, 1001, Model from defDeviceType where DeviceType=1001")));
        SetBusTransport(&loop);
        CurUserIsCanModify = true;
        LanguageType = 1;
        window = new TfrmEIB();
    }
    void TearDown() override
    {
        delete dialog;
        delete window;
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    // The window reads entries from..to of the converter, then the dialog opens over its grid.
    void Open(quint8 deviceID, int from, int to)
    {
        TEIBTablePage* page = window->tabsheetConfig;
        window->pagel->setCurrentWidget(page);
        page->editFrm->setText(QString::number(from));
        page->editTo->setText(QString::number(to));
        const int index = page->cboDeviceInConfig->findText(QStringLiteral("%1-%2-").arg(Sub).arg(deviceID),
                                                            Qt::MatchStartsWith);
        ASSERT_GE(index, 0);
        page->cboDeviceInConfig->setCurrentIndex(index);
        emit page->cboDeviceInConfig->activated(index);
        delete dialog;
        dialog = new TfrmEditEIB(window);
        ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(Sub, deviceID, deviceID == Eib60 ? 1000 : 1001,
                                                   QStringLiteral("EIB"), page->strgrdEIB));
        loop.Frames.clear();
        TestMessages().Clear();
    }
    // The row clicked: chosen, or chosen again when it is the current one.
    void Choose(int row)
    {
        if (dialog->strgrdEIB->Row() == row)
            emit dialog->strgrdEIB->cellClicked(dialog->strgrdEIB->TableRow(row), 0);
        else
            dialog->strgrdEIB->SetRow(row);
    }
    void ChooseKind(const QString& text)
    {
        const int index = dialog->cboKind->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        dialog->cboKind->setCurrentIndex(index);
        emit dialog->cboKind->activated(index);
    }
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->textEdited(text);
    }
    QString Cell(int col, int row) const { return dialog->strgrdEIB->Cells(col, row); }
    QList<int> Marked() const { return dialog->MarkedRows(); }
    std::vector<QByteArray> Payloads(quint16 op) const
    {
        std::vector<QByteArray> payloads;
        for (const QByteArray& frame : loop.Frames) {
            const TSent sent(frame);
            if (sent.View.OperationCode() == op)
                payloads.push_back(sent.Payload);
        }
        return payloads;
    }
    QStringList WindowRow(int row) const
    {
        QStringList cells;
        const TZanStringGrid* grid = window->tabsheetConfig->strgrdEIB;
        for (int col = 1; col < grid->ColCount(); ++col)
            cells << grid->Cells(col, row);
        return cells;
    }
    QStringList DialogRow(int row) const
    {
        QStringList cells;
        for (int col = 1; col < dialog->strgrdEIB->ColCount(); ++col)
            cells << Cell(col, row);
        return cells;
    }

    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    TfrmEIB* window = nullptr;
    TfrmEditEIB* dialog = nullptr;
};

TEST_F(EditEIBDialog, ChoosingAKindRewritesTheParameterCells)
{
    struct Case {
        bool model1000;
        int kind;
        TEIBParamCells before;
        TEIBParamCells after;
    };
    const Case cases[] = {
        // The broadcast text becomes channel 255; the level and run time of nothing become 0 and 0:0.
        {false, 4, {"All zones", "N/A", "N/A"}, {"255(Channel)", "0(Level(%))", "0:0"}},
        {false, 4, {"N/A", "N/A", "N/A"}, {"0(Channel)", "0(Level(%))", "0:0"}},
        {false, 7, {"3(Channel)", "80(Level(%))", "1:30"}, {"All zones", "80(Level(%))", "1:30"}},
        // Kinds of a first parameter of their own start from 1 where no number 1..255 was.
        {false, 0, {"All zones", "N/A", "N/A"}, {"1(Zone)", "N/A", "N/A"}},
        {false, 1, {"5(Channel)", "N/A", "N/A"}, {"5(Zone)", "1(Scene)", "N/A"}},
        // What the kind does not send shows "N/A", as a read of the entry shows it.
        {false, 3, {"N/A", "50(Level(%))", "1:0"}, {"1(No.)", "N/A", "N/A"}},
        {false, 10, {"7(Zone)", "N/A", "N/A"}, {"7(Curtain)", "N/A", "N/A"}},
        {false, 11, {"4(Zone)", "2(Scene)", "N/A"}, {"4(Parameter)", "N/A", "N/A"}},
        {false, 6, {"4(Channel)", "20(Level(%))", "0:10"}, {"All zones", "N/A", "N/A"}},
        {false, 12, {"4(Zone)", "2(Scene)", "N/A"}, {"N/A", "N/A", "N/A"}},
        // Model 1000: column 10 is the valid flag and stays.
        {true, 2, {"3(Channel)", "N/A", "Yes"}, {"3(Zone)", "1(Scene)", "Yes"}},
        {true, 3, {"3(Zone)", "5(Scene)", "No"}, {"3(Zone)", "5(Sequence)", "No"}},
        {true, 0, {"2(Zone)", "5(Scene)", "Yes"}, {"2(Channel)", "N/A", "Yes"}},
        {true, 7, {"2(Zone)", "N/A", "Yes"}, {"2", "1", "Yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 kind %2 from %3").arg(c.model1000).arg(c.kind).arg(c.before.First).toStdString());
        const TEIBParamCells after = RelabelEIBParams(c.before, c.model1000, c.kind);
        EXPECT_EQ(QStringList({after.First, after.Second, after.RunTime}),
                  QStringList({c.after.First, c.after.Second, c.after.RunTime}));
    }
}

TEST_F(EditEIBDialog, KindFourOnABroadcastRowTakesChannelLevelAndRunTime)
{
    Open(Eib254, 1, 4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Cell(EIBCol::FirstPara, 3), GetLanguageText("public", "99919"));
    Choose(3);
    ChooseKind(EIBObjectKindText(4));
    EXPECT_EQ(DialogRow(3).mid(6, 4), QStringList({EIBObjectKindText(4), "255(Channel)", "0(Level(%))", "0:0"}));
    EXPECT_EQ(Marked(), QList<int>{3});
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    // The row's editors follow the kind: the channel, the level and the run time.
    EXPECT_FALSE(dialog->editFirstPara->isHidden());
    EXPECT_EQ(dialog->editFirstPara->text(), QStringLiteral("255"));
    EXPECT_FALSE(dialog->panBright->isHidden());
    EXPECT_FALSE(dialog->panRunTime->isHidden());
    EXPECT_TRUE(dialog->editSecondPara->isHidden());
    // Channel 255 is beyond kind 4's 240: the store says so and sends nothing, the row stays marked.
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_TRUE(Payloads(0xC082).empty());
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(Marked(), QList<int>{3});
}

TEST_F(EditEIBDialog, TheApplyToAllBoxesMarkOnlyTheRowsThatDiffer)
{
    Open(Eib254, 1, 4);
    ASSERT_FALSE(HasFatalFailure());
    dialog->chkSynSubNetID->setChecked(true);
    Choose(1);
    Type(dialog->editSubNetID, QStringLiteral("5"));
    EXPECT_EQ(Marked(), QList<int>({1, 2, 4})) << "row 3 had sub-net 5 already";
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(Cell(EIBCol::SubNetID, row), QStringLiteral("5"));

    // A value beyond the column's limit is taken as 1; without the box only the current row changes.
    dialog->chkSynSubNetID->setChecked(false);
    Type(dialog->editMainGroupAddr, QStringLiteral("16"));
    EXPECT_EQ(dialog->editMainGroupAddr->text(), QStringLiteral("1"));
    Choose(3);
    EXPECT_EQ(Cell(EIBCol::MainGroup, 1), QStringLiteral("1"));
    Type(dialog->editDeviceID, QStringLiteral("77"));
    dialog->chkSynValid->setChecked(true);
    dialog->cboIsValid->setCurrentIndex(2);
    emit dialog->cboIsValid->activated(2);
    Choose(1);
    EXPECT_EQ(Cell(EIBCol::DeviceID, 3), QStringLiteral("77"));
    EXPECT_EQ(Cell(EIBCol::DeviceID, 4), QStringLiteral("12"));
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(Cell(EIBCol::Direction, row), EIBDirectionText(2));
    EXPECT_EQ(Marked(), QList<int>({1, 2, 3, 4}));
}

TEST_F(EditEIBDialog, LeavingTheLevelMarksTheRowButPassingOverItDoesNot)
{
    Open(Eib254, 1, 4);
    ASSERT_FALSE(HasFatalFailure());
    // Row 4 is passed over: chosen, then another row chosen. Nothing of it changed, nothing marked.
    Choose(4);
    ASSERT_FALSE(dialog->panBright->isHidden());
    EXPECT_EQ(dialog->scrbarBright->value(), 50);
    EXPECT_EQ(dialog->spineditMinute->value(), 5);
    Choose(1);
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_TRUE(dialog->panBright->isHidden()) << "kind 0 has no level";

    // The installer leaves the level bar of row 2 without moving it: the row counts as edited.
    Choose(2);
    ASSERT_EQ(dialog->scrbarBright->value(), 100);
    dialog->scrbarBrightExit(true);
    EXPECT_EQ(Marked(), QList<int>{2});
    EXPECT_EQ(Cell(EIBCol::SecondPara, 2), QStringLiteral("100(Level(%))"));
    // A level typed goes with the row when another row is chosen.
    Choose(4);
    Type(dialog->editBright, QStringLiteral("75"));
    EXPECT_EQ(dialog->scrbarBright->value(), 75);
    Type(dialog->editBright, QStringLiteral("101"));
    EXPECT_EQ(dialog->editBright->text(), QStringLiteral("0"));
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    Type(dialog->editBright, QStringLiteral("75"));
    dialog->spineditSecond->setValue(7);
    Choose(1);
    EXPECT_EQ(Cell(EIBCol::SecondPara, 4), QStringLiteral("75(Level(%))"));
    EXPECT_EQ(Cell(EIBCol::RunTime, 4), QStringLiteral("5:7"));
    EXPECT_EQ(Marked(), QList<int>({2, 4}));
}

TEST_F(EditEIBDialog, TheStringConversionIsOfferedForTableNumbersUpToTwenty)
{
    Open(Eib254, 19, 22);
    ASSERT_FALSE(HasFatalFailure());
    const QString stringKind = EIBObjectKindText(EIBStringKind);
    struct Case {
        int row;
        bool offered;
    };
    for (const Case c : {Case{2, true}, Case{3, false}, Case{4, false}, Case{1, true}, Case{3, false}}) {
        SCOPED_TRACE(c.row);
        Choose(c.row);
        EXPECT_EQ(dialog->cboKind->findText(stringKind) >= 0, c.offered);
        EXPECT_EQ(dialog->cboKind->count(), c.offered ? 13 : 12);
    }
    // Chosen for every row, it reaches only the table numbers that may hold it.
    Choose(2);
    dialog->chkSynKind->setChecked(true);
    ChooseKind(stringKind);
    EXPECT_EQ(Cell(EIBCol::Kind, 1), stringKind);
    EXPECT_EQ(Cell(EIBCol::Kind, 2), stringKind);
    EXPECT_EQ(Cell(EIBCol::Kind, 3), EIBObjectKindText(0));
    EXPECT_EQ(Marked(), QList<int>({1, 2}));

    // Model 1000's data types never include it.
    Open(Eib60, 1, 2);
    ASSERT_FALSE(HasFatalFailure());
    Choose(1);
    EXPECT_EQ(dialog->cboKind->count(), int(EIBTypes.size()));
    EXPECT_LT(dialog->cboKind->findText(stringKind), 0);
}

TEST_F(EditEIBDialog, TheFirstParameterStaysWithinItsKindsLimit)
{
    struct Case {
        quint8 deviceID;
        int row;
        QString kind;   // chosen first; empty: the row's own
        int limit;
    };
    const Case cases[] = {
        {Eib60, 1, QString(), 127},   // data type 0: 7 bits
        {Eib60, 2, QString(), 31},    // data type 2: 5 bits
        {Eib254, 1, QString(), 48},   // scene
        {Eib254, 2, QString(), 240},  // single channel switch
        {Eib254, 1, EIBObjectKindText(11), 20},
        {Eib254, 1, EIBObjectKindText(3), 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 row %2 %3").arg(c.deviceID).arg(c.row).arg(c.kind).toStdString());
        Open(c.deviceID, 1, 2);
        ASSERT_FALSE(HasFatalFailure());
        Choose(c.row);
        if (!c.kind.isEmpty())
            ChooseKind(c.kind);
        TestMessages().Clear();
        Type(dialog->editFirstPara, QString::number(c.limit));
        EXPECT_EQ(dialog->editFirstPara->text(), QString::number(c.limit));
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
        Type(dialog->editFirstPara, QString::number(c.limit + 1));
        EXPECT_EQ(dialog->editFirstPara->text(), QStringLiteral("1"));
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
}

TEST_F(EditEIBDialog, Model1000WritesItsDataTypeValidFlagAndParameterInTwoBytes)
{
    Open(Eib60, 1, 2);
    ASSERT_FALSE(HasFatalFailure());
    Choose(1);
    Type(dialog->editFirstPara, QStringLiteral("100"));
    TCachedQuery notes;
    const int no = dialog->cboIsValid->findText(GetNoteFrmID(notes, QStringLiteral("defYesNoEIB"), 0).trimmed());
    ASSERT_GE(no, 0);
    dialog->cboIsValid->setCurrentIndex(no);
    emit dialog->cboIsValid->activated(no);
    Choose(2);
    EXPECT_EQ(Cell(EIBCol::FirstPara, 1), QStringLiteral("100(Channel)"));
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    // Data type 0: byte A is 0, byte B the valid flag (0) and the channel.
    const QByteArray written = QByteArray::fromHex("00080101" "0a0064");
    ASSERT_EQ(Payloads(0xF252).size(), 1u);
    EXPECT_EQ(Payloads(0xF252).front().left(7), written);
    EXPECT_EQ(SimEIBEntry(*bus.FindDevice(Sub, Eib60), 0), written.mid(1));
    EXPECT_EQ(EIBTable[0].Param1, 100);
    EXPECT_EQ(EIBTable[0].Valid, 0);
    EXPECT_EQ(WindowRow(1), DialogRow(1));
    EXPECT_TRUE(Marked().isEmpty());
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
}

TEST_F(EditEIBDialog, APassStopsAtTheFirstRowNotWrittenAndTheRowsWrittenReadBackEqual)
{
    Open(Eib254, 1, 4);
    ASSERT_FALSE(HasFatalFailure());
    dialog->chkSynDeviceID->setChecked(true);
    Choose(1);
    Type(dialog->editDeviceID, QStringLiteral("30"));
    ASSERT_EQ(Marked(), QList<int>({1, 2, 3, 4}));
    // The converter stops answering at its second write: rows 2 to 4 stay marked, row 1 is written.
    bus.FindDevice(Sub, Eib254)->FailFrom(0xC082, 2);
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(Payloads(0xC082).size(), 5u) << "row 1, then four tries of row 2";
    EXPECT_EQ(Marked(), QList<int>({2, 3, 4}));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmMainZanVelmora", "99915")});
    EXPECT_EQ(WindowRow(1), DialogRow(1));
    EXPECT_NE(WindowRow(2), DialogRow(2));
    EXPECT_EQ(EIBTable[0].DeviceID, 30);
    EXPECT_EQ(EIBTable[1].DeviceID, 10);

    // A row outside its kind's limit is not sent either: the pass stops before it.
    bus.FindDevice(Sub, Eib254)->Faults.clear();
    bus.FindDevice(Sub, Eib254)->RequestCounts.clear();
    dialog->chkSynDeviceID->setChecked(false);
    Choose(3);
    ChooseKind(EIBObjectKindText(4));   // the broadcast text becomes channel 255, beyond 240
    loop.Frames.clear();
    TestMessages().Clear();
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_EQ(Payloads(0xC082).size(), 1u) << "row 2 only";
    EXPECT_EQ(Marked(), QList<int>({3, 4}));
    EXPECT_EQ(TestMessages().Messages.size(), 1);

    // Corrected, the rest is written; a new read of the range shows what the dialog showed.
    Choose(3);
    Type(dialog->editFirstPara, QStringLiteral("9"));
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    EXPECT_TRUE(Marked().isEmpty());
    std::vector<QStringList> shown;
    for (int row = 1; row <= 4; ++row)
        shown.push_back(DialogRow(row));
    window->tabsheetConfig->pomnuitemRefreshInConfig->trigger();
    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(WindowRow(row), shown[std::size_t(row - 1)]);
    }
    EXPECT_EQ(WindowRow(3).mid(6, 4), QStringList({EIBObjectKindText(4), "9(Channel)", "0(Level(%))", "0:0"}));
}

TEST_F(EditEIBDialog, WithoutTheModifyRightNothingIsWritten)
{
    Open(Eib254, 1, 2);
    ASSERT_FALSE(HasFatalFailure());
    CurUserIsCanModify = false;
    Choose(1);
    Type(dialog->editSubGroupAddr, QStringLiteral("9"));
    Choose(2);
    EXPECT_EQ(Marked(), QList<int>{1});
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    // Closing with the row marked asks to save; Yes still writes nothing.
    TestMessages().Answers = {true};
    dialog->reject();
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    EXPECT_TRUE(loop.Frames.empty());
}

} // namespace

} // namespace test_EditEIBDialog
