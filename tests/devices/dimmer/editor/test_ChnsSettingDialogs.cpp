// The load type, limit and maximum-level dialogs of a zone's channels against the simulated modules: the whole
// module's table sent in one request (other zones' channels from tmpChns, the zone's from the grid, the rest 0),
// the zone's working rows and the editor's channel grid afterwards; the values allowed, the percent of the
// 512-channel model, "N/A" rows, the synchronise box, the database way through the close question, a module
// that was never read; and the load type list with its rename dialog.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEditChnsLimit.h"
#include "devices/dimmer/dialogs/unitEditChnsLoadType.h"
#include "devices/dimmer/dialogs/unitEditChnsMaxLevel.h"
#include "devices/dimmer/dialogs/unitEditDefChnsLoadType.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/dialogs/unitSetChnsLoadType.h"
#include "devices/dimmer/protocol/zanWholeDeviceChannels.h"

#include <QCheckBox>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTimer>
#include <memory>

namespace test_ChnsSettingDialogs {

namespace {

// The dialogs are driven directly, with TFakeQueControl in the editor's place. A test seeds
// tmpChns and the fake's channel grid, hands the dialog its zone through ReceiveValueFrmSrcForm,
// changes rows, saves, and then compares the bytes on the bus, the working rows and the fake's
// grid. The seeding has to come first, because the dialog takes its rows from the grid when it
// receives its values.
class ChnsSettingDialogs : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        TestMessages().Messages.clear();
        TestMessages().Answers.clear();
        // A question without a queued answer counts as refused; a test that wants yes puts true
        // into Answers.
        TestMessages().DefaultAnswer = false;
        // This variable lives outside the fixture, so it is set for every test and not inherited
        // from the one before.
        ChnsShowStyle = 0;
    }

    // tmpChns rows of the module: channel c in zone zones[c - 1] (0: no row), the setting known where `known`.
    static void StoreChannels(quint8 module, const std::vector<int>& zones, const char* column, const char* flag,
                              const std::vector<int>& values, const std::vector<int>& known)
    {
        const int dIndex = DIndexOf(module);
        // Old rows go first, so a test can seed the same module again for another setting. A
        // second call therefore also drops what the first one stored.
        ASSERT_TRUE(ExecSQL("delete from tmpChns where DIndex=?", {dIndex}));
        // Counts the places inside each zone, indexed by zone number, so zone numbers must stay
        // below 64. With zones 1,1,1,1,2,2 channel 6 becomes place 2 of zone 2.
        std::vector<int> position(64, 0);
        for (int c = 1; c <= int(zones.size()); ++c) {
            // Zone 0 leaves the channel without a row, which is how a test makes a channel that
            // tmpChns does not know.
            if (zones[c - 1] == 0)
                continue;
            // The column names are put in as text because a placeholder can bind a value but not a
            // name.
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,%1,%2) "
                                               "values(?,?,?,?,?,?)")
                                    .arg(column, flag),
                                {c, zones[c - 1], dIndex, ++position[zones[c - 1]], values[c - 1], known[c - 1]}));
        }
    }
    // The fake editor's channel grid: rows "place|channel|remark|load type|low|high|max".
    static QList<QStringList> ChannelRows(const QStringList& values, int column)
    {
        QList<QStringList> rows;
        for (int r = 0; r < values.size(); ++r) {
            // Channel numbers start at 5 to fit zone 2 of TwelveChannelZones: grid row 1 is
            // channel 5, row 4 is channel 8.
            QStringList row{QString::number(r + 1), QString::number(r + 5), QStringLiteral("Ch %1").arg(r + 5), "",
                            "", "", ""};
            // The column is counted from 1 as in the grid, so 4 is the load type, 5 and 6 the low
            // and high limit and 7 the maximum level.
            row[column - 1] = values[r];
            rows << row;
        }
        return rows;
    }
    static QStringList ValueColumn(const TZanDialogFrame& dialog)
    {
        QStringList values;
        // Row 0 is the heading, so the values start at row 1.
        for (int row = 1; row < dialog.ValueGrid->RowCount(); ++row)
            values << dialog.ValueGrid->Cells(4, row).trimmed();
        return values;
    }
    static void Type(TChnsLevelDialog& dialog, int row, const QString& text)
    {
        // Selecting the row comes first, since the editor works on the selected row. The change
        // and exit handlers are then called in the order in which typing and leaving the field
        // would cause them.
        dialog.SelectCell(row);
        dialog.ValueEditor->setText(text);
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
    }
    static void ChooseLoadType(TfrmEditChnsLoadType& dialog, int row, const QString& name)
    {
        dialog.SelectCell(row);
        // The name must be in the list in the open language: findText gives -1 for an unknown one,
        // which would clear the choice.
        dialog.cboChnsLoadType->setCurrentIndex(dialog.cboChnsLoadType->findText(name));
        dialog.cboChnsLoadTypeClick();
    }
    static void CloseByButton(TZanDialogFrame& dialog)
    {
        dialog.show();
        dialog.bitbtnClose->click();
    }
    QByteArray Stored(quint8 module, const QByteArray& slot) { return bus.FindDevice(1, module)->Memory[slot]; }
    static QStringList WorkingColumn(quint8 module, const char* column)
    {
        // Ordered by channel, so when no channel before it lacks a row, list index 4 is channel 5.
        return Rows(QStringLiteral("select %1 from tmpChns where DIndex=? order by ChnsIndex").arg(column),
                    {DIndexOf(module)});
    }
    static int StoreProjectDevice(quint8 deviceID, quint16 deviceType)
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function gives
        // back the new DIndex (0 when no row was stored).
        EXPECT_TRUE(ExecSQL("insert into tblDevice(SubNetID,DeviceID,DeviceType,Model,Remark) values(1,?,?,?,'')",
                            {deviceID, deviceType, ModelOf(deviceID)}));
        return Rows("select DIndex from tblDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0).toInt();
    }
};

// Three zones of four channels, so zone 2 in the middle has other zones' channels both before and
// after it in the table that is sent.
const std::vector<int> TwelveChannelZones = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};

TEST_F(ChnsSettingDialogs, LoadTypesSendTheWholeModuleAndKeepTheZoneInTheWorkingRowsAndTheEditor)
{
    // Channels 1..4 known as load type 3, the zone's 5..8 known, 9..12 never read.
    StoreChannels(Dimmer12, TwelveChannelZones, "QtyLoadType", "IsHadUpdatedLoadType",
                  {3, 3, 3, 3, 0, 0, 0, 0, 6, 6, 6, 6}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0});
    TFakeQueControl editor(1);
    const QString untyped = GetLoadTypeNoteFrmLoadType(0);
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({untyped, untyped, untyped, untyped}, 4);
    auto dialog = std::make_unique<TfrmEditChnsLoadType>(nullptr);
    // The leading 0 is the way through the module; 1 is the way through the database, which also
    // needs a DIndex in the last argument. The zone number stands before the dash in "2-Stairs",
    // the row count here is 4, and 7 is the device type.
    ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(0, ModelOf(Dimmer12), 1, Dimmer12, 4, 1, "2-Stairs", 7, QString()));
    EXPECT_EQ(dialog->lblCountChnsValue->text(), "4");
    EXPECT_TRUE(dialog->cboChnsLoadType->findText("LED") >= 0);
    EXPECT_EQ(dialog->cboChnsLoadType->findText(untyped), 0);

    ChooseLoadType(*dialog, 2, "LED");
    ChooseLoadType(*dialog, 4, "Motor");
    EXPECT_TRUE(dialog->IsModified);
    dialog->bitbtnModifyDeviceClick();
    // One byte per channel: zone 1 goes out with its known 3s, zone 2 from the grid as 0, 5 (LED),
    // 0, 7 (Motor), and zone 3 as 0 because its stored 6s are flagged as not read.
    const QByteArray sent = QByteArray::fromHex("030303030005000700000000");
    ASSERT_EQ(bus.PayloadsOf(0xF014).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xF014).front(), sent);
    EXPECT_EQ(Stored(Dimmer12, "loadtype"), sent);
    // Only the edited zone's rows are rewritten: channels 9 to 12 keep their 6 here although 0 was
    // sent for them.
    EXPECT_EQ(WorkingColumn(Dimmer12, "QtyLoadType"),
              (QStringList{"3", "3", "3", "3", "0", "5", "0", "7", "6", "6", "6", "6"}));
    EXPECT_EQ(WorkingColumn(Dimmer12, "IsHadUpdatedLoadType").mid(4, 4), QStringList(4, "1"));
    // Both indexes count from 0: the second grid row, fourth column, which is the load type of
    // channel 6.
    EXPECT_EQ(editor.Rows[int(TQueGrid::Channels)].value(1).value(3), "LED");
    EXPECT_FALSE(dialog->IsModified);
    EXPECT_TRUE(dialog->IsSaved);
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());

    // Silent module: nothing stored, the change kept, the button back.
    bus.FindDevice(1, Dimmer12)->FailFrom(0xF014, 2);
    ChooseLoadType(*dialog, 1, "Socket");
    dialog->bitbtnModifyDeviceClick();
    // Index 4 is channel 5, the dialog's first row. It still holds 0 from the first save, so the
    // Socket choice reached neither the working rows nor the saved state.
    EXPECT_EQ(WorkingColumn(Dimmer12, "QtyLoadType").value(4), "0");
    EXPECT_TRUE(dialog->IsModified);
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("frmMainZanVelmora", "00975")));
}

TEST_F(ChnsSettingDialogs, TheSynchroniseBoxChangesOnlyTheRowsThatDiffer)
{
    TFakeQueControl editor(1);
    // Row 2 already holds LED, so choosing LED on row 1 has to change rows 1 and 3 only.
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"Halogen", "LED", "Halogen"}, 4);
    TfrmEditChnsLoadType loadTypes(nullptr);
    loadTypes.ReceiveValueFrmSrcForm(0, ModelOf(Dimmer12), 1, Dimmer12, 3, 1, "2-Stairs", 7, QString());
    loadTypes.chkSynChnsLoadType->setChecked(true);
    ChooseLoadType(loadTypes, 1, "LED");
    EXPECT_EQ(ValueColumn(loadTypes), QStringList(3, "LED"));
    EXPECT_TRUE(loadTypes.IsModified);

    // Levels: typing 80 gives every row 80; an "N/A" row keeps it.
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"10", "N/A", "30"}, 7);
    TfrmEditChnsMaxLevel levels(nullptr);
    levels.ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 3, QString());
    levels.chkSynChns->setChecked(true);
    levels.SelectCell(1);
    levels.editValue->setText("80");
    // Only the change handler runs here, without the exit handler, so the other rows must follow
    // while the user is still typing.
    levels.ValueEditorChange();
    EXPECT_EQ(ValueColumn(levels), (QStringList{"80", "N/A", "80"}));
    EXPECT_TRUE(levels.IsModified);
    // An "N/A" row takes no editor.
    levels.SelectCell(2);
    EXPECT_FALSE(levels.editValue->isVisible());
    // Row 0 is the heading and means that no row is being edited.
    EXPECT_EQ(levels.EditorRow(), 0);
}

TEST_F(ChnsSettingDialogs, The512ChannelModelTakesItsLongWritesAndPercentInShowStyleZero)
{
    // Only channels 1 and 2 get a row; the other 510 stay in zone 0 and are unknown to tmpChns, so
    // the table must carry 0 for them.
    std::vector<int> zones(512, 0);
    zones[0] = zones[1] = 1;
    StoreChannels(Show512, zones, "QtyLoadType", "IsHadUpdatedLoadType", std::vector<int>(512, 0),
                  std::vector<int>(512, 1));
    TFakeQueControl editor(7);
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"Halogen", "LED"}, 4);
    TfrmEditChnsLoadType loadTypes(nullptr);
    loadTypes.ReceiveValueFrmSrcForm(0, ModelOf(Show512), 1, Show512, 2, 7, "1-Stage", 21, QString());
    ChooseLoadType(loadTypes, 1, "Motor");
    loadTypes.bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0x1106).size(), 1u);
    const QByteArray table = QByteArray::fromHex("0705") + QByteArray(510, '\0');
    // The long write starts with two bytes that equal its whole length: 0x0202 is 514, the 512
    // table bytes plus these two. The slot checked next holds the table without them.
    EXPECT_EQ(bus.PayloadsOf(0x1106).front(), QByteArray::fromHex("0202") + table);
    EXPECT_EQ(Stored(Show512, "loadtype"), table);

    // Style 0: percent, 50 -> 128 and 30 -> 76 (halves to even) in the request and the working rows.
    StoreChannels(Show512, zones, "QtyLowLimit", "IsHadUpdatedLowLimit", std::vector<int>(512, 0),
                  std::vector<int>(512, 1));
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"0", "0"}, 5);
    TfrmEditChnsLimit low(nullptr);
    // The number before the empty string picks the limit, 1 for lower and 0 for upper; the last
    // number is the show style, where 0 means percent on this model.
    low.ReceiveValueFrmSrcForm(0, 7, ModelOf(Show512), "1-Stage", 1, Show512, 512, 2, 1, QString(), 0);
    EXPECT_EQ(low.MaxLevelValue, 100);
    EXPECT_EQ(low.strgrdChnsLimit->Cells(4, 0), "Lower limit (%)");
    Type(low, 1, "50");
    Type(low, 2, "30");
    low.bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0x110A).size(), 1u);
    // 0x0203 is 515: two length bytes, one selector byte and 512 values. Selector 0 is the lower
    // limit. 50 percent of 255 is 127.5, sent as 128 (0x80); 30 percent is 76.5, sent as 76
    // (0x4C); channel 3 has no row and stays 0.
    EXPECT_EQ(bus.PayloadsOf(0x110A).front().left(6), QByteArray::fromHex("0203" "00" "804C" "00"));
    EXPECT_EQ(WorkingColumn(Show512, "QtyLowLimit").mid(0, 2), (QStringList{"128", "76"}));
    // The editor's grid gets the percent as typed, while the working rows hold the converted 128.
    EXPECT_EQ(editor.Rows[int(TQueGrid::Channels)].value(0).value(4), "50");

    // Style 1: the values as they are, up to 255; the title without its unit.
    TfrmEditChnsLimit raw(nullptr);
    raw.ReceiveValueFrmSrcForm(0, 7, ModelOf(Show512), "1-Stage", 1, Show512, 512, 2, 0, QString(), 1);
    EXPECT_EQ(raw.MaxLevelValue, 255);
    EXPECT_EQ(raw.strgrdChnsLimit->Cells(4, 0), "Upper limit");
    // Both rows start at 1, so a refused entry can be told from an accepted one by the value left
    // in the cell.
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"1", "1"}, 6);
    // The bound depends on model and style: the 512-channel model allows 255 in style 1 but 100 in
    // style 0, while the 12-channel dimmer stops at 100 even in style 1. Each bound is tried at
    // its last allowed value, its first refused value, or both.
    const struct {
        quint8 Module;
        quint8 Area;
        quint8 Style;
        const char* Typed;
        const char* Kept;
    } cases[] = {{Show512, 7, 1, "255", "255"}, {Show512, 7, 1, "256", "1"}, {Show512, 7, 0, "101", "1"},
                 {Dimmer12, 1, 1, "100", "100"}, {Dimmer12, 1, 1, "101", "1"}};   // refused: the stored 1 stays
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TestMessages().Messages.clear();
        TfrmEditChnsLimit dialog(nullptr);
        dialog.ReceiveValueFrmSrcForm(0, c.Area, ModelOf(c.Module), "1-Stage", 1, c.Module, 0, 2, 0, QString(),
                                      c.Style);
        Type(dialog, 1, c.Typed);
        EXPECT_EQ(dialog.strgrdChnsLimit->Cells(4, 1), c.Kept);
        // A message must appear exactly when the value is refused: 255 is kept silently, 256 falls
        // back to 1 with a message.
        EXPECT_EQ(TestMessages().Messages.isEmpty(), QString(c.Typed) == c.Kept);
    }
}

TEST_F(ChnsSettingDialogs, LimitsCarryTheirSelectorAndMaximumLevelsTheirOwnTable)
{
    // The lower limit runs first, then the upper one. Both use the same dialog and operation code,
    // so only the selector byte tells the module which table it gets.
    for (const quint8 lower : {1, 0}) {
        SCOPED_TRACE(lower);
        StoreChannels(Dimmer12, TwelveChannelZones, lower ? "QtyLowLimit" : "QtyHighLimit",
                      lower ? "IsHadUpdatedLowLimit" : "IsHadUpdatedHighLimit", {5, 6, 7, 8, 0, 0, 0, 0, 9, 9, 9, 9},
                      {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0});
        TFakeQueControl editor(1);
        editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"10", "20", "30", "40"}, lower ? 5 : 6);
        TfrmEditChnsLimit dialog(nullptr);
        dialog.ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 12, 4, lower, QString(), 1);
        EXPECT_EQ(dialog.windowTitle(), GetLanguageText("frmEditChnsLimit", lower ? "01550" : "01551"));
        Type(dialog, 3, "33");
        // Without this the second round would also find the first round's 0xF018 request and count
        // two.
        bus.Requests.clear();
        dialog.bitbtnModifyDeviceClick();
        ASSERT_EQ(bus.PayloadsOf(0xF018).size(), 1u);
        // The selector is the reverse of the dialog's argument: lower (1) sends 0 and upper (0)
        // sends 1. Then follow zone 1 from the working rows, zone 2 from the grid as 10, 20, 33,
        // 40 (0A 14 21 28), and zeros for the unread zone 3 in place of its stored 9s.
        EXPECT_EQ(bus.PayloadsOf(0xF018).front(),
                  QByteArray(1, char(lower ? 0 : 1)) + QByteArray::fromHex("05060708" "0A14212800000000"));
        EXPECT_EQ(WorkingColumn(Dimmer12, lower ? "QtyLowLimit" : "QtyHighLimit").mid(4, 4),
                  (QStringList{"10", "20", "33", "40"}));
    }

    StoreChannels(Dimmer12, TwelveChannelZones, "QtyMaxLevel", "IsHadUpdatedMaxLevel",
                  {90, 90, 90, 90, 100, 100, 100, 100, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0});
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"100", "100", "100", "100"}, 7);
    TfrmEditChnsMaxLevel dialog(nullptr);
    dialog.ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 4, QString());
    Type(dialog, 1, "60");
    dialog.bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xF022).size(), 1u);
    // Maximum levels have an operation code of their own and no selector byte: 5A is 90 for zone
    // 1, 3C the typed 60 and 64 the untouched 100s of zone 2.
    EXPECT_EQ(bus.PayloadsOf(0xF022).front(), QByteArray::fromHex("5A5A5A5A" "3C646464" "00000000"));
    EXPECT_EQ(editor.Rows[int(TQueGrid::Channels)].value(0).value(6), "60");
}

TEST_F(ChnsSettingDialogs, NotApplicableRowsAreSentAsNoLimitAndKeptAsTheModuleReportsThem)
{
    // The hotel module: channel 3 has no level; every other zone's channel is unknown.
    StoreChannels(Hotel, {1, 1, 1}, "QtyLowLimit", "IsHadUpdatedLowLimit", {0, 0, 0}, {1, 1, 1});
    // The other two settings are added by an update, because a second StoreChannels call would
    // delete the rows it has just made.
    ASSERT_TRUE(ExecSQL("update tmpChns set QtyHighLimit=0,IsHadUpdatedHighLimit=1,QtyMaxLevel=0,"
                        "IsHadUpdatedMaxLevel=1 where DIndex=?",
                        {DIndexOf(Hotel)}));
    TFakeQueControl editor(1);
    // Set before the dialogs are made, because the synchronise box is checked for being hidden
    // right after construction.
    editor.DeviceType = 603;
    const struct {
        quint8 Lower;   // 2: maximum levels
        quint16 Op;
        QByteArray Sent;
        const char* Column;
        QStringList Kept;
    } cases[] = {
        {1, 0xF018, QByteArray::fromHex("00" "1414" "00" "000000000000"), "QtyLowLimit", {"20", "20", "255"}},
        {0, 0xF018, QByteArray::fromHex("01" "1414" "64" "000000000000"), "QtyHighLimit", {"20", "20", "255"}},
        {2, 0xF022, QByteArray::fromHex("1414" "64" "000000000000"), "QtyMaxLevel", {"20", "20", "100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Column);
        editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"0", "0", "N/A"}, c.Lower == 2 ? 7 : (c.Lower ? 5 : 6));
        // The two dialogs take different arguments, so each branch makes and fills its own; typing
        // and saving then go through their common base.
        std::unique_ptr<TChnsLevelDialog> dialog;
        if (c.Lower == 2) {
            auto* levels = new TfrmEditChnsMaxLevel(nullptr);
            EXPECT_FALSE(levels->chkSynChns->isVisibleTo(levels));
            levels->ReceiveValueFrmSrcForm(0, 1, ModelOf(Hotel), "1-Room", 1, Hotel, 3, QString());
            dialog.reset(levels);
        } else {
            auto* limits = new TfrmEditChnsLimit(nullptr);
            EXPECT_FALSE(limits->chkSynChnsLimit->isVisibleTo(limits));
            limits->ReceiveValueFrmSrcForm(0, 1, ModelOf(Hotel), "1-Room", 1, Hotel, 9, 3, c.Lower, QString(), 1);
            dialog.reset(limits);
        }
        Type(*dialog, 1, "20");
        Type(*dialog, 2, "20");
        // The first two cases share 0xF018, so the requests of the case before must not be
        // counted.
        bus.Requests.clear();
        dialog->bitbtnModifyDeviceClick();
        ASSERT_EQ(bus.PayloadsOf(c.Op).size(), 1u);
        EXPECT_EQ(bus.PayloadsOf(c.Op).front(), c.Sent);
        EXPECT_EQ(WorkingColumn(Hotel, c.Column), c.Kept);
    }

    // Any other model's "N/A" row is sent and kept the same way (not the row before it).
    StoreChannels(Dimmer12, {1, 1}, "QtyMaxLevel", "IsHadUpdatedMaxLevel", {0, 0}, {1, 1});
    editor.DeviceType = 7;
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"0", "N/A"}, 7);
    TfrmEditChnsMaxLevel levels(nullptr);
    levels.ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), "1-Hall", 1, Dimmer12, 2, QString());
    Type(levels, 1, "30");
    bus.Requests.clear();
    levels.bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xF022).size(), 1u);
    // 1E is the typed 30, 64 the 100 for the "N/A" row, and 00 is channel 3, which has no row.
    // Repeating the row before would give 1E 1E.
    EXPECT_EQ(bus.PayloadsOf(0xF022).front().left(3), QByteArray::fromHex("1E6400"));
    EXPECT_EQ(WorkingColumn(Dimmer12, "QtyMaxLevel"), (QStringList{"30", "100"}));
}

TEST_F(ChnsSettingDialogs, AModuleThatWasNeverReadIsNotWrittenAndTheChangeStays)
{
    // The working row of the device is what marks a module as read; without it the save has to
    // stop before it sends.
    ASSERT_TRUE(ExecSQL("delete from tmpDevice where DeviceID=?", {Dimmer12}));
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"100", "100"}, 7);
    TfrmEditChnsMaxLevel dialog(nullptr);
    dialog.ReceiveValueFrmSrcForm(0, 1, QStringLiteral("Dimmer"), "2-Stairs", 1, Dimmer12, 2, QString());
    Type(dialog, 1, "50");
    dialog.bitbtnModifyDeviceClick();
    EXPECT_TRUE(bus.PayloadsOf(0xF022).empty());
    // The text is looked up under the load type dialog's name although the maximum-level dialog
    // shows it. Comparing the whole list also proves that no second message follows.
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditChnsLoadType", "01510")});
    EXPECT_TRUE(dialog.IsModified);
    EXPECT_TRUE(dialog.bitbtnModifyDevice->isEnabled());
}

TEST_F(ChnsSettingDialogs, TheDatabaseWaySavesTheZoneOnYesAndRefreshesTheEditorOrRollsBack)
{
    const int dIndex = StoreProjectDevice(Dimmer12, 7);
    // Places 1 to 3 of zone 2 become channels 5 to 7, stored in the project table tblChns and not
    // in the working table tmpChns.
    for (int place = 1; place <= 3; ++place)
        ASSERT_TRUE(ExecSQL("insert into tblChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,Remark,LoadType,QtyHighLimit,"
                            "QtyMaxLevel) values(?,2,?,?,'',0,100,100)",
                            {place + 4, dIndex, place}));
    TFakeQueControl editor(1);
    {
        auto* dialog = new TfrmEditChnsLoadType(nullptr);
        // With 1 as the first argument the rows come from the project: the fake editor's grid is
        // left empty here and the dialog still shows three values.
        ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(1, ModelOf(Dimmer12), 1, Dimmer12, 3, 1, "2-Stairs", 7,
                                                   QString::number(dIndex)));
        EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
        EXPECT_EQ(ValueColumn(*dialog), QStringList(3, GetLoadTypeNoteFrmLoadType(0)));
        ChooseLoadType(*dialog, 2, "Fluorescent");
        // The Modify button stays off in this way, so saving happens only through the question
        // asked on closing. Without this yes the default answer would be no.
        TestMessages().Answers = {true};
        CloseByButton(*dialog);
        delete dialog;
    }
    // Only place 2 changes, to 4 for Fluorescent.
    EXPECT_EQ(Rows("select LoadType from tblChns where DIndex=? order by ChnsNO", {dIndex}),
              (QStringList{"0", "4", "0"}));
    EXPECT_EQ(editor.ZoneChnsGridRefreshed, 1);
    EXPECT_TRUE(bus.PayloadsOf(0xF014).empty());

    // A zone without rows in the project opens nothing.
    TfrmEditChnsLoadType empty(nullptr);
    EXPECT_FALSE(empty.ReceiveValueFrmSrcForm(1, ModelOf(Dimmer12), 1, Dimmer12, 3, 1, "5-None", 7,
                                              QString::number(dIndex)));

    // An "N/A" row is no number for the project: nothing of the zone is written.
    ASSERT_TRUE(ExecSQL("update tblChns set QtyHighLimit=null where ChnsNO=3"));
    auto* limits = new TfrmEditChnsLimit(nullptr);
    limits->ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 12, 3, 0,
                                   QString::number(dIndex), 1);
    Type(*limits, 1, "70");
    // The text is put straight into the cell of place 3, after row 1 was given a valid 70, so the
    // save meets a good row before the bad one.
    limits->strgrdChnsLimit->SetCells(4, 3, "N/A");
    TestMessages().Answers = {true};
    CloseByButton(*limits);
    delete limits;
    // Place 1 still reads 100: the 70 was taken back together with the failed row. ifnull turns
    // the empty value of place 3 into a visible dash.
    EXPECT_EQ(Rows("select ifnull(QtyHighLimit,'-') from tblChns where DIndex=? order by ChnsNO", {dIndex}),
              (QStringList{"100", "100", "-"}));
    // Still the one refresh from the load type save; a save that was rolled back adds none.
    EXPECT_EQ(editor.ZoneChnsGridRefreshed, 1);
}

TEST_F(ChnsSettingDialogs, TheWholeDeviceTableLeavesUnknownChannelsAtZeroAndIgnoresExtraGridRows)
{
    StoreChannels(Dimmer12, {1, 2, 2, 0, 0, 0}, "QtyMaxLevel", "IsHadUpdatedMaxLevel", {40, 50, 60, 0, 0, 0},
                  {1, 0, 1, 0, 0, 0});
    // Three grid values are offered although zone 2 has only one known channel, so 8 and 7 must
    // find no place.
    TWholeDeviceChannelWrite write{.Setting = {"QtyMaxLevel", "IsHadUpdatedMaxLevel"},
                                   .Lead = QByteArray(1, '\x07'),
                                   .SentValues = {9, 8, 7}};
    // Channel 2 of zone 2 is not known: the zone's first known channel (3) takes grid row 1.
    EXPECT_EQ(WholeDeviceChannelTable(write, QString::number(DIndexOf(Dimmer12)), 5, 2),
              QByteArray::fromHex("07" "2800090000"));
}

// ---- The load type list --------------------------------------------------------------------------------------

TEST_F(ChnsSettingDialogs, TheLoadTypeListRenamesATypeButNotLoadTypeZero)
{
    TfrmSetChnsLoadType list(nullptr);
    auto* model = qobject_cast<QSqlQueryModel*>(list.grdChnsLoadType->model());
    ASSERT_TRUE(model);
    // The steps below address rows by load type number, so the list has to be filled first.
    ASSERT_GE(model->rowCount(), 10);
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Undefined load");

    // The first click has no row selected and the second has load type 0, so the two refusals must
    // arrive in this order, each with its own text.
    list.bitbtnEditClick();
    list.grdChnsLoadTypeCellClick(0);
    EXPECT_EQ(list.lblCurChnsLoadTypeValue->text(), "0-Undefined load");
    list.bitbtnEditClick();
    EXPECT_EQ(TestMessages().Messages, (QStringList{GetLanguageText("frmSetChnsLoadType", "02553"),
                                                    GetLanguageText("frmSetChnsLoadType", "02554")}));
    EXPECT_FALSE(FindForm(QString::fromLatin1(EditDefChnsLoadTypeFormName)));

    // Row of load type 2: renamed, the quote left out; the list shows the new name.
    list.grdChnsLoadTypeCellClick(2);
    bool shown = false;
    // Queued before the Edit click, since that click is expected to wait until the rename dialog
    // has closed; the checks and the save run while it is open.
    QTimer::singleShot(0, [&] {
        auto* rename = FindFormAs<TfrmEditDefChnsLoadType>(QString::fromLatin1(EditDefChnsLoadTypeFormName));
        if (!rename)
            return;
        shown = rename->isVisible();
        EXPECT_EQ(rename->editID->text(), "2");
        EXPECT_EQ(rename->editlblChnsLoadType->text(), "Halogen");
        // The spaces at both ends are there to be cut off as well: "Halls spots" is what has to be
        // stored.
        rename->editlblChnsLoadType->setText(" Hall's spots ");
        rename->bitbtnSave->click();
    });
    list.bitbtnEditClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Rows("select NoteInEng from defChnsLoadType where LoadType=2").value(0), "Halls spots");
    EXPECT_EQ(model->data(model->index(2, 1)).toString(), "Halls spots");

    // A name another load type has is refused and the dialog stays open.
    TfrmEditDefChnsLoadType rename(nullptr);
    // The text carries both parts: 3 is the load type and what follows the dash is its present
    // name.
    rename.ReceiveValueFrmSrcForm("3-Low voltage halogen");
    rename.editlblChnsLoadType->setText("LED");
    // Shown first, because isVisible after the refused save proves nothing for a dialog that was
    // never shown.
    rename.show();
    rename.bitbtnSave->click();
    EXPECT_TRUE(rename.isVisible());
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("frmEditDefChnsLoadType", "02652")));
    EXPECT_EQ(Rows("select NoteInEng from defChnsLoadType where LoadType=3").value(0), "Low voltage halogen");

    // In Chinese the list shows and renames the Chinese names; the English one stays.
    OpenLanguageFile(0);
    TfrmSetChnsLoadType chinese(nullptr);
    auto* rows = qobject_cast<QSqlQueryModel*>(chinese.grdChnsLoadType->model());
    EXPECT_EQ(rows->data(rows->index(5, 1)).toString(), QStringLiteral("LED灯"));
    TfrmEditDefChnsLoadType renameChinese(nullptr);
    renameChinese.ReceiveValueFrmSrcForm(QStringLiteral("5-LED灯"));
    EXPECT_EQ(renameChinese.editlblChnsLoadType->text(), QStringLiteral("LED灯"));
    renameChinese.editlblChnsLoadType->setText(QStringLiteral("发光二极管"));
    renameChinese.bitbtnSave->click();
    // Both name columns come back in one row joined by a bar, so one comparison covers the renamed
    // and the untouched name.
    EXPECT_EQ(Rows("select NoteInChn, NoteInEng from defChnsLoadType where LoadType=5").value(0),
              QStringLiteral("发光二极管|LED"));
    // This fixture does not restore the language in a teardown, so the test puts it back itself.
    OpenLanguageFile(1);
}

} // namespace

} // namespace test_ChnsSettingDialogs
