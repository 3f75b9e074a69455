// The area-24 converter window as an installer drives it, against the simulated 1005 and 1013 over UDP on
// loopback, in Chinese and in English: opened from the on-line list, the pages follow the converter's mode; the
// remark typed (cut to 20 characters), the network port, the mode and a command's bus object are written and read
// back from the converter, and nothing the installer did not touch is sent. From the menu no converter is chosen.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "tests/support/ModalDialogShows.h"
#include "tests/support/TypeAsUser.h"
#include "devices/converter/dialogs/unitSetCom.h"
#include "devices/converter/pages/unitSumSung485ToBusPage.h"
#include "devices/converter/pages/unitSumSungCommandPage.h"
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"
#include "devices/converter/pages/unitSumSungDevicePage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_SumSungConverterEditorBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Samsung = 131;   // 1005
constexpr quint8 Gateway = 132;   // 1013

const QString FormName = QStringLiteral("frmSumSungConvertToZanBus");

class SumSungConverterEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        // The converters as the demo has them: their tables, and the bus objects the target editor writes.
        RegisterSimTargetWriteKinds();
        RegisterSimConverterKinds();
        AddSimDemoConverters(bus);
    }
    void ShowBoth(quint8 language) { ShowMainWindow(language, {{Sub, Samsung, 1005}, {Sub, Gateway, 1013}}); }
    void CloseEditor(TfrmSumSungConvertToZanBus* editor)
    {
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindForm(FormName), nullptr);
        mainWindow.reset();
    }
};

TEST_F(SumSungConverterEditorBus, TheGatewaysRemarkPortAndModeAreWrittenAndReadBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        bus.FindDevice(Sub, Gateway)->Memory[SimConverterModeSlot] = QByteArray(1, '\0');
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        auto* editor = DoubleClick<TfrmSumSungConvertToZanBus>(Sub, Gateway, FormName);
        ASSERT_NE(editor, nullptr);
        TSumSungDevicePage* device = editor->tabsheetPanel;
        EXPECT_EQ(editor->pagel->currentWidget(), device);
        EXPECT_TRUE(editor->IsPageShown(TConverterPageRole::Commands));
        EXPECT_FALSE(device->grpNetInfo->isHidden());

        // A remark of 23 characters is cut to 20; exactly the remark is sent.
        const QString remark = language == 0 ? QStringLiteral("Hall gateway 0123456789") : QStringLiteral("Lobby gateway 012345678");
        Retype(device->editDeviceRemark, remark);
        EXPECT_EQ(device->editDeviceRemark->text(), remark.left(20));
        bus.Requests.clear();
        QTest::mouseClick(device->bitbtnModifyDeviceRemark, Qt::LeftButton);
        EXPECT_EQ(bus.Requests.size(), 1u);

        // The port typed: the settings as read go back with the new port only.
        RetypeAndLeave(device->grpNetInfo->editPort, QStringLiteral("6010"));
        bus.Requests.clear();
        QTest::mouseClick(device->grpNetInfo->bitbtnModifyNetInfo, Qt::LeftButton);
        ASSERT_EQ(bus.PayloadsOf(0xF039).size(), 1u);
        EXPECT_EQ(bus.PayloadsOf(0xF039).front().left(14),
                  QByteArray::fromHex("c0a80a64c0a80a01") + QByteArray("VEL") + QByteArray::fromHex("000064"));
        EXPECT_EQ(bus.Requests.size(), 1u);

        // Mode 2 chosen and saved: the command page goes, the device page stays.
        const QString mode2 = GetNoteFrmID(PublicQuery1, QStringLiteral("defRS232ToBUSModeMusic"), 2);
        const int index = device->cboMode->findText(mode2);
        ASSERT_GE(index, 0);
        device->cboMode->setCurrentIndex(index);
        emit device->cboMode->activated(index);
        bus.Requests.clear();
        QTest::mouseClick(device->bitbtnSaveMode, Qt::LeftButton);
        EXPECT_EQ(bus.PayloadsOf(0xE42E), std::vector<QByteArray>{QByteArray(1, '\2')});
        EXPECT_FALSE(editor->IsPageShown(TConverterPageRole::Commands));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();

        // The refresh reads all of it back from the converter.
        device->editDeviceRemark->clear();
        device->grpNetInfo->editPort->clear();
        device->cboMode->setCurrentIndex(-1);
        device->pomnuitemRefleshDevice->trigger();
        EXPECT_EQ(device->editDeviceRemark->text(), remark.left(20));
        EXPECT_EQ(device->grpNetInfo->editPort->text(), QStringLiteral("6010"));
        EXPECT_EQ(device->cboMode->currentText(), mode2);
        EXPECT_FALSE(editor->IsPageShown(TConverterPageRole::Commands));
        CloseEditor(editor);
    }
    EXPECT_EQ(bus.FindDevice(Sub, Gateway)->Memory[SimConverterModeSlot], QByteArray(1, '\2'));
}

TEST_F(SumSungConverterEditorBus, ASamsungCommandsObjectIsWrittenThroughTheTargetEditorAndReadBack)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        PresetSimConverter(*bus.FindDevice(Sub, Samsung));   // the object as the demo has it again
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        auto* editor = DoubleClick<TfrmSumSungConvertToZanBus>(Sub, Samsung, FormName);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->tabsheetPanel->grpMode->isHidden()) << "the touch-screen converter has no mode";

        // The command page reads the converter's first commands and command 1's only object.
        TSumSungCommandPage* page = editor->tabsheetKeyFun;
        editor->pagel->setCurrentWidget(page);
        EXPECT_EQ(page->cboDeviceInConfig->currentText(), editor->tabsheetPanel->cboDeviceInDevice->currentText());
        EXPECT_EQ(page->strgrdCMD->Cells(2, 1), QStringLiteral("Lights on"));
        EXPECT_EQ(page->strgrdCMD->Cells(2, 2), QStringLiteral("Curtains open"));
        EXPECT_EQ(page->strgrdObject->RowCount(), 2);
        EXPECT_EQ(page->strgrdObject->Cells(3, 1), QStringLiteral("10"));

        // Its object becomes a scene of device 1/20: exactly that object is written.
        bus.Requests.clear();
        EXPECT_TRUE(WriteSceneAsFirstTarget(page->btnEditKeyFun, 20));
        EXPECT_EQ(bus.PayloadsOf(0xE407), std::vector<QByteArray>{QByteArray::fromHex("01015501140102" "0000")});
        EXPECT_EQ(bus.Requests.size(), 1u);
        EXPECT_EQ(page->strgrdObject->Cells(3, 1), QStringLiteral("20"));

        // Read again from the converter after the refresh.
        page->strgrdObject->SetCells(3, 1, QString());
        page->pomnuitemRefresh->trigger();
        EXPECT_EQ(page->strgrdObject->Cells(3, 1), QStringLiteral("20"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        CloseEditor(editor);
    }
    EXPECT_EQ(SimConverterObject(*bus.FindDevice(Sub, Samsung), 0xE407, 1, 1), QByteArray::fromHex("55011401020000"));
}

// The bus objects the demo's converters hold are ones their target editor offers: a kind of its list and values
// inside their ranges, on the Samsung command page and on both command tables of the gateway.
TEST_F(SumSungConverterEditorBus, EveryBusObjectOfTheDemoOpensValidInTheTargetEditor)
{
    const struct {
        quint8 Device;
        bool Rs485;
    } cases[] = {{Samsung, false}, {Gateway, false}, {Gateway, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Device) << (c.Rs485 ? " RS485-to-bus" : " commands"));
        ShowBoth(1);
        ASSERT_FALSE(HasFatalFailure());
        auto* editor = DoubleClick<TfrmSumSungConvertToZanBus>(Sub, c.Device, FormName);
        ASSERT_NE(editor, nullptr);
        QPushButton* opener = editor->tabsheetKeyFun->btnEditKeyFun;
        editor->pagel->setCurrentWidget(editor->tabsheetKeyFun);
        if (c.Rs485) {
            editor->pagel->setCurrentWidget(editor->tab485Tobus);
            opener = editor->tab485Tobus->btnCmds4b;
        }
        bool shown = false;
        QString kind;
        int kindIndex = -1;
        QString note;
        WhenTargetEditorShows([&](TfrmEditGroupMember& target) {
            shown = true;
            target.strgrdMember->SetRow(1);
            kind = target.strgrdMember->Cells(4, 1);
            kindIndex = target.cboKind->currentIndex();
            note = target.lblOutOfRange->text();
            target.close();
        });
        opener->click();
        EXPECT_TRUE(shown);
        EXPECT_GE(kindIndex, 0) << "kind \"" << kind.toStdString() << "\" is not in the list";
        EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        CloseEditor(editor);
    }
}

TEST_F(SumSungConverterEditorBus, FromTheMenuNoConverterIsChosenUntilTheInstallerPicksOne)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        bus.Requests.clear();
        mainWindow->MenuItem("mnuitemSamSung")->trigger();
        auto* editor = FindFormAs<TfrmSumSungConvertToZanBus>(FormName);
        ASSERT_NE(editor, nullptr);
        QComboBox* list = editor->tabsheetPanel->cboDeviceInDevice;
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentIndex(), -1);
        EXPECT_TRUE(bus.Requests.empty());

        const int samsung = list->findText(QStringLiteral("%1-%2-").arg(Sub).arg(Samsung), Qt::MatchStartsWith);
        ASSERT_GE(samsung, 0);
        list->setCurrentIndex(samsung);
        emit list->activated(samsung);
        EXPECT_EQ(editor->tabsheetPanel->editDeviceRemark->text(), QStringLiteral("Lobby touch screen"));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
}

TEST_F(SumSungConverterEditorBus, BothSerialPortsOfTheGatewayAreWrittenAndReadBackInBothLanguages)
{
    struct Port {
        quint8 number;
        quint16 write;
        QByteArray preset;    // baud number, stop/parity number
        QByteArray written;   // after the next baud entry was chosen
        QString writtenRate;  // the rate of that baud number
    };
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TestMessages().Clear();
        PresetSimConverter(*bus.FindDevice(Sub, Gateway));
        ShowBoth(language);
        ASSERT_FALSE(HasFatalFailure());
        auto* editor = DoubleClick<TfrmSumSungConvertToZanBus>(Sub, Gateway, FormName);
        ASSERT_NE(editor, nullptr);
        TSumSungDevicePage* device = editor->tabsheetPanel;
        for (const Port& port : {Port{0, 0xE41E, QByteArray::fromHex("0301"), QByteArray::fromHex("0401"), QStringLiteral("9600")},
                                 Port{1, 0xDA5F, QByteArray::fromHex("0502"), QByteArray::fromHex("0602"), QStringLiteral("38400")}}) {
            SCOPED_TRACE(int(port.number));
            QPushButton* button = port.number == 0 ? device->btnModifyOption : device->btn485option;
            ASSERT_EQ(bus.FindDevice(Sub, Gateway)->Memory[SimConverterPortSlot(port.number)], port.preset);
            bus.Requests.clear();
            QStringList shown;
            const auto escape = [](TfrmSetCom& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
            EXPECT_TRUE(ThroughModalDialog<TfrmSetCom>(
                [button] { QTest::mouseClick(button, Qt::LeftButton); },
                [&](TfrmSetCom& dialog) {
                    shown << dialog.windowTitle() << dialog.cboStop->currentText();
                    QTest::keyClick(dialog.cbobaud, Qt::Key_Down);
                    QTest::mouseClick(dialog.btnSave, Qt::LeftButton);
                },
                escape));
            const QString stopText =
                GetNoteFrmID(PublicQuery1, QStringLiteral("tmpRs232Stop"), quint8(port.preset[1]));
            EXPECT_EQ(shown, (QStringList{GetLanguageText("frmSetCom", "00000"), stopText}));
            // Exactly the read and the one write: the stop/parity choice goes back as it was.
            EXPECT_EQ(bus.PayloadsOf(port.write), std::vector<QByteArray>{port.written});
            EXPECT_EQ(bus.Requests.size(), 2u);
            EXPECT_EQ(bus.FindDevice(Sub, Gateway)->Memory[SimConverterPortSlot(port.number)], port.written);

            // Opened again, the dialog shows what the converter now keeps; closing unchanged writes nothing.
            QString baudShown;
            EXPECT_TRUE(ThroughModalDialog<TfrmSetCom>(
                [button] { QTest::mouseClick(button, Qt::LeftButton); },
                [&](TfrmSetCom& dialog) { baudShown = dialog.cbobaud->currentText(); }, escape));
            EXPECT_EQ(baudShown, port.writtenRate);
            EXPECT_EQ(bus.PayloadsOf(port.write).size(), 1u);
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
        CloseEditor(editor);
    }
}

} // namespace

} // namespace test_SumSungConverterEditorBus
