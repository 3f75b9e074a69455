// The remote sensor's input enabling dialog as an installer uses it against the simulated 305 over UDP on
// loopback: opened from the IR editor's logic page and by name, in both languages; the six input flags read
// into their boxes and written back as the universal switches 251, 252, 253, 255, 254, 250, in that order.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/support/ClickAsUser.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/dialogs/unitsetRemote305InTotal.h"
#include "devices/remote/pages/unitRemoteLogicPage.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/forms/zanFamilyDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_IRInputEnablingBus {

namespace {

constexpr quint8 Sub = 4;
constexpr quint8 Sensor = 20;

class IRInputEnablingBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sensor = &bus.AddDevice(Sub, Sensor, 305, "Hall remote sensor");
    }

    // The dialog as the logic page opens it for the device text; `use` runs while it is shown.
    bool ThroughDialog(quint8 language, const std::function<void(TfrmsetRemote305InTotal&)>& use)
    {
        ShowMainWindow(language, {{Sub, Sensor, 305}});
        const QString deviceText = DeviceText();
        return ThroughModalDialog<TfrmsetRemote305InTotal>(
            [this, deviceText] {
                RunFamilyDialog<ISetRemote305InTotalEntry>(SetRemote305InTotalFormName, mainWindow.get(),
                                                           [&](ISetRemote305InTotalEntry& dialog) {
                                                               return dialog.ReceiveValueFrmSrcForm(deviceText);
                                                           });
            },
            use, [](TfrmsetRemote305InTotal& dialog) { dialog.btnexit->click(); });
    }
    // "sub-net-device-model" as the IR editor's device lists show the listed sensor.
    static QString DeviceText()
    {
        QString model;
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), model, {Sub, Sensor});
        return QStringLiteral("%1-%2-%3").arg(Sub).arg(Sensor).arg(model);
    }
    void AllSwitchesOn()
    {
        for (int switchNo = 250; switchNo <= 255; ++switchNo)
            sensor->Memory.erase(QByteArray("irswitch") + char(switchNo));
    }
    void SwitchOff(quint8 switchNo) { sensor->Memory[QByteArray("irswitch") + char(switchNo)] = BytesOf({0}); }
    static std::vector<QCheckBox*> Boxes(const TfrmsetRemote305InTotal& dialog)
    {
        return {dialog.CheckBox1, dialog.CheckBox2, dialog.CheckBox3,
                dialog.CheckBox4, dialog.CheckBox5, dialog.CheckBox6};
    }
    // The switch writes since `from`.
    std::vector<QByteArray> WritesSince(std::size_t from) const
    {
        const std::vector<QByteArray> all = bus.PayloadsOf(0xE01C);
        return {all.begin() + std::ptrdiff_t(from), all.end()};
    }

    TSimDevice* sensor = nullptr;
};

// Each input's box shows its own switch and the save writes all six in the fixed order, the one that is off as 0.
TEST_F(IRInputEnablingBus, EachBoxShowsItsSwitchAndTheSaveWritesAllSixInOrder)
{
    const std::vector<quint8> order{251, 252, 253, 255, 254, 250};
    struct TCase {
        quint8 SwitchNo;
        int Box;   // CheckBox1 .. CheckBox6 from 0
    };
    for (const TCase c : {TCase{251, 0}, TCase{252, 1}, TCase{254, 2}, TCase{253, 3}, TCase{255, 4}, TCase{250, 5}}) {
        SCOPED_TRACE(int(c.SwitchNo));
        AllSwitchesOn();
        SwitchOff(c.SwitchNo);
        TestMessages().Clear();
        const std::size_t before = bus.PayloadsOf(0xE01C).size();
        ASSERT_TRUE(ThroughDialog(c.SwitchNo % 2, [&](TfrmsetRemote305InTotal& dialog) {
            for (int box = 0; box < 6; ++box)
                EXPECT_EQ(Boxes(dialog)[std::size_t(box)]->isChecked(), box != c.Box) << box;
            dialog.bitbtnSave->click();
            EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
        }));
        std::vector<QByteArray> expected;
        for (const quint8 switchNo : order)
            expected.push_back(BytesOf({switchNo, quint8(switchNo == c.SwitchNo ? 0 : 1)}));
        EXPECT_EQ(WritesSince(before), expected);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmAmmeter", "00030")});
    }
}

// From the logic page's menu: a box changed is what the sensor keeps and what the next opening shows.
TEST_F(IRInputEnablingBus, FromTheLogicPageAChangedBoxIsKeptAndReadBack)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        AllSwitchesOn();
        auto* editor =
            OpenFromOnlineList<TfrmRemoteSender>(language, Sub, Sensor, 305, QStringLiteral("frmRemoteSender"));
        ASSERT_NE(editor, nullptr);
        editor->pageRemote->setCurrentWidget(editor->tabLogicInfo);
        QAction* menu = editor->tabLogicInfo->N2;
        ASSERT_TRUE(ThroughModalDialog<TfrmsetRemote305InTotal>(
            [menu] { menu->trigger(); },
            [](TfrmsetRemote305InTotal& dialog) {
                EXPECT_EQ(dialog.windowTitle(), GetLanguageText("frmDevice305", "00051"));
                EXPECT_EQ(dialog.cboDeviceNameInLogic->currentText(), DeviceText());
                ASSERT_TRUE(dialog.CheckBox5->isChecked());
                dialog.CheckBox5->click();   // the motion sensor, switch 255
                dialog.bitbtnSave->click();
            },
            [](TfrmsetRemote305InTotal& dialog) { dialog.btnexit->click(); }));
        EXPECT_EQ(Kept(sensor, QByteArray("irswitch") + char(255)), BytesOf({0}));
        EXPECT_EQ(Kept(sensor, QByteArray("irswitch") + char(254)), BytesOf({1}));
        ASSERT_TRUE(ThroughModalDialog<TfrmsetRemote305InTotal>(
            [menu] { menu->trigger(); },
            [](TfrmsetRemote305InTotal& dialog) {
                EXPECT_FALSE(dialog.CheckBox5->isChecked());
                EXPECT_TRUE(dialog.CheckBox3->isChecked());
            },
            [](TfrmsetRemote305InTotal& dialog) { dialog.btnexit->click(); }));
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

// A device that does not answer: no box shows a value (none was read), and a Save with a box not set names it and
// sends nothing. Once every box is set, the Save writes; the device still silent, after the first write, tried
// again, nothing else is sent.
TEST_F(IRInputEnablingBus, ASilentDeviceGetsNoWriteAfterTheFirst)
{
    sensor->Silent = true;
    TestMessages().Clear();
    const std::size_t before = bus.PayloadsOf(0xE01C).size();
    ASSERT_TRUE(ThroughDialog(1, [&](TfrmsetRemote305InTotal& dialog) {
        for (QCheckBox* box : Boxes(dialog))
            EXPECT_EQ(box->checkState(), Qt::PartiallyChecked) << "nothing read: no box ticked or clear";
        ClickIndicator(dialog.CheckBox2);
        TestMessages().Clear();
        QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        EXPECT_TRUE(TestMessages().Messages.value(0).contains(dialog.CheckBox1->text().remove('&')))
            << TestMessages().Messages.join('|').toStdString();
        EXPECT_EQ(WritesSince(before).size(), 0u) << "nothing was sent";
        for (QCheckBox* box : Boxes(dialog))
            for (int click = 0; click < 2 && box->checkState() != Qt::Unchecked; ++click)
                ClickIndicator(box);
        QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        EXPECT_TRUE(dialog.bitbtnSave->isEnabled());
    }));
    const std::vector<QByteArray> writes = WritesSince(before);
    ASSERT_FALSE(writes.empty());
    for (const QByteArray& write : writes)
        EXPECT_EQ(write, BytesOf({251, 0})) << "only the first switch, tried again";
    EXPECT_FALSE(TestMessages().Messages.contains(GetLanguageText("frmAmmeter", "00030")));
}

} // namespace

} // namespace test_IRInputEnablingBus
