// The switch sensor editor's targets as an installer meets them: the editor opened for the simulated dry contact
// sensor 80 and the motion sensors 124 and 125 as the on-line list opens it, over UDP on loopback with every
// family registered as the program does, in both languages: a range read with its valid flags, cancelled and
// resumed, refused before any frame when it is wrong, edited through the control-target editor and read back,
// and the first action's targets copied to the second.

#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/sensor/switch/unitSensorTouchPoint.h"
#include "devices/sensor/switch/unitSensorTouchPointConfigPage.h"
#include "devices/sensor/switch/unitSensorTouchPointTargets.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "devices/targets/pages/unitEditGroupMember.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimSensorRequests.h"
#include "tools/busim/sim/zanSimSensorSettings.h"
#include "tools/gallery/lib/zanLayoutCheck.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace test_SensorTouchPointTargetsBus {

namespace {

constexpr quint8 Sub = 2;
// Device numbers; SetUp and Open both map them to the types 124, 80 and 125, and the two mappings
// have to agree.
enum : quint8 { Porch = 4, Contacts = 5, Hall = 7 };
// Operation codes by which the tests count the requests that reached the simulated bus.
constexpr quint16 TargetRead = 0xD814;
constexpr quint16 TargetWrite = 0xD80A;
constexpr quint16 ValidBitsRead = 0xD93E;

// Builds the text expected in a grid cell by putting the unit in brackets after the value, so
// "1:15" and a unit u give "1:15(u)".
QString Unit(const QString& value, const QString& unit)
{
    return value + "(" + unit + ")";
}

// Takes the wording from the table defValid, so one expectation serves both languages.
QString ValidNote(int flag)
{
    return GetNoteFrmID(PublicQuery2, QStringLiteral("defValid"), flag);
}

// Runs `edit` on the control-target editor once the click has shown it, then closes it; false when no editor
// was shown.
bool ThroughTargetEditor(const std::function<void()>& click, const std::function<void(TfrmEditGroupMember&)>& edit)
{
    return ThroughModalDialog<TfrmEditGroupMember>(click, edit);
}

// Holds the switch sensor editor under test and the pointers into it. Open fills these pointers
// and CloseEditor ends their use; the bus and the UDP link come from the base class.
class SensorTouchPointTargetsBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        UseLanguage(1);
        for (const auto& [device, type] : {std::pair{Porch, 124}, {Contacts, 80}, {Hall, 125}}) {
            // The last of the eight bytes is the device number, which keeps the three values
            // different.
            bus.AddDevice(Sub, device, quint16(type), "Sensor", QByteArray::fromHex("5A560000000200") + char(device));
            SaveSearchedDevice(Sub, device, quint16(type), 0, 0, false, QString(), true);
        }
    }
    void TearDown() override
    {
        // The callbacks capture locals of the test body by reference. Those are gone by now, even
        // when an assertion ended the test early, so no later frame may reach the callback.
        udp->OnTraffic = nullptr;
        TEditorBusTest::TearDown();
    }

    // Loads the texts and sets the language number together. Texts fetched before the call stay in
    // the former language, so expectations are fetched after it.
    static void UseLanguage(quint8 language)
    {
        OpenLanguageFile(language);
        LanguageType = language;
    }

    // The editor opened for the device as the on-line list opens it (and handed the database way when asked);
    // the range set and then the configuration page shown, which reads the first action's targets.
    TSensorTouchPointTargets* Open(quint8 device, int first, int last, TWayOfData way = TWayOfData::Device)
    {
        TDeviceToOpen entry;
        entry.SubNetID = Sub;
        entry.DeviceID = device;
        entry.DeviceType = device == Porch ? 124 : device == Contacts ? 80 : 125;
        entry.DeviceArea = 8;
        // The model comes from the row that SetUp saved, and it is also kept for finding the
        // device in the database way's list.
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), entry.Model, {Sub, device});
        model = entry.Model;
        // Not fatal, because this function returns a pointer; callers assert that the result is
        // not null.
        EXPECT_EQ(OpenDeviceEditor(entry), TOpenEditorResult::Opened);
        // Until this assignment editor is null, which is why a traffic callback that can run
        // during the opening checks it first.
        editor = FindFormAs<TfrmSensorTouchPoint>(QStringLiteral("frmSensorTouchPoint"));
        if (!editor)
            return nullptr;
        if (way == TWayOfData::Database)
            editor->ReceiveValueFrmSrcForm(way, model, Sub, device, QString());
        config = editor->tabsheetConfig;
        targets = config->grpObject;
        // The range has to be in place before the page is shown, because showing the page starts
        // the read.
        targets->editFrmObject->setText(QString::number(first));
        targets->editToObject->setText(QString::number(last));
        // The read runs inside this call, so the callers can check frames and cells as soon as
        // Open returns.
        editor->pageSensor->setCurrentWidget(config);
        return targets;
    }

    // The editor closed as the user closes it (its working rows deleted) and freed.
    void CloseEditor()
    {
        editor->close();
        // A deferred deletion waits for the event loop, which does not run here. Delivering it now
        // removes the form before the next Open searches for one by the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared so that callbacks can tell there is no editor. config and targets are not reset
        // and may be used again only after the next Open.
        editor = nullptr;
    }

    // Setting the index from code does not emit the combo box's activated signal, so the click
    // handler is called directly.
    void ChooseAction(int index)
    {
        config->cboActionType->setCurrentIndex(index);
        config->cboActionTypeClick();
    }

    // The count runs over the whole test, so checks inside a loop subtract a count taken before
    // the step.
    size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }

    // The targets of a block the working table holds, flagged as read.
    static int StoredTargets(quint8 device, int block)
    {
        // Rows that were not flagged as read are left out, so after a cancelled read this gives
        // the number of targets that really arrived.
        QString count;
        GetSearchResultFrmDB(QStringLiteral("select count(*) as N from tmpSensorObjectInfo where DIndex=? and"
                                            " BlockID=? and IsHadUpdated=1"),
                             QStringLiteral("N"), QString(), count, {SensorDeviceIndex(Sub, device), block});
        return count.toInt();
    }

    // Takes the column first. Row 0 is the header, and with a range that starts at 1 target n
    // stands in row n. Columns 2 to 7 hold subnet, device, kind, the two parameters and the run
    // time, and column 8 the valid flag where the device has one.
    QString Cell(int col, int row) const { return targets->strgrdSwitchSensor->Cells(col, row); }

    // Also clears the record, so each call covers what happened since the last one. Questions are
    // not checked here; a test that expects one has to compare it before calling this.
    static void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        TestMessages().Clear();
    }

    QString model;
    TfrmSensorTouchPoint* editor = nullptr;
    TSensorTouchPointConfigPage* config = nullptr;
    TSensorTouchPointTargets* targets = nullptr;
};

TEST_F(SensorTouchPointTargetsBusTest, ARangeIsShownByKindWithItsValidFlagsAndTheGaugeFromFiveTargetsInBothLanguages)
{
    TSimDevice& hall = *bus.FindDevice(Sub, Hall);
    // Objects count from 0 and grid rows from 1, so object 0 appears in row 1.
    PresetSimSensorTarget(hall, {.Object = 0, .SubNetID = 1, .DeviceID = 20, .Kind = 0, .First = 1, .Second = 3});
    PresetSimSensorTarget(hall, {.Object = 1, .SubNetID = 1, .DeviceID = 21, .Kind = 4, .First = 2, .Second = 80,
                                 .RunSeconds = 75});
    PresetSimSensorTarget(hall, {.Object = 2, .SubNetID = 1, .DeviceID = 22, .Kind = 14, .First = 4, .Second = 25});
    // The numbers are 200 plus the object: 200 marks row 1 and 202 marks row 3 as valid, while row
    // 2 stays at 0.
    PresetSimSensorSwitch(hall, 200, 1);
    PresetSimSensorSwitch(hall, 202, 1);
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        UseLanguage(language);
        std::vector<bool> gaugeShown;
        // The gauge is visible only while the read runs inside Open, so its state is sampled at
        // each frame.
        udp->OnTraffic = [&](const QByteArray&, int) {
            if (editor)
                gaugeShown.push_back(editor->gauge->isVisible() && editor->bitbtnCancel->isVisible());
        };
        // Both languages run on one bus, hence the counts relative to the start of the pass.
        const size_t readsBefore = Sent(TargetRead);
        const size_t validBefore = Sent(ValidBitsRead);
        ASSERT_NE(Open(Hall, 1, 5), nullptr);
        EXPECT_EQ(Sent(TargetRead) - readsBefore, 5u);
        EXPECT_EQ(Sent(ValidBitsRead) - validBefore, 1u) << "the valid flags after the targets";
        ASSERT_FALSE(gaugeShown.empty());
        // The last sample belongs to the last frame of the read, so the gauge was still up at that
        // point.
        EXPECT_TRUE(gaugeShown.back()) << "five targets show the gauge and the cancel button";
        EXPECT_FALSE(editor->gauge->isVisible()) << "hidden at the end";
        EXPECT_FALSE(editor->bitbtnCancel->isVisible());
        // Text 99926 stands after a completed read; a cancelled or refused one leaves 99927, as
        // the next two tests check.
        EXPECT_EQ(editor->stabarPanel0->text(), GetLanguageText("public", "99926"));
        EXPECT_FALSE(targets->btnCopyData->isHidden()) << "the first action is chosen";
        ExpectNoMessages();

        TZanStringGrid* grid = targets->strgrdSwitchSensor;
        // Eight columns plus the valid flag; the device of type 124 has no such column.
        ASSERT_EQ(grid->ColCount(), 9);
        ASSERT_EQ(grid->RowCount(), 6);
        EXPECT_EQ(Cell(8, 0), GetLanguageText("frmSensorTouchPoint", "03320"));
        EXPECT_EQ(Cell(1, 1), "1");
        EXPECT_EQ(Cell(3, 1), "20");
        EXPECT_EQ(Cell(5, 1), Unit("1", GetLanguageText("public", "99840")));
        EXPECT_EQ(Cell(6, 1), Unit("3", GetLanguageText("public", "99841")));
        EXPECT_EQ(Cell(7, 1), "--");
        // The preset 75 seconds are shown as one minute and fifteen seconds.
        EXPECT_EQ(Cell(7, 2), Unit("1:15", GetLanguageText("frmQueControl", "00646")));
        // For kind 14 the second parameter is shown as a temperature, so the preset 25 becomes
        // "25C".
        EXPECT_EQ(Cell(6, 3), Unit("25C", GetLanguageText("frmPanel", "03357")));
        EXPECT_EQ(Cell(8, 1), ValidNote(1));
        EXPECT_EQ(Cell(8, 2), ValidNote(0));
        EXPECT_EQ(Cell(8, 3), ValidNote(1));
        // Targets without a preset still get their numbered row.
        EXPECT_EQ(Cell(1, 5), "5");

        // The page as it shows a filled grid.
        editor->show();
        // Qt settles the layout while it handles events, so they are processed before positions
        // are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(CheckFormLayout(editor), QStringList());
        EXPECT_EQ(CheckLayoutFiles(editor), QStringList());

        // Read before: no target is read again, the valid flags are.
        EXPECT_TRUE(targets->bitbtnEnterClick());
        // The working table already holds these five as read, so the count does not move.
        EXPECT_EQ(Sent(TargetRead) - readsBefore, 5u);
        EXPECT_EQ(Sent(ValidBitsRead) - validBefore, 2u);

        // Four targets of the second action: no gauge.
        gaugeShown.clear();
        targets->editToObject->setText("4");
        ChooseAction(1);
        // Five targets of the first action plus four of the second. Five showed the gauge above
        // and four must not, which pins the threshold between them.
        EXPECT_EQ(Sent(TargetRead) - readsBefore, 9u);
        EXPECT_TRUE(targets->btnCopyData->isHidden());
        ASSERT_FALSE(gaugeShown.empty());
        EXPECT_EQ(std::count(gaugeShown.begin(), gaugeShown.end(), true), 0);
        EXPECT_EQ(Cell(2, 4), "0") << "an unwritten target";
        ExpectNoMessages();

        // gaugeShown ends with this pass of the loop, so the callback has to be dropped first.
        udp->OnTraffic = nullptr;
        // Closing deletes the working rows; without that the second language would find the
        // targets stored and send no reads.
        CloseEditor();
    }
}

TEST_F(SensorTouchPointTargetsBusTest, ACancelledReadKeepsWhatItReadAndTheNextReadResumes)
{
    bool cancelled = false;
    udp->OnTraffic = [&](const QByteArray&, int) {
        // Strikes when the third target is requested. The flag is set before the click, so traffic
        // that arrives during the click cannot trigger it again.
        if (!cancelled && Sent(TargetRead) == 3) {
            cancelled = true;
            // The question comes up inside the click, so its answer has to be waiting beforehand.
            TestMessages().Answers = {true};
            editor->bitbtnCancel->click();
        }
    };
    ASSERT_NE(Open(Porch, 1, 10), nullptr);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("other", "00083")});
    EXPECT_EQ(Sent(TargetRead), 3u);
    // The third target was under way at the cancel and is still stored.
    EXPECT_EQ(StoredTargets(Porch, 0), 3);
    // The grid is filled only by a completed read, although three targets are already in the
    // table.
    EXPECT_EQ(Cell(2, 1), QString()) << "nothing shown";
    EXPECT_EQ(editor->stabarPanel0->text(), GetLanguageText("public", "99927"));
    EXPECT_FALSE(editor->gauge->isVisible());
    EXPECT_EQ(Sent(ValidBitsRead), 0u) << "124 keeps no valid flags";

    udp->OnTraffic = nullptr;
    TestMessages().Clear();
    EXPECT_TRUE(targets->bitbtnEnterClick());
    // Three from the cancelled read plus seven now make the ten.
    EXPECT_EQ(Sent(TargetRead), 10u) << "only the seven missing targets";
    EXPECT_EQ(targets->strgrdSwitchSensor->ColCount(), 8);
    // Ten targets and the header row.
    EXPECT_EQ(targets->strgrdSwitchSensor->RowCount(), 11);
    EXPECT_EQ(Cell(1, 10), "10");
    EXPECT_EQ(editor->stabarPanel0->text(), GetLanguageText("public", "99926"));
    ExpectNoMessages();
}

TEST_F(SensorTouchPointTargetsBusTest, AWrongRangeIsRefusedBeforeAnyFrame)
{
    // Opened with a good range, because Open itself reads; the wrong ranges are typed in
    // afterwards.
    ASSERT_NE(Open(Porch, 1, 2), nullptr);
    TestMessages().Clear();
    struct Case {
        const char* first;
        const char* last;
        QString message;
    };
    // The last number above 99, the first below 1, and the first greater than the last. The % in
    // the two limit texts stands for the highest number, 99.
    const Case cases[] = {
        {"1", "100", GetLanguageText("frmSensorTouchPoint", "03341").replace('%', "99")},
        {"0", "5", GetLanguageText("frmSensorTouchPoint", "03340").replace('%', "99")},
        {"6", "3", GetLanguageText("frmSensorTouchPoint", "03342")},
    };
    editor->show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Counts requests of every operation, so any frame at all would show.
        const size_t sent = bus.Requests.size();
        targets->editFrmObject->setText(c.first);
        targets->editToObject->setText(c.last);
        EXPECT_FALSE(targets->bitbtnEnterClick());
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        EXPECT_EQ(bus.Requests.size(), sent);
        EXPECT_EQ(editor->stabarPanel0->text(), GetLanguageText("public", "99927"));
        TestMessages().Clear();
        // The copy and the editor refuse it the same way.
        TestMessages().Answers = {true};
        // A yes is waiting, yet no question may appear: the range is checked before the user is
        // asked.
        targets->btnCopyDataClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        EXPECT_TRUE(TestMessages().Questions.isEmpty());
        EXPECT_EQ(bus.Requests.size(), sent);
        TestMessages().Clear();
    }
}

TEST_F(SensorTouchPointTargetsBusTest, TheFirstActionIsCopiedToTheSecondWithoutUnsetTargetsAndShownAfterTheNextRead)
{
    TSimDevice& contacts = *bus.FindDevice(Sub, Contacts);
    PresetSimSensorTarget(contacts, {.Object = 0, .SubNetID = 1, .DeviceID = 30, .Kind = 0, .First = 2, .Second = 5});
    // Kind 3 counts as unset for the copy even though the address is filled in, so this is the
    // target that gets skipped.
    PresetSimSensorTarget(contacts, {.Object = 1, .SubNetID = 1, .DeviceID = 31, .Kind = 3, .First = 1, .Second = 1});
    // The 255 is there to show that the copy does not carry the second parameter over.
    PresetSimSensorTarget(contacts, {.Object = 2, .SubNetID = 1, .DeviceID = 32, .Kind = 2, .First = 7, .Second = 255});
    ASSERT_NE(Open(Contacts, 1, 3), nullptr);
    // Visiting the second action first marks its rows as read. The later read can then show that
    // the copy invalidates exactly the rows it wrote.
    ChooseAction(1);
    EXPECT_EQ(Cell(3, 1), "0") << "the second action holds nothing yet";
    ChooseAction(0);
    // Three targets for each action; going back to the first action sends nothing new.
    EXPECT_EQ(Sent(TargetRead), 6u);
    ExpectNoMessages();

    TestMessages().Answers = {true};
    targets->btnCopyData->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("frmSensorTouchPoint", "03409")});
    EXPECT_EQ(TestMessages().QuestionCaptions, QStringList{GetLanguageText("frmSensorTouchPoint", "03410")});
    ExpectNoMessages();
    TestMessages().Clear();
    const std::vector<QByteArray> written = bus.PayloadsOf(TargetWrite);
    ASSERT_EQ(written.size(), 2u) << "the unset target 2 is skipped";
    // Block 1, the address and first parameter with the kind over it, the second parameter 0.
    EXPECT_EQ(written[0].mid(1), BytesOf({1, 0, 1, 30, 2, 0}));
    // Kind 2 sits in the top two bits over the first parameter 7, so the byte is 128 + 7 = 135.
    // The leading byte of the payload is left out of the comparison.
    EXPECT_EQ(written[1].mid(1), BytesOf({1, 2, 1, 32, 7 | 2 << 6, 0}));
    EXPECT_FALSE(editor->gauge->isVisible());
    // Six reads before and three for the copy. The unset target is read as well, since its kind is
    // known only from the reply.
    EXPECT_EQ(Sent(TargetRead), 9u) << "each target of the first action read into the copy buffer";

    // The copied targets are read again; the one not copied stays as read before.
    ChooseAction(1);
    // Two more than the nine before: only the rows of targets 1 and 3 had lost their read mark.
    EXPECT_EQ(Sent(TargetRead), 11u);
    EXPECT_EQ(Cell(3, 1), "30");
    EXPECT_EQ(Cell(6, 1), Unit("0", GetLanguageText("public", "99841")));
    EXPECT_EQ(Cell(3, 2), "0");
    EXPECT_EQ(Cell(3, 3), "32");
    // Shows that the read splits the packed byte again into the kind and the first parameter.
    EXPECT_EQ(Cell(4, 3), GetGroupMemberTypeNoteFrmGroupMemberType(2));
    ExpectNoMessages();

    // Without the modify right neither the copy nor the editor is offered.
    ChooseAction(0);
    // Both flags are dropped, as the test is about a user who is neither administrator nor allowed
    // to modify.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    config->ApplyRights();
    EXPECT_FALSE(targets->btnCopyData->isEnabled());
    EXPECT_FALSE(targets->bitbtnEditObject->isEnabled());
    // Calls the handler past the disabled button, so the handler itself has to refuse.
    targets->btnCopyDataClick();
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(bus.PayloadsOf(TargetWrite).size(), 2u);
}

TEST_F(SensorTouchPointTargetsBusTest, TargetsEditedInTheTargetEditorAreWrittenAndReadAgainInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        for (const quint8 device : {Porch, Hall}) {
            SCOPED_TRACE(testing::Message() << int(language) << "/" << int(device));
            UseLanguage(language);
            // Preset again in each pass, because the pass in the first language leaves a 9 in the
            // device where the edit expects to start from 2.
            PresetSimSensorTarget(*bus.FindDevice(Sub, device),
                                  {.Object = 1, .SubNetID = 1, .DeviceID = 40, .Kind = 0, .First = 1, .Second = 2});
            ASSERT_NE(Open(device, 1, 3), nullptr);
            ExpectNoMessages();
            // Row 2 is object 1, which the entry below reports as KeyNo 1.
            targets->strgrdSwitchSensor->SetRow(2);
            const size_t validReads = Sent(ValidBitsRead);
            const QString scene = GetLanguageText("public", "99841");
            // The click blocks in the modal dialog; the second function runs while the dialog is
            // open, and the call returns after it has closed.
            ASSERT_TRUE(ThroughTargetEditor([&] { targets->bitbtnEditObject->click(); }, [&](TfrmEditGroupMember& e) {
                EXPECT_EQ(e.windowTitle(), GetLanguageText("frmSensorTouchPoint", "03338"));
                const TTargetEditorEntry& entry = e.State().Entry;
                EXPECT_EQ(entry.WayOfData, TWayOfData::Device);
                EXPECT_EQ(entry.DeviceType, device == Hall ? 125 : 124);
                EXPECT_EQ(entry.KeyNo, 1) << "the object of the row chosen";
                EXPECT_EQ(entry.BlockNo, 0);
                EXPECT_EQ(entry.RowToSelect, 1);
                EXPECT_EQ(e.strgrdMember->ColCount(), device == Hall ? 9 : 8);
                EXPECT_EQ(e.strgrdMember->RowCount(), 4);
                EXPECT_EQ(e.strgrdMember->Cells(TargetCol::Device, 2), "40");
                if (device == Hall) {
                    EXPECT_EQ(e.lblHelpInfo->text(), GetLanguageText("frmSensorTouchPoint", "03406"));
                }
                // Writing a cell from code bypasses the input fields, so the row mark and the save
                // button are updated by hand afterwards.
                e.strgrdMember->SetCells(TargetCol::Second, 2, Unit("9", scene));
                e.MutableState().RowModified[1] = 1;
                e.UpdateSaveButton();
                e.bitbtnModifyDevice->click();
                EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled()) << "the marked row written";
            }));
            ASSERT_FALSE(bus.PayloadsOf(TargetWrite).empty());
            // Block 0, object 1, address 1 and 40, parameters 1 and 9, no run time, and the kind 0
            // at the end.
            EXPECT_EQ(bus.PayloadsOf(TargetWrite).back().mid(1), BytesOf({0, 1, 1, 40, 1, 9, 0, 0, 0}));
            EXPECT_EQ(Cell(6, 2), Unit("9", scene));
            // Of the two devices only the 125 has valid flags, so only there does the new read
            // show up in this count.
            EXPECT_EQ(Sent(ValidBitsRead) - validReads, device == Hall ? 1u : 0u) << "the range read again";
            ExpectNoMessages();
            CloseEditor();
        }
    }
}

TEST_F(SensorTouchPointTargetsBusTest, ARowWithoutItsAddressOpensNoEditor)
{
    ASSERT_NE(Open(Porch, 1, 3), nullptr);
    // Column 2 is the subnet; emptying it leaves row 2, which is object 1, without a full address.
    targets->strgrdSwitchSensor->SetCells(2, 2, QString());
    TestMessages().Clear();
    EXPECT_FALSE(ThroughTargetEditor([&] { targets->bitbtnEditObject->click(); }, [](TfrmEditGroupMember&) {}));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmQueControl", "00624")});
}

TEST_F(SensorTouchPointTargetsBusTest, TheDatabaseWayReachesTheTargetEditorWhichWritesNothing)
{
    ASSERT_NE(Open(Hall, 1, 2, TWayOfData::Database), nullptr);
    // Entries read subnet-device-model, so this one starts with "2-7-". If none matches, the index
    // becomes -1 and the cell check below stops the test.
    config->cboDeviceInSetup->setCurrentIndex(config->cboDeviceInSetup->findText(
        QStringLiteral("%1-%2-%3").arg(Sub).arg(Hall).arg(model), Qt::MatchFixedString));
    config->cboDeviceInSetupClick();
    ASSERT_EQ(Cell(1, 2), "2");
    ASSERT_TRUE(ThroughTargetEditor([&] { targets->bitbtnEditObject->click(); }, [](TfrmEditGroupMember& e) {
        EXPECT_EQ(e.State().Entry.WayOfData, TWayOfData::Database);
        e.MutableState().RowModified[0] = 1;
        e.UpdateSaveButton();
        EXPECT_FALSE(e.bitbtnModifyDevice->isEnabled());
        // Called past the disabled button with a row marked, so the handler too has to hold back
        // in the database way.
        e.bitbtnModifyDeviceClick();
    }));
    EXPECT_TRUE(bus.PayloadsOf(TargetWrite).empty());
}

} // namespace

} // namespace test_SensorTouchPointTargetsBus
