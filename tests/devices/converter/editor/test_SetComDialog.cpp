// The area-24 converter's serial settings dialog against the simulated 1013 on the fake clock: both ports read
// into the two lists when it opens, the save that sends the selections (changed or not) and asks for a list left
// without one, and the close question that offers an unsaved choice, also after the converter refused it.
#include "tests/devices/converter/protocol/ConverterSimTestSupport.h"
#include "devices/converter/dialogs/unitSetCom.h"
#include "foundation/state/zanUserState.h"
#include "foundation/text/zanLanguage.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace test_SetComDialog {

namespace {

using namespace converter_sim;

constexpr quint16 WritePort0 = 0xE41E;
constexpr quint16 WritePort1 = 0xDA5F;

class SetComDialog : public TConverterSimTest {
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
    void Open(quint8 port)
    {
        dialog = std::make_unique<TfrmSetCom>(nullptr);
        ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(Sub, Gateway, port));
        dialog->show();   // as the installer meets it: its Close closes a dialog on screen
        bus.Requests.clear();
    }
    QByteArray PortOnDevice(quint8 port) { return Device(Gateway).Memory[SimConverterPortSlot(port)]; }
    // The installer picks the next entry of the list with the keyboard.
    static void ChooseNext(QComboBox* combo) { QTest::keyClick(combo, Qt::Key_Down); }

    std::unique_ptr<TfrmSetCom> dialog;
};

TEST_F(SetComDialog, EachPortsSettingsSelectTheirListEntries)
{
    struct Case {
        quint8 port;
        QByteArray kept;   // baud number, stop/parity number on the converter
        int baudIndex;
        int stopIndex;
    };
    for (const Case& c : {Case{0, QByteArray::fromHex("0301"), 2, 0}, Case{1, QByteArray::fromHex("0806"), 7, 5},
                          // Numbers outside the lists select nothing.
                          Case{0, QByteArray::fromHex("0009"), -1, -1}}) {
        SCOPED_TRACE(int(c.port));
        Device(Gateway).Memory[SimConverterPortSlot(c.port)] = c.kept;
        Open(c.port);
        EXPECT_EQ(dialog->cbobaud->currentIndex(), c.baudIndex);
        EXPECT_EQ(dialog->cboStop->currentIndex(), c.stopIndex);
        EXPECT_FALSE(dialog->IsModified);
    }
    EXPECT_EQ(dialog->cbobaud->itemText(2), QStringLiteral("4800"));
    EXPECT_EQ(dialog->cboStop->count(), 6);
}

TEST_F(SetComDialog, AConverterThatDoesNotAnswerLeavesNoSelectionOfAnEarlierRead)
{
    Device(Gateway).Memory[SimConverterPortSlot(0)] = QByteArray::fromHex("0301");
    Open(0);
    ASSERT_EQ(dialog->cbobaud->currentIndex(), 2);
    Device(Gateway).Silent = true;
    TestMessages().Clear();
    Open(1);
    EXPECT_EQ(dialog->cbobaud->currentIndex(), -1);
    EXPECT_EQ(dialog->cboStop->currentIndex(), -1);
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the failed read is reported";
}

TEST_F(SetComDialog, SaveSendsTheSelectionsChangedOrNotToTheDialogsPort)
{
    Device(Gateway).Memory[SimConverterPortSlot(1)] = QByteArray::fromHex("0502");
    Open(1);
    dialog->btnSave->click();
    EXPECT_EQ(bus.PayloadsOf(WritePort1), (std::vector<QByteArray>{QByteArray::fromHex("0502")}));
    EXPECT_TRUE(bus.PayloadsOf(WritePort0).empty());

    ChooseNext(dialog->cbobaud);
    ChooseNext(dialog->cboStop);
    EXPECT_TRUE(dialog->IsModified);
    dialog->btnSave->click();
    EXPECT_EQ(PortOnDevice(1), QByteArray::fromHex("0603"));
    EXPECT_FALSE(dialog->IsModified);
    // The window's copy of the read follows what the converter took.
    ASSERT_GE(ComSettingBuf.size(), 3u);
    EXPECT_EQ(TByteDynArray(ComSettingBuf.begin(), ComSettingBuf.begin() + 3), (TByteDynArray{0xF8, 6, 3}));
    EXPECT_TRUE(dialog->btnSave->isEnabled());
    EXPECT_TRUE(dialog->btnClose->isEnabled());

    // A user who may not modify devices sends nothing.
    CurUserIsCanModify = false;
    bus.Requests.clear();
    dialog->btnSave->click();
    EXPECT_TRUE(bus.Requests.empty());
}

// Both settings go on the wire 1-based: a list without a selection, after a read that failed or named a setting the
// list lacks, has nothing to send. Save asks for the choice and sends nothing, and so does the close question's
// Yes, which leaves the dialog open for it; once both are chosen, Save sends their list positions plus one.
TEST_F(SetComDialog, AListLeftWithoutASelectionIsAskedForAndNothingIsSent)
{
    const struct {
        const char* What;
        bool Silent;
        QByteArray Kept;
    } cases[] = {{"the converter does not answer", true, QByteArray::fromHex("0301")},
                 {"the converter names settings the lists lack", false, QByteArray::fromHex("0009")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Device(Gateway).Silent = c.Silent;
        Device(Gateway).Memory[SimConverterPortSlot(0)] = c.Kept;
        Open(0);
        Device(Gateway).Silent = false;
        ASSERT_EQ(dialog->cbobaud->currentIndex(), -1);
        TestMessages().Clear();
        dialog->btnSave->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetCom", "00002")});
        EXPECT_TRUE(bus.Requests.empty()) << "nothing sent";

        ChooseNext(dialog->cbobaud);   // the first baud rate; the stop bits still unchosen
        dialog->show();
        TestMessages().Clear();
        TestMessages().Answers = {true};
        dialog->btnClose->click();
        EXPECT_EQ(TestMessages().Questions.size(), 1);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetCom", "00002")});
        EXPECT_TRUE(bus.Requests.empty()) << "nothing sent";
        EXPECT_TRUE(dialog->isVisible()) << "open for the missing choice";

        ChooseNext(dialog->cboStop);
        dialog->btnSave->click();
        EXPECT_EQ(bus.PayloadsOf(WritePort0), (std::vector<QByteArray>{QByteArray::fromHex("0101")}));
        EXPECT_EQ(PortOnDevice(0), QByteArray::fromHex("0101"));
    }
}

TEST_F(SetComDialog, ClosingOffersAnUnsavedChoiceUntilTheConverterTookIt)
{
    Device(Gateway).Memory[SimConverterPortSlot(0)] = QByteArray::fromHex("0301");

    // Unchanged: no question, nothing sent.
    Open(0);
    TestMessages().Clear();
    dialog->btnClose->click();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_TRUE(bus.Requests.empty());

    // Changed and answered No: closes without sending.
    Open(0);
    ChooseNext(dialog->cbobaud);
    TestMessages().Answers = {false};
    dialog->btnClose->click();
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_TRUE(bus.Requests.empty());
    EXPECT_EQ(PortOnDevice(0), QByteArray::fromHex("0301"));

    // Refused by the converter: the choice stays unsaved, so closing asks again and Yes writes it.
    Open(0);
    ChooseNext(dialog->cboStop);
    Device(Gateway).RefuseWrites = true;
    dialog->btnSave->click();
    EXPECT_TRUE(dialog->IsModified);
    EXPECT_EQ(PortOnDevice(0), QByteArray::fromHex("0301"));
    Device(Gateway).RefuseWrites = false;
    TestMessages().Clear();
    TestMessages().Answers = {true};
    dialog->btnClose->click();
    EXPECT_EQ(TestMessages().Questions.size(), 1);
    EXPECT_EQ(PortOnDevice(0), QByteArray::fromHex("0302"));
}

} // namespace

} // namespace test_SetComDialog
