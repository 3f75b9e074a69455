// The logic editor from the main window's on-line list against the simulated 1102 and 1106 over UDP on loopback,
// in both languages: the system page's clock and location written and read back, and the control-target editor
// loading, showing and writing a controlled group through the open logic window; the 1106's logic-table page
// opening the bulk groups, which write a remark and show a group's members.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "devices/logic/dialogs/unitsetAllcontrollgroup.h"
#include "devices/logic/pages/unitLogicConfigPage.h"
#include "devices/logic/pages/unitLogicDevice.h"
#include "devices/logic/pages/unitLogicSysSetupPage.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "tools/busim/sim/zanSimLogic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace test_LogicEndToEnd {

namespace {

// Runs the logic window from a double-click in the main window's list down to the payloads on the
// simulated bus, once for each language number. SetUp puts the demo controllers on the bus, a test
// may then preset groups on a device, and Open shows the main window and brings up the editor.
// Results are taken from the widgets, from the last payload of an operation code and from the
// simulated device's own memory.
constexpr quint8 Sub = 1;
constexpr quint8 Lobby = 90;     // 1102
constexpr quint8 Prayer = 92;    // 1106

class LogicEndToEnd : public TEditorBusTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // The order counts: the base set-up first, then the logic kinds, then the devices of those
        // kinds.
        TEditorBusTest::SetUp();
        RegisterSimLogicKinds();
        AddSimDemoLogics(bus);
    }
    // A fatal assertion inside ShowMainWindow only leaves that function. HasFatalFailure turns it
    // into a null result, on which the caller's ASSERT_NE ends the test.
    TfrmLogicDevice* Open(quint8 deviceID, quint16 type)
    {
        ShowMainWindow(quint8(GetParam()), {{Sub, Lobby, 1102}, {Sub, Prayer, 1106}});
        (void)type;
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmLogicDevice>(Sub, deviceID, LogicDeviceFormName);
    }
    // Gives an empty array if nothing was sent, since back() on an empty vector is undefined.
    // Callers that index into the result must check its size first.
    QByteArray LastPayload(quint16 op) const
    {
        const std::vector<QByteArray> sent = bus.PayloadsOf(op);
        return sent.empty() ? QByteArray() : sent.back();
    }
};

TEST_P(LogicEndToEnd, TheSystemPageWritesTheClockAndLocationAndReadsThemBack)
{
    // The third value is the length of the location payload, which differs by type: 7 bytes for
    // the 1102 and 21 for the 1106.
    for (const auto& [deviceID, type, locationBytes] :
         {std::tuple(Lobby, quint16(1102), 7), std::tuple(Prayer, quint16(1106), 21)}) {
        SCOPED_TRACE(type);
        TfrmLogicDevice* editor = Open(deviceID, type);
        ASSERT_NE(editor, nullptr);
        editor->page->setCurrentWidget(editor->tabsheetSysSetup);
        TLogicSysSetupPage* sys = editor->tabsheetSysSetup;
        ASSERT_EQ(CurLogicDeviceType, type);

        sys->dtpDate->setDate(QDate(2028, 2, 29));   // a Tuesday
        sys->spineditMinute->setValue(44);
        sys->bitbtnModifyDate->click();
        // The year goes out as its last two digits, 28, followed by month, day, hour, minute,
        // second and weekday, where Tuesday is 2. Hour and second are taken from the widgets
        // because the test doesn't set them.
        EXPECT_EQ(LastPayload(0xDA02), BytesOf({28, 2, 29, quint8(sys->spineditHour->value()), 44,
                                                quint8(sys->spineditSecond->value()), 2}));
        sys->editLongitude->setFocus();
        sys->editLongitude->selectAll();
        QTest::keyClicks(sys->editLongitude, "-73");
        sys->bitbtnModifyLatitudeLongitude->click();
        ASSERT_EQ(LastPayload(0xDA06).size(), locationBytes);
        // The longitude is a signed 16-bit number at offset 2, high byte first: -73 travels as FF
        // B7. The quint8 casts keep a byte above 7F from being sign-extended before the two are
        // joined.
        EXPECT_EQ(qint16(quint8(LastPayload(0xDA06)[2]) << 8 | quint8(LastPayload(0xDA06)[3])), -73);

        // Date and longitude are spoiled, then activated is emitted as if the user had picked the
        // same device again, which loads the page anew.
        sys->dtpDate->setDate(QDate(2030, 1, 1));
        sys->editLongitude->clear();
        emit sys->cboDeviceInSys->activated(sys->cboDeviceInSys->currentIndex());
        EXPECT_EQ(sys->dtpDate->date(), QDate(2028, 2, 29));
        EXPECT_EQ(sys->spineditMinute->value(), 44);
        // On loading, the sign typed with the number is split off into its own box.
        EXPECT_EQ(std::pair(sys->cboSignLongitude->currentText(), sys->editLongitude->text()),
                  std::pair(QString("-"), QString("73")));
        editor->close();
        delete editor;
    }
}

TEST_P(LogicEndToEnd, TheTargetEditorLoadsAndWritesAControlledGroupThroughTheLogicWindow)
{
    // The third byte is the member's target device, 100 plus the member number, so each member can
    // be told apart: member 2 targets 102.
    for (quint8 member = 1; member <= 20; ++member)
        ASSERT_TRUE(ModifyLogicControlledMember(Sub, Lobby, 7, member, {1, Sub, quint8(100 + member), 3, 4}));
    ASSERT_TRUE(ModifyLogicGroupRemark(Sub, Lobby, 7, QStringLiteral("Hall")));
    TfrmLogicDevice* editor = Open(Lobby, 1102);
    ASSERT_NE(editor, nullptr);
    // Taken after the window is open, so that only the reads caused by the target editor are
    // counted.
    const std::size_t asked = bus.PayloadsOf(0xDA1C).size();

    QString shownDevice;
    QString shownRemark;
    // Has to be set up before OpenTargetEditor, as it runs once the editor shows. The texts are
    // copied into outer variables because the editor is closed by the time they are checked.
    WhenTargetEditorShows([&](TfrmEditGroupMember& targets) {
        targets.editGroupNO->setText(QStringLiteral("7"));
        targets.bitbtnLoadGroup->click();
        // Column 3 holds the device ID, and row 2 is member 2 because row 0 is the heading.
        shownDevice = targets.strgrdMember->Cells(3, 2);
        shownRemark = targets.editGroupRemark->text();
        // Member 2 now targets device 55: written to the controller and kept by the logic window.
        targets.HideParamWidgets();
        targets.strgrdMember->SetCells(3, 2, QStringLiteral("55"));
        // Setting a cell from code doesn't count as a user's edit, so the row is marked by hand.
        // The marks start at 0, so member 2 has index 1.
        targets.MutableState().RowModified[1] = 1;
        // Brings the button in line with the mark; a click on a disabled button would do nothing.
        targets.UpdateSaveButton();
        targets.bitbtnModifyDevice->click();
        targets.close();
    });
    TTargetEditorEntry entry;
    entry.ModelText = QStringLiteral("Logic");
    entry.SubNetID = Sub;
    entry.DeviceID = Lobby;
    entry.GroupNo = 7;
    entry.DeviceType = 1102;
    OpenTargetEditor(editor, entry);

    EXPECT_EQ(bus.PayloadsOf(0xDA1C).size(), asked + 20) << "the window asked the group's 20 members";
    EXPECT_EQ(shownDevice, "102");
    EXPECT_EQ(shownRemark, "Hall");
    EXPECT_EQ(quint8(SimLogicMember(*bus.FindDevice(Sub, Lobby), 7, 2).at(2)), 55);
    EXPECT_EQ(editor->ControlledGroupMembers()[1].DeviceID, 55) << "the window keeps what the editor wrote";
}

TEST_P(LogicEndToEnd, TheLogicTablePageOpensTheBulkGroupsThatWriteARemarkAndShowMembers)
{
    ASSERT_TRUE(ModifyLogicGroupRemark(Sub, Prayer, 2, QStringLiteral("Foyer")));
    // Byte 2 is the target device, 44, which the step grid must show below.
    ASSERT_TRUE(ModifyLogicControlledMember(Sub, Prayer, 2, 1, {0, 1, 44, 2, 3, 0, 0}));
    TfrmLogicDevice* editor = Open(Prayer, 1106);
    ASSERT_NE(editor, nullptr);
    editor->page->setCurrentWidget(editor->tabsheetConfig);
    TLogicConfigPage* page = editor->tabsheetConfig;
    ASSERT_GT(page->cboDayType->count(), 0);
    page->cboDayType->setCurrentIndex(0);
    // Setting the index alone doesn't run the handler that follows a user's choice, so it is
    // called before the menu item is checked.
    page->cboDayTypeClick();
    ASSERT_TRUE(page->pomnuitemAllControllgroup->isVisible()) << "the 1105-1107 offer the bulk groups";
    page->pomnuitemAllControllgroupClick();
    auto* bulk = qobject_cast<TfrmsetAllcontrollgroup*>(FindForm(QString::fromLatin1(AllControlGroupsFormName)));
    ASSERT_NE(bulk, nullptr);
    EXPECT_TRUE(bulk->isVisible());
    EXPECT_EQ(bulk->strgrdSeriesInSeries->Cells(2, 2), "Foyer");

    bulk->editToQue->setText(QStringLiteral("20"));
    // Selecting row 2, which is group 2, loads that group's members into the step grid.
    bulk->strgrdSeriesInSeriesSelectCell(2);
    EXPECT_EQ(bulk->strgrdStepInSeries->Cells(3, 1), "44");
    bulk->editRemark->setText(QStringLiteral("Entrance"));
    // setText doesn't move the focus, so the handler for leaving the field is called directly; it
    // is what writes the remark.
    bulk->editRemarkExit();
    // Read back as a fresh listing does.
    bulk->bitbtnOKInSeriesClick();
    EXPECT_EQ(bulk->strgrdSeriesInSeries->Cells(2, 2), "Entrance");
    bulk->close();
    // The closed window is deleted through a posted event, which must be delivered before FindForm
    // can come back empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindForm(QString::fromLatin1(AllControlGroupsFormName)), nullptr) << "closing frees the window";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LogicEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_LogicEndToEnd
