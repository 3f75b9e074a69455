// The IR function options dialog as an installer uses it, over UDP on loopback with every family registered:
// against the simulated panels 79, 86 and 149 and the 12-channel dimming input 113, in both languages, what
// the device type offers is shown with the options the device holds; what is changed with the keyboard and
// saved is exactly what the device keeps and shows again on the next opening.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/panel/pages/unitPanel.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "devices/remote/dialogs/unitnewRemote.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "ui/forms/zanFamilyDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace test_IRNewRemoteDialogBus {

namespace {

constexpr quint8 Sub = 1;

class IRNewRemoteDialogBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimPanelKinds();
    }

    TSimDevice& AddDevice(quint8 deviceID, quint16 type, const QByteArray& options)
    {
        TSimDevice& device = bus.AddDevice(Sub, deviceID, type, "IR device");
        device.Memory["remoteoptions"] = options;
        return device;
    }
    // Opens the dialog as the panel and sensor pages do and runs `use` on it; false when it never showed.
    bool ThroughDialog(quint8 deviceID, quint16 type, const std::function<void(TfrmNewRemote&)>& use,
                       const std::function<void(TfrmNewRemote&)>& close =
                           [](TfrmNewRemote& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); })
    {
        return ThroughModalDialog<TfrmNewRemote>(
            [&] {
                RunFamilyDialog<INewRemoteEntry>(NewRemoteFormName, mainWindow.get(), [&](INewRemoteEntry& dialog) {
                    return dialog.ReceiveValueFrmSrcForm(0, QStringLiteral("IR model"), Sub, deviceID, type);
                });
            },
            use, close);
    }
    static void Keys(QWidget* control, Qt::Key key, int times = 1)
    {
        control->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(control, key);
    }
    std::vector<QByteArray> Written() const { return bus.PayloadsOf(0xE0E2); }

    static QString Text(const char* key) { return GetLanguageText("frmNewRemote", key); }
};

TEST(IRNewRemoteShape, TheDeviceTypeDecidesTheGroupsAndTheSliderRange)
{
    struct TCase {
        quint16 Type;
        TRemoteOptionShape Shape;
    };
    for (const TCase& c : {TCase{113, {true, false, false, 100}}, TCase{86, {true, true, true, 255}},
                           TCase{149, {true, true, true, 255}}, TCase{79, {true, true, false, 255}},
                           TCase{245, {true, true, false, 255}}, TCase{59, {true, false, false, 255}},
                           // Both ends of the two ranges without the IR function, and their neighbours.
                           TCase{269, {true, true, false, 255}}, TCase{270, {true, false, false, 255}},
                           TCase{272, {true, false, false, 255}}, TCase{273, {true, false, false, 255}},
                           TCase{274, {true, true, false, 255}}, TCase{281, {true, true, false, 255}},
                           TCase{282, {true, false, false, 255}}, TCase{284, {true, false, false, 255}},
                           TCase{285, {true, true, false, 255}},
                           TCase{172, {false, true, false, 255}}})
        EXPECT_EQ(RemoteOptionShapeOf(c.Type), c.Shape) << c.Type;
}

TEST_F(IRNewRemoteDialogBus, WhatIsChangedAndSavedIsWhatTheDeviceKeepsAndShowsAgain)
{
    struct TCase {
        quint8 Language;
        quint8 DeviceID;
        quint16 Type;
        QByteArray Held;           // what the device holds before
        bool IROn;                 // shown
        int RightKeys;             // slider steps
        bool ToggleIR;
        bool ToggleTemp;
        QByteArray Expected;       // the write's payload, which the device keeps
        int ShownAfter;            // the slider on the next opening
    };
    const TCase cases[] = {
        {0, 103, 79, BytesOf({1, 30, 0}), false, 5, true, false, BytesOf({0, 35}), 35},
        {1, 104, 86, BytesOf({0, 20, 1}), true, 2, false, true, BytesOf({0, 22, 0}), 22},
        {0, 105, 149, BytesOf({0, 50, 0}), true, 1, true, true, BytesOf({1, 51, 1}), 51},
        // The module's limit goes no higher than 100: thirty steps from 80 stop there.
        {1, 106, 113, BytesOf({80}), true, 30, false, false, BytesOf({100}), 100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        TSimDevice& device = AddDevice(c.DeviceID, c.Type, c.Held);
        ShowMainWindow(c.Language, {{Sub, c.DeviceID, c.Type}});
        const TRemoteOptionShape shape = RemoteOptionShapeOf(c.Type);
        TestMessages().Clear();
        const std::size_t before = Written().size();
        ASSERT_TRUE(ThroughDialog(c.DeviceID, c.Type, [&](TfrmNewRemote& dialog) {
            EXPECT_EQ(dialog.windowTitle(), Text("00011"));
            EXPECT_EQ(dialog.grpDimmingValue->isVisible(), shape.Dimming);
            EXPECT_EQ(dialog.grpModify->isVisible(), shape.IRFunction);
            EXPECT_EQ(dialog.chbShowTemp->isVisible(), shape.ShowTemp);
            EXPECT_EQ(dialog.lbShowTemp->isVisible(), shape.ShowTemp);
            EXPECT_EQ(dialog.ScrLighten->maximum(), shape.DimmingMaximum);
            EXPECT_EQ(dialog.ScrLighten->value(), quint8(c.Held[c.Type == 113 ? 0 : 1]));
            if (shape.IRFunction) {
                EXPECT_EQ(dialog.chkIsEnable->isChecked(), c.IROn);
            }
            if (shape.ShowTemp) {
                EXPECT_EQ(dialog.chbShowTemp->isChecked(), c.Held[2] == 1);
            }

            Keys(dialog.ScrLighten, Qt::Key_Right, c.RightKeys);
            EXPECT_EQ(dialog.PanelLighten->text(), QString::number(c.ShownAfter) + '%');
            QTest::keyClick(dialog.ScrLighten, Qt::Key_Tab);
            if (shape.IRFunction) {
                EXPECT_EQ(dialog.focusWidget(), dialog.chkIsEnable) << "Tab leads from the slider to the box";
            }
            if (c.ToggleIR)
                Keys(dialog.chkIsEnable, Qt::Key_Space);
            if (c.ToggleTemp)
                Keys(dialog.chbShowTemp, Qt::Key_Space);
            QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
            EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
        }));
        ASSERT_EQ(Written().size(), before + 1);
        EXPECT_EQ(Written().back(), c.Expected);
        EXPECT_EQ(Kept(&device, "remoteoptions"), c.Expected);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("00003")}) << "and Esc after the save asks nothing";
        EXPECT_TRUE(TestMessages().Questions.isEmpty());

        ASSERT_TRUE(ThroughDialog(c.DeviceID, c.Type, [&](TfrmNewRemote& dialog) {
            EXPECT_EQ(dialog.ScrLighten->value(), c.ShownAfter);
            if (shape.IRFunction) {
                EXPECT_EQ(dialog.chkIsEnable->isChecked(), c.Expected[0] == 0);
            }
            if (shape.ShowTemp) {
                EXPECT_EQ(dialog.chbShowTemp->isChecked(), c.Expected[2] == 1);
            }
        }));
        EXPECT_EQ(Written().size(), before + 1) << "opening and closing writes nothing";
        mainWindow.reset();
    }
}

TEST_F(IRNewRemoteDialogBus, ClosingAfterAnEditAsksAndOnlyYesWrites)
{
    TSimDevice& device = AddDevice(104, 86, BytesOf({0, 20, 1}));
    ShowMainWindow(1, {{Sub, 104, 86}});
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        TestMessages().Clear();
        TestMessages().Answers = {yes};
        ASSERT_TRUE(ThroughDialog(104, 86, [&](TfrmNewRemote& dialog) { Keys(dialog.chkIsEnable, Qt::Key_Space); }));
        EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
        EXPECT_EQ(Kept(&device, "remoteoptions"), yes ? BytesOf({1, 20, 1}) : BytesOf({0, 20, 1}));
    }
    EXPECT_EQ(Written().size(), 1u);
}

TEST_F(IRNewRemoteDialogBus, ARefusedReadSaysSoOnceAndLeavesNoOptionSet)
{
    TSimDevice& device = AddDevice(103, 79, BytesOf({1, 30, 0}));
    device.FailFrom(0xE0E0, 1, true);
    ShowMainWindow(0, {{Sub, 103, 79}});
    TestMessages().Clear();
    ASSERT_TRUE(ThroughDialog(103, 79, [&](TfrmNewRemote& dialog) {
        // Nothing was read: no limit is shown and the IR box is neither ticked nor clear.
        EXPECT_TRUE(dialog.PanelLighten->text().isEmpty()) << dialog.PanelLighten->text().toStdString();
        EXPECT_EQ(dialog.chkIsEnable->checkState(), Qt::PartiallyChecked);
        EXPECT_TRUE(dialog.grpModify->isVisible());
        EXPECT_FALSE(dialog.chbShowTemp->isVisible());
        // A Save asks for what was not read, by its group, and writes nothing.
        dialog.bitbtnModifyDevice->click();
        ASSERT_EQ(TestMessages().Messages.size(), 2);
        EXPECT_TRUE(TestMessages().Messages[1].contains(dialog.grpDimmingValue->title()))
            << TestMessages().Messages[1].toStdString();
    }));
    EXPECT_EQ(TestMessages().Messages.value(0), Text("00008"));
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_TRUE(Written().empty());
}

// A panel that showed nothing of its options keeps every group of its model on the screen, each without a value: the
// temperature box of a 149 too, so that its Save can be made once the installer has set them all, and then writes
// exactly what he set.
TEST_F(IRNewRemoteDialogBus, AfterAFailedReadEveryGroupOfTheModelIsSetAndSaved)
{
    TSimDevice& device = AddDevice(105, 149, BytesOf({1, 30, 0}));
    device.FailFrom(0xE0E0, 1, true);
    ShowMainWindow(1, {{Sub, 105, 149}});
    TestMessages().Clear();
    ASSERT_TRUE(ThroughDialog(105, 149, [&](TfrmNewRemote& dialog) {
        EXPECT_TRUE(dialog.grpDimmingValue->isVisible() && dialog.grpModify->isVisible());
        EXPECT_TRUE(dialog.chbShowTemp->isVisible() && dialog.lbShowTemp->isVisible());
        EXPECT_EQ(dialog.chbShowTemp->checkState(), Qt::PartiallyChecked);
        Keys(dialog.ScrLighten, Qt::Key_Right, 3);
        Keys(dialog.chkIsEnable, Qt::Key_Space);
        dialog.bitbtnModifyDevice->click();
        EXPECT_TRUE(TestMessages().Messages.last().contains(dialog.lbShowTemp->text().remove(':')))
            << "the last one unset is asked for: " << TestMessages().Messages.last().toStdString();
        Keys(dialog.chbShowTemp, Qt::Key_Space);
        dialog.bitbtnModifyDevice->click();
    }));
    ASSERT_EQ(Written().size(), 1u);
    EXPECT_EQ(Written().back(), BytesOf({0, 3, 1})) << "IR on, the limit moved to 3, the temperature shown";
}

// A device that refuses the save keeps what it had: the dialog says so in its own words, never "saved", and the
// edit stays marked, so closing still offers to save it.
TEST_F(IRNewRemoteDialogBus, ARefusedSaveSaysSoAndKeepsTheEditMarked)
{
    TSimDevice& device = AddDevice(104, 86, BytesOf({0, 20, 1}));
    device.FailFrom(0xE0E2, 1, true);
    ShowMainWindow(0, {{Sub, 104, 86}});
    TestMessages().Clear();
    TestMessages().Answers = {false};
    ASSERT_TRUE(ThroughDialog(104, 86, [&](TfrmNewRemote& dialog) {
        Keys(dialog.chkIsEnable, Qt::Key_Space);
        QTest::mouseClick(dialog.bitbtnModifyDevice, Qt::LeftButton);
        EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
    }));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00004")});
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
    EXPECT_EQ(Written().size(), 1u) << "one try, no second";
    EXPECT_EQ(Kept(&device, "remoteoptions"), BytesOf({0, 20, 1}));
}

TEST_F(IRNewRemoteDialogBus, ThePanelEditorsKeyPageOpensItForItsPanel)
{
    AddDevice(104, 86, BytesOf({1, 42, 1}));
    ShowMainWindow(0, {{Sub, 104, 86}});
    auto* panel = DoubleClick<TfrmPanel>(Sub, 104, QStringLiteral("frmPanel"));
    ASSERT_NE(panel, nullptr);
    panel->pagePanel->setCurrentWidget(panel->tabsheetKeyFun);
    bool shown = ThroughModalDialog<TfrmNewRemote>(panel->tabsheetKeyFun->btnRemote, [](TfrmNewRemote& dialog) {
        EXPECT_EQ(dialog.ScrLighten->value(), 42);
        EXPECT_FALSE(dialog.chkIsEnable->isChecked());
        EXPECT_TRUE(dialog.chbShowTemp->isChecked());
    });
    EXPECT_TRUE(shown);
}

} // namespace

} // namespace test_IRNewRemoteDialogBus
