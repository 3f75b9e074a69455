// The dimmer dialogs' grid editors worked by hand against the simulated modules over UDP on loopback (PC
// 127.0.0.1, simulator 127.0.0.2): the table of edits and ways of leaving an editor, and the scene levels editor
// opened from the editor's scene page in both languages, whose levels the module then holds and reads back; the
// curtain delay and status dialogs opened from the room module's channel page in both languages.

#include "tests/devices/dimmer/editor/DialogGridEdits.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "comm/transport/zanCommunicateWay.h"
#include "tests/support/ModalDialogShows.h"
#include "comm/requests/zanCurtainRequests.h"
#include "devices/dimmer/dialogs/unitEditCurtainDelay.h"
#include "devices/dimmer/dialogs/unitEditCurtainStatus.h"
#include "devices/dimmer/pages/unitQueScenePage.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "tools/busim/sim/zanSimUdpLink.h"

#include <QAction>
#include <QComboBox>
#include <QSpinBox>
#include <QTimer>

namespace test_DialogGridEditsOnBus {

namespace {

class DialogGridEditsOnBus : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        // Real time and the real communication way: the frames travel through the sockets.
        SetReplyWaitClock(nullptr);
        SetBusTransport(nullptr);
        SetLocalAddressProvider([] { return QStringList{QStringLiteral("127.0.0.1")}; });
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
        ASSERT_EQ(PCIPAddr, QStringLiteral("127.0.0.1"));
        TestMessages().Clear();
        TestMessages().DefaultAnswer = false;
    }
    void TearDown() override
    {
        OpenLanguageFile(1);
        for (QWidget* window : OpenForms())
            delete window;
        CloseCommunicateWay();
        udp.reset();
        SetLocalAddressProvider({});
        TQueControlTest::TearDown();
    }

    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(DialogGridEditsOnBus, AnEditLeftAnyWayIsWrittenIntoItsOwnRowAndNothingElse)
{
    for (const TGridEditCase& c : GridEditCases())
        for (const TLeave leave : EveryLeave)
            RunGridEdit(bus, c, leave);
}

TEST_F(DialogGridEditsOnBus, AnEditStillInItsEditorIsWrittenWhenTheDialogIsClosedFromItWithYes)
{
    for (const TGridEditCase& c : GridEditCases())
        RunGridEditClosedWithYes(bus, c);
}

TEST_F(DialogGridEditsOnBus, TheSceneLevelsEditorWritesWhatIsTypedAndTheModuleReadsItBackInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        OpenLanguageFile(language);
        // The on-line list keeps the models in the language of the search.
        ASSERT_TRUE(ExecSQL("update tmpDevice set Model=? where DeviceType=7", {GetModelFrmDeviceType(7)}));
        ASSERT_TRUE(ExecSQL("delete from tmpQueBright"));
        // Zone 1 holds channels 1..6; the module's scene 1 has 2 s and the levels 11, 22 .. 66.
        TSimDevice& module = *bus.FindDevice(1, Dimmer12);
        PresetSimZones(module, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        const QByteArray stored = Bytes({11, 22, 33, 44, 55, 66}) + QByteArray(6, '\0');
        ASSERT_TRUE(ModifyQueOfZone(1, Dimmer12, 12, 1, 1, 0, 2, stored, false, 0));

        TfrmQueControl* editor = Open(Dimmer12);
        ASSERT_NE(editor, nullptr);
        TQueScenePage* page = editor->tabsheetQue;
        editor->pageQueControl->setCurrentWidget(page);
        page->editFrmQue->setText("1");
        page->editToQue->setText("2");
        page->cboZoneInQue->setCurrentIndex(0);
        page->cboZoneInQueClick();
        page->strgrdQueInQueSelectCell(1);
        ASSERT_EQ(GridColumn(page->strgrdChnsInQue, 3), (QStringList{"11", "22", "33", "44", "55", "66"}));

        // The user: a click on channel 3's level, 60 typed, Tab, Save, Close.
        bool worked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TfrmEditQueBright>(QStringLiteral("frmEditQueBright"));
            if (!dialog)
                return;
            ShowActive(dialog);
            ClickCell(dialog->strgrdQueBright, 3, 3);
            TypeOver("60");
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
            worked = !dialog->HasUnsavedChange();
            QTest::mouseClick(dialog->bitbtnClose, Qt::LeftButton);
        });
        QTest::mouseClick(page->btnEditQueBright, Qt::LeftButton);
        EXPECT_TRUE(worked) << TestMessages().Messages.join('|').toStdString();

        // The module holds the typed level on channel 3 and every other level as it was.
        QByteArray expected = stored;
        expected[2] = char(60);
        EXPECT_EQ(module.Memory[QByteArray("scene") + char(1) + char(1)], Bytes({0, 2}) + expected);
        // Read from the module again, the scene page shows the same.
        page->pomnuitemRefleshQueClick();
        page->strgrdQueInQueSelectCell(1);
        EXPECT_EQ(GridColumn(page->strgrdChnsInQue, 3), (QStringList{"11", "22", "60", "44", "55", "66"}));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        delete editor;
    }
}

TEST_F(DialogGridEditsOnBus, TheCurtainDialogsWriteWhatIsTypedAndChosenAndTheModuleReadsItBackInBothLanguages)
{
    // The room module's nine channels in one zone; channel 9 is its curtain.
    PresetSimZones(*bus.FindDevice(1, Hotel), std::vector<quint8>(9, 1));
    const struct {
        quint8 Language;
        int StartMinutes, CloseSeconds;
        int StatusDown;
    } cases[] = {{0, 1, 45, 1}, {1, 2, 15, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language == 0 ? "Chinese" : "English");
        OpenLanguageFile(c.Language);
        ASSERT_TRUE(ExecSQL("update tmpDevice set Model=? where DeviceType=603", {GetModelFrmDeviceType(603)}));
        TfrmQueControl* editor = Open(Hotel);
        ASSERT_NE(editor, nullptr);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetChns);
        TZanStringGrid* grid = editor->tabsheetChns->strgrdChnsInChns;
        ASSERT_FALSE(grid->Cells(14, 9).isEmpty());
        editor->tabsheetChns->btnCurtainDelay->setEnabled(true);
        EXPECT_TRUE(ThroughModalDialog<TfrmEditCurtainDelay>(editor->tabsheetChns->btnCurtainDelay, [&](auto& dialog) {
            for (const auto& [edit, value] : {std::pair{dialog.seM1, c.StartMinutes}, std::pair{dialog.seS1, 0},
                                              std::pair{dialog.seM2, 0}, std::pair{dialog.seS2, c.CloseSeconds},
                                              std::pair{dialog.SeRunmin, 1}, std::pair{dialog.SeRunsec, 30}}) {
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, QString::number(value));
                QTest::keyClick(edit, Qt::Key_Tab);
            }
            QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        }));
        EXPECT_EQ(bus.PayloadsOf(0xE802).back(), Bytes({1, 0, 90}));
        EXPECT_EQ(grid->Cells(14, 9), QStringLiteral("%1:0").arg(c.StartMinutes)) << "shown again after the save";
        ASSERT_TRUE(ReadCurtainCloseDelay(1, Hotel, 1, 0));
        EXPECT_EQ(CurtainCloseDelay, c.CloseSeconds);
        ASSERT_TRUE(ReadCurtainStatus(1, Hotel, 1, 1));
        EXPECT_EQ(CurtainRunTime, 90);

        editor->tabsheetChns->btnCurtainStatus->setEnabled(true);
        QString chosen;
        EXPECT_TRUE(ThroughModalDialog<TfrmEditCurtainStatus>(editor->tabsheetChns->btnCurtainStatus, [&](auto& dialog) {
            dialog.cboStatus->setFocus();
            dialog.cboStatus->setCurrentIndex(0);
            for (int down = 0; down < c.StatusDown; ++down)
                QTest::keyClick(dialog.cboStatus, Qt::Key_Down);
            chosen = dialog.cboStatus->currentText();
            QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        }));
        EXPECT_EQ(bus.PayloadsOf(0xE3E0).back(), Bytes({1, quint8(c.StatusDown)}));
        EXPECT_EQ(editor->tabsheetChns->lblCurStatusValue->text(), chosen);
        ASSERT_TRUE(ReadCurtainStatus(1, Hotel, 1, 0));
        EXPECT_EQ(CurtainStatus, c.StatusDown);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        delete editor;
    }
}

} // namespace

} // namespace test_DialogGridEditsOnBus
