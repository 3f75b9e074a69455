// The card reader window as an installer drives it: opened from the main window's on-line list against the
// simulated 2600 over UDP on loopback, in Chinese and in English; the remark typed is what is sent, the card
// presented is shown, Esc closes the window.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/room/card/unitCard.h"
#include "devices/room/card/unitCardDevicePage.h"
#include "devices/room/card/unitCardPage.h"
#include "devices/room/card/zanCardAnswer.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomHvac.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_CardEditorBus {

namespace {

// Door and Gate differ only by device number, 11 and 12, which the MAC strings below repeat as 0B
// and 0C.
constexpr quint8 Sub = 2;
constexpr quint8 Door = 11;
constexpr quint8 Gate = 12;

// Fixture with two card readers of the same type, so that a test can tell whether a request went
// to the device chosen or to the one the window was opened on.
class CardEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRoomKinds();
        PresetSimRoomHvacDevice(
            bus.AddDevice(Sub, Door, SimCardReaderType, "Door card reader", QByteArray::fromHex("5A56000000020B01")));
        PresetSimRoomHvacDevice(
            bus.AddDevice(Sub, Gate, SimCardReaderType, "Gate card reader", QByteArray::fromHex("5A56000000020C01")));
    }
};

TEST_F(CardEditorBus, TheRemarkTypedIsSavedAndThePresentedCardIsShownInBothLanguages)
{
    // Carries the expected remark from one pass to the next. The device is not preset again, so
    // the English pass must open with the remark saved in the Chinese pass, and the check after
    // the loop must find the English one.
    QString shown = QStringLiteral("Door card reader");
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // Dropped so that the count of remark writes below covers this pass alone; otherwise the
        // second pass would find two.
        bus.Requests.clear();
        ShowMainWindow(language, {{Sub, Door, SimCardReaderType}});
        ASSERT_FALSE(HasFatalFailure());
        auto* editor = DoubleClick<TfrmCard>(Sub, Door, CardFormName);
        ASSERT_NE(editor, nullptr);
        TCardDevicePage* device = editor->tabsheetDevice;
        EXPECT_EQ(editor->pageCurtain->currentWidget(), device);
        EXPECT_EQ(device->editDeviceRemark->text(), shown);
        // The MAC is filled in from the device but cannot be edited.
        EXPECT_FALSE(device->maskeditMAC->text().isEmpty());
        EXPECT_FALSE(device->maskeditMAC->isEnabled());

        // The remark typed, quote characters and all, is what the device and the working table keep.
        const QString typed = language == 0 ? QStringLiteral("前门 'A'") : QStringLiteral("Back door 'B'");
        RetypeAndLeave(device->editDeviceRemark, typed);
        QTest::mouseClick(device->bitbtnModifyDeviceRemark, Qt::LeftButton);
        shown = typed;
        ASSERT_EQ(bus.PayloadsOf(0x0010).size(), 1u);
        // The sent bytes are decoded back to text before comparing, and white space at either end
        // is ignored.
        EXPECT_EQ(BusBytesToText(bus.PayloadsOf(0x0010).front()).trimmed(), shown);
        QString stored;
        GetSearchResultFrmDB(QStringLiteral("select Remark from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Remark"), QString(), stored, {Sub, Door});
        EXPECT_EQ(stored, shown);

        // The card page names the device page's device and reads exactly the reader's two answers.
        editor->pageCurtain->setCurrentWidget(editor->tabCard);
        TCardPage* page = editor->tabCard;
        EXPECT_EQ(page->cboDeviceconfig->currentText(), device->cboDeviceInDevice->currentText());
        // The start value 32 is 20 in hex, the value of both bytes in the 2020 payload checked
        // below.
        EXPECT_EQ(page->editICStart->text(), QStringLiteral("32"));
        // Opening the window and saving the remark also sent requests, so the record is emptied to
        // count just what the read button causes.
        bus.Requests.clear();
        QTest::mouseClick(page->btnRead, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0x20DB).size(), 1u);
        ASSERT_EQ(bus.PayloadsOf(0x20D7).size(), 1u);
        EXPECT_EQ(bus.PayloadsOf(0x20D7).front().toHex(), "2020");
        // This text is expected in English in both passes, whereas the card type and kind are
        // looked up in the current language.
        EXPECT_EQ(page->lbCardReadType->text(), QStringLiteral("RF Card Reader!"));
        EXPECT_EQ(page->editRoomNo->text(), QStringLiteral("00-01-0A-FF-10-20-30-40"));
        EXPECT_EQ(page->cboCardType->currentText(), GetLanguageText("frmCard", "00021"));
        EXPECT_EQ(page->cboCardKind->currentText(), GetLanguageText("frmCard", "00012"));
        EXPECT_EQ(page->editCardNum->text(), QStringLiteral("1234"));
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // Esc closes the window.
        QTest::keyClick(editor, Qt::Key_Escape);
        // A deferred delete normally waits for the event loop, which this test does not return to
        // here. Sending it by hand lets FindForm see that the window is really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(CardFormName), nullptr);
        // The main window is dropped so that the next pass builds it afresh in the other language.
        mainWindow.reset();
    }
    // Reads the simulated device itself, so the last remark was kept there and not just sent.
    EXPECT_EQ(BusBytesToText(bus.FindDevice(Sub, Door)->Remark()).trimmed(), QStringLiteral("Back door 'B'"));
}

TEST_F(CardEditorBus, ADeviceChosenOnTheCardPageIsTheOneRead)
{
    // Both readers have to be listed on line, since the test looks for Gate in the card page's
    // device list after opening the window on Door.
    ShowMainWindow(1, {{Sub, Door, SimCardReaderType}, {Sub, Gate, SimCardReaderType}});
    ASSERT_FALSE(HasFatalFailure());
    auto* editor = DoubleClick<TfrmCard>(Sub, Door, CardFormName);
    ASSERT_NE(editor, nullptr);
    // Only Gate's memory is changed, so the message expected at the end can be told from the
    // answer Door would give.
    bus.FindDevice(Sub, Gate)->Memory[SimCardPresented] = BytesOf({0xF1});
    editor->pageCurtain->setCurrentWidget(editor->tabCard);
    QComboBox* list = editor->tabCard->cboDeviceconfig;
    // The entry is searched by the prefix 2-12-, and the closing dash keeps a device such as 120
    // from matching.
    const int gate = list->findText(QStringLiteral("%1-%2-").arg(Sub).arg(Gate), Qt::MatchStartsWith);
    ASSERT_GE(gate, 0);
    list->setCurrentIndex(gate);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand to start what a real selection would.
    emit list->activated(gate);
    // Choosing on the card page must move the device page along with it, so both pages keep naming
    // the same device.
    EXPECT_EQ(editor->tabsheetDevice->lblDeviceIDValue->text(), QString::number(Gate));
    EXPECT_EQ(editor->tabsheetDevice->editDeviceRemark->text(), QStringLiteral("Gate card reader"));

    bus.Requests.clear();
    QTest::mouseClick(editor->tabCard->btnRead, Qt::LeftButton);
    QList<quint8> readers;
    // Other requests may be in the record, so just the two read operations are kept, each by its
    // target. Two entries for Gate mean that both reads went there and none went to Door.
    for (const QByteArray& request : bus.Requests)
        if (const TFrameView frame(request); frame.OperationCode() == 0x20DB || frame.OperationCode() == 0x20D7)
            readers << frame.TargetDeviceID();
    EXPECT_EQ(readers, (QList<quint8>{Gate, Gate}));
    // Comparing the whole list requires exactly this one message.
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmCard", "00030")});
    EXPECT_TRUE(editor->close());
}

} // namespace

} // namespace test_CardEditorBus
