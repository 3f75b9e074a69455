// The DMX input module editor as an installer uses it, with every family registered, over the real UDP way on
// loopback: the configured simulated module opened as the on-line list opens it shows its device page and
// channels; its start address and an ON and an OFF target edited in the control-target editor are written and
// read back from the module, in both languages.

#include "tests/support/SimLoopbackSupport.h"

#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/panel/dmx/unitDMX.h"
#include "devices/panel/dmx/unitDMXChannelPage.h"
#include "devices/panel/dmx/unitDMXDevicePage.h"
#include "devices/targets/pages/unitEditGroupMember.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "familylinks/zanTargetWriters.h"
#include "tools/busim/sim/zanSimDMXInput.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

namespace test_DMXEditorBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Module = 42;

class DMXEditorBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterAllFamilies();
        RegisterSimPanelKinds();
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        PresetSimDMXInput(bus.AddDevice(Sub, Module, SimDMXInputType, QByteArrayLiteral("stage")));
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        ClearFamilyTargetWriters();
        TSimLoopbackTest::TearDown();
    }

    TfrmDMX* OpenFromOnlineList()
    {
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = Module;
        device.DeviceType = SimDMXInputType;
        device.DeviceArea = 14;
        device.Model = Field("select Model from tmpDevice where DeviceID=?", {Module});
        device.FromDevice = true;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindFormAs<TfrmDMX>(QStringLiteral("frmDMX"));
    }

    static QString Field(const QString& sql, const TSqlParams& params)
    {
        QSqlQuery query(PublicConnection);
        return RunStatement(query, sql, params) && query.next() ? query.value(0).toString() : QString();
    }

    // Once the target editor shows, `edit` runs on it (the editor is modal: its loop runs this).
    static void WhenEditorShows(const std::function<void(TfrmEditGroupMember&)>& edit, int tries = 200)
    {
        QTimer::singleShot(10, [edit, tries] {
            auto* editor = FindFormAs<TfrmEditGroupMember>(QStringLiteral("frmEditGroupMember"));
            if (editor && editor->isVisible())
                edit(*editor);
            else if (tries > 0)
                WhenEditorShows(edit, tries - 1);
        });
    }

    // The chosen row of the side's grid edited in the target editor: its second parameter set and saved.
    static bool EditSecondParameter(TDMXChannelPage* page, TZanStringGrid* grid, int row, int second)
    {
        grid->setCurrentCell(grid->TableRow(row), 0);
        bool saved = false;
        WhenEditorShows([&](TfrmEditGroupMember& editor) {
            editor.strgrdMember->SetCells(6, row, QString::number(second));
            editor.MutableState().RowModified[size_t(row - 1)] = 1;
            editor.UpdateSaveButton();
            editor.bitbtnModifyDevice->click();
            saved = !editor.bitbtnModifyDevice->isEnabled();
            editor.close();
        });
        page->btnEditKeyFunClick();
        return saved;
    }

    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(DMXEditorBusTest, DevicePageChannelsStartAddressAndTargetsAreWrittenAndReadBack)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        ClearWorkingTables();
        PresetSimDMXInput(*bus.FindDevice(Sub, Module));
        SaveSearchedDevice(Sub, Module, SimDMXInputType, 0, 0, false, QString(), true);
        TfrmDMX* window = OpenFromOnlineList();
        ASSERT_NE(window, nullptr);
        TDMXDevicePage* device = window->tabsheetPanel;
        EXPECT_EQ(window->windowTitle(), GetLanguageText("frmDMX", "00000"));
        EXPECT_EQ(device->editDeviceRemark->text(), QStringLiteral("stage"));
        EXPECT_EQ(device->editStartAddr->text(), QString::number(SimDMXInputStartAddr));

        // The start address goes out with the module's thresholds and reads back.
        const int start = 100 + language;
        device->editStartAddr->setText(QString::number(start));
        device->bitbtnModifyChannelStartAddrClick();
        device->editStartAddr->clear();
        device->pomnuitemRefleshDeviceClick();
        EXPECT_EQ(device->editStartAddr->text(), QString::number(start));

        // The channel page lists the channels of the module chosen on the device page.
        TDMXChannelPage* page = window->tabsheetKeyFun;
        page->editFrmObject->setText(QStringLiteral("1"));
        page->editToObject->setText(QStringLiteral("2"));
        window->pagePanel->setCurrentWidget(page);
        ASSERT_EQ(page->strgrdKeyInKey->Cells(2, 1), QStringLiteral("Input 1"));
        EXPECT_EQ(page->strgrdKeyInKey->Cells(3, 2), QStringLiteral("20"));
        page->strgrdKeyInKeySelectCell(1);

        // The OFF target 1 (a scene 0) and the ON target 1 (scene 2) edited in the target editor.
        const int offScene = 5 + language;
        ASSERT_TRUE(page->strgrdObjectOFF->Cells(6, 1).startsWith(QStringLiteral("0(")));
        ASSERT_TRUE(EditSecondParameter(page, page->strgrdObjectOFF, 1, offScene));
        EXPECT_TRUE(page->strgrdObjectOFF->Cells(6, 1).startsWith(QString::number(offScene))) << "copied back";
        page->pageOnOffStatus->setCurrentWidget(page->tabsheetONStatus);
        ASSERT_TRUE(page->strgrdObjectON->Cells(6, 1).startsWith(QStringLiteral("2(")));
        const int onScene = 7 + language;
        ASSERT_TRUE(EditSecondParameter(page, page->strgrdObjectON, 1, onScene));
        TSimDevice& module = *bus.FindDevice(Sub, Module);
        EXPECT_EQ(SimPanelKeyTarget(module, 1, 1, 1).SecondParameter, onScene);
        EXPECT_EQ(SimPanelKeyTarget(module, 1, 1, 0).SecondParameter, offScene);

        // Everything read again from the module.
        page->pomnuitemRefleshPanelConfigClick();
        page->strgrdKeyInKeySelectCell(1);
        EXPECT_TRUE(page->strgrdObjectON->Cells(6, 1).startsWith(QString::number(onScene) + "("));
        page->pageOnOffStatus->setCurrentWidget(page->tabsheetOFFStatus);
        EXPECT_TRUE(page->strgrdObjectOFF->Cells(6, 1).startsWith(QString::number(offScene) + "("));
        EXPECT_TRUE(window->close());
        delete window;
    }
}

} // namespace

} // namespace test_DMXEditorBus
