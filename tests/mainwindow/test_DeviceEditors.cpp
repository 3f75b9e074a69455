// A double click in the on-line list opens the editor that the device's family registered for its area.

#include "tests/mainwindow/MainWindowTestSupport.h"
#include "tests/support/ModalDialogShows.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanProgramState.h"
#include "ui/forms/zanFormRegistry.h"

#include <QTest>

namespace test_DeviceEditors {

namespace {

// A window that only records. Received and BusyDuringEntry grow together in ReceiveDevice, so one
// index in both speaks of the same opening.
class TfrmTestEditor : public TZanFormOf<QWidget> {
public:
    TfrmTestEditor(QWidget* owner, const QString& name) : TZanFormOf<QWidget>(owner, name) {}
    std::vector<TDeviceToOpen> Received;
    std::vector<bool> BusyDuringEntry;
};

// Hands the device to the test editor, as a family's entry calls its window's ReceiveValueFrmSrcForm.
void ReceiveDevice(QWidget* window, const TDeviceToOpen& device)
{
    // The cast is unchecked. It holds because the factories SetUp registers under these form names
    // make a TfrmTestEditor.
    auto* editor = static_cast<TfrmTestEditor*>(window);
    editor->Received.push_back(device);
    // The flag is sampled here, inside the entry, because it is down again once the double click
    // has returned.
    editor->BusyDuringEntry.push_back(IsOnLineListBusy);
}

class OpeningEditors : public TMainWindowTest {
protected:
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        // The factory keeps the bare pointer. That is enough because a string literal outlives the
        // loop and the fixture.
        for (const char* name : {"frmTestDimmer", "frmOldSecurity", "frmNewSecurity"})
            RegisterFormFactory(name, [name](QWidget* owner) -> QWidget* { return new TfrmTestEditor(owner, name); });
        RegisterDeviceEditor({1, 6}, {.FormName = "frmTestDimmer", .Entry = ReceiveDevice, .NeedsDIndex = true});
        // Both registrations claim area 9, and only this one lists a type. So 3055 comes here,
        // while 3048 falls through to frmNewSecurity.
        RegisterDeviceEditor({9}, {.FormName = "frmOldSecurity", .Entry = ReceiveDevice, .DeviceTypes = {3055}});
        RegisterDeviceEditor({9}, {.FormName = "frmNewSecurity", .Entry = ReceiveDevice});
        AddDevice(1, 10, 603, "Hall");                      // area 1
        AddDevice(1, 20, 423, "Stair");                     // area 6
        AddDevice(2, 1, 3055, "Safe");                      // area 9, the older module
        AddDevice(2, 2, 3048, "Shop");                      // area 9
        AddDevice(3, 1, 172, "Door");                       // area 2: no editor yet
        ASSERT_TRUE(main->RefreshOnLineDeviceList(false, false, 0, 0));
    }
    void TearDown() override
    {
        // The test windows go before their factories and before the base tears down. The main
        // window is skipped because main owns it, and a delete here would free it twice.
        for (QWidget* window : OpenForms())
            if (window != main.get())
                delete window;
        for (const char* name : {"frmTestDimmer", "frmOldSecurity", "frmNewSecurity"})
            UnregisterFormFactory(name);
        TMainWindowTest::TearDown();
    }
    // Double-clicks the list row of the device.
    void Open(int subNetID, int deviceID)
    {
        // The device must be listed. Without a match the selection stays as it was, and the double
        // click below acts on that.
        for (int i = 0; i < List()->topLevelItemCount(); ++i)
            if (Row(i)[0] == QString::number(subNetID) && Row(i)[1] == QString::number(deviceID))
                Select({i});
        main->lsvDeviceOnLineDblClick();
    }
    // Null means either that no such form is open or that it is of another class. The tests read
    // it as "not opened".
    static TfrmTestEditor* Editor(const char* name) { return dynamic_cast<TfrmTestEditor*>(FindForm(name)); }
};

TEST_F(OpeningEditors, TheAreasEditorGetsTheDeviceAndIsReusedForTheNextOne)
{
    Open(1, 10);
    TfrmTestEditor* editor = Editor("frmTestDimmer");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    ASSERT_EQ(editor->Received.size(), 1u);
    // This reference points into the vector. The next Open appends to it and may move its
    // elements, so hall must not be used after that.
    const TDeviceToOpen& hall = editor->Received[0];
    EXPECT_EQ(hall.SubNetID, 1);
    EXPECT_EQ(hall.DeviceID, 10);
    EXPECT_EQ(hall.DeviceType, 603);
    EXPECT_EQ(hall.DeviceArea, 1);
    EXPECT_EQ(hall.Model, "Hotel room module");
    EXPECT_EQ(hall.Remark, "Hall");
    EXPECT_TRUE(hall.FromDevice);
    EXPECT_FALSE(hall.DIndex.isEmpty());
    EXPECT_TRUE(editor->BusyDuringEntry[0]) << "the automatic check pauses while the editor opens";
    EXPECT_FALSE(IsOnLineListBusy);

    Open(1, 20);
    EXPECT_EQ(Editor("frmTestDimmer"), editor) << "one window for the family";
    ASSERT_EQ(editor->Received.size(), 2u);
    EXPECT_EQ(editor->Received[1].DeviceArea, 6);
    EXPECT_EQ(editor->Received[1].Remark, "Stair");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(OpeningEditors, EnterOnTheChosenRowOpensItsEditorAsADoubleClickDoes)
{
    main->show();
    // Return is the main key and Enter the keypad's. Each gets its own device, 10 or 20, so the
    // last one received tells which key worked.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        for (int i = 0; i < List()->topLevelItemCount(); ++i)
            if (Row(i)[0] == "1" && Row(i)[1] == (enter == Qt::Key_Return ? "10" : "20")) {
                Select({i});
                List()->setCurrentItem(List()->topLevelItem(i));
            }
        ASSERT_TRUE(GiveFocus(List()));
        QTest::keyClick(List(), enter);
        TfrmTestEditor* editor = Editor("frmTestDimmer");
        ASSERT_NE(editor, nullptr);
        ASSERT_FALSE(editor->Received.empty());
        EXPECT_EQ(editor->Received.back().DeviceID, enter == Qt::Key_Return ? 10 : 20);
        // Closing must leave the window and its record alive, for the count after the loop expects
        // both devices in the same editor.
        editor->close();
    }
    EXPECT_EQ(Editor("frmTestDimmer")->Received.size(), 2u) << "each Enter opened it once";
}

TEST_F(OpeningEditors, AnEditorForTheDeviceTypeWinsOverTheAreasOwn)
{
    Open(2, 1);
    Open(2, 2);
    ASSERT_NE(Editor("frmOldSecurity"), nullptr);
    ASSERT_NE(Editor("frmNewSecurity"), nullptr);
    // An editor that was opened but given no device makes at() throw, where [] would read past the
    // end.
    EXPECT_EQ(Editor("frmOldSecurity")->Received.at(0).DeviceType, 3055);
    EXPECT_EQ(Editor("frmNewSecurity")->Received.at(0).DeviceType, 3048);
}

TEST_F(OpeningEditors, DevicesWithoutAnEditorOpenNothing)
{
    Open(3, 1);
    EXPECT_EQ(main->StatusPanel(1), "No editor for this kind of device yet: LED panel 8 keys");
    // The one form left is the main window itself.
    EXPECT_EQ(OpenForms().size(), 1);

    // No type for the listed model, and a broadcast address: nothing at all.
    SetSubItem(List()->topLevelItem(0), 2, "Unknown model");
    // The first row must be device 1-10 for this to reach the changed text. The type is sought
    // from the model shown in the row, and this one matches none.
    Open(1, 10);
    // The list owns the new item and puts it last, which is why the last row is selected below and
    // nothing is deleted here.
    auto* broadcast = new QTreeWidgetItem(List());
    for (int i = 0; i < 4; ++i)
        SetSubItem(broadcast, i, QStringList({"1", "255", "Hotel room module", "x"})[i]);
    Select({List()->topLevelItemCount() - 1});
    main->lsvDeviceOnLineDblClick();
    EXPECT_EQ(OpenForms().size(), 1);
    EXPECT_TRUE(main->StatusPanel(1).isEmpty());
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(OpeningEditors, AnEditorWhoseWindowIsNotBuiltSaysSo)
{
    // The editor is found for area 2 but no factory has this form name, so the failure comes later
    // than in the test above and shows as a message, not in the status panel.
    RegisterDeviceEditor({2}, {.FormName = "frmNotBuilt", .Entry = ReceiveDevice});
    Open(3, 1);
    EXPECT_EQ(TestMessages().Messages, QStringList{"This window is not available."});

    // A preparation that refuses (it tells the user itself) opens nothing either.
    bool prepared = false;
    // This registration takes over area 2 from the one above. The assignment inside the lambda
    // notes the call, and its negation always answers false, the refusal.
    RegisterDeviceEditor({2}, {.FormName = "frmTestDimmer", .Entry = ReceiveDevice,
                               .Prepare = [&](const TDeviceToOpen&) { return !(prepared = true); }});
    Open(3, 1);
    EXPECT_TRUE(prepared);
    // This form does have a factory, so null here proves that the refusal stopped the opening.
    EXPECT_EQ(Editor("frmTestDimmer"), nullptr);
}

} // namespace

} // namespace test_DeviceEditors
