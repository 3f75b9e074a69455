// The key-group window of an IR sender and its time and key dialogs as an installer uses them, against the
// simulated 302 over UDP on loopback with every family registered, in both languages: what is read is what the
// sender keeps, what is added, removed, typed and saved is what it keeps afterwards and reads back after a
// refresh, and a read goes on where the tables stop.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/dialogs/unitRemoteModifilyGroupInfo.h"
#include "devices/remote/dialogs/unitRemoteModifilyGroupTime.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/unitRemoteEditGroup.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace test_IRKeyGroupsBus {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Sender = 100;

class IRKeyGroupsBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sender = &bus.AddDevice(Sub, Sender, 302, "Hall sender");
        // Group 1 of 10 s holds keys 1 and 2, group 3 of 30 s key 3.
        sender->Memory[QByteArray("irgrouptime") + char(0)] = BytesOf({10});
        sender->Memory[QByteArray("irgrouptime") + char(2)] = BytesOf({30});
        for (const auto& [key, group] : {std::pair{1, 1}, {2, 1}, {3, 3}})
            sender->Memory[QByteArray("irgroup") + char(key)] = BytesOf({quint8(group), quint8(key)});
    }

    std::unique_ptr<TfrmRemoteEditGroup> OpenWindow(quint8 language)
    {
        ShowMainWindow(language, {{Sub, Sender, 302}});
        auto window = std::make_unique<TfrmRemoteEditGroup>(mainWindow.get());
        window->ReceiveValueFrmSrcForm(Sub, Sender);
        window->show();
        return window;
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    QByteArray LastSent(quint16 op) const { return bus.PayloadsOf(op).back(); }
    QByteArray GroupOf(int key) const { return Kept(sender, QByteArray("irgroup") + char(key)); }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A click on the first data column of the grid row.
    static void ClickRow(TZanStringGrid* grid, int row)
    {
        grid->scrollToItem(grid->item(grid->TableRow(row), 0));
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row);
        return cells;
    }
    static QString Text(const char* key) { return GetLanguageText("frmRemoteEditGroup", key); }

    TSimDevice* sender = nullptr;
};

TEST_F(IRKeyGroupsBus, KeysAreReadAddedRemovedAndSentAsTheSenderKeepsThem)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        ASSERT_TRUE(ExecSQL("delete from tmpRemoteEditGroup") && ExecSQL("delete from tmpRemoteGroupTime"));
        auto window = OpenWindow(language);
        EXPECT_EQ(window->windowTitle(), Text("00002"));
        const std::size_t timeReads = Sent(0xD96E);
        const std::size_t keyReads = Sent(0xD968);
        Click(window->bitbtnEnter);
        EXPECT_EQ(Sent(0xD96E), timeReads + 20);
        EXPECT_EQ(Sent(0xD968), keyReads + 253);
        EXPECT_EQ(window->strGroupTime->Cells(2, 1), "10");
        EXPECT_EQ(window->strGroupTime->Cells(2, 3), "30");
        EXPECT_TRUE(window->bitbtnEnter->isEnabled()) << "the busy state ends";

        // Both tables complete: a read only draws again.
        Click(window->bitbtnEnter);
        EXPECT_EQ(Sent(0xD96E), timeReads + 20);
        EXPECT_EQ(Sent(0xD968), keyReads + 253);

        ClickRow(window->strGroupTime, 1);
        EXPECT_EQ(Column(window->strGrd, 1), (QStringList{"1", "2"}));
        EXPECT_EQ(window->lblGroupMeValue->text(), "2");

        // Keys 1 to 3 are in groups: the first free one is 4.
        Click(window->btnAdd);
        EXPECT_EQ(LastSent(0xD966), BytesOf({1, 4, 4}));
        EXPECT_EQ(GroupOf(4), BytesOf({1, 4}));
        EXPECT_EQ(Column(window->strGrd, 1), (QStringList{"1", "2", "4"}));

        ClickRow(window->strGrd, 2);
        EXPECT_EQ(window->lblGroupMeNoValue->text(), "2");
        Click(window->btnSent);
        EXPECT_EQ(LastSent(0xE3D0), BytesOf({1, 2, 1, 0}));
        Click(window->btnDel);
        EXPECT_EQ(LastSent(0xD976), BytesOf({2}));
        EXPECT_TRUE(GroupOf(2).isEmpty());
        EXPECT_EQ(Column(window->strGrd, 1), (QStringList{"1", "4"}));

        // The refresh reads everything again: what the grids show is what the sender keeps.
        window->popuReflush->trigger();
        EXPECT_EQ(Sent(0xD968), keyReads + 2 * 253);
        ClickRow(window->strGroupTime, 3);
        ClickRow(window->strGroupTime, 1);
        EXPECT_EQ(Column(window->strGrd, 1), (QStringList{"1", "4"}));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();

        // Put back for the other language.
        sender->Memory.erase(QByteArray("irgroup") + char(4));
        sender->Memory[QByteArray("irgroup") + char(2)] = BytesOf({1, 2});
        window.reset();
        mainWindow.reset();
    }
}

// A Delete the sender refuses, in each place its answer may keep the status (alone, behind the key or in front of
// it), leaves the key in its group, its slot set, and says so; key 245 (0xF5 itself) confirmed in either layout goes.
TEST_F(IRKeyGroupsBus, ARefusedDeleteKeepsTheKeyInItsGroupAndAConfirmedOneFreesIt)
{
    constexpr quint8 Key245 = 0xF5;
    const struct {
        const char* Name;
        int GroupRow;
        quint8 Key;   // the second key of its group
        TSimFault Answer;
        bool Refused;
    } cases[] = {
        {"refused alone", 1, 2, {.Request = 0xD976, .Refuse = true, .EchoBytes = 0}, true},
        {"refused behind the key", 1, 2, {.Request = 0xD976, .Refuse = true, .EchoBytes = 1}, true},
        {"refused in front of the key", 1, 2, {.Request = 0xD976, .Refuse = true, .EchoBytes = 0, .EchoAfterStatus = 1},
         true},
        {"key 245 refused", 3, Key245, {.Request = 0xD976, .Refuse = true, .EchoBytes = 1}, true},
        {"key 245 done behind it", 3, Key245, {.Request = 0xD976, .EchoBytes = 1, .Confirm = true}, false},
        {"key 245 done in front of it", 3, Key245,
         {.Request = 0xD976, .EchoBytes = 0, .EchoAfterStatus = 1, .Confirm = true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        sender->Memory[QByteArray("irgroup") + char(2)] = BytesOf({1, 2});
        sender->Memory[QByteArray("irgroup") + char(Key245)] = BytesOf({3, Key245});
        ASSERT_TRUE(ExecSQL("delete from tmpRemoteEditGroup") && ExecSQL("delete from tmpRemoteGroupTime"));
        auto window = OpenWindow(1);
        Click(window->bitbtnEnter);
        ClickRow(window->strGroupTime, c.GroupRow);
        const QStringList keys = Column(window->strGrd, 1);
        ASSERT_EQ(keys.size(), 2);
        ASSERT_EQ(keys[1], QString::number(c.Key));
        ClickRow(window->strGrd, 2);
        TestMessages().Clear();
        sender->Faults = {c.Answer};
        Click(window->btnDel);
        sender->Faults.clear();
        EXPECT_EQ(LastSent(0xD976), BytesOf({c.Key}));
        if (c.Refused) {
            EXPECT_EQ(GroupOf(c.Key), BytesOf({quint8(c.GroupRow), c.Key})) << "the sender keeps it";
            EXPECT_EQ(Column(window->strGrd, 1), keys) << "shown in its group";
            EXPECT_EQ(RemoteGroupFlags[c.Key], c.Key) << "its slot stays taken";
            EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
        } else {
            EXPECT_TRUE(GroupOf(c.Key).isEmpty());
            EXPECT_EQ(Column(window->strGrd, 1), keys.mid(0, 1));
            EXPECT_EQ(RemoteGroupFlags[c.Key], 0) << "its slot is free";
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        }
        window.reset();
        mainWindow.reset();
    }
}

TEST_F(IRKeyGroupsBus, AReadGoesOnWhereTheTablesStopAndNothingIsSentWithoutAKeyToSend)
{
    sender->FailFrom(0xD968, 40);
    auto window = OpenWindow(1);
    Click(window->bitbtnEnter);
    const std::size_t firstRead = Sent(0xD968);
    sender->Faults.clear();
    TestMessages().Clear();
    Click(window->bitbtnEnter);
    const std::vector<QByteArray> reads = bus.PayloadsOf(0xD968);
    ASSERT_GT(reads.size(), firstRead);
    EXPECT_EQ(reads[firstRead], BytesOf({40})) << "the key that failed comes first";
    EXPECT_EQ(Sent(0xD96E), 20u) << "the times were complete";

    // Group 2 has no key: removing sends nothing; a group row without a group changes nothing.
    ClickRow(window->strGroupTime, 2);
    EXPECT_EQ(window->lblGroupValue->text(), "2");
    EXPECT_EQ(window->lblGroupMeValue->text(), "0");
    Click(window->btnDel);
    EXPECT_EQ(Sent(0xD976), 0u);
    window->strGroupTime->SetCells(1, 20, QString());
    ClickRow(window->strGroupTime, 20);
    EXPECT_EQ(window->lblGroupValue->text(), "2");

    // Every key in a group: no key is left to add, and none is sent.
    for (int key = 1; key <= 252; ++key)
        RemoteGroupFlags[key] = quint8(key);
    TestMessages().Clear();
    Click(window->btnAdd);
    EXPECT_EQ(Sent(0xD966), 0u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00050")});
}

TEST_F(IRKeyGroupsBus, TheTimeDialogWritesTheChangedGroupsOnlyAndRefusesTimesAbove120)
{
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        auto window = OpenWindow(language);
        Click(window->bitbtnEnter);
        TestMessages().Clear();
        const std::size_t writes = Sent(0xD96C);
        ASSERT_TRUE(ThroughModalDialog<TfrmModifilyRemoteGroupTime>(window->btnEditTime, [&](auto& dialog) {
            EXPECT_EQ(dialog.windowTitle(), Text("00013"));
            Click(dialog.btnModifily);
            EXPECT_EQ(Sent(0xD96C), writes) << "no changed row, nothing sent";
            ClickRow(dialog.ValueGrid, 1);
            dialog.editTime->selectAll();
            QTest::keyClicks(dialog.editTime, "121");
            EXPECT_EQ(TestMessages().Messages.size(), 1) << "refused while typing";
            EXPECT_EQ(dialog.editTime->selectedText(), "121") << "selected for typing again";
            QTest::keyClicks(dialog.editTime, QString::number(40 + language));
            QTest::keyClick(dialog.editTime, Qt::Key_Tab);
            Click(dialog.btnModifily);
        }));
        EXPECT_EQ(Sent(0xD96C), writes + 1);
        EXPECT_EQ(LastSent(0xD96C), BytesOf({0, quint8(40 + language)}));
        EXPECT_EQ(Kept(sender, QByteArray("irgrouptime") + char(0)), BytesOf({quint8(40 + language)}));
        EXPECT_EQ(window->strGroupTime->Cells(2, 1), QString::number(40 + language)) << "shown when it closed";
        window->popuReflush->trigger();
        EXPECT_EQ(window->strGroupTime->Cells(2, 1), QString::number(40 + language)) << "read back";
        window.reset();
        mainWindow.reset();
    }
}

TEST_F(IRKeyGroupsBus, TheKeyDialogWritesRowsInOrderUntilOneConflicts)
{
    auto window = OpenWindow(0);
    Click(window->bitbtnEnter);
    ClickRow(window->strGroupTime, 1);
    TestMessages().Clear();
    ASSERT_TRUE(ThroughModalDialog<TfrmEditRemoteGroupInfo>(window->btnEditGroupInfo, [&](auto& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text("00009"));
        dialog.radGroupValue->click();
        // Row 1 takes the free value 9, row 2 the value 9 row 1 now gives: written, then refused.
        for (const int row : {1, 2}) {
            ClickRow(dialog.ValueGrid, row);
            dialog.editGroupMe->selectAll();
            QTest::keyClicks(dialog.editGroupMe, "9");
            QTest::keyClick(dialog.editGroupMe, Qt::Key_Tab);
        }
        Click(dialog.btnModifily);
        EXPECT_EQ(dialog.ValueGrid->Cells(2, 2), "2") << "the refused row gets back its value";
        EXPECT_TRUE(dialog.btnModifily->isEnabled());
    }));
    EXPECT_EQ(bus.PayloadsOf(0xD966), (std::vector<QByteArray>{BytesOf({1, 9, 1})}));
    EXPECT_EQ(GroupOf(1), BytesOf({1, 9}));
    EXPECT_EQ(GroupOf(2), BytesOf({1, 2}));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("00030") + " 9 " + Text("00022")});
    EXPECT_EQ(Column(window->strGrd, 2), (QStringList{"9", "2"}));

    // A key number already in a group is refused before anything is sent; out of range is refused while typing.
    TestMessages().Clear();
    ASSERT_TRUE(ThroughModalDialog<TfrmEditRemoteGroupInfo>(window->btnEditGroupInfo, [&](auto& dialog) {
        ClickRow(dialog.ValueGrid, 2);
        dialog.editKeyIndex->selectAll();
        QTest::keyClicks(dialog.editKeyIndex, "128");
        EXPECT_EQ(TestMessages().Messages.size(), 1);
        dialog.editKeyIndex->selectAll();
        QTest::keyClicks(dialog.editKeyIndex, "3");
        QTest::keyClick(dialog.editKeyIndex, Qt::Key_Tab);
        Click(dialog.btnModifily);
        EXPECT_EQ(dialog.ValueGrid->Cells(1, 2), "2");
    }));
    EXPECT_EQ(bus.PayloadsOf(0xD966).size(), 1u);
    ASSERT_EQ(TestMessages().Messages.size(), 2);
    EXPECT_EQ(TestMessages().Messages[1], Text("00021") + " 3 " + Text("00022"));
}

} // namespace

} // namespace test_IRKeyGroupsBus
