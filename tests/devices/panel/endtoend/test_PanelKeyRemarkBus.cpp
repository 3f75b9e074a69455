// The key remark and channel threshold dialogs as an installer uses them, with every family registered, over the
// real UDP way on loopback: opened from frmPanel (a wall panel and a wireless receiver) and frmDMX, a key remark, a
// channel remark and the thresholds are written, and after the page's refresh read back from the simulated
// devices, in both languages.

#include "tests/support/SimLoopbackSupport.h"

#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/panel/dmx/unitDMX.h"
#include "devices/panel/dmx/unitDMXChannelPage.h"
#include "devices/panel/dmx/unitEditTarryValue.h"
#include "devices/panel/dialogs/unitEditPanelKeyRemark.h"
#include "devices/panel/pages/unitPanel.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

namespace test_PanelKeyRemarkBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Panel = 40;      // 8-key panel 172
constexpr quint8 Receiver = 43;   // wireless receiver 2201
constexpr quint8 Module = 42;     // DMX input module

// Once the modal dialog of that name shows, `work` runs on it; tried every 10 ms.
template <typename TDialog>
void WhenDialogShows(const char* name, const std::function<void(TDialog&)>& work, int tries = 500)
{
    // Each try is a single-shot timer that starts the next one, so 500 tries last about 5 seconds.
    // The work runs while the modal dialog is open and is handed on by value, but `name` is a bare
    // pointer and must stay valid until the last try. When the tries run out nothing runs, and the
    // caller's flag keeps its initial value.
    QTimer::singleShot(10, [name, work, tries] {
        auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(name));
        if (dialog && dialog->isVisible())
            work(*dialog);
        else if (tries > 0)
            WhenDialogShows<TDialog>(name, work, tries - 1);
    });
}

// Types into the row's value cell and leaves the editor, as the user would.
void TypeInto(TZanDialogFrame& dialog, int row, const QString& text)
{
    // The row must be chosen before the text is set; the change and exit handlers then follow in
    // the order they have when a user types and leaves the cell.
    dialog.SelectCell(row);
    dialog.ValueEditor->setText(text);
    dialog.ValueEditorChange();
    dialog.ValueEditorExit();
}

// Three simulated devices share one bus: two are opened in frmPanel and the DMX input module in
// frmDMX. Each test checks a save twice, first in the page's grid and then again after a refresh
// from the device.
class PanelKeyRemarkBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterAllFamilies();
        RegisterSimPanelKinds();
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        bus.AddDevice(Sub, Panel, 172, QByteArrayLiteral("hall"));
        bus.AddDevice(Sub, Receiver, 2201, QByteArrayLiteral("remote"));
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

    // Returns the form bearing that name, or null. Callers use static_cast, which does not check
    // the type, so the form name and the device type passed in must belong together.
    QWidget* OpenFromOnlineList(quint8 deviceID, quint16 type, quint8 area, const char* formName)
    {
        SaveSearchedDevice(Sub, deviceID, type, 0, 0, false, QString(), true);
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = deviceID;
        device.DeviceType = type;
        device.DeviceArea = area;
        device.Model = Field("select Model from tmpDevice where DeviceID=?", {deviceID});
        device.FromDevice = true;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindForm(QString::fromLatin1(formName));
    }
    static QString Field(const QString& sql, const TSqlParams& params)
    {
        QSqlQuery query(PublicConnection);
        return RunStatement(query, sql, params) && query.next() ? query.value(0).toString() : QString();
    }
    // The remark typed into row `row` of the key remark dialog that `open` shows, saved to the device; true when
    // the save went through.
    static bool SaveRemarkInDialog(int row, const QString& remark, const std::function<void()>& open)
    {
        // Stays false when the dialog never appears or when the save leaves a change pending, so
        // the caller's assertion covers both.
        bool saved = false;
        WhenDialogShows<TfrmEditPanelKeyRemark>(EditPanelKeyRemarkFormName, [&](TfrmEditPanelKeyRemark& dialog) {
            TypeInto(dialog, row, remark);
            dialog.bitbtnModifyDevice->click();
            saved = !dialog.HasUnsavedChange();
            dialog.close();
        });
        // The callback holds this function's locals by reference, so it has to run and close the
        // dialog before this call returns.
        open();
        return saved;
    }

    TSimBus bus;
    // Declared after the bus so that it is destroyed first, as it refers to it.
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(PanelKeyRemarkBusTest, KeyRemarksAreWrittenAndReadBackAfterTheRefresh)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        // Each pass starts from cleared working tables, so the page cannot show rows left by the
        // other language.
        ClearWorkingTables();
        for (const auto& [deviceID, type, area] :
             std::initializer_list<std::tuple<quint8, quint16, quint8>>{{Panel, 172, 2}, {Receiver, 2201, 22}}) {
            SCOPED_TRACE(deviceID);
            auto* window = static_cast<TfrmPanel*>(OpenFromOnlineList(deviceID, type, area, "frmPanel"));
            ASSERT_NE(window, nullptr);
            TPanelKeyPage* keys = window->tabsheetKeyFun;
            window->pagePanel->setCurrentWidget(keys);
            if (deviceID == Receiver) {
                // The receiver lists keys once a remote address is chosen: the second one.
                keys->cboRemoteAddr->setCurrentIndex(1);
                // Setting the index in code does not raise the combo box's activated signal, so
                // the handler is called directly.
                keys->cboRemoteAddrClick();
            }
            // Three rows are the heading and two keys; row 2 is the one selected and edited below.
            ASSERT_GE(keys->strgrdKeyInKey->RowCount(), 3);
            window->SelectKeyPageRow(7, 2);
            // The remark differs by language and device, for example "Hall 43" for the receiver in
            // the second pass. The first pass uses Chinese text, so characters outside ASCII make
            // the round trip too.
            const QString remark = language == 0 ? QString::fromUtf8("门厅%1").arg(deviceID)
                                                 : QStringLiteral("Hall %1").arg(deviceID);
            ASSERT_TRUE(SaveRemarkInDialog(2, remark, [keys] { keys->btnEditKeyRemarkClick(); }));
            EXPECT_EQ(keys->strgrdKeyInKey->Cells(2, 2), remark);
            EXPECT_EQ(keys->strgrdKeyInKey->Row(), 2);

            // The cell is blanked first, so the text found after the refresh cannot be what the
            // dialog left there.
            keys->strgrdKeyInKey->SetCells(2, 2, QString());
            keys->pomnuitemRefleshPanelConfigClick();
            EXPECT_EQ(keys->strgrdKeyInKey->Cells(2, 2), remark) << "read back from the device";
            window->close();
            // The next device opens a form of the same name, so this one must be gone before it is
            // looked up.
            delete window;
        }
    }
}

TEST_F(PanelKeyRemarkBusTest, ChannelRemarkAndThresholdsAreWrittenAndReadBack)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        ClearWorkingTables();
        // The module outlives a pass, so it is set back to its presets; otherwise the second pass
        // would start with the threshold 55 written by the first.
        PresetSimDMXInput(*bus.FindDevice(Sub, Module));
        auto* window = static_cast<TfrmDMX*>(OpenFromOnlineList(Module, SimDMXInputType, 14, "frmDMX"));
        ASSERT_NE(window, nullptr);
        TDMXChannelPage* page = window->tabsheetKeyFun;
        // The range 1 to 1 is filled in before the page becomes current, so a load started by
        // showing the page already finds it.
        page->editFrmObject->setText(QStringLiteral("1"));
        page->editToObject->setText(QStringLiteral("1"));
        window->pagePanel->setCurrentWidget(page);
        window->SelectKeyPageRow(7, 3);

        const QString remark = QStringLiteral("Stage %1").arg(language);
        ASSERT_TRUE(SaveRemarkInDialog(3, remark, [page] { page->btnEditKeyRemarkClick(); }));
        EXPECT_EQ(page->strgrdKeyInKey->Cells(2, 3), remark);

        // The value is 55 in the first pass and 56 in the second, typed into dialog row 2 and
        // expected in row 2 of the page's grid.
        const QString threshold = QString::number(55 + language);
        bool stored = false;
        WhenDialogShows<TfrmEditTarryValue>(EditTarryValueFormName, [&](TfrmEditTarryValue& dialog) {
            TypeInto(dialog, 2, threshold);
            dialog.bitbtnModifyDevice->click();
            stored = !dialog.bitbtnModifyDevice->isEnabled();
            dialog.close();
        });
        page->btnEditTarryvalueClick();
        ASSERT_TRUE(stored);
        EXPECT_EQ(page->strgrdKeyInKey->Cells(3, 2), threshold);

        // Everything read again from the module.
        page->pomnuitemRefleshPanelConfigClick();
        EXPECT_EQ(page->strgrdKeyInKey->Cells(2, 3), remark);
        EXPECT_EQ(page->strgrdKeyInKey->Cells(3, 2), threshold);
        // Channel 1 was not edited and must still read 10, so saving the thresholds left its
        // neighbour alone.
        EXPECT_EQ(page->strgrdKeyInKey->Cells(3, 1), QStringLiteral("10"));
        window->close();
        delete window;
    }
}

} // namespace

} // namespace test_PanelKeyRemarkBus
