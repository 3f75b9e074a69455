// The panel editor's key page as an installer uses it, with every family registered, over the real UDP way on
// loopback: a large touch panel opened as the on-line list opens it lists its keys and the targets of a range,
// a target edited in the control-target editor is written to the panel, read back and shown in the grid, in
// both languages.

#include "tests/support/SimLoopbackSupport.h"
#include "tests/endtoend/TargetEditorShows.h"

#include "app/families/zanFamilies.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/panel/pages/unitPanel.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "familylinks/zanTargetWriters.h"
#include "tools/busim/sim/zanSimPanel.h"
#include "tools/busim/sim/zanSimUdpLink.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

namespace test_PanelKeyPageBus {

namespace {

constexpr quint8 Sub = 2;
constexpr quint8 LargePanel = 30;   // type 604: 99 key targets, 16 keys a page

// The fixture puts one touch panel on a simulated bus and serves it over loopback UDP. The tests
// call the page's click handlers themselves and then compare the grid, the editor's save button
// and the targets held by the simulated panel.
class PanelKeyPageBusTest : public TSimLoopbackTest {
protected:
    void SetUp() override
    {
        TSimLoopbackTest::SetUp();
        RegisterAllFamilies();
        RegisterSimPanelKinds();
        CurUserIsAdmin = true;
        CurUserIsCanModify = true;
        IsLogIn = true;
        TSimDevice& panel = bus.AddDevice(Sub, LargePanel, 604, QByteArrayLiteral("touch"));
        // The panel has to be on the searched list before a window opens, because
        // OpenFromOnlineList takes the Model from there.
        SaveSearchedDevice(Sub, LargePanel, 604, 0, 0, false, QString(), true);
        SetSimPanelKeyRemark(panel, 1, "Hall");
        // The 32 bytes are mode 1 for the first key and 0 for the other 31, so the grid must show
        // the note of mode 1 in key 1's row.
        SetSimPanelKeyModes(panel, QByteArray(1, 1) + QByteArray(31, '\0'));
        // Target 1 gets the second parameter 11 and target 2 gets 12, so a write that reached the
        // wrong target would show in the numbers.
        for (quint8 fun : {1, 2})
            SetSimPanelKeyTarget(panel, {.Key = 1, .FunIndex = fun, .Type = 85, .SubNetID = 1, .DeviceID = 60,
                                         .FirstParameter = 2, .SecondParameter = quint8(10 + fun)});
        udp = std::make_unique<TSimUdpLink>(bus, BusUDPPort);
        ASSERT_TRUE(udp->Start());
        ASSERT_TRUE(SetCommunicateWay(false));
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test before its own delete, so windows still open are removed
        // here, before the registrations are cleared.
        for (QWidget* window : OpenForms())
            delete window;
        ClearDeviceEditors();
        ClearReplyEntries();
        ClearFamilyTargetWriters();
        TSimLoopbackTest::TearDown();
    }

    // Builds the open request from the values SetUp stored, with FromDevice set, and finds the
    // window by its form name. The result check does not stop the test, so callers must test the
    // pointer for null.
    TfrmPanel* OpenFromOnlineList()
    {
        TDeviceToOpen device;
        device.SubNetID = Sub;
        device.DeviceID = LargePanel;
        device.DeviceType = 604;
        device.DeviceArea = 2;
        device.Model = Field("select Model from tmpDevice where DeviceID=?", {LargePanel});
        device.FromDevice = true;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindFormAs<TfrmPanel>(QStringLiteral("frmPanel"));
    }

    // Gives the first column of the first row, and an empty string both when the statement fails
    // and when no row matches, so the two cases look alike to the caller.
    static QString Field(const QString& sql, const TSqlParams& params)
    {
        QSqlQuery query(PublicConnection);
        return RunStatement(query, sql, params) && query.next() ? query.value(0).toString() : QString();
    }

    // Members are destroyed in reverse order, so the link, which is built on this bus, goes before
    // it. Keep udp declared below bus.
    TSimBus bus;
    std::unique_ptr<TSimUdpLink> udp;
};

TEST_F(PanelKeyPageBusTest, TargetEditedInTheTargetEditorIsWrittenReadBackAndShown)
{
    // The panel keeps its memory across both languages: the first pass expects 12 and writes 40,
    // the second expects 40 and writes 41.
    int second = 12;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        const int before = second;
        second = 40 + language;
        TfrmPanel* window = OpenFromOnlineList();
        ASSERT_NE(window, nullptr);
        TPanelKeyPage* keys = window->tabsheetKeyFun;
        window->pagePanel->setCurrentWidget(keys);
        ASSERT_EQ(keys->strgrdKeyInKey->Cells(2, 1), QStringLiteral("Hall"));
        EXPECT_EQ(keys->strgrdKeyInKey->Cells(3, 1), GetKeyModeNoteFrmID(1)) << "in the language now chosen";

        keys->editFrmObject->setText(QStringLiteral("1"));
        keys->editToObject->setText(QStringLiteral("2"));
        keys->bitbtnEnterClick();
        TZanStringGrid* grid = keys->strgrdKeyFunInKey;
        ASSERT_EQ(grid->Cells(1, 2), QStringLiteral("2"));
        ASSERT_TRUE(grid->Cells(6, 2).startsWith(QString::number(before) + "("));
        grid->setCurrentCell(1, 0);

        bool saved = false;
        // The callback is set up before the click, because it has to act while the editor is open.
        // If the editor never shows, `saved` stays false and the assertion below fails.
        WhenTargetEditorShows([&](TfrmEditGroupMember& editor) {
            editor.strgrdMember->SetCells(6, 2, QString::number(second));
            // RowModified counts from 0, so grid row 2 is entry 1. The cell is filled by code
            // here, so the mark and the button update are made by hand as well.
            editor.MutableState().RowModified[1] = 1;
            editor.UpdateSaveButton();
            editor.bitbtnModifyDevice->click();
            saved = !editor.bitbtnModifyDevice->isEnabled();
            editor.close();
        });
        keys->btnEditKeyFunClick();
        ASSERT_TRUE(saved);
        EXPECT_EQ(SimPanelKeyTarget(*bus.FindDevice(Sub, LargePanel), 1, 2).SecondParameter, second);
        EXPECT_TRUE(grid->Cells(6, 2).startsWith(QString::number(second))) << "the editor's row came back";
        EXPECT_EQ(SimPanelKeyTarget(*bus.FindDevice(Sub, LargePanel), 1, 1).SecondParameter, 11);

        // Read back from the panel.
        keys->bitbtnEnterClick();
        // Right after the write the cell need only begin with the number; once read back it must
        // have the bracket too, as in "40(".
        EXPECT_TRUE(grid->Cells(6, 2).startsWith(QString::number(second) + "(")) << grid->Cells(6, 2).toStdString();
        window->close();
        // Without the delete, FindFormAs could find this window again in the next pass.
        delete window;
    }
}

TEST_F(PanelKeyPageBusTest, TypesAboveTheUniversalSwitchAreShownAndWrittenBackAsTheyAre)
{
    // The large touch panel knows its key functions up to 0x67: a single channel for 1:30, an HVAC control for a
    // minute, an audio control for 3:10.
    TSimDevice& panel = *bus.FindDevice(Sub, LargePanel);
    SetSimPanelKeyTarget(panel, {.Key = 1, .FunIndex = 3, .Type = 0x59, .SubNetID = 1, .DeviceID = 60,
                                 .FirstParameter = 2, .SecondParameter = 80, .Minutes = 1, .Seconds = 30});
    SetSimPanelKeyTarget(panel, {.Key = 1, .FunIndex = 4, .Type = 0x5F, .SubNetID = 1, .DeviceID = 61,
                                 .FirstParameter = 4, .SecondParameter = 25, .Minutes = 1});
    SetSimPanelKeyTarget(panel, {.Key = 1, .FunIndex = 5, .Type = 0x67, .SubNetID = 1, .DeviceID = 62,
                                 .FirstParameter = 5, .SecondParameter = 1, .Minutes = 3, .Seconds = 10});
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        OpenLanguageFile(language);
        TfrmPanel* window = OpenFromOnlineList();
        ASSERT_NE(window, nullptr);
        TPanelKeyPage* keys = window->tabsheetKeyFun;
        window->pagePanel->setCurrentWidget(keys);
        keys->editFrmObject->setText(QStringLiteral("3"));
        // Targets 3 to 5 fill grid rows 1 to 3, so row 1 is target 3 of type 0x59.
        keys->editToObject->setText(QStringLiteral("5"));
        keys->bitbtnEnterClick();
        TZanStringGrid* grid = keys->strgrdKeyFunInKey;
        EXPECT_EQ(grid->Cells(4, 1), GetKeyFunTypeNoteFrmKeyFunType(0x59));
        EXPECT_TRUE(grid->Cells(7, 1).startsWith(QStringLiteral("1:30"))) << grid->Cells(7, 1).toStdString();
        EXPECT_EQ(grid->Cells(4, 2), GetKeyFunTypeNoteFrmKeyFunType(0x5F));
        EXPECT_EQ(grid->Cells(4, 3), GetKeyFunTypeNoteFrmKeyFunType(0x67));
        // Guards the first comparison: if 0x59 merely had the note of type 0, the equal texts
        // would prove nothing.
        EXPECT_NE(grid->Cells(4, 1), GetKeyFunTypeNoteFrmKeyFunType(0));

        // The single channel edited in the target editor goes back to the panel with its type and run time.
        const quint8 level = quint8(70 + language);
        grid->setCurrentCell(1, 0);
        bool saved = false;
        WhenTargetEditorShows([&](TfrmEditGroupMember& editor) {
            editor.strgrdMember->SetCells(6, 1, QString::number(level));
            editor.MutableState().RowModified[0] = 1;
            editor.UpdateSaveButton();
            editor.bitbtnModifyDevice->click();
            saved = !editor.bitbtnModifyDevice->isEnabled();
            editor.close();
        });
        keys->btnEditKeyFunClick();
        ASSERT_TRUE(saved);
        // The whole target is compared, so type 0x59 and the 1 minute 30 must survive an edit that
        // touches just the level: 70 in the first pass, 71 in the second.
        const TKeyTarget written{.Key = 1, .FunIndex = 3, .Type = 0x59, .SubNetID = 1, .DeviceID = 60,
                                 .FirstParameter = 2, .SecondParameter = level, .Minutes = 1, .Seconds = 30};
        EXPECT_EQ(SimPanelKeyTarget(panel, 1, 3), written);
        keys->bitbtnEnterClick();
        EXPECT_EQ(grid->Cells(4, 1), GetKeyFunTypeNoteFrmKeyFunType(0x59)) << "read back, not invalid";
        EXPECT_TRUE(grid->Cells(6, 1).startsWith(QString::number(level) + "(")) << grid->Cells(6, 1).toStdString();
        window->close();
        delete window;
    }
}

} // namespace

} // namespace test_PanelKeyPageBus
