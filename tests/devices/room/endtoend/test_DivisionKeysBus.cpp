// The room-division window's keys-and-targets page as an installer drives it, against the simulated 200 and 202
// over UDP on loopback in Chinese and in English: which keys and targets are asked for, what is shown of them,
// and the target range each model takes.
#include "tests/endtoend/SensorEditorBusTest.h"
#include "comm/zanFrame.h"
#include "devices/room/division/unitRoomDivision.h"
#include "devices/room/division/unitRoomDivisionKeyPage.h"
#include "devices/room/division/zanDivisionKeyRules.h"
#include "devices/room/division/zanDivisionState.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "tools/busim/sim/zanSimRoom.h"
#include "tools/busim/sim/zanSimRoomDivision.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

constexpr quint8 Sub = 1;
enum : quint8 { Ballroom = 120, Meeting = 121 };

// The key bytes of every request `op` the bus received since `from`, as hex ("1301" for key 19, target 1).
QStringList AskedSince(const TSimBus& bus, std::size_t from, quint16 op)
{
    QStringList asked;
    for (std::size_t i = from; i < bus.Requests.size(); ++i) {
        const TFrameView view(bus.Requests[i]);
        if (view.OperationCode() != op)
            continue;
        QByteArray key;
        for (int b = 0; view.HasPayload(b) && b < 3; ++b)
            key.append(char(view.Payload(b)));
        asked << QString::fromLatin1(key.toHex());
    }
    return asked;
}

QStringList Column(const TZanStringGrid* grid, int column)
{
    QStringList cells;
    for (int row = 1; row < grid->RowCount(); ++row)
        cells << grid->Cells(column, row);
    return cells;
}

QStringList Row(const TZanStringGrid* grid, int row)
{
    QStringList cells;
    for (int column = 1; column < grid->ColCount(); ++column)
        cells << grid->Cells(column, row);
    return cells;
}

class DivisionKeysBus : public TSensorEditorBusTest {
protected:
    void SetUp() override
    {
        TSensorEditorBusTest::SetUp();
        RegisterSimRoomKinds();
        PresetSimRoomDivision(bus.AddDevice(Sub, Ballroom, SimDivisionCombinationType, "Ballroom"));
        PresetSimRoomDivision(bus.AddDevice(Sub, Meeting, SimDivisionGroupType, "Meeting rooms"));
    }

    TRoomDivisionKeyPage* OpenKeys(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Ballroom, 200}, {Sub, Meeting, 202}});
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
        page->cboGroup->setCurrentIndex(page->cboGroup->findText(QString::number(group)));
        page->cboGroupClick();
    }
    void CloseAndForget()
    {
        EXPECT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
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
    SetMember(Meeting, QByteArray("\x13\x03", 2), QByteArray("\x59\x01\x06\x02\x50\x00\x7B", 7));
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TRoomDivisionKeyPage* page = OpenKeys(language, Meeting);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->cboGroup->count(), 2);
        EXPECT_FALSE(page->cbGroup->isVisibleTo(page));

        std::size_t before = bus.Requests.size();
        ChooseGroup(page, 2);
        QStringList keys;
        for (int key = 17; key <= 32; ++key)
            keys << QStringLiteral("%1").arg(key, 2, 16, QLatin1Char('0'));
        EXPECT_EQ(AskedSince(bus, before, 0xE210), keys) << "the remarks of keys 17 to 32";
        EXPECT_EQ(AskedSince(bus, before, 0xE214).size(), 1u) << "the modes once";
        EXPECT_EQ(Column(page->strgrdKey, 1).first(), QStringLiteral("1"));
        EXPECT_EQ(Column(page->strgrdKey, 1).last(), QStringLiteral("16"));
        EXPECT_EQ(page->strgrdKey->Cells(2, 3), QStringLiteral("Key 19"));
        EXPECT_EQ(page->strgrdKey->Cells(3, 3), DivisionModeText(3));
        EXPECT_EQ(page->strgrdKey->Cells(3, 4), DivisionModeText(0));

        // Key 19 chosen, targets 1 to 5: target 2 is held already and is not asked for.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDivisionObject (ObjectID, KeyIndex, GroupIndex, DIndex, Type, "
                                           "SubNetID, DeviceID, FirstParameter, SecondParameter, IsHadUpdated) values "
                                           "(2, 19, 2, ?, 88, 1, 9, 4, 255, 1)"),
                            {DivDIndex}));
        page->editToObject->setText(QStringLiteral("5"));
        before = bus.Requests.size();
        page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(3), 0);
        EXPECT_EQ(page->lblCurKeyValue->text(), QStringLiteral("3"));
        EXPECT_EQ(AskedSince(bus, before, 0xE218), (QStringList{"1301", "1303", "1304", "1305"}));
        const QString scene = GetLanguageText("public", "99840");
        EXPECT_EQ(Row(page->strgrdObject, 1),
                  (QStringList{"1", "1", "5", GetKeyFunTypeNoteFrmKeyFunType(85), QStringLiteral("3(%1)").arg(scene),
                               QStringLiteral("7(%1)").arg(GetLanguageText("public", "99841")), "<NULL>"}));
        EXPECT_EQ(page->strgrdObject->Cells(4, 2), GetKeyFunTypeNoteFrmKeyFunType(88));
        EXPECT_EQ(page->strgrdObject->Cells(7, 3),
                  QStringLiteral("2:3(%1)").arg(GetLanguageText("frmQueControl", "00646")))
            << "123 seconds";

        // A key whose mode has no targets asks for none.
        before = bus.Requests.size();
        page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(4), 0);
        EXPECT_TRUE(AskedSince(bus, before, 0xE218).isEmpty());
        EXPECT_TRUE(page->strgrdObject->Cells(1, 1).isEmpty());
        TestMessages().Clear();
        page->bitbtnOKClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmRoomDivision", "00036")});

        // The refresh forgets what was held and reads the group again.
        before = bus.Requests.size();
        page->pomnuitemRefreshConfig->trigger();
        EXPECT_EQ(AskedSince(bus, before, 0xE210).size(), 16u);
        EXPECT_FALSE(DivIsBusy);
        CloseAndForget();
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDivisionObject")));
    }
}

TEST_F(DivisionKeysBus, TheCombinationModelReadsItsKeysAndEveryTargetOfTheRange)
{
    // Combination 4: key 2 in "single press" mode, its targets 1 and 2 on the device.
    QByteArray modes(32, '\0');
    modes[1] = 1;
    bus.FindDevice(Sub, Ballroom)->Memory[QByteArray("divmodes") + char(4)] = modes;
    bus.FindDevice(Sub, Ballroom)->Memory[QByteArray("divkeyremark") + char(4) + char(2)] =
        QByteArray("Stage lights").leftJustified(20);
    SetMember(Ballroom, QByteArray("\x04\x02\x01", 3), QByteArray("\x55\x01\x05\xFF\x02\x00\x00", 7));
    SetMember(Ballroom, QByteArray("\x04\x02\x02", 3), QByteArray("\x57\x01\x07\x01\x00\x00\x00", 7));
    TRoomDivisionKeyPage* page = OpenKeys(1, Ballroom);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cbGroup->isVisibleTo(page));
    ASSERT_EQ(page->cbGroup->count(), 16);

    page->editToObject->setText(QStringLiteral("3"));
    std::size_t before = bus.Requests.size();
    page->cbGroup->setCurrentIndex(3);
    page->cbGroupClick();
    EXPECT_EQ(page->cboGroup->currentText(), QStringLiteral("1")) << "the group chosen before";
    EXPECT_EQ(AskedSince(bus, before, 0xE464), QStringList{"04"});
    EXPECT_EQ(AskedSince(bus, before, 0xE474).size(), 32u);
    EXPECT_EQ(page->strgrdKey->Cells(2, 2), QStringLiteral("Stage lights"));
    EXPECT_EQ(page->strgrdKey->Cells(3, 2), DivisionModeText(1));

    before = bus.Requests.size();
    page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(2), 0);
    EXPECT_EQ(AskedSince(bus, before, 0xE468), (QStringList{"040201", "040202", "040203"}));
    // A broadcast scene keeps its own kind's name on this model; a time sequence shows its switch state.
    EXPECT_EQ(page->strgrdObject->Cells(4, 1), GetKeyFunTypeNoteFrmKeyFunType(85));
    EXPECT_EQ(page->strgrdObject->Cells(5, 1), GetLanguageText("public", "99919"));
    EXPECT_EQ(page->strgrdObject->Cells(4, 2), GetKeyFunTypeNoteFrmKeyFunType(87));
    EXPECT_EQ(page->strgrdObject->Cells(6, 2),
              QStringLiteral("%1(%2)").arg(GetUniversalSwitchStatusNoteFrmID(0), GetLanguageText("public", "99844")));
    EXPECT_EQ(page->strgrdObject->Cells(4, 3), GetKeyFunTypeNoteFrmKeyFunType(0)) << "target 3 is unused on the device";
    EXPECT_FALSE(DivIsBusy);
    CloseAndForget();
}

TEST_F(DivisionKeysBus, EachModelTakesItsOwnTargetRange)
{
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
        page->editToObject->selectAll();
        TestMessages().Clear();
        QTest::keyClicks(page->editToObject, c.Typed);
        EXPECT_EQ(page->editToObject->text(), c.Kept);
        EXPECT_EQ(TestMessages().Messages.isEmpty(), c.Kept == c.Typed);
        CloseAndForget();
    }
}

} // namespace
