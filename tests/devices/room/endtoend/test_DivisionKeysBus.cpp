// The room-division window's keys-and-targets page as an installer drives it, against the simulated 200 and 202
// over UDP on loopback in Chinese and in English: which keys and targets are asked for, what is shown of them,
// and the target range each model takes.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "comm/frames/zanFrame.h"
#include "devices/room/division/unitRoomDivision.h"
#include "devices/room/division/unitRoomDivisionKeyPage.h"
#include "devices/room/division/zanDivisionKeyRules.h"
#include "devices/room/division/zanDivisionState.h"
#include "devices/room/division/zanRoomDivisionRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomDivision.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QSqlQuery>
#include <QTest>

namespace test_DivisionKeysBus {

namespace {

constexpr quint8 Sub = 1;
// Device IDs on the simulated sub-net. Ballroom is the combination model (type 200), whose target
// requests carry combination, key and target; Meeting is the group model (type 202), whose
// requests carry key and target.
enum : quint8 { Ballroom = 120, Meeting = 121 };

// The key bytes of every request `op` the bus received since `from`, as hex ("1301" for key 19, target 1).
QStringList AskedSince(const TSimBus& bus, std::size_t from, quint16 op)
{
    // `from` is the size of bus.Requests noted just before the action under test, so earlier
    // traffic does not count. A device that was asked nothing gives an empty list.
    QStringList asked;
    for (std::size_t i = from; i < bus.Requests.size(); ++i) {
        const TFrameView view(bus.Requests[i]);
        if (view.OperationCode() != op)
            continue;
        QByteArray key;
        // Three bytes are enough for the longest key (combination, key, target). A longer write
        // request is cut to its first three bytes, so for writes the length of the list is what
        // counts, and LastPayload gives the content.
        for (int b = 0; view.HasPayload(b) && b < 3; ++b)
            key.append(char(view.Payload(b)));
        asked << QString::fromLatin1(key.toHex());
    }
    return asked;
}

// Starts at row 1 and leaves out row 0, so first() is grid row 1.
QStringList Column(const TZanStringGrid* grid, int column)
{
    QStringList cells;
    for (int row = 1; row < grid->RowCount(); ++row)
        cells << grid->Cells(column, row);
    return cells;
}

// Column 0 is left out: element 0 of the list is grid column 1, element 3 is column 4.
QStringList Row(const TZanStringGrid* grid, int row)
{
    QStringList cells;
    for (int column = 1; column < grid->ColCount(); ++column)
        cells << grid->Cells(column, row);
    return cells;
}

// Fixture with one simulated device of each model. A test puts values into a device's memory,
// opens the window with OpenKeys, acts on the page, then compares the cells shown with the
// requests the bus recorded. Device contents go in before OpenKeys, since opening and choosing
// already read from the bus.
class DivisionKeysBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRoomKinds();
        PresetSimRoomDivision(bus.AddDevice(Sub, Ballroom, SimDivisionCombinationType, "Ballroom"));
        PresetSimRoomDivision(bus.AddDevice(Sub, Meeting, SimDivisionGroupType, "Meeting rooms"));
    }

    // Opens the main window with both devices, then the division window of the given one with its
    // keys page in front. It returns null when a step fails, so callers assert on the result
    // before using it.
    TRoomDivisionKeyPage* OpenKeys(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Ballroom, 200}, {Sub, Meeting, 202}});
        // A fatal assertion inside ShowMainWindow ends just that function, so the failure has to
        // be looked up here before going on.
        if (HasFatalFailure())
            return nullptr;
        editor = DoubleClick<TfrmRoomDivision>(Sub, deviceID, RoomDivisionFormName);
        if (!editor)
            return nullptr;
        editor->page->setCurrentWidget(editor->tabsheetConfig);
        return editor->tabsheetConfig;
    }
    void ChooseGroup(TRoomDivisionKeyPage* page, int group)
    {
        // Setting the index from code does not emit the combo box's activated signal, so the click
        // handler is called by hand. A group that is not in the list gives index -1, which clears
        // the choice.
        page->cboGroup->setCurrentIndex(page->cboGroup->findText(QString::number(group)));
        page->cboGroupClick();
    }
    // Ends one pass so that OpenKeys can start anew within the same test. The page returned by
    // OpenKeys must not be used after this.
    void CloseAndForget()
    {
        TestMessages().Answers = {true};   // a target range typed and not saved is asked about
        EXPECT_TRUE(editor->close());
        // Objects released with deleteLater go when their DeferredDelete event is handled. No
        // event loop runs between passes, so these events are delivered here, before the main
        // window is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
    // `key` is the target's address on the device: key and target for Meeting ("\x13\x01" is key
    // 19, target 1), with the combination in front for Ballroom. `member` is seven bytes: kind,
    // sub-net, device, two parameters and the run time in seconds, which ends in the last byte.
    void SetMember(quint8 deviceID, const QByteArray& key, const QByteArray& member)
    {
        bus.FindDevice(Sub, deviceID)->Memory[SimDivisionMemberSlot + key] = member;
    }

    TfrmRoomDivision* editor = nullptr;
};

TEST_F(DivisionKeysBus, TheGroupModelReadsWhatItLacksAndShowsKeysAndTargetsInBothLanguages)
{
    // Key 19 (row 3 of group 2): a scene target 1 and a channel target 3 on the device.
    SetMember(Meeting, QByteArray("\x13\x01", 2), QByteArray("\x55\x01\x05\x03\x07\x00\x00", 7));
    // Kind 0x59 (89) on 1/6 with parameters 2 and 80. The run time 0x007B is 123 seconds, which
    // the grid has to show as 2:3.
    SetMember(Meeting, QByteArray("\x13\x03", 2), QByteArray("\x59\x01\x06\x02\x50\x00\x7B", 7));
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TRoomDivisionKeyPage* page = OpenKeys(language, Meeting);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->cboGroup->count(), 2);
        // isVisibleTo asks about the combination list itself, relative to the page, whatever the
        // state of the windows around it.
        EXPECT_FALSE(page->cbGroup->isVisibleTo(page));

        // Noted again before each action, so each check sees the requests of that action alone.
        std::size_t before = bus.Requests.size();
        ChooseGroup(page, 2);
        QStringList keys;
        // Group 2 covers keys 17 to 32, written as two hex digits to match AskedSince: "11" up to
        // "20".
        for (int key = 17; key <= 32; ++key)
            keys << QStringLiteral("%1").arg(key, 2, 16, QLatin1Char('0'));
        EXPECT_EQ(AskedSince(bus, before, 0xE210), keys) << "the remarks of keys 17 to 32";
        EXPECT_EQ(AskedSince(bus, before, 0xE214).size(), 1u) << "the modes once";
        // Rows are numbered within the group: key 17 is shown as 1 and key 32 as 16.
        EXPECT_EQ(Column(page->strgrdKey, 1).first(), QStringLiteral("1"));
        EXPECT_EQ(Column(page->strgrdKey, 1).last(), QStringLiteral("16"));
        EXPECT_EQ(page->strgrdKey->Cells(2, 3), QStringLiteral("Key 19"));
        // The preset gives key n the mode n % 4: key 19 has mode 3, and key 20 in the next row has
        // mode 0, the one without targets that is used further down.
        EXPECT_EQ(page->strgrdKey->Cells(3, 3), DivisionModeText(3));
        EXPECT_EQ(page->strgrdKey->Cells(3, 4), DivisionModeText(0));

        // Key 19 chosen, targets 1 to 5: target 2 is held already and is not asked for.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDivisionObject (ObjectID, KeyIndex, GroupIndex, DIndex, Type, "
                                           "SubNetID, DeviceID, FirstParameter, SecondParameter, IsHadUpdated) values "
                                           "(2, 19, 2, ?, 88, 1, 9, 4, 255, 1)"),
                            {DivDIndex}));
        // The end of the range is typed before the key is chosen, because choosing the key is what
        // sends the target requests.
        page->editToObject->setText(QStringLiteral("5"));
        before = bus.Requests.size();
        page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(3), 0);
        EXPECT_EQ(page->lblCurKeyValue->text(), QStringLiteral("3"));
        // Key 19 is 0x13. Target 2 ("1302") is missing because its row, inserted above with
        // IsHadUpdated 1, counts as already read.
        EXPECT_EQ(AskedSince(bus, before, 0xE218), (QStringList{"1301", "1303", "1304", "1305"}));
        const QString scene = GetLanguageText("public", "99840");
        // The stored bytes 55 01 05 03 07 become kind 85, sub-net 1, device 5 and parameters 3 and
        // 7. This kind shows no run time, hence <NULL> in the last column.
        EXPECT_EQ(Row(page->strgrdObject, 1),
                  (QStringList{"1", "1", "5", GetKeyFunTypeNoteFrmKeyFunType(85), QStringLiteral("3(%1)").arg(scene),
                               QStringLiteral("7(%1)").arg(GetLanguageText("public", "99841")), "<NULL>"}));
        // Target 2 comes from the row inserted into the table, whose Type is 88, and not from the
        // device.
        EXPECT_EQ(page->strgrdObject->Cells(4, 2), GetKeyFunTypeNoteFrmKeyFunType(88));
        // 123 seconds are split into 2 minutes and 3 seconds, and the seconds get no leading zero.
        EXPECT_EQ(page->strgrdObject->Cells(7, 3),
                  QStringLiteral("2:3(%1)").arg(GetLanguageText("frmQueControl", "00646")))
            << "123 seconds";

        // A key whose mode has no targets asks for none.
        before = bus.Requests.size();
        page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(4), 0);
        EXPECT_TRUE(AskedSince(bus, before, 0xE218).isEmpty());
        EXPECT_TRUE(page->strgrdObject->Cells(1, 1).isEmpty());
        TestMessages().Clear();
        // Called directly while key 20 is still chosen. The message list was cleared just before,
        // so the comparison also proves that this one message is all that appears.
        page->bitbtnOKClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRoomDivision", "00036")});

        // The refresh forgets what was held and reads the group again.
        before = bus.Requests.size();
        page->pomnuitemRefreshConfig->trigger();
        // All 16 remarks are asked for again although they were read when the group was chosen.
        EXPECT_EQ(AskedSince(bus, before, 0xE210).size(), 16u);
        EXPECT_FALSE(DivIsBusy);
        CloseAndForget();
        // The second language inserts the same target 2 again, so the table is emptied before the
        // next pass.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDivisionObject")));
    }
}

// The groups could not be read when the device was chosen: the list fills once it drops down after they were
// read; closing the window leaves no target of the device behind.
TEST_F(DivisionKeysBus, AnEmptyGroupListFillsWhenItDropsDownAndClosingForgetsTheTargets)
{
    SetMember(Meeting, QByteArray("\x13\x01", 2), QByteArray("\x55\x01\x05\x03\x07\x00\x00", 7));
    // Set before the window opens, because the groups are read while the device is being chosen.
    // The window still opens, with an empty group list.
    bus.FindDevice(Sub, Meeting)->FailFrom(0xE205, 1, true);
    TRoomDivisionKeyPage* page = OpenKeys(1, Meeting);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cboGroup->count(), 0);
    page->cboGroup->showPopup();
    page->cboGroup->hidePopup();
    EXPECT_EQ(page->cboGroup->count(), 0) << "nothing held yet";

    bus.FindDevice(Sub, Meeting)->Faults.clear();
    // Reads the groups into the tables behind the page's back. The combo box learns of them when
    // its list next drops down.
    ASSERT_TRUE(ReadDivisionGroupInfo(Sub, Meeting, SimDivisionGroupType, 0));
    page->cboGroup->showPopup();
    page->cboGroup->hidePopup();
    ASSERT_EQ(page->cboGroup->count(), 2);
    EXPECT_EQ(page->cboGroup->itemText(1), QStringLiteral("2"));
    ChooseGroup(page, 2);
    page->editToObject->setText(QStringLiteral("2"));
    page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(3), 0);
    // Gives -1 when the query fails, so a broken query passes neither the check for more than 0
    // nor the one for exactly 0. The query object is local and ends with each call.
    const auto targetsHeld = [] {
        QSqlQuery count(PublicConnection);
        return count.exec(QStringLiteral("select count(*) from tmpDivisionObject")) && count.next() ? count.value(0).toInt()
                                                                                                   : -1;
    };
    // Without this check, the zero after closing would prove nothing, as no target might have been
    // held at all.
    ASSERT_GT(targetsHeld(), 0);
    CloseAndForget();
    EXPECT_EQ(targetsHeld(), 0);
}

TEST_F(DivisionKeysBus, TheCombinationModelReadsItsKeysAndEveryTargetOfTheRange)
{
    // Combination 4: key 2 in "single press" mode, its targets 1 and 2 on the device.
    QByteArray modes(32, '\0');
    // The modes are one byte per key, counted from 0, so index 1 is key 2. The 31 others stay at
    // mode 0.
    modes[1] = 1;
    bus.FindDevice(Sub, Ballroom)->Memory[QByteArray("divmodes") + char(4)] = modes;
    // The slot name is followed by combination 4 and key 2. Remarks are 20 bytes on the device,
    // filled up with spaces, which the grid does not show.
    bus.FindDevice(Sub, Ballroom)->Memory[QByteArray("divkeyremark") + char(4) + char(2)] =
        QByteArray("Stage lights").leftJustified(20);
    // Kind 0x55 (85) with 0xFF (255) as its first parameter is the broadcast form. Target 2 below
    // is kind 0x57 (87) with parameters 1 and 0.
    SetMember(Ballroom, QByteArray("\x04\x02\x01", 3), QByteArray("\x55\x01\x05\xFF\x02\x00\x00", 7));
    SetMember(Ballroom, QByteArray("\x04\x02\x02", 3), QByteArray("\x57\x01\x07\x01\x00\x00\x00", 7));
    TRoomDivisionKeyPage* page = OpenKeys(1, Ballroom);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cbGroup->isVisibleTo(page));
    ASSERT_EQ(page->cbGroup->count(), 16);

    page->editToObject->setText(QStringLiteral("3"));
    std::size_t before = bus.Requests.size();
    // The list counts from 0, so index 3 is combination 4, the "04" that leads the requests below.
    page->cbGroup->setCurrentIndex(3);
    page->cbGroupClick();
    EXPECT_EQ(page->cboGroup->currentText(), QStringLiteral("1")) << "the group chosen before";
    EXPECT_EQ(AskedSince(bus, before, 0xE464), QStringList{"04"});
    // This model reads the remarks of all 32 keys of the combination at once, where the group
    // model asks for the 16 of the chosen group.
    EXPECT_EQ(AskedSince(bus, before, 0xE474).size(), 32u);
    EXPECT_EQ(page->strgrdKey->Cells(2, 2), QStringLiteral("Stage lights"));
    EXPECT_EQ(page->strgrdKey->Cells(3, 2), DivisionModeText(1));

    before = bus.Requests.size();
    page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(2), 0);
    // Each request names combination 4, key 2 and the target. No target was held beforehand, so
    // none of the three is skipped.
    EXPECT_EQ(AskedSince(bus, before, 0xE468), (QStringList{"040201", "040202", "040203"}));
    // A broadcast scene keeps its own kind's name on this model; a time sequence shows its switch state.
    EXPECT_EQ(page->strgrdObject->Cells(4, 1), GetKeyFunTypeNoteFrmKeyFunType(85));
    EXPECT_EQ(page->strgrdObject->Cells(5, 1), GetLanguageText("public", "99919"));
    EXPECT_EQ(page->strgrdObject->Cells(4, 2), GetKeyFunTypeNoteFrmKeyFunType(87));
    // The 0 looked up here is the second parameter of target 2, shown as a switch state and not as
    // a bare number.
    EXPECT_EQ(page->strgrdObject->Cells(6, 2),
              QStringLiteral("%1(%2)").arg(GetUniversalSwitchStatusNoteFrmID(0), GetLanguageText("public", "99844")));
    EXPECT_EQ(page->strgrdObject->Cells(4, 3), GetKeyFunTypeNoteFrmKeyFunType(0)) << "target 3 is unused on the device";
    EXPECT_FALSE(DivIsBusy);
    CloseAndForget();
}

TEST_F(DivisionKeysBus, EachModelTakesItsOwnTargetRange)
{
    // `Kept` is what the field holds after typing. A number beyond the model's range falls back to
    // 1: 50 is refused for Ballroom and taken for Meeting, while 100 is refused for Meeting.
    const struct {
        quint8 DeviceID;
        QString Typed;
        QString Kept;
    } cases[] = {
        {Ballroom, QStringLiteral("50"), QStringLiteral("1")},
        {Ballroom, QStringLiteral("48"), QStringLiteral("48")},
        {Meeting, QStringLiteral("50"), QStringLiteral("50")},
        {Meeting, QStringLiteral("100"), QStringLiteral("1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        TRoomDivisionKeyPage* page = OpenKeys(1, c.DeviceID);
        ASSERT_NE(page, nullptr);
        page->editToObject->setFocus();
        // With the old text selected, the typed digits replace it and are not added to it.
        page->editToObject->selectAll();
        TestMessages().Clear();
        // Real key strokes, so the field's own checks run after each digit: "100" passes through 1
        // and 10 before it goes out of range.
        QTest::keyClicks(page->editToObject, c.Typed);
        EXPECT_EQ(page->editToObject->text(), c.Kept);
        // Both sides are true or false together: a number that is kept brings no message, and one
        // that is put back to 1 brings at least one.
        EXPECT_EQ(TestMessages().Messages.isEmpty(), c.Kept == c.Typed);
        CloseAndForget();
    }
}

// The whole payload of the newest request `op`, found by walking back from the end. It is empty
// when there was no such request, so comparing it with expected bytes then fails.
QByteArray LastPayload(const TSimBus& bus, quint16 op)
{
    for (auto it = bus.Requests.rbegin(); it != bus.Requests.rend(); ++it) {
        const TFrameView view(*it);
        if (view.OperationCode() != op)
            continue;
        QByteArray payload;
        for (int b = 0; view.HasPayload(b); ++b)
            payload.append(char(view.Payload(b)));
        return payload;
    }
    return {};
}

// Types a remark into the row's editor and leaves it with Enter, as an installer does.
void TypeRemark(TfrmEditDivisionKeyRemark& dialog, int row, const QString& text)
{
    dialog.strgrdRemark->setCurrentCell(dialog.strgrdRemark->TableRow(row), 1);
    dialog.editRemark->setFocus();
    dialog.editRemark->selectAll();
    QTest::keyClicks(dialog.editRemark, text);
    QTest::keyClick(dialog.editRemark, Qt::Key_Return);
}

TEST_F(DivisionKeysBus, KeyRemarksAndModesAreWrittenAsEditedAndReadBackAfterTheRefreshInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // The pass before wrote a new remark and a new mode to this device. The preset puts "Key
        // 19" and the key % 4 modes back, which the checks below start from.
        PresetSimRoomDivision(*bus.FindDevice(Sub, Meeting));
        TRoomDivisionKeyPage* page = OpenKeys(language, Meeting);
        ASSERT_NE(page, nullptr);
        ChooseGroup(page, 2);

        // Row 3 of group 2 is key 19; the group model keeps no quote marks.
        {
            TfrmEditDivisionKeyRemark dialog(editor);
            // Hands the dialog the key entry of the page as it stands, so the group must have been
            // chosen before.
            dialog.ReceiveValueFrmSrcForm(page->KeyDialogEntry(), *page);
            ASSERT_EQ(dialog.strgrdRemark->Cells(2, 3), QStringLiteral("Key 19"));
            TypeRemark(dialog, 3, QStringLiteral("Stage \"A\""));
            const std::size_t before = bus.Requests.size();
            QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
            ASSERT_EQ(AskedSince(bus, before, 0xE212).size(), 1u) << "key 19 alone";
            // Key 19 (0x13) and then the remark as 20 bytes filled with spaces, 21 in all. The
            // typed quote marks are gone.
            EXPECT_EQ(LastPayload(bus, 0xE212), QByteArray("\x13") + QByteArray("Stage A").leftJustified(20, ' '));
            dialog.reject();   // as the close button and Esc end it
        }
        EXPECT_EQ(page->strgrdKey->Cells(2, 3), QStringLiteral("Stage A")) << "given back on closing";

        // Row 4 (key 20) takes "On/Off"; every other key keeps its mode.
        {
            TfrmEditDivisionMode dialog(editor);
            dialog.ReceiveValueFrmSrcForm(page->KeyDialogEntry(), *page);
            dialog.strgrd->setCurrentCell(dialog.strgrd->TableRow(4), 1);
            ASSERT_FALSE(dialog.cboMode->isHidden()) << "the list lies over the row";
            dialog.cboMode->setCurrentIndex(dialog.cboMode->findText(DivisionModeText(2)));
            // Choosing an index from code does not count as a user's choice in Qt, so the signal
            // that a click on the list would send is emitted by hand.
            emit dialog.cboMode->activated(dialog.cboMode->currentIndex());
            QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
            // The modes go out as one block for all 32 keys, group 1 included. The expected block
            // is the preset key % 4 with key 20 changed from 0 to 2.
            QByteArray modes;
            for (int key = 1; key <= 32; ++key)
                modes.append(char(key == 20 ? 2 : key % 4));
            EXPECT_EQ(LastPayload(bus, 0xE216), modes);
            dialog.reject();   // as the close button and Esc end it
        }
        EXPECT_EQ(page->strgrdKey->Cells(3, 4), DivisionModeText(2));

        // What the device keeps is shown after the refresh.
        page->pomnuitemRefreshConfig->trigger();
        // The grid was already right before the refresh. Now that the values are read anew, these
        // checks prove that the device kept them.
        EXPECT_EQ(page->strgrdKey->Cells(2, 3), QStringLiteral("Stage A"));
        EXPECT_EQ(page->strgrdKey->Cells(3, 4), DivisionModeText(2));
        CloseAndForget();
    }
}

TEST_F(DivisionKeysBus, TheCombinationModelWritesItsKeysWithTheCombinationAndAModeForEveryRow)
{
    // The device's record for combination 4: byte 0 is its number and byte 1 its count of groups.
    // It is stored before the window opens, so the group list below offers 2.
    QByteArray record(38, '\0');
    record[0] = 4;
    record[1] = 2;   // two groups
    bus.FindDevice(Sub, Ballroom)->Memory[QByteArray("divcomb") + char(4)] = record;
    TRoomDivisionKeyPage* page = OpenKeys(1, Ballroom);
    ASSERT_NE(page, nullptr);
    page->cbGroup->setCurrentIndex(3);
    page->cbGroupClick();
    ASSERT_EQ(page->cboGroup->count(), 2);
    ChooseGroup(page, 2);

    // Key 19's row of another combination, as the table can hold it: the remark is the edited combination's alone.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDivisionGroupModeNew (ID, DIndex, GroupIndex, combNumber, Mode, "
                                       "Remark) select ID, DIndex, GroupIndex, 3, Mode, 'Lounge' from "
                                       "tmpDivisionGroupModeNew where ID=19 and combNumber=4")));
    {
        TfrmEditDivisionKeyRemark dialog(editor);
        dialog.ReceiveValueFrmSrcForm(page->KeyDialogEntry(), *page);
        TypeRemark(dialog, 3, QStringLiteral("Bar"));
        QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        // Unlike on the group model, the combination number 4 comes before key 19 (0x13), which
        // makes 22 bytes.
        EXPECT_EQ(LastPayload(bus, 0xE476), QByteArray("\x04\x13") + QByteArray("Bar").leftJustified(20, ' '));
        dialog.reject();   // as the close button and Esc end it
    }
    // The saved remark must be in the row of combination 4. The next check looks at the row copied
    // to combination 3, which has the same ID and differs in combNumber and remark.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as N from tmpDivisionGroupModeNew where ID=19 and "
                                          "GroupIndex=2 and combNumber=4 and Remark='Bar'"),
                           QStringLiteral("N")),
              1);
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as N from tmpDivisionGroupModeNew where ID=19 and "
                                          "combNumber=3 and Remark='Lounge'"),
                           QStringLiteral("N")),
              1)
        << "another combination's key keeps its remark";

    // With chkSyn every row of the group takes the mode chosen; the keys of group 1 keep theirs.
    {
        TfrmEditDivisionMode dialog(editor);
        dialog.ReceiveValueFrmSrcForm(page->KeyDialogEntry(), *page);
        dialog.chkSyn->setChecked(true);
        // Just row 1 is edited; the other 15 rows must follow through chkSyn.
        dialog.strgrd->setCurrentCell(dialog.strgrd->TableRow(1), 1);
        dialog.cboMode->setCurrentIndex(dialog.cboMode->findText(DivisionModeText(3)));
        emit dialog.cboMode->activated(dialog.cboMode->currentIndex());
        TestMessages().Clear();
        QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(",").toStdString();
        const QByteArray sent = LastPayload(bus, 0xE466);
        // One byte for the combination and 32 for the modes. The assertion stops a shorter payload
        // before the bytes below are indexed.
        ASSERT_EQ(sent.size(), 33);
        EXPECT_EQ(sent[0], char(4));
        EXPECT_EQ(sent.mid(1, 16), QByteArray(16, '\0')) << "group 1 as it was";
        // Bytes 17 to 32 are the modes of keys 17 to 32, the whole of group 2, each now 3.
        EXPECT_EQ(sent.mid(17), QByteArray(16, '\3'));
        dialog.reject();   // as the close button and Esc end it
    }
    // Row 16 is the row farthest from the edited one, so it shows that the mode reached the end of
    // the group on the page too.
    EXPECT_EQ(page->strgrdKey->Cells(3, 16), DivisionModeText(3));
    CloseAndForget();
}

TEST_F(DivisionKeysBus, TargetCellsFollowTheKindAndTheModel)
{
    const QString level = GetLanguageText("frmQueControl", "00647");
    // Checks the cell texts straight from a target row, with no window or bus traffic. Fields not
    // named in a row keep their defaults. The same row appears with both values of Combination
    // where the two models differ.
    const struct {
        TDivisionTargetRow Row;
        bool Combination;
        QStringList Kind56And7; // columns 4 to 7
    } cases[] = {
        // A broadcast scene: the group model names the broadcast kind, the combination model the stored one.
        {{.Kind = 85, .First = 255, .Second = 4}, false,
         {GetKeyFunTypeNoteFrmKeyFunType(100), GetLanguageText("public", "99919"),
          QStringLiteral("4(%1)").arg(GetLanguageText("public", "99841")), "<NULL>"}},
        {{.Kind = 85, .First = 255, .Second = 4}, true,
         {GetKeyFunTypeNoteFrmKeyFunType(85), GetLanguageText("public", "99919"),
          QStringLiteral("4(%1)").arg(GetLanguageText("public", "99841")), "<NULL>"}},
        {{.Kind = 101, .First = 3, .Second = 80, .RunTimeMinute = 1, .RunTimeSecond = 5}, false,
         {GetKeyFunTypeNoteFrmKeyFunType(101), QStringLiteral("3(%1)").arg(GetLanguageText("public", "99912")),
          QStringLiteral("80(%1)").arg(level),
          QStringLiteral("1:5(%1)").arg(GetLanguageText("frmQueControl", "00646"))}},
        // Time sequences and audio targets have their own forms on the combination model only.
        {{.Kind = 87, .First = 2, .Second = 0}, false, {GetKeyFunTypeNoteFrmKeyFunType(87), "2", "0", "<NULL>"}},
        {{.Kind = 103, .First = 2, .Second = 6}, false, {GetKeyFunTypeNoteFrmKeyFunType(103), "2", "6", "<NULL>"}},
        {{.Kind = 103, .First = 2, .Second = 6}, true, {GetKeyFunTypeNoteFrmKeyFunType(103), "", "", "<NULL>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Row.Kind);
        // The cells start at grid column 1, so mid(3) drops columns 1 to 3 and leaves 4 to 7:
        // kind, first parameter, second parameter and run time.
        EXPECT_EQ(DivisionTargetCells(c.Row, c.Combination).mid(3), c.Kind56And7);
    }
}

TEST_F(DivisionKeysBus, ATargetWrittenInTheTargetEditorIsKeptByTheDeviceAndReadBackAfterTheRefresh)
{
    TRoomDivisionKeyPage* page = OpenKeys(1, Meeting);
    ASSERT_NE(page, nullptr);
    ChooseGroup(page, 2);
    page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(3), 0);   // key 19, a mode with targets
    ASSERT_EQ(page->lblCurKeyValue->text(), QStringLiteral("3"));
    TestMessages().Clear();
    ASSERT_TRUE(WriteSceneAsFirstTarget(page->bitbtnEditObject, 42));
    // Read from the simulated device's own memory and not from the page. A slot that was never
    // written comes back empty and fails the size check below.
    const QByteArray kept = bus.FindDevice(Sub, Meeting)->Memory[SimDivisionMemberSlot + QByteArray("\x13\x01", 2)];
    ASSERT_EQ(kept.size(), 7);
    // mid(1, 4) leaves out the kind in byte 0 and the run time in bytes 5 and 6. 0x2A is 42, the
    // device ID passed to the helper.
    EXPECT_EQ(kept.mid(1, 4), QByteArray("\x01\x2A\x01\x02", 4)) << "sub-net 1, device 42, parameters 1 and 2";
    EXPECT_EQ(page->strgrdObject->Cells(3, 1), QStringLiteral("42")) << "shown again after the save";

    page->pomnuitemRefreshConfig->trigger();
    // The key is chosen again so that its targets are read from the device once more.
    page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(3), 0);
    EXPECT_EQ(page->strgrdObject->Cells(3, 1), QStringLiteral("42"));
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
    CloseAndForget();
}

// The button opens the editor on the key's targets; only the first target's device ID is typed anew and saved.
// True when the editor saved it.
bool RetypeFirstTargetsDevice(QPushButton* button, int device)
{
    // Has to be set up before the click, because the editor is filled in and saved while click()
    // runs. The result is therefore read afterwards.
    const auto saved = WhenTargetEditorShowsRetypeDevices({QString::number(device)});
    button->click();
    return *saved;
}

// A scene target shows no run time, yet the device keeps one for it (90 s here): saving an edit of another field
// sends it back as the device held it, on both models.
TEST_F(DivisionKeysBus, ARunTimeTheTargetDoesNotShowGoesBackAsTheDeviceHeldIt)
{
    const QByteArray scene90s("\x55\x01\x05\x03\x07\x00\x5A", 7);   // scene 7 of zone 3 on 1/5, 90 s
    QByteArray modes(32, '\0');
    // Key 2 of combination 4 gets mode 1, as a key whose mode is 0 would have no targets to edit.
    modes[1] = 1;
    bus.FindDevice(Sub, Ballroom)->Memory[QByteArray("divmodes") + char(4)] = modes;
    const struct {
        quint8 Device;
        QByteArray Slot;   // the target's key bytes on the device
    } cases[] = {{Meeting, QByteArray("\x13\x01", 2)}, {Ballroom, QByteArray("\x04\x02\x01", 3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Device));
        SetMember(c.Device, c.Slot, scene90s);
        TRoomDivisionKeyPage* page = OpenKeys(1, c.Device);
        ASSERT_NE(page, nullptr);
        // Each model takes its own way to the target in `Slot`: group 2, row 3 is key 16 + 3 = 19,
        // while row 2 of the first group in combination 4 is key 2.
        if (c.Device == Meeting) {
            ChooseGroup(page, 2);
            page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(3), 0);   // key 19
        } else {
            page->cbGroup->setCurrentIndex(3);
            page->cbGroupClick();
            page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(2), 0);   // key 2 of combination 4
        }
        ASSERT_EQ(page->strgrdObject->Cells(3, 1), QStringLiteral("5"));
        // Makes sure that the page really hides the run time. Otherwise the test would not cover a
        // value the user cannot see.
        ASSERT_EQ(page->strgrdObject->Cells(7, 1), QStringLiteral("<NULL>"));
        TestMessages().Clear();
        ASSERT_TRUE(RetypeFirstTargetsDevice(page->bitbtnEditObject, 6));
        // Of the seven bytes, just the device ID changes, from 05 to 06. The last byte is still
        // 0x5A, the 90 seconds the page showed as <NULL>.
        EXPECT_EQ(bus.FindDevice(Sub, c.Device)->Memory[SimDivisionMemberSlot + c.Slot],
                  QByteArray("\x55\x01\x06\x03\x07\x00\x5A", 7))
            << "the device ID as typed, everything else as it was";
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        CloseAndForget();
    }
}

} // namespace

} // namespace test_DivisionKeysBus
