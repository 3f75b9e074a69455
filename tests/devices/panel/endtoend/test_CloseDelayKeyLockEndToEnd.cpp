// The close-delay and key-lock dialogs as the installer reaches them from the panel editor's key page, in both
// languages, over the program's UDP way to the simulator on loopback: a key of a paged panel, the hotel card
// panel's own delay and one of its keys written and, after the key page reads them again, shown as typed; the
// key lock written with the panel's LED levels and remote addresses unchanged. And the Tools menu's key quick
// set-up, whose key modes and targets the panel keeps.

#include "tests/devices/panel/endtoend/PanelKeyPageOverUdpTest.h"

#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/panel/dialogs/unitCopyDeviceConfig.h"
#include "devices/panel/dialogs/unitEditKeyLock.h"
#include "devices/panel/dialogs/unitEditPanelCloseDelay.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/program/zanLocalAddress.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <memory>

namespace test_CloseDelayKeyLockEndToEnd {

namespace {

constexpr quint8 HotelCardPanel = 45;   // 3061, 8 keys
constexpr quint8 DimmerModule = 60;     // 12-channel dimmer module 7

class TCloseDelayKeyLockEndToEndTest : public TPanelKeyPageOverUdpTest {
protected:
    void AddDevices() override
    {
        AddPanel(HotelCardPanel, 3061);
        bus.AddDevice(1, DimmerModule, 7);
        SaveSearchedDevice(1, DimmerModule, 7, 0, 0, false, QString(), true);
    }
    // The close delay typed into the row's spin boxes and saved.
    static void SaveDelay(TfrmEditPanelCloseDelay& dialog, int row, int first, int second)
    {
        dialog.SelectCell(row);
        dialog.spineditMinute->setValue(first);
        dialog.spineditSecond->setValue(second);
        dialog.ValueEditorExit();
        dialog.bitbtnModifyDevice->click();
    }
    static void ShowKey(TPanelKeyPage* keys, int key)
    {
        keys->lblKeyValueInKey->setText(QString::number(key));
        keys->lblKeyModeValue->setText(GetKeyModeNoteFrmID(1));
    }
    void OpenDelayDialog(TPanelKeyPage* keys, const std::function<void(TfrmEditPanelCloseDelay&)>& act)
    {
        WithShownDialog<TfrmEditPanelCloseDelay>(EditPanelCloseDelayFormName, [&] { keys->bitbtnEditCloseDelayClick(); },
                                            act);
    }

};

TEST_P(TCloseDelayKeyLockEndToEndTest, CloseDelaysOfTheThreeModesAreWrittenAndReadBack)
{
    for (int key = 1; key <= 4; ++key)
        StoreKey(PagedPanel, key, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(PagedPanel, 1);
    OpenDelayDialog(keys, [&](TfrmEditPanelCloseDelay& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmEditPanelCloseDelay", "04400"));
        SaveDelay(dialog, 2, 2, 5);
    });
    EXPECT_EQ(bus.PayloadsOf(0xE116), std::vector<QByteArray>{Bytes({1, 0x00, 0x7D})});
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 4).value(1), "2:5") << "the key grid takes the saved delay";
    // The key page reads the delays again from the panel.
    ASSERT_TRUE(ExecSQL("update tmpKey set IsHadUpdatedDelay=0, CloseDelayMinute=0, CloseDelaySecond=0"));
    keys->ReloadKeyListKeepingRow();
    EXPECT_EQ(Column(keys->strgrdKeyInKey, 4).value(1), "2:5");

    delete Editor();
    StoreKey(HotelCardPanel, 1, 1);
    keys = ChooseOnKeyPage(HotelCardPanel, 1);
    ShowKey(keys, 1);
    OpenDelayDialog(keys, [&](TfrmEditPanelCloseDelay& dialog) { SaveDelay(dialog, 1, 12, 5); });
    EXPECT_EQ(bus.PayloadsOf(0xDA47), std::vector<QByteArray>{Bytes({0x00, 0x7D})});
    ShowKey(keys, 3);
    OpenDelayDialog(keys, [&](TfrmEditPanelCloseDelay& dialog) { SaveDelay(dialog, 1, 0, 30); });
    EXPECT_EQ(bus.PayloadsOf(0xDA75), std::vector<QByteArray>{Bytes({3, 0x00, 0x1E})});

    // Opened again, each reads what the panel kept and shows it as it was typed.
    ShowKey(keys, 1);
    OpenDelayDialog(keys, [&](TfrmEditPanelCloseDelay& dialog) { EXPECT_EQ(dialog.strgrdDelay->Cells(3, 1), "12.5"); });
    ShowKey(keys, 3);
    OpenDelayDialog(keys, [&](TfrmEditPanelCloseDelay& dialog) { EXPECT_EQ(dialog.strgrdDelay->Cells(3, 1), "0:30"); });
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

TEST_P(TCloseDelayKeyLockEndToEndTest, KeyLockKeepsTheLevelsAndRemoteAddresses)
{
    const QByteArray block = Bytes({40, 60, 0, 0x01, 0x02, 0x03, 0x04, 0, 0, 0x10, 0x20});
    bus.FindDevice(1, LargePanel)->Memory["ledlevel"] = block;
    StoreKey(LargePanel, 1, 1);
    TPanelKeyPage* keys = ChooseOnKeyPage(LargePanel, 1);
    ShowKey(keys, 1);
    WithShownDialog<TfrmEditKeyLock>(EditKeyLockFormName, [&] { keys->bitbtnEditKeyLockClick(); },
                                [&](TfrmEditKeyLock& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("frmEditKeyLock", "04580"));
        EXPECT_FALSE(dialog.chkIsEnable->isChecked());
        dialog.chkIsEnable->click();
        dialog.bitbtnModifyDevice->click();
    });
    QByteArray locked = block;
    locked[2] = 1;
    EXPECT_EQ(bus.FindDevice(1, LargePanel)->Memory["ledlevel"], locked);
    const int reads = Sent(0xE010);
    WithShownDialog<TfrmEditKeyLock>(EditKeyLockFormName, [&] { keys->bitbtnEditKeyLockClick(); },
                                [&](TfrmEditKeyLock& dialog) { EXPECT_TRUE(dialog.chkIsEnable->isChecked()); });
    EXPECT_EQ(Sent(0xE010), reads) << "known this run";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
}

TEST_P(TCloseDelayKeyLockEndToEndTest, QuickSetUpKeysAreKeptByThePanel)
{
    auto* window = dynamic_cast<TfrmCopyDeviceConfig*>(OpenOrCreateForm(CopyDeviceConfigFormName, nullptr));
    ASSERT_NE(window, nullptr);
    window->show();
    const int panel = window->cboObjDevice->findText(DeviceText(LedPanel), Qt::MatchStartsWith);
    ASSERT_GE(panel, 0);
    window->cboObjDevice->setCurrentIndex(panel);
    window->cboQueDevice->setCurrentIndex(0);
    window->bitbtnCopyDevice->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmCopyDeviceConfig", "00008")});
    const TSimDevice& kept = *bus.FindDevice(1, LedPanel);
    const auto modes = kept.Memory.find(QByteArrayLiteral("keymodes"));
    ASSERT_NE(modes, kept.Memory.end());
    EXPECT_EQ(modes->second.left(8), QByteArray(8, 1));
    for (quint8 key = 1; key <= 8; ++key) {
        const TKeyTarget target = SimPanelKeyTarget(kept, key, 1);
        EXPECT_EQ(target, (TKeyTarget{key, 1, 0x55, 1, DimmerModule, key, 1, 0, 0, 0})) << int(key);
    }
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(FindForm(CopyDeviceConfigFormName), window) << "hidden, not freed";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TCloseDelayKeyLockEndToEndTest, ::testing::Values(0, 1));

} // namespace

} // namespace test_CloseDelayKeyLockEndToEnd
