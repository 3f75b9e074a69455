// The circuit monitor and its dialogs against the simulated current-monitoring relays 423 (4 circuits) and 433
// (12 circuits) on the fake clock: what the monitor reads, warning settings written and read back, the limits
// the dialogs take, the lamp on-durations and the restart of the current measurement.
#include "foundation/state/zanUserState.h"
#include "foundation/text/zanLanguage.h"
#include "tests/devices/dimmer/protocol/DimmerDecoderSupport.h"
#include "devices/dimmer/load/unitModifilyHuilu.h"
#include "devices/dimmer/load/unitModifilyWarnInfo.h"
#include "devices/dimmer/load/unitModifilyloadTime.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace test_CircuitMonitor {

namespace {

constexpr quint8 Relay12 = 30;   // type 433

// Every test gets freshly set user rights and a second relay. The forms come from the registry by
// name and are handed their device the way a calling window would do it. The tests then call the
// handlers directly and judge the result by the payloads on the bus and the text in the grids.
class CircuitMonitor : public TDimmerTest {
protected:
    void SetUp() override
    {
        TDimmerTest::SetUp();
        // These are globals, so they are set before each test. The restart test below switches
        // CurUserIsCanModify off and on again while it runs.
        CurUserIsCanModify = true;
        IsLogIn = true;
        // The relay is entered twice with the same address and type: once on the simulated bus, so
        // that it answers, and once among the devices found.
        bus.AddDevice(1, Relay12, 433);
        SaveSearchedDevice(1, Relay12, 433, 0, 0, false, QString(), true);
        SetQueReplyDecoders(&QueDecoders());
    }
    void TearDown() override
    {
        // Tests leave their monitors and dialogs open. They are deleted here, before the base
        // fixture is torn down, so that no window is still alive at that point.
        for (QWidget* window : OpenForms())
            delete window;
        TDimmerTest::TearDown();
    }
    TfrmModifilyHuilu* OpenMonitor(quint8 deviceID)
    {
        // The cast gives null for a missing form as well as for one of another class, and the
        // tests assert on that. Every address except Relay12 is opened as type 423.
        auto* window = dynamic_cast<TfrmModifilyHuilu*>(CreateRegisteredForm(ModifilyHuiluFormName));
        if (window)
            window->ReceiveValueFrmSrcForm(1, deviceID, QStringLiteral("model"), deviceID == Relay12 ? 433 : 423);
        return window;
    }
    static void ChooseMode(TfrmModifilyHuilu* window, int mode)
    {
        // Modes count from 1 and the box from 0, so mode 2 is index 1. Setting an index in code
        // does not emit Qt's activated signal, hence the direct call of the handler. Choosing the
        // same mode again makes the monitor read the module again, which the tests use for reading
        // back.
        window->cboWarnmode->setCurrentIndex(mode - 1);
        window->cboWarnmodeClick();
    }
    // The form name is needed besides the type because one class, TfrmModifilyWarnInfo, serves
    // several registered forms, one for each warning mode. A null result means that the form was
    // not created or, for the duration dialog, that it did not accept its device.
    template <typename TDialog>
    TDialog* OpenDialog(const char* name, TfrmModifilyHuilu* monitor)
    {
        auto* dialog = dynamic_cast<TDialog*>(CreateRegisteredForm(QString::fromLatin1(name)));
        if (!dialog)
            return nullptr;
        // The two dialog classes take different arguments, and only the duration dialog's result
        // is tested. A plain if would compile both branches for both classes and fail, so the
        // choice has to be made at compile time.
        if constexpr (std::is_same_v<TDialog, TfrmModifilyloadTime>) {
            if (!dialog->ReceiveValueFrmSrcForm(1, monitor->DeviceID, monitor->DeviceType, monitor->Model,
                                                monitor->CircuitCount))
                return nullptr;
        } else {
            // The monitor's current warning mode is passed on, so ChooseMode has to run before a
            // warning dialog is opened.
            dialog->ReceiveValueFrmSrcForm(1, monitor->DeviceID, monitor->DeviceType, monitor->Model,
                                           monitor->CircuitCount, monitor->CurWarnMode);
        }
        return dialog;
    }
    // Joins all payloads of one operation in the order they were sent: bytes are parted by a blank
    // and frames by a bar. Nothing sent gives an empty string, and one comparison therefore checks
    // content, number and order together.
    QString Hexes(quint16 op) const
    {
        QStringList all;
        for (const QByteArray& payload : bus.PayloadsOf(op))
            all << QString::fromLatin1(payload.toHex(' '));
        return all.join(" | ");
    }
    // Starts at row 1 because row 0 holds the headings. A relay with four circuits gives four
    // values, such as "10,10,10,10".
    static QString Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row);
        return cells.join(',');
    }
};

TEST_F(CircuitMonitor, ReadsTheCircuitsAndTheirOnDurations)
{
    // Hex 0000012C is 300, kept as four bytes with the highest first, under the key of circuit 2.
    // It has to be stored before the monitor is opened, since opening already reads the durations;
    // the second row then shows 300 and the others 0.
    bus.FindDevice(1, Relay4)->Memory[QByteArray("loadtime") + char(2)] = QByteArray::fromHex("0000012C");
    TfrmModifilyHuilu* monitor = OpenMonitor(Relay4);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->CircuitCount, 4);
    EXPECT_EQ(Column(monitor->strgrdInfo, TfrmModifilyHuilu::InfoCircuitCol), "1,2,3,4");
    EXPECT_EQ(Column(monitor->strgrdInfo, TfrmModifilyHuilu::InfoValueCol), "10,10,10,10");
    EXPECT_EQ(Column(monitor->strgrdInfo, TfrmModifilyHuilu::InfoDurationCol), "0,300,0,0");
    // isVisibleTo tells whether the box would appear with its window, so the check does not need
    // the window to be on the screen.
    EXPECT_FALSE(monitor->gbModfilyTime->isVisibleTo(monitor)) << "hidden until a warning mode was answered";
    EXPECT_EQ(monitor->lblCurDeviceIDValue->text(), "11");
}

TEST_F(CircuitMonitor, WarningSwitchesOfTwelveCircuitsAreWrittenAndReadBack)
{
    TfrmModifilyHuilu* monitor = OpenMonitor(Relay12);
    ASSERT_NE(monitor, nullptr);
    ChooseMode(monitor, 1);
    ASSERT_EQ(monitor->CircuitCount, 12);
    EXPECT_TRUE(monitor->gbModfilyTime->isVisibleTo(monitor));
    EXPECT_EQ(monitor->labHuiluValue->text(), "12");
    // The text for a switched-off warning is taken from the grid itself and compared later, so the
    // test depends on no particular wording.
    const QString normal = monitor->strgrdMaxMin->Cells(2, 1);
    ASSERT_FALSE(normal.isEmpty());

    auto* dialog = OpenDialog<TfrmModifilyWarnInfo>("frmModifilyWarnInfoOne", monitor);
    ASSERT_NE(dialog, nullptr);
    dialog->strgrdMaxMinSelectCell(1);
    ASSERT_TRUE(dialog->cboWarnState->isVisibleTo(dialog));
    dialog->cboWarnState->setCurrentIndex(1);   // the warning switch on
    dialog->cboWarnStateChange();
    dialog->btnModifilyInfoClick();
    // The first byte is the mode. Twelve circuits need twelve bits and so two bytes, of which only
    // the lowest bit is set here.
    EXPECT_EQ(Hexes(0xE0D9), "01 00 01") << "circuit 1 is bit 0 of the last of the two bit bytes";
    const QString warned = dialog->cboWarnState->itemText(1);
    EXPECT_EQ(monitor->strgrdMaxMin->Cells(2, 1), warned) << "the save goes back into the monitor";

    // The cell is emptied first, so the text found after the next read can only have come from the
    // module and not from the save.
    monitor->strgrdMaxMin->SetCells(2, 1, QString());
    ChooseMode(monitor, 1);   // read again from the module
    EXPECT_EQ(monitor->strgrdMaxMin->Cells(2, 1), warned);
    EXPECT_EQ(monitor->strgrdMaxMin->Cells(2, 2), normal);
    // Circuit 12 has its bit in the other byte than circuit 1, so this row would show a mix-up of
    // the two bytes.
    EXPECT_EQ(monitor->strgrdMaxMin->Cells(2, 12), normal);
}

TEST_F(CircuitMonitor, TheLimitDialogsTakeTwentyAmperesOnlyAsAnUpperLimitOfModeTwo)
{
    TfrmModifilyHuilu* monitor = OpenMonitor(Relay4);
    ASSERT_NE(monitor, nullptr);
    ChooseMode(monitor, 2);
    auto* two = OpenDialog<TfrmModifilyWarnInfo>("frmModifilyWarnInfoTwo", monitor);
    ASSERT_NE(two, nullptr);
    two->strgrdMaxMinSelectCell(1);
    // With this box ticked, the limit typed for circuit 1 is taken over by all four circuits,
    // which is why the payload below repeats c8 four times.
    two->cbkSycMaxEle->setChecked(true);
    two->editMaxEle->setText("20.0");
    two->editLimitExit(two->editMaxEle, TfrmModifilyWarnInfo::MaxCol);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    two->btnModifilyInfoClick();
    EXPECT_EQ(Hexes(0xE0D9), "02 00 c8 c8 c8 c8") << "20.0 A for every circuit, sent as 200 tenths";
    ChooseMode(monitor, 2);
    EXPECT_EQ(Column(monitor->strgrdMaxMin, TfrmModifilyWarnInfo::MaxCol), "20,20,20,20");

    ChooseMode(monitor, 3);
    auto* three = OpenDialog<TfrmModifilyWarnInfo>("frmModifilyWarnInfoThree", monitor);
    ASSERT_NE(three, nullptr);
    three->strgrdMaxMinSelectCell(2);
    // The same 20 that mode 2 accepted is refused in mode 3: one message appears and the box falls
    // back to 0. The message text is stored under the name of the first dialog, although the third
    // one shows it.
    three->editMaxEle->setText("20");
    three->editLimitExit(three->editMaxEle, TfrmModifilyWarnInfo::MaxCol);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmModifilyWarnInfoOne", "00022")});
    EXPECT_EQ(three->editMaxEle->text(), "0");
    three->editMaxEle->setText("19.9");
    three->editLimitExit(three->editMaxEle, TfrmModifilyWarnInfo::MaxCol);
    three->editMinEle->setText("0.5");
    three->editLimitExit(three->editMinEle, TfrmModifilyWarnInfo::MinCol);
    three->btnModifilyInfoClick();
    // The last payload is taken because the write of mode 2 is still among them. After the mode
    // and a zero byte come the four upper limits and then the four lower ones: 19.9 A is 199
    // tenths, hex c7, and 0.5 A is 05, both in the place of circuit 2.
    EXPECT_EQ(QString::fromLatin1(bus.PayloadsOf(0xE0D9).back().toHex(' ')), "03 00 00 c7 00 00 00 05 00 00");
}

TEST_F(CircuitMonitor, DurationsAreSentForEveryCircuitAfterTheQuestion)
{
    TfrmModifilyHuilu* monitor = OpenMonitor(Relay4);
    ASSERT_NE(monitor, nullptr);
    auto* dialog = OpenDialog<TfrmModifilyloadTime>("frmModifilyloadTime", monitor);
    ASSERT_NE(dialog, nullptr);
    dialog->strgrdInfoSelectCell(1);
    // The first value is the largest that 32 bits can hold and is already refused; the second does
    // not fit into 32 bits at all. The largest duration accepted is one less, 4294967294, which is
    // entered below.
    for (const char* refused : {"4294967295", "99999999999"}) {
        dialog->editTime->setText(refused);
        dialog->editTimeExit();
        EXPECT_EQ(dialog->editTime->text(), "0");
    }
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    dialog->editTime->setText("4294967294");
    dialog->editTimeExit();
    EXPECT_EQ(dialog->strgrdInfo->Cells(TfrmModifilyloadTime::DurationCol, 1), "4294967294");

    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    TestMessages().Answers = {false};
    dialog->btnModfilyTimeClick();
    EXPECT_TRUE(bus.PayloadsOf(0xE0D3).empty()) << "No sends nothing";
    EXPECT_EQ(Column(dialog->strgrdInfo, TfrmModifilyloadTime::DurationCol), "0,0,0,0") << "and restores the rows";

    dialog->strgrdInfoSelectCell(1);
    dialog->editTime->setText("300");
    dialog->editTimeExit();
    TestMessages().Answers = {true};
    dialog->btnModfilyTimeClick();
    // One frame goes out for each circuit, unchanged ones included: the circuit number, then the
    // duration in four bytes with the highest first. 300 is hex 012c.
    EXPECT_EQ(Hexes(0xE0D3), "01 00 00 01 2c | 02 00 00 00 00 | 03 00 00 00 00 | 04 00 00 00 00");
    EXPECT_EQ(monitor->strgrdInfo->Cells(TfrmModifilyHuilu::InfoDurationCol, 1), "300");
    monitor->N1Click();   // read back from the module
    EXPECT_EQ(monitor->strgrdInfo->Cells(TfrmModifilyHuilu::InfoDurationCol, 1), "300");
}

// The duration box takes digits and a point: a letter typed is refused with its message and leaves 0, while Esc,
// which types nothing, goes on to the dialog and closes it without a word.
TEST_F(CircuitMonitor, TheDurationBoxRefusesALetterAndLeavesEscToTheDialog)
{
    TfrmModifilyHuilu* monitor = OpenMonitor(Relay4);
    ASSERT_NE(monitor, nullptr);
    auto* dialog = OpenDialog<TfrmModifilyloadTime>("frmModifilyloadTime", monitor);
    ASSERT_NE(dialog, nullptr);
    // The dialog has to be shown for real key presses, and also for the last check: a dialog that
    // was never visible would pass as closed.
    dialog->show();
    dialog->strgrdInfoSelectCell(1);
    dialog->editTime->setText(QStringLiteral("12"));
    QTest::keyClick(dialog->editTime, Qt::Key_A);
    EXPECT_EQ(dialog->editTime->text(), "0");
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifilyloadTime", "00009")});
    // Cleared so that the check after Esc does not see the message the letter caused.
    TestMessages().Clear();
    QTest::keyClick(dialog->editTime, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

TEST_F(CircuitMonitor, TheCurrentMeasurementRestartsOnlyWithTheServicePassword)
{
    TfrmModifilyHuilu* monitor = OpenMonitor(Relay4);
    ASSERT_NE(monitor, nullptr);
    monitor->edtPassword->setText("12345678901");
    monitor->bibtnOKClick();
    EXPECT_TRUE(bus.PayloadsOf(0xE0DE).empty());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmLogIn", "00209")});

    // Both rights are cleared, so the password now entered is the only thing left that could speak
    // for a restart.
    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    TestMessages().Clear();
    monitor->edtPassword->setText("58417760495");
    monitor->bibtnOKClick();
    EXPECT_TRUE(bus.PayloadsOf(0xE0DE).empty()) << "a user who may not modify devices restarts nothing";

    CurUserIsCanModify = true;
    TestMessages().Clear();
    // The password is not typed again: the refused attempt has left it in the box. The count of
    // one below covers the whole test, so neither earlier attempt sent anything.
    monitor->bibtnOKClick();
    EXPECT_EQ(bus.PayloadsOf(0xE0DE).size(), 1u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmLogIn", "00210")});
    EXPECT_TRUE(monitor->bibtnOK->isEnabled());
}

TEST_F(CircuitMonitor, ARefreshReadsTheCurrentWarningsAgainOnlyOnceTheyWereRead)
{
    TfrmModifilyHuilu* monitor = OpenMonitor(Relay4);
    ASSERT_NE(monitor, nullptr);
    monitor->N1Click();
    EXPECT_TRUE(bus.PayloadsOf(0xE0DB).empty());
    monitor->btnReadCurWarnClick();
    EXPECT_EQ(bus.PayloadsOf(0xE0DB).size(), 1u);
    EXPECT_EQ(monitor->strgrdWarnMode->Cells(2, 4), Text("frmModifilyHuilu", "00002"));
    monitor->N1Click();
    EXPECT_EQ(bus.PayloadsOf(0xE0DB).size(), 2u);
    // The opening of the monitor and its two refreshes account for the three reads. Reading the
    // current warnings adds none of these.
    EXPECT_EQ(bus.PayloadsOf(0xE0D5).size(), 3u);
}

} // namespace

} // namespace test_CircuitMonitor
