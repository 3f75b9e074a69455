// The sender page's control-object keys, IR function switch and memory use against the simulated 302, 304 and 306
// over UDP on loopback, in both languages: a control-object key is switched through the universal switch of its
// number, and the other keys keep the press ways; a 306's IR function and a 304's or 306's memory use are what the
// device reports, and the function switched by the box is what the device keeps.
#include "tests/support/WhenReady.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/pages/unitRemoteCodeUpload.h"
#include "devices/remote/pages/unitRemoteKeySend.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "tests/endtoend/EditorBusTest.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace test_IRSenderSwitchBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Sender = 100;
const QByteArray FunctionSwitch = QByteArray("irswitch") + char(0xFF);

QByteArray Switch(quint8 number)
{
    return QByteArray("irswitch") + char(number);
}

class IRSenderSwitchBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
    }

    // The editor on its sender page for the device (which the page chooses and reads on entry).
    TRemoteSenderPage* OpenSenderPage(quint8 language, quint8 deviceID, quint16 type)
    {
        auto* editor = OpenFromOnlineList<TfrmRemoteSender>(language, Sub, deviceID, type, "frmRemoteSender");
        if (!editor)
            return nullptr;
        editor->pageRemote->setCurrentWidget(editor->tabsheetSender);
        return editor->tabsheetSender;
    }
    void CloseAll()
    {
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
    static void ChooseRow(TZanStringGrid* grid, int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Which controls the send box offers: the switch buttons or the press ways with send and stop.
    static bool OffersSwitch(const TRemoteKeySendBox* box)
    {
        const bool switchShown = box->btnSendTwo->isVisibleTo(box) && box->btnSendClose->isVisibleTo(box)
                                 && box->lblOneValue->isVisibleTo(box) && box->lblTwoValue->isVisibleTo(box);
        const bool pressShown = box->bitbtnSend->isVisibleTo(box) && box->bitbtnStop->isVisibleTo(box)
                                && box->rdobtnPressKeyWay1->isVisibleTo(box);
        EXPECT_NE(switchShown, pressShown) << "one set of send controls at a time";
        return switchShown;
    }
    static QString Text(const char* section, const char* key) { return GetLanguageText(section, key); }
};

TEST_F(IRSenderSwitchBus, AControlObjectKeyIsSwitchedByTheUniversalSwitchOfItsNumber)
{
    TSimDevice& sender = bus.AddDevice(Sub, Sender, 302, "Lounge IR");
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        sender.Memory["irctrlkeys"] = BytesOf({7, 8});   // key 7 switches the load on, key 8 off
        TRemoteSenderPage* page = OpenSenderPage(language, Sender, 302);
        ASSERT_NE(page, nullptr);
        TRemoteKeySendBox* box = page->grpSendCode;
        page->editToKey->setText("10");
        QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
        ASSERT_EQ(page->strgrdKey->RowCount(), 11);
        EXPECT_FALSE(OffersSwitch(box)) << "key 1 is no key of the control object";

        ChooseRow(page->strgrdKey, 7);
        ASSERT_TRUE(OffersSwitch(box));
        EXPECT_EQ(box->lblPress->text(), Text("frmSetControlObject", "00007"));
        EXPECT_EQ(box->lblOneValue->text(), "7");
        EXPECT_EQ(box->lblTwoValue->text(), "8");
        EXPECT_EQ(box->statxtCurStatus->text(), Text("frmRemoteSender", "00052"));
        const std::size_t sent = bus.PayloadsOf(0xE01C).size();
        QTest::mouseClick(box->btnSendTwo, Qt::LeftButton);
        EXPECT_EQ(box->statxtCurStatus->text(), Text("frmRemoteSender", "00054"));
        EXPECT_EQ(Kept(&sender, Switch(7)), BytesOf({0xFF}));
        QTest::mouseClick(box->btnSendClose, Qt::LeftButton);
        EXPECT_EQ(Kept(&sender, Switch(8)), BytesOf({0x00}));
        const auto switched = bus.PayloadsOf(0xE01C);
        EXPECT_EQ(std::vector<QByteArray>(switched.begin() + long(sent), switched.end()),
                  (std::vector<QByteArray>{BytesOf({7, 0xFF}), BytesOf({8, 0x00})}));
        EXPECT_TRUE(bus.PayloadsOf(0xD912).empty()) << "a control-object key sends no learned code";

        ChooseRow(page->strgrdKey, 8);
        EXPECT_TRUE(OffersSwitch(box));
        ChooseRow(page->strgrdKey, 3);
        EXPECT_FALSE(OffersSwitch(box));

        // A one-key object: the key both switches on and off; the read again follows what the device keeps now.
        sender.Memory["irctrlkeys"] = BytesOf({5, 0});
        QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
        ChooseRow(page->strgrdKey, 5);
        ASSERT_TRUE(OffersSwitch(box));
        EXPECT_EQ(box->lblPress->text(), Text("frmSetControlObject", "00006"));
        EXPECT_EQ(box->lblOneValue->text(), "5");
        EXPECT_EQ(box->lblTwoValue->text(), "5");
        QTest::mouseClick(box->btnSendClose, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0xE01C).back(), BytesOf({5, 0x00}));
        ChooseRow(page->strgrdKey, 7);
        EXPECT_FALSE(OffersSwitch(box));
        CloseAll();
    }
}

TEST_F(IRSenderSwitchBus, ASwitchSendHoldsTheWindowOpenAndAFailureIsShown)
{
    UseRealClock();   // the window is closed from a timer while a request waits
    TSimDevice& sender = bus.AddDevice(Sub, Sender, 302, "Lounge IR");
    sender.Memory["irctrlkeys"] = BytesOf({2, 0});
    TRemoteSenderPage* page = OpenSenderPage(1, Sender, 302);
    ASSERT_NE(page, nullptr);
    TRemoteKeySendBox* box = page->grpSendCode;
    QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
    ChooseRow(page->strgrdKey, 2);
    ASSERT_TRUE(OffersSwitch(box));

    // The device does not answer: a close asked while the send waits is refused, and the failure is said.
    sender.FailFrom(0xE01C, 1);
    bool closedDuringSend = true;
    QWidget* editor = page->window();
    WhileARequestWaits(editor, [&] { closedDuringSend = editor->close(); });
    TestMessages().Clear();
    QTest::mouseClick(box->btnSendTwo, Qt::LeftButton);
    EXPECT_FALSE(closedDuringSend);
    EXPECT_EQ(box->statxtCurStatus->text(), Text("frmRemoteSender", "00053"));
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the time-out is said";
    EXPECT_TRUE(Kept(&sender, Switch(2)).isEmpty());
    EXPECT_TRUE(box->btnSendTwo->isEnabled());
    EXPECT_TRUE(editor->close());
}

TEST_F(IRSenderSwitchBus, A306OffersItsKeysOnlyWhileItsIRFunctionIsOnAndKeepsWhatTheBoxSays)
{
    TSimDevice& sender = bus.AddDevice(Sub, 103, 306, "Hall IR");
    sender.Memory[FunctionSwitch] = BytesOf({0});
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        TRemoteSenderPage* page = OpenSenderPage(language, 103, 306);
        ASSERT_NE(page, nullptr);
        const bool on = Kept(&sender, FunctionSwitch) != BytesOf({0});
        EXPECT_EQ(page->chbEnable->isChecked(), on);
        for (QWidget* group : std::initializer_list<QWidget*>{page->grpKey, page->grpDownload, page->grpSendCode})
            EXPECT_EQ(group->isEnabled(), on) << group->objectName().toStdString();
        const std::size_t writes = bus.PayloadsOf(0xE01C).size();
        page->chbEnable->click();
        ASSERT_EQ(bus.PayloadsOf(0xE01C).size(), writes + 1) << "only the user's click writes";
        EXPECT_EQ(bus.PayloadsOf(0xE01C).back(), BytesOf({0xFF, quint8(on ? 0x00 : 0xFF)}));
        EXPECT_EQ(Kept(&sender, FunctionSwitch), BytesOf({quint8(on ? 0x00 : 0xFF)}));
        for (QWidget* group : std::initializer_list<QWidget*>{page->grpKey, page->grpDownload, page->grpSendCode})
            EXPECT_EQ(group->isEnabled(), !on) << group->objectName().toStdString();
        CloseAll();
    }
}

TEST_F(IRSenderSwitchBus, The304And306ShowTheirMemoryUseAsTheyReportIt)
{
    struct TCase {
        quint8 DeviceID;
        quint16 Type;
        const char* Memory;   // size and bytes in use as the device reports them; none: the default
        const char* Shown;    // nothing: the memory use is not offered
    };
    const TCase cases[] = {
        {100, 302, nullptr, nullptr},
        {104, 304, nullptr, "12.50%"},
        {106, 306, "03e80001", "0.10%"},
        {107, 306, "00000010", "0"},   // a device that reports no memory has no share to show
    };
    quint8 language = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.DeviceID);
        language = quint8(1 - language);
        TSimDevice& device = bus.AddDevice(Sub, c.DeviceID, c.Type, "IR device");
        if (c.Memory)
            device.Memory["irmemory"] = QByteArray::fromHex(c.Memory);
        const std::size_t reads = bus.PayloadsOf(0xD978).size();
        TRemoteSenderPage* page = OpenSenderPage(language, c.DeviceID, c.Type);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->bibtnReadCPU->isVisibleTo(page), c.Shown != nullptr);
        EXPECT_EQ(page->lbReadCPUValue->isVisibleTo(page), c.Shown != nullptr);
        ASSERT_EQ(bus.PayloadsOf(0xD978).size(), reads + (c.Shown ? 1 : 0)) << "read once, when chosen";
        if (c.Shown) {
            EXPECT_EQ(bus.PayloadsOf(0xD978).back(), QByteArray());
            EXPECT_EQ(page->lbReadCPUValue->text(), c.Shown);
        }
        CloseAll();
    }
    // The button reads again what the device reports now.
    TSimDevice* device = bus.FindDevice(Sub, 104);
    TRemoteSenderPage* page = OpenSenderPage(0, 104, 304);
    ASSERT_NE(page, nullptr);
    device->Memory["irmemory"] = QByteArray::fromHex("00640019");
    QTest::mouseClick(page->bibtnReadCPU, Qt::LeftButton);
    EXPECT_EQ(page->lbReadCPUValue->text(), "25.00%");
    EXPECT_TRUE(page->bibtnReadCPU->isEnabled());
}

} // namespace

} // namespace test_IRSenderSwitchBus
