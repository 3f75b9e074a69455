// Key targets (0xE001, 0xF035) into tmpKeyFun and the window the read's context names; the panel editor's grid
// copied back into tmpKeyFun and its scene remarks; the copy context's write after the read.
#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "tests/devices/panel/protocol/PanelWindowFakes.h"
#include "devices/panel/protocol/zanPanelKeyGrid.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"

#include <QSqlQuery>

namespace test_PanelKeyTargets {

namespace {

// Builds a target on device 1-20 with a run time of 1:30, so the expected rows differ only in key,
// function, type and parameters. The last byte is the remote index for the wireless receiver and
// the side, 1 for ON, for the DMX input.
TKeyTarget Target(quint8 key, quint8 fun, quint8 type, quint8 p1 = 4, quint8 p2 = 5, quint8 last = 0)
{
    return {.Key = key, .FunIndex = fun, .Type = type, .SubNetID = 1, .DeviceID = 20, .FirstParameter = p1,
            .SecondParameter = p2, .Minutes = 1, .Seconds = 30, .LastByte = last};
}

// Feeds encoded key target records to the reply handling under a chosen context, then checks where
// they went: the rows of tmpKeyFun, the cells of a fake editor, or the calls a fake dialog
// recorded. A fake window counts as open for as long as its object lives, so tests without one see
// the plain storing.
class TPanelKeyTargets : public TPanelTest {
protected:
    // The base set-up comes first. Device 1-20 is then listed so that the model in a target's
    // device text can be looked up.
    void SetUp() override
    {
        TPanelTest::SetUp();
        LanguageType = 1;
        SaveSearchedDevice(1, 20, 423, 0, 0, false, QString(), true);   // the relay module the keys control
    }
    void TearDown() override
    {
        // The queue is shared by all tests; a copy left waiting would otherwise be carried into
        // the next one.
        QueuedKeyTargetCopies().clear();
        TPanelTest::TearDown();
    }
    // The panel answers a read of the target's key and function in the context.
    void ReceiveTarget(quint8 deviceID, const TKeyTarget& target, quint16 context)
    {
        // These three settings stand in for a request. A 0xE001 reply is taken only from the
        // device asked and only for the current key and function, so they must match the record
        // before it arrives.
        ExpectFrom(deviceID);
        CurKeyNo = target.Key;
        CurKeyFunIndex = target.FunIndex;
        Receive(deviceID, 0xE001, EncodeKeyTargetRecord(target), context);
    }
    // tmpKeyFun as "key/function/remote/side: type sub-dev p1 p2 m:s".
    static QStringList StoredTargets()
    {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        // Only rows marked as updated are listed, in a fixed order, so that whole lists can be
        // compared. The type is printed in hexadecimal and the rest in decimal: type 0x58 on 1-20
        // with parameters 7 and 8 reads "58 1-20 7 8 1:30".
        query.exec(QStringLiteral("select KeyIndex, KeyFunIndex, RemodeAddrIndex, DMXOnOffStatus, KeyFunType, "
                                  "SubNetID, DeviceID, FirstParameter, SecondParameter, RunTimeMinute, RunTimeSecond "
                                  "from tmpKeyFun where IsHadUpdated=1 "
                                  "order by KeyIndex, KeyFunIndex, RemodeAddrIndex, DMXOnOffStatus"));
        while (query.next())
            rows << QStringLiteral("%1/%2/%3/%4: %5 %6-%7 %8 %9 %10:%11")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(query.value(2).toInt())
                        .arg(query.value(3).toInt())
                        .arg(query.value(4).toInt(), 0, 16)
                        .arg(query.value(5).toInt())
                        .arg(query.value(6).toInt())
                        .arg(query.value(7).toInt())
                        .arg(query.value(8).toInt())
                        .arg(query.value(9).toInt())
                        .arg(query.value(10).toInt());
        return rows;
    }
    // Expected cells take the note from the same lookup as the code under test, so the tests hold
    // no copy of the texts.
    static QString TypeNote(quint8 type) { return GetKeyFunTypeNoteFrmKeyFunType(type); }
    // The statement must name its result column t, since that is the column read here.
    static QString GetSearchResult(const QString& sql)
    {
        QString text;
        GetSearchResultFrmDB(sql, QStringLiteral("t"), QString(), text);
        return text;
    }
};

TEST_F(TPanelKeyTargets, WithoutAWindowTheTargetIsKeptInTmpKeyFun)
{
    ReceiveTarget(LedPanel, Target(2, 1, 0x55), 0);
    EXPECT_TRUE(Released(0xE001));
    // Same key and function as the first record, so type and parameters are overwritten and no
    // second row appears.
    ReceiveTarget(LedPanel, Target(2, 1, 0x58, 7, 8), 310);   // read again: the row is updated
    ReceiveTarget(LedPanel, Target(3, 1, 0), 0);               // no function: nothing kept
    ReceiveTarget(Wireless, Target(1, 2, 0x58, 1, 2, 3), 0);   // the wireless receiver's remote index 3
    // The order is by key, so the wireless receiver's row comes first although it arrived last.
    // Its last byte 3 has become the remote index; the LED panel's rows keep 0 there.
    EXPECT_EQ(StoredTargets(), (QStringList{"1/2/3/0: 58 1-20 1 2 1:30", "2/1/0/0: 58 1-20 7 8 1:30"}));

    // A panel that is not listed ends the read and stores nothing; one sending on its own is stored unasked.
    ReceiveTarget(99, Target(2, 1, 0x55), 0);
    EXPECT_TRUE(Released(0xE001));
    ExpectFrom(LedPanel);
    // Key 5 was never asked for, and CurKeyNo still holds another key. 0xF035 is stored all the
    // same, which makes the third row.
    Receive(LedPanel, 0xF035, EncodeKeyTargetRecord(Target(5, 1, 0x56)));
    EXPECT_TRUE(Released(0xF035));
    EXPECT_EQ(StoredTargets().size(), 3);
}

TEST_F(TPanelKeyTargets, ATypeIsKeptOnlyWhereTheModelKnowsIt)
{
    // Panels without 99 key objects know types up to 0x58: above it a reply is none, nothing is added and what
    // an earlier read kept becomes none.
    ReceiveTarget(HVACPanel, Target(1, 1, 0x58), 0);
    ReceiveTarget(HVACPanel, Target(1, 2, 0x55), 0);
    // Function 2 already has a row of type 0x55. The unknown 0x5A sets that row's type to 0 and
    // leaves the row in place, while the next record finds no earlier row and adds none.
    ReceiveTarget(HVACPanel, Target(1, 2, 0x5A), 0);
    ReceiveTarget(HVACPanel, Target(2, 1, 0x5A), 0);
    ReceiveTarget(LedPanel, Target(2, 1, 0x59), 0);
    // The large touch panel knows them up to 0x67, each with the run time of its type.
    ReceiveTarget(LargeTouch, Target(1, 1, 0x59), 0);
    // Type 0x5F is stored with 0 seconds although the record says 1:30; its neighbours 0x59 and
    // 0x67 keep both numbers.
    ReceiveTarget(LargeTouch, Target(1, 2, 0x5F), 0);
    ReceiveTarget(LargeTouch, Target(1, 3, 0x67), 0);
    // One above the highest type this panel knows, and with no earlier row, so nothing is stored.
    ReceiveTarget(LargeTouch, Target(1, 4, 0x68), 0);
    EXPECT_TRUE(Released(0xE001));
    // Lists the rows of one device, whether marked as updated or not, so a row that was set to
    // none is seen too. The database joins the numbers in decimal: 88 is 0x58, 95 is 0x5F and 103
    // is 0x67.
    const auto rowsOf = [](quint8 deviceID) {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        query.prepare(QStringLiteral("select KeyIndex||'/'||KeyFunIndex||': '||KeyFunType||' '||RunTimeMinute||':'||"
                                     "RunTimeSecond from tmpKeyFun F join tmpDevice D on F.DIndex=D.DIndex "
                                     "where D.DeviceID=? order by KeyIndex, KeyFunIndex"));
        query.addBindValue(deviceID);
        query.exec();
        while (query.next())
            rows << query.value(0).toString();
        return rows;
    };
    EXPECT_EQ(rowsOf(HVACPanel), (QStringList{"1/1: 88 1:30", "1/2: 0 1:30"}));
    EXPECT_EQ(rowsOf(LedPanel), QStringList());
    EXPECT_EQ(rowsOf(LargeTouch), (QStringList{"1/1: 89 1:30", "1/2: 95 1:0", "1/3: 103 1:30"}));
}

TEST_F(TPanelKeyTargets, ThePanelEditorShowsTheTargetInItsGridRow)
{
    TPanelEditorFake editor;
    // The count includes the heading row 0, so two rows leave room for one function.
    editor.Rows = 2;
    editor.Mode = GetKeyModeNoteFrmID(3);   // a key that only switches off shows no scene
    ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex) select DIndex, 2 from tmpDevice where DeviceID=?"),
            {LedPanel});
    ReceiveTarget(LedPanel, Target(2, 1, 0x55, 4, 9), PanelKeyTargetContext);
    EXPECT_TRUE(Released(0xE001));
    // The record's second parameter is 9, but the scene cell shows 0 because of the key mode set
    // above.
    EXPECT_EQ(editor.Row(1), "1|" + TypeNote(0x55) + "|1-20-" + GetModelFrmTmpSubNetIDAndDeviceID(1, 20) + "|4|0");
    EXPECT_EQ(editor.Titles, 1);
    // The grid went into tmpKeyFun as texts.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as n from tmpKeyFun where KeyIndex=2 and KeyFunTypeNote=?"),
                           QStringLiteral("n"), {TypeNote(0x55)}),
              1);

    // No function empties the target cells; an unknown type leaves them as they were; a type the panel cannot
    // hold is none.
    ReceiveTarget(LedPanel, Target(2, 1, 0), PanelKeyTargetContext);
    EXPECT_EQ(editor.Row(1), "1|" + TypeNote(0) + "|||");
    // Marks the device cell. The unknown type 0x54 must change the type cell and leave this text,
    // whereas 0x5A, shown as none, must clear it.
    editor.SetKeyFunCell(3, 1, "kept");
    ReceiveTarget(LedPanel, Target(2, 1, 0x54), PanelKeyTargetContext);
    EXPECT_EQ(editor.Row(1), "1|" + TypeNote(0x54) + "|kept||");
    ReceiveTarget(LedPanel, Target(2, 1, 0x5A), PanelKeyTargetContext);
    EXPECT_EQ(editor.Row(1), "1|" + TypeNote(0) + "|||");
}

TEST_F(TPanelKeyTargets, ACombinedKeysGridIsTitledAndCopiedAfterItsEighthFunction)
{
    TPanelEditorFake editor;
    // The heading and eight functions.
    editor.Rows = 9;
    editor.Mode = GetKeyModeNoteFrmID(4);
    ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex) select DIndex, 1 from tmpDevice where DeviceID=?"),
            {LedPanel});
    // Seven functions fill the grid without a title or a single row in tmpKeyFun. The copy takes
    // the grid as a whole, so doing it earlier would store a key with functions still unread.
    for (quint8 fun = 1; fun <= 7; ++fun)
        ReceiveTarget(LedPanel, Target(1, fun, 0x58, fun, 1), PanelKeyTargetContext);
    EXPECT_EQ(editor.Titles, 0);
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as n from tmpKeyFun"), QStringLiteral("n")), 0);
    // The last function sets off both steps once, and all eight rows arrive together.
    ReceiveTarget(LedPanel, Target(1, 8, 0x58, 8, 1), PanelKeyTargetContext);
    EXPECT_EQ(editor.Titles, 1);
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select count(*) as n from tmpKeyFun where KeyIndex=1"), QStringLiteral("n")),
              8);
}

TEST_F(TPanelKeyTargets, A99KeyPanelKeepsTheTargetAndFormatsItsRowInTheRange)
{
    TPanelEditorFake editor;
    editor.Mode = GetKeyModeNoteFrmID(2);
    // The grid shows a range that starts at object 5, so function 7 belongs in row 7 - 5 + 1 = 3.
    editor.FirstObject = QStringLiteral("5");
    ReceiveTarget(LargeTouch, Target(3, 7, 0x58), PanelKeyTargetContext);
    EXPECT_EQ(editor.Shown, QStringList{"key 3 function 7 row 3 mode 2"});
    EXPECT_EQ(StoredTargets(), QStringList{"3/7/0/0: 58 1-20 4 5 1:30"});
    // The current function must still be 7 and not the row number 3, because replies are matched
    // against it.
    EXPECT_EQ(CurKeyFunIndex, 7);
}

TEST_F(TPanelKeyTargets, TheKeyFunctionDialogGetsItsControlsSet)
{
    TKeyFunDialogFake dialog;
    ReceiveTarget(LedPanel, Target(1, 1, 0x55, 2, 9), KeyFunDialogContext);
    // The order matters: the controls for the type are set up first and the values follow. Type
    // 0x55, decimal 85, brings the first parameter as zone and the second as scene.
    EXPECT_EQ(dialog.Calls, (QStringList{"controls 85", "type " + TypeNote(0x55), "device 1-20", "zone 2", "scene 9"}));
    dialog.Calls.clear();
    ReceiveTarget(LedPanel, Target(1, 1, 0x58, 6, 1), KeyFunDialogContext);
    // Type 0x58 needs a single call with the device and its first parameter; the second parameter
    // 1 is not shown.
    EXPECT_EQ(dialog.Calls, (QStringList{"controls 88", "type " + TypeNote(0x58), "switch 1-20 6"}));
    EXPECT_TRUE(StoredTargets().isEmpty()) << "the dialog's read is not kept";
}

TEST_F(TPanelKeyTargets, TheDMXEditorGetsTheTargetInTheGridOfItsSide)
{
    TDMXEditorFake editor;
    editor.FirstObject = QStringLiteral("2");
    // The last byte chooses the grid, 1 for ON and 0 for OFF. The range starts at 2, so function 3
    // goes into row 3 - 2 + 1 = 2.
    ReceiveTarget(DMXInput, Target(4, 3, 0x58, 4, 5, 1), DMXKeyTargetContext);
    ReceiveTarget(DMXInput, Target(4, 3, 0x55, 4, 5, 0), DMXKeyTargetContext);
    EXPECT_EQ(editor.Shown, (QStringList{"ON grid: key 4 function 3 row 2", "OFF grid: key 4 function 3 row 2"}));
    // The side is part of what identifies a row: both records have key 4 and function 3, yet
    // neither replaces the other.
    EXPECT_EQ(StoredTargets(), (QStringList{"4/3/0/0: 55 1-20 4 5 1:30", "4/3/0/1: 58 1-20 4 5 1:30"}));
}

TEST_F(TPanelKeyTargets, TheCopyContextWritesToTheCopyTargetOnlyAfterTheRead)
{
    // The copy's destination comes from the leading numbers of this text, subnet 1 and device 43.
    TCopyDialogFake copyDialog(QStringLiteral("1-43-Wireless receiver"));
    AnswerAt(10, LedPanel, 0xE001, EncodeKeyTargetRecord(Target(2, 1, 0x55)));
    // The write's confirmation, holding key, function and 0xF8. It is due after the read's reply
    // at 10 ms, so the write has to go out between the two.
    AnswerAt(30, Wireless, 0xE003, BytesOf({2, 1, 0xF8}));
    // A single call covers both steps: the reply only queues the copy, and the request sends it
    // once its own wait is over. That is why two frames are found and the queue is empty
    // afterwards.
    EXPECT_TRUE(ReadPanelKeyFunConfig(1, LedPanel, 2, 1, CopyKeyTargetContext));
    const std::vector<TSent> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].View.OperationCode(), 0xE002);
    EXPECT_EQ(sent[1].View.TargetDeviceID(), Wireless);
    TKeyTarget copy = Target(2, 1, 0x55);
    // The copy is not byte for byte: for this scene target the run time of 1:30 is sent as zero.
    copy.Minutes = copy.Seconds = 0;
    EXPECT_EQ(sent[1].Payload.toHex(' '), EncodeKeyTargetRecord(copy).toHex(' '));
    EXPECT_TRUE(QueuedKeyTargetCopies().empty());
    // Sent from the reply handler, the write would have met the read still waiting and been refused as busy.
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
}

// The grid's rows replace the key's rows only as a whole.
TEST_F(TPanelKeyTargets, AGridCopyThatFailsOnItsThirdRowKeepsTheKeysRows)
{
    TPanelEditorFake editor;
    ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex) select DIndex, 1 from tmpDevice where DeviceID=?"),
            {LedPanel});
    // A row from before, recognisable by its text 'old', shows whether the copy replaced the key's
    // rows or left them.
    ExecSQL(QStringLiteral("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, ObjDeviceInfo) "
                           "select DIndex, 1, 1, 'old' from tmpDevice where DeviceID=?"),
            {LedPanel});
    editor.Rows = 4;
    for (int row = 1; row <= 3; ++row) {
        // Row 3 lacks its function number, so the copy fails after two good rows. Finding only
        // "old" afterwards proves that those two were undone and the deletion with them.
        editor.SetKeyFunCell(1, row, row == 3 ? QString() : QString::number(row));
        editor.SetKeyFunCell(2, row, TypeNote(0x58));
        editor.SetKeyFunCell(3, row, "1-20-it's new");   // a quote travels as a bound value
    }
    EXPECT_FALSE(SaveKeyFunOfDevice(1, LedPanel, 1));
    const QString texts = QStringLiteral("select group_concat(ObjDeviceInfo) as t from tmpKeyFun where KeyIndex=1");
    EXPECT_EQ(GetSearchResult(texts), "old");

    // Supplying the missing number is the only change, and the same grid now replaces the old row
    // with its three.
    editor.SetKeyFunCell(1, 3, QStringLiteral("3"));
    EXPECT_TRUE(SaveKeyFunOfDevice(1, LedPanel, 1));
    EXPECT_EQ(GetSearchResult(texts), "1-20-it's new,1-20-it's new,1-20-it's new");
    // The grid holds type notes, not numbers. The sum 3 * 0x58 = 264 shows that each note was
    // turned back into its type.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select sum(KeyFunType) as s from tmpKeyFun"), QStringLiteral("s")),
              3 * 0x58);
}

TEST_F(TPanelKeyTargets, ScenesAndSequencesShowTheRemarksOfTheirModule)
{
    TPanelEditorFake editor;
    QString module;
    // The remarks hang on the module's DIndex, so the zone and sequence rows below need the one
    // the set-up's device was given.
    GetTmpDIndexFrmSubNetIDAndDeviceID("1", "20", QString(), module);
    ExecSQL(QStringLiteral("insert into tmpZone (ZoneIndex, DIndex, Remark) values (2, ?, 'Hall')"), {module.toInt()});
    // Only number 3 of zone 2 gets a remark. The sequence row uses number 4 and must therefore
    // keep its bare number.
    ExecSQL(QStringLiteral("insert into tmpQue (QueIndex, ZoneIndex, DIndex, Remark) values (3, 2, ?, 'Evening')"),
            {module.toInt()});
    editor.Rows = 3;
    const QStringList scene = {"1", TypeNote(0x55), "1-20-Relay", "2", "3"};
    const QStringList sequence = {"2", TypeNote(0x56), "1-20-Relay", "2", "4"};
    // Grid columns count from 1 because column 0 is not filled here, while the lists count from 0.
    for (int col = 1; col <= 5; ++col) {
        editor.SetKeyFunCell(col, 1, scene[col - 1]);
        editor.SetKeyFunCell(col, 2, sequence[col - 1]);
    }
    EXPECT_TRUE(ShowObjRemarkInPanel());
    EXPECT_EQ(editor.Row(1), "1|" + TypeNote(0x55) + "|1-20-Relay|2-Hall|3-Evening");
    EXPECT_EQ(editor.Row(2), "2|" + TypeNote(0x56) + "|1-20-Relay|2-Hall|4") << "sequence 4 has no remark";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // A function number that is not a number brings up the editor's message 00306, yet the call
    // still reports true.
    editor.SetKeyFunCell(1, 1, QStringLiteral("x"));
    EXPECT_TRUE(ShowObjRemarkInPanel());
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "00306")});
}

} // namespace

} // namespace test_PanelKeyTargets
