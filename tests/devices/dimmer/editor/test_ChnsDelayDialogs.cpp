// The turn-on and power-on delay dialogs and the change attribute dialog of a zone's channels against the
// simulated modules: the checks of the typed delay, the decimal comma, the whole module sent in one request (the
// delays of other zones read first when tmpChns does not know them all), the hotel module's "N/A" channels and
// selectors, the database way, and the change attribute's on/off bytes beside the codes other zones keep.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEditChnsChange.h"
#include "devices/dimmer/dialogs/unitEditChnsPowerOnDelayTime.h"
#include "devices/dimmer/dialogs/unitEditChnsTurnOnDelayTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QScrollBar>
#include <QSpinBox>

namespace test_ChnsDelayDialogs {

namespace {

// Device ID of the 240-channel module that only the last test adds; it happens to equal the
// module's type number, which is passed separately.
constexpr quint8 Show240 = 20;

// A test fills tmpChns and the fake editor's channel grid, then opens a dialog through
// ReceiveValueFrmSrcForm. Its first argument chooses the way: 0 works with the module on the
// simulated bus, 1 with the project's rows, whose DIndex then comes as the last argument.
class ChnsDelayDialogs : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        TestMessages().Messages.clear();
        TestMessages().Answers.clear();
        // A question for which a test has queued no answer is answered with false, so a save on
        // closing needs an explicit true in Answers.
        TestMessages().DefaultAnswer = false;
    }

    // tmpChns rows of the module: channel c in zone zones[c - 1] (0: no row) with the value, known where `known`.
    static void StoreChannels(quint8 module, const std::vector<int>& zones, const char* column, const char* flag,
                              const std::vector<QVariant>& values, const std::vector<int>& known)
    {
        // The values and known lists are indexed like zones and must be at least as long. Old rows
        // of the module are deleted first, so a test can call this again for another column.
        const int dIndex = DIndexOf(module);
        ASSERT_TRUE(ExecSQL("delete from tmpChns where DIndex=?", {dIndex}));
        // Counts the channels met so far in each zone, which gives ChnsNO. With zones 1,1,1,1,2,2
        // channel 6 becomes number 2 of zone 2. The zone number is the index, so it must stay
        // below 64.
        std::vector<int> place(64, 0);
        for (int c = 1; c <= int(zones.size()); ++c) {
            if (zones[c - 1] == 0)
                continue;
            // Column names cannot be bound as SQL parameters, so they are put into the text, while
            // the values are bound. An empty QVariant is stored as NULL.
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,%1,%2) "
                                               "values(?,?,?,?,?,?)")
                                    .arg(column, flag),
                                {c, zones[c - 1], dIndex, ++place[zones[c - 1]], values[c - 1], known[c - 1]}));
        }
    }
    // The fake editor's channel grid: its rows place, channel (from `first`), remark, and `values` in `column`.
    static QList<QStringList> ChannelRows(const QStringList& values, int column, int first)
    {
        QList<QStringList> rows;
        for (int r = 0; r < values.size(); ++r) {
            QStringList row(16);
            row[0] = QString::number(r + 1);
            row[1] = QString::number(first + r);
            row[2] = QStringLiteral("Ch %1").arg(first + r);
            // The column is counted from 1 and the list from 0: column 8 holds the turn-on delay,
            // 9 the power-on delay and 10 the change attribute, so tests read them back at 7, 8
            // and 9.
            row[column - 1] = values[r];
            rows << row;
        }
        return rows;
    }
    static QStringList Values(const TZanDialogFrame& dialog, int column = 4)
    {
        QStringList values;
        // Row 0 is the heading, so the data starts at row 1. The delay dialogs keep their value in
        // column 4, the change attribute dialog in column 3.
        for (int row = 1; row < dialog.ValueGrid->RowCount(); ++row)
            values << dialog.ValueGrid->Cells(column, row).trimmed();
        return values;
    }
    static QStringList WorkingColumn(quint8 module, const char* column)
    {
        // The order by ChnsIndex makes list position c - 1 stand for channel c, as long as every
        // channel up to c has a row.
        return Rows(QStringLiteral("select %1 from tmpChns where DIndex=? order by ChnsIndex").arg(column),
                    {DIndexOf(module)});
    }
    static void TypeTurnOn(TfrmEditChnsTurnOnDelayTime& dialog, int row, int seconds, int tenths)
    {
        // The row is chosen first because the boxes edit the chosen row. Seconds go before tenths,
        // so typing 25 over a row with tenths left in it would raise the limit message before the
        // new tenths arrive.
        dialog.SelectCell(row);
        dialog.spineditSecond->setValue(seconds);
        dialog.spineditTenthSecond->setValue(tenths);
        dialog.spineditSecondExit();
    }
    QByteArray Memory(quint8 module, const QByteArray& slot) { return bus.FindDevice(1, module)->Memory[slot]; }
    static void CloseByButton(TZanDialogFrame& dialog)
    {
        // show() returns at once where exec() would block, so the click can follow. Answers to
        // questions asked on closing must be queued before this call.
        dialog.show();
        dialog.bitbtnClose->click();
    }
};

// Zone 2 is channels 5 to 8, so in a request with one byte per channel it takes bytes 4 to 7
// counted from 0.
const std::vector<int> TwelveChannelZones = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};

TEST_F(ChnsDelayDialogs, TheTurnOnBoxesRefuseMoreThan25SecondsAndNineTenths)
{
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"1.5", "0.0", "3.0"}, 8, 5);
    TfrmEditChnsTurnOnDelayTime dialog(nullptr);
    // The three rows are taken from the fake editor's grid, so the editor must exist and be filled
    // before the dialog opens. The first row's 1.5 then shows as 1 second and 5 tenths.
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 3, QString()));
    dialog.SelectCell(1);
    EXPECT_TRUE(dialog.panChns->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.spineditSecond->value(), 1);
    EXPECT_EQ(dialog.spineditTenthSecond->value(), 5);
    EXPECT_FALSE(dialog.IsModified);   // choosing a row changes nothing

    // With one tenth already set, 25 seconds would make 25.1. The limit is 25.0, so the message
    // appears, the seconds stay and the tenths fall to 0.
    dialog.spineditTenthSecond->setValue(1);
    dialog.spineditSecond->setValue(25);
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(TestMessages().Messages.front(),
              GetLanguageText("frmEditChnsTurnOnDelayTime", "01707").replace("%", "25"));
    EXPECT_EQ(dialog.spineditSecond->value(), 25);
    EXPECT_EQ(dialog.spineditTenthSecond->value(), 0);
    dialog.spineditSecondExit();
    EXPECT_EQ(Values(dialog), (QStringList{"25.0", "0.0", "3.0"}));

    TestMessages().Messages.clear();
    // Ten tenths are too many for that box whatever the seconds are; this has its own message, and
    // the box falls back to 9.
    dialog.spineditTenthSecond->setValue(10);
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_EQ(TestMessages().Messages.front(),
              GetLanguageText("frmEditChnsTurnOnDelayTime", "01708").replace("%", "0.9"));
    EXPECT_EQ(dialog.spineditTenthSecond->value(), 9);

    // The synchronise box gives every row the typed delay.
    dialog.chkSynChns->setChecked(true);
    // The tenths box still holds the 9 from the step above, so 4 seconds make 4.9 in all three
    // rows.
    dialog.spineditSecond->setValue(4);
    EXPECT_EQ(Values(dialog), QStringList(3, "4.9"));
    EXPECT_TRUE(dialog.IsModified);
}

TEST_F(ChnsDelayDialogs, TurnOnDelaysGoOutAsTenthsWithTheDecimalCommaOnlyShown)
{
    // Channels 1..4 know 1.2 s; the zone's 5..8 are known; 9..12 known as 0.
    StoreChannels(Dimmer12, TwelveChannelZones, "QtyTurnOnDelayTime", "IsHadUpdatedTurnOnDelayTime",
                  {1.2, 1.2, 1.2, 1.2, 0, 0, 0, 0, 0, 0, 0, 0}, std::vector<int>(12, 1));
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows({"0.0", "0.0", "0.0", "0.0"}, 8, 5);
    TfrmEditChnsTurnOnDelayTime dialog(nullptr);
    ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 4, QString()));
    EXPECT_EQ(dialog.lblQtyChnsValue->text(), "4");
    // Grid row 1 is channel 5 and row 4 is channel 8, because the zone's channels start at 5.
    TypeTurnOn(dialog, 1, 2, 5);
    TypeTurnOn(dialog, 4, 25, 0);
    dialog.chbEurope->click();
    EXPECT_EQ(dialog.lblColon->text(), ",");
    EXPECT_EQ(Values(dialog), (QStringList{"2,5", "0,0", "0,0", "25,0"}));
    // Typed after the switch to the comma, to show that new entries follow it as well as the rows
    // redrawn by the click.
    TypeTurnOn(dialog, 2, 0, 7);
    EXPECT_EQ(Values(dialog).value(1), "0,7");

    dialog.bitbtnModifyDeviceClick();
    EXPECT_TRUE(bus.PayloadsOf(0xF04D).empty());   // every delay was known
    // One byte per channel in tenths of a second: zone 1 keeps 1.2 as 12 (0c), the zone's own rows
    // give 2.5 as 25 (19), 0.7 as 7 (07), 0 and 25.0 as 250 (fa), and zone 3 stays 0.
    const QByteArray sent = QByteArray::fromHex("0c0c0c0c190700fa00000000");
    ASSERT_EQ(bus.PayloadsOf(0xF04F).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xF04F).front(), sent);
    EXPECT_EQ(Memory(Dimmer12, "turnondelay"), sent);
    // The working table takes plain numbers, so 2.5 has its point here, while the editor's grid
    // below receives the text as shown, with the comma.
    EXPECT_EQ(WorkingColumn(Dimmer12, "QtyTurnOnDelayTime").mid(4, 4), (QStringList{"2.5", "0.7", "0", "25"}));
    EXPECT_EQ(editor.Rows[int(TQueGrid::Channels)].value(0).value(7), "2,5");
    EXPECT_TRUE(dialog.IsSaved);
    EXPECT_FALSE(dialog.IsModified);
}

TEST_F(ChnsDelayDialogs, AnUnknownDelayOfAnotherZoneIsReadBeforeTheWholeModuleIsWritten)
{
    // The two delays follow the same rule and differ only in their tmpChns columns, their read and
    // write operation codes and the simulated module's memory slot.
    const struct {
        const char* Column;
        const char* Flag;
        quint16 Read;
        quint16 Write;
        const char* Slot;
    } kinds[] = {{"QtyTurnOnDelayTime", "IsHadUpdatedTurnOnDelayTime", 0xF04D, 0xF04F, "turnondelay"},
                 {"QtyPowerOnDelayTime", "IsHadUpdatedPowerOnDelayTime", 0xF03F, 0xF041, "powerondelay"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Slot);
        bus.Requests.clear();
        // The module holds 3 (0.3 s or 3 s) on every channel; tmpChns does not know channel 12.
        bus.FindDevice(1, Dimmer12)->Memory[kind.Slot] = QByteArray(12, char(3));
        std::vector<int> known(12, 1);
        // Channel 12 lies in zone 3, outside the edited zone, and this one unknown value is enough
        // to make the dialog read the module.
        known[11] = 0;
        // tmpChns holds 0 for every channel, so the 3s expected in the request can only come from
        // the read. They also appear for channels 1 to 4, which were marked as known: the read
        // replaces the known values of other zones too.
        StoreChannels(Dimmer12, TwelveChannelZones, kind.Column, kind.Flag, std::vector<QVariant>(12, 0), known);
        TFakeQueControl editor(1);
        const bool turnOn = kind.Read == 0xF04D;
        editor.Rows[int(TQueGrid::Channels)] = ChannelRows(QStringList(4, turnOn ? "0.0" : "0"), turnOn ? 8 : 9, 5);
        // Both dialogs derive from this base, so the steps after the construction are the same for
        // either kind.
        std::unique_ptr<TChnsDelayDialog> dialog;
        if (turnOn)
            dialog = std::make_unique<TfrmEditChnsTurnOnDelayTime>(nullptr);
        else
            dialog = std::make_unique<TfrmEditChnsPowerOnDelayTime>(nullptr);
        ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 4, QString()));
        // Nothing is typed in this test, so the flag is set by hand to make the grid's untouched
        // zeros count as an edit.
        dialog->IsModified = true;
        dialog->bitbtnModifyDeviceClick();
        EXPECT_EQ(bus.PayloadsOf(kind.Read).size(), 1u);
        ASSERT_EQ(bus.PayloadsOf(kind.Write).size(), 1u);
        // Other zones keep what the module held; the zone takes the grid's zeros.
        EXPECT_EQ(bus.PayloadsOf(kind.Write).front(), QByteArray::fromHex("030303030000000003030303"));
        // After the save all twelve channels are known, channel 12 included.
        EXPECT_EQ(WorkingColumn(Dimmer12, kind.Flag), QStringList(12, "1"));
    }
}

TEST_F(ChnsDelayDialogs, TheHotelModulesOtherChannelsTakeNoEditorAndGoOutAsZeroBehindTheSelector)
{
    const std::vector<int> zones(9, 1);
    TFakeQueControl editor(1);
    // Only channels 3 to 6 of the nine have a delay; the others carry the text N/A in place of a
    // number.
    const QStringList turnOn = {"N/A", "N/A", "1.0", "1.0", "1.0", "1.0", "N/A", "N/A", "N/A"};
    editor.Rows[int(TQueGrid::Channels)] = ChannelRows(turnOn, 8, 1);
    StoreChannels(Hotel, zones, "QtyTurnOnDelayTime", "IsHadUpdatedTurnOnDelayTime", std::vector<QVariant>(9, 0),
                  std::vector<int>(9, 1));
    TfrmEditChnsTurnOnDelayTime onDialog(nullptr);
    ASSERT_TRUE(onDialog.ReceiveValueFrmSrcForm(0, 1, ModelOf(Hotel), "1-Room", 1, Hotel, 9, QString()));
    onDialog.SelectCell(1);
    EXPECT_FALSE(onDialog.panChns->isVisibleTo(&onDialog));
    // Row 0 means that no row is being edited, since data rows start at 1.
    EXPECT_EQ(onDialog.EditorRow(), 0);
    // With synchronising on, the 2.0 typed in row 3 spreads to rows 4 to 6 but must leave the N/A
    // texts as they are.
    onDialog.chkSynChns->setChecked(true);
    TypeTurnOn(onDialog, 3, 2, 0);
    EXPECT_EQ(Values(onDialog), (QStringList{"N/A", "N/A", "2.0", "2.0", "2.0", "2.0", "N/A", "N/A", "N/A"}));
    onDialog.bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xE90A).size(), 1u);
    // The first byte, 03, selects the turn-on delays; nine channel bytes follow. 2.0 s is 20
    // tenths (14), and each N/A channel goes out as 00.
    EXPECT_EQ(bus.PayloadsOf(0xE90A).front(), QByteArray::fromHex("03000014141414000000"));
    EXPECT_EQ(WorkingColumn(Hotel, "QtyTurnOnDelayTime"), (QStringList{"0", "0", "2", "2", "2", "2", "0", "0", "0"}));

    StoreChannels(Hotel, zones, "QtyPowerOnDelayTime", "IsHadUpdatedPowerOnDelayTime", std::vector<QVariant>(9, 0),
                  std::vector<int>(9, 1));
    editor.Rows[int(TQueGrid::Channels)] =
        ChannelRows({"N/A", "N/A", "5", "5", "5", "5", "N/A", "N/A", "N/A"}, 9, 1);
    TfrmEditChnsPowerOnDelayTime powerDialog(nullptr);
    ASSERT_TRUE(powerDialog.ReceiveValueFrmSrcForm(0, 1, ModelOf(Hotel), "1-Room", 1, Hotel, 9, QString()));
    powerDialog.SelectCell(4);
    EXPECT_EQ(powerDialog.panValue->text(), "5");
    powerDialog.scrbarChns->setValue(42);
    powerDialog.scrbarChnsExit();
    powerDialog.bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xE90A).size(), 2u);
    // The same operation code now carries selector 04. Power-on delays are whole seconds, so 42 is
    // sent as 2a and 5 as 05. Requests were not cleared in between, which is why this is the
    // second payload.
    EXPECT_EQ(bus.PayloadsOf(0xE90A).back(), QByteArray::fromHex("040000052a0505000000"));
    EXPECT_EQ(editor.Rows[int(TQueGrid::Channels)].value(3).value(8), "42");
}

TEST_F(ChnsDelayDialogs, TheDatabaseWayChecksEveryValueBeforeItWritesTheZone)
{
    EXPECT_TRUE(ExecSQL("insert into tblDevice(SubNetID,DeviceID,DeviceType,Model,Remark) values(1,?,7,?,'')",
                        {Dimmer12, ModelOf(Dimmer12)}));
    const int dIndex = Rows("select DIndex from tblDevice where DeviceID=?", {Dimmer12}).value(0).toInt();
    // Gives zone 2 the channels 5 to 7 with a turn-on delay of 1.5 each. The second one gets a
    // power-on delay of 61, just over the limit of 60.
    for (int place = 1; place <= 3; ++place)
        ASSERT_TRUE(ExecSQL("insert into tblChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,Remark,QtyTurnOnDelayTime,"
                            "QtyPowerOnDelayTime) values(?,2,?,?,'',1.5,?)",
                            {place + 4, dIndex, place, place == 2 ? 61 : 10}));
    TFakeQueControl editor(1);

    // A stored power-on delay of 61 stops the save at the range check.
    auto* power = new TfrmEditChnsPowerOnDelayTime(nullptr);
    ASSERT_TRUE(power->ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 3,
                                              QString::number(dIndex)));
    // The database way has no module to write to, so its save is reached by closing the dialog and
    // answering Yes.
    EXPECT_FALSE(power->bitbtnModifyDevice->isEnabled());
    EXPECT_EQ(Values(*power), (QStringList{"10", "61", "10"}));
    // Row 1 gets a valid new value, 20, so that a save which wrote row by row would be noticed.
    power->SelectCell(1);
    power->scrbarChns->setValue(20);
    power->scrbarChnsExit();
    TestMessages().Answers = {true};
    CloseByButton(*power);
    delete power;
    ASSERT_FALSE(TestMessages().Messages.isEmpty());
    EXPECT_TRUE(TestMessages().Messages.back().endsWith("0-60")) << TestMessages().Messages.back().toStdString();
    // Row 1 still reads 10: the 61 in row 2 stopped the save before the first write, and for the
    // same reason the editor was not asked to refresh its grid.
    EXPECT_EQ(Rows("select QtyPowerOnDelayTime from tblChns where DIndex=? order by ChnsNO", {dIndex}),
              (QStringList{"10", "61", "10"}));
    EXPECT_EQ(editor.ZoneChnsGridRefreshed, 0);

    // The turn-on delays are shown with one decimal and written to the zone's rows on Yes.
    auto* turnOn = new TfrmEditChnsTurnOnDelayTime(nullptr);
    ASSERT_TRUE(turnOn->ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), "2-Stairs", 1, Dimmer12, 3,
                                               QString::number(dIndex)));
    EXPECT_EQ(Values(*turnOn), QStringList(3, "1.5"));
    TypeTurnOn(*turnOn, 3, 12, 3);
    TestMessages().Answers = {true};
    CloseByButton(*turnOn);
    delete turnOn;
    EXPECT_EQ(Rows("select QtyTurnOnDelayTime from tblChns where DIndex=? order by ChnsNO", {dIndex}),
              (QStringList{"1.5", "1.5", "12.3"}));
    EXPECT_EQ(editor.ZoneChnsGridRefreshed, 1);
    EXPECT_TRUE(bus.PayloadsOf(0xF04F).empty());

    // A zone without rows opens with an empty grid.
    TfrmEditChnsTurnOnDelayTime empty(nullptr);
    // Opening succeeds although zone 7 has no channels. The grid still has three rows, as many as
    // the count passed in, with empty values.
    EXPECT_TRUE(empty.ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), "7-None", 1, Dimmer12, 3,
                                             QString::number(dIndex)));
    EXPECT_EQ(Values(empty), QStringList(3, QString()));
}

TEST_F(ChnsDelayDialogs, ChangeAttributesGoOutAsOnOffBesideTheCodesOtherZonesKeep)
{
    AddModule(Show240, 20);
    // The texts come from the definition table, because the grid and the combo show the words
    // while the table and the request use the codes 0 and 1.
    const QString off = Rows("select NoteInEng from defChnsChange where ID=0").value(0);
    const QString on = Rows("select NoteInEng from defChnsChange where ID=1").value(0);
    ASSERT_FALSE(on.isEmpty());
    for (const quint8 module : {Show240, quint8(Show512)}) {
        SCOPED_TRACE(module);
        // Channel 1 in zone 1 stored as code 1; channel 2 in zone 2; channel 3 in zone 1, never read.
        const int count = module == Show240 ? 240 : 512;
        // Zone 0 means no row is stored, so only channels 1 to 3 exist in tmpChns although the
        // request covers 240 or 512 channels.
        std::vector<int> zones(count, 0);
        zones[0] = 1;
        zones[1] = 2;
        zones[2] = 1;
        std::vector<QVariant> codes(count, 0);
        codes[0] = 1;
        codes[2] = QVariant();
        std::vector<int> known(count, 0);
        known[0] = 1;
        StoreChannels(module, zones, "QtyChnsChangeAttribute", "IsHadUpdatedChangeAttribute", codes, known);
        TFakeQueControl editor(7);
        // The edited zone 2 has a single channel, number 2, which starts as off.
        editor.Rows[int(TQueGrid::Channels)] = ChannelRows({off}, 10, 2);
        TfrmEditChnsChange dialog(nullptr);
        ASSERT_TRUE(dialog.ReceiveValueFrmSrcForm(0, 7, ModelOf(module), "2-Stage", 1, module, 1, QString()));
        EXPECT_EQ(Values(dialog, 3), QStringList{off});
        dialog.SelectCell(1);
        ASSERT_TRUE(dialog.cboChnsChange->isVisibleTo(&dialog));
        // findText gives -1 for an unknown text, which is why the text was checked above. Setting
        // the index from code does not emit the combo's activated signal, so the click handler is
        // called directly.
        dialog.cboChnsChange->setCurrentIndex(dialog.cboChnsChange->findText(on));
        dialog.cboChnsChangeClick();
        dialog.bitbtnModifyDeviceClick();
        const quint16 op = module == Show240 ? 0x1009 : 0x1112;
        ASSERT_EQ(bus.PayloadsOf(op).size(), 1u);
        const QByteArray payload = bus.PayloadsOf(op).front();
        EXPECT_EQ(payload.size(), 2 + count);
        // Two bytes stand before the channel codes. Channel 1 keeps its stored 1, channel 2 is the
        // new on, channel 3 has NULL and channel 4 no row, so both go out as 0.
        EXPECT_EQ(payload.mid(2, 4), QByteArray::fromHex("01010000"));
        // The save makes channel 2 known. Channel 3 stays unknown: the 0 sent for it only filled
        // its place and was not read from the module.
        EXPECT_EQ(WorkingColumn(module, "IsHadUpdatedChangeAttribute").mid(0, 3), (QStringList{"1", "1", "0"}));
        EXPECT_EQ(editor.Rows[int(TQueGrid::Channels)].value(0).value(9), on);
    }

    // The project keeps no change attribute: the database way says so and opens nothing.
    TfrmEditChnsChange project(nullptr);
    // The refusal shows in the false result as well as in the message, so a caller can tell that
    // there is no dialog to show.
    EXPECT_FALSE(project.ReceiveValueFrmSrcForm(1, 7, ModelOf(Show512), "1-Stage", 1, Show512, 2, "1"));
    EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("frmEditChnsChange", "03253"));
}

} // namespace

} // namespace test_ChnsDelayDialogs
