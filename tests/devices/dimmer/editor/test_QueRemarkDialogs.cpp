// The zone, channel and sequence remark dialogs against the simulated modules: edited in the device way and
// written to the module and the working tables (also when the module stops answering half-way), edited in the
// database way and saved to the project tables only when the user says Yes on closing, the remark editor's
// byte limit, the 96-channel module's channel numbers, the INI import, and the editor refreshed on closing.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEditChnsRemark.h"
#include "devices/dimmer/dialogs/unitEditSeriesRemark.h"
#include "devices/dimmer/dialogs/unitEditZoneRemark.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanHandBackState.h"
#include "tools/busim/sim/zanSimDimmerZones.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace test_QueRemarkDialogs {

namespace {

// Converts the text to the bytes used on the bus before padding, so the 20 counts bytes and not
// characters. A longer text is not cut here.
QByteArray Remark(const QString& text)
{
    return TextToBusBytes(text).leftJustified(20, ' ');
}

// Prepares a Dimmer12 with six zones of two channels, named "Zone 1" to "Zone 6", and holds the
// helpers that type into a dialog, close it and read its grid. Some tests run a dialog beside the
// real editor, others beside TFakeQueControl, whose rows they set and read directly.
class QueRemarkDialogs : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        TSimDevice& dimmer = Module(Dimmer12);
        PresetSimZones(dimmer, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6});
        for (int zone = 1; zone <= 6; ++zone)
            dimmer.Memory[Slot("zoneremark", zone)] = Remark(QStringLiteral("Zone %1").arg(zone));
        TestMessages().Messages.clear();
        TestMessages().Answers.clear();
        // A question for which a test has queued no answer is answered No, so changes are saved on
        // closing only where a test says Yes.
        TestMessages().DefaultAnswer = false;
    }
    // Dereferences the result of the search unchecked: the module must already be on subnet 1 of
    // the bus.
    TSimDevice& Module(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }
    static QByteArray Slot(const char* name, int key) { return QByteArray(name) + char(key); }
    // Reads a slot of Dimmer12 back as text and drops the padding, so "Porch" and its 15 spaces
    // compare equal to "Porch".
    QString StoredRemark(const char* slot, const QByteArray& key)
    {
        return BusBytesToText(Module(Dimmer12).Memory[QByteArray(slot) + key]).trimmed();
    }

    // Types the text into the row's value cell as the user would: choose the row, type, leave the editor.
    static void Type(TZanDialogFrame& dialog, int row, const QString& text)
    {
        dialog.SelectCell(row);
        dialog.ValueEditor->setText(text);
        dialog.ValueEditorChange();
        dialog.ValueEditorExit();
    }
    // The user's close: the dialog as the modal show leaves it, then its close button.
    static void CloseByButton(TZanDialogFrame& dialog)
    {
        dialog.show();
        dialog.bitbtnClose->click();
    }
    // Reads a column from row 1 on, since row 0 is the heading. Entry 0 of the result is therefore
    // grid row 1, and value(4) is row 5.
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList texts;
        for (int row = 1; row < grid->RowCount(); ++row)
            texts << grid->Cells(col, row).trimmed();
        return texts;
    }
    // Cell `index` (0: column 1) of every row of a fake editor's grid.
    static QStringList ColumnsOfRows(const QList<QStringList>& rows, int index)
    {
        QStringList texts;
        // value gives an empty text for a row that is too short, where an index would stop the
        // test run.
        for (const QStringList& row : rows)
            texts << row.value(index);
        return texts;
    }
    // Stores the device without a DIndex and reads back the one the table assigned, or 0 if there
    // is no such row. It uses EXPECT because the ASSERT macros cannot be used in a function that
    // returns a value.
    static int StoreProjectDevice(quint8 deviceID, quint16 deviceType)
    {
        EXPECT_TRUE(ExecSQL("insert into tblDevice(SubNetID,DeviceID,DeviceType,Model,Remark) values(1,?,?,?,'')",
                            {deviceID, deviceType, ModelOf(deviceID)}));
        return Rows("select DIndex from tblDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0).toInt();
    }
};

// Runs two saves from one dialog, the second broken off by the module. It compares four places
// that may then differ: the module's memory, the working table, the dialog's marks and the
// editor's grid.
TEST_F(QueRemarkDialogs, ZoneRemarksWriteTheMarkedZonesInOrderAndKeepTheMarksWhenTheModuleFallsSilent)
{
    TfrmQueControl* editor = Open(Dimmer12);
    editor->pageQueControl->setCurrentWidget(editor->tabsheetZone);
    ASSERT_EQ(Column(editor->tabsheetZone->strgrdZoneInZone, 2).size(), 6);
    const int dIndex = DIndexOf(Dimmer12);

    std::unique_ptr<TfrmEditZoneRemark> dialog(new TfrmEditZoneRemark(nullptr));
    // The leading 0 selects the device way; the tests of the database way pass 1 there.
    ASSERT_TRUE(dialog->ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), 1, Dimmer12, QString(), "1-Zone 1"));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_FALSE(dialog->bitbtnModifyDB->isVisible());
    EXPECT_EQ(Column(dialog->strgrdZoneRemark, 2).value(4), "Zone 5");
    Type(*dialog, 2, "Stairs");
    Type(*dialog, 5, "Garden");
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{2, 5}));

    // The flag is shared state, so it is lowered first; the true expected below can then come only
    // from this save.
    IsHadSaved = false;
    dialog->bitbtnModifyDeviceClick();
    // Stops here if the count is wrong, because the next lines index both payloads.
    ASSERT_EQ(bus.PayloadsOf(0xF00C).size(), 2u);
    // A payload is the zone number in one byte followed by the 20 bytes of the remark. Zone 2 goes
    // before zone 5.
    EXPECT_EQ(bus.PayloadsOf(0xF00C)[0], char(2) + Remark("Stairs"));
    EXPECT_EQ(bus.PayloadsOf(0xF00C)[1], char(5) + Remark("Garden"));
    EXPECT_EQ(Rows("select Remark from tmpZone where DIndex=? and ZoneIndex in (2,5) order by ZoneIndex", {dIndex}),
              (QStringList{"Stairs", "Garden"}));
    EXPECT_TRUE(IsHadSaved);
    EXPECT_FALSE(dialog->HasUnsavedChange());
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());

    // From its fourth zone remark on the module answers nothing: zone 1 is written, zone 3 is not.
    Module(Dimmer12).FailFrom(0xF00C, 4);
    Type(*dialog, 1, "Porch");
    Type(*dialog, 3, "Cellar");
    IsHadSaved = false;
    // Two remarks were sent by the first save, so zone 1 is the third request and is answered,
    // while zone 3 is the fourth and is not.
    dialog->bitbtnModifyDeviceClick();
    EXPECT_EQ(StoredRemark("zoneremark", QByteArray(1, 1)), "Porch");
    EXPECT_EQ(StoredRemark("zoneremark", QByteArray(1, 3)), "Zone 3");
    EXPECT_EQ(Rows("select Remark from tmpZone where DIndex=? and ZoneIndex in (1,3) order by ZoneIndex", {dIndex}),
              (QStringList{"Porch", "Zone 3"}));
    // Zone 1 keeps its mark although it was written, so another save would send it again together
    // with zone 3. A save that is only half done does not raise IsHadSaved either.
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 3}));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_FALSE(IsHadSaved);
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("frmMainZanVelmora", "00967")));

    // Closing asks (No), and the editor's zone grid shows what the dialog saved.
    CloseByButton(*dialog);
    EXPECT_TRUE(TestMessages().Questions.contains(GetLanguageText("public", "99910")));
    // The editor takes over the dialog's texts, including "Cellar", which the module never stored;
    // the refresh below brings "Zone 3" back.
    EXPECT_EQ(Column(editor->tabsheetZone->strgrdZoneInZone, 2).mid(0, 5),
              (QStringList{"Porch", "Stairs", "Cellar", "Zone 4", "Garden"}));

    // A second visit reads what the module holds.
    editor->tabsheetZone->pomnuitemRefleshZoneClick();
    EXPECT_EQ(Column(editor->tabsheetZone->strgrdZoneInZone, 2),
              (QStringList{"Porch", "Stairs", "Zone 3", "Zone 4", "Garden", "Zone 6"}));
}

// Runs the same edit with No and with Yes. The No pass comes first, so "Stored 2" is still there
// for the Yes pass to replace.
TEST_F(QueRemarkDialogs, ZoneRemarksOfTheDatabaseWaySaveOnlyByYesOnClosingAndNeedTheStoredDevice)
{
    const int dIndex = StoreProjectDevice(Dimmer12, 7);
    for (int zone = 1; zone <= 3; ++zone)
        ASSERT_TRUE(ExecSQL("insert into tblZone(ZoneIndex,DIndex,Remark) values(?,?,?)",
                            {zone, dIndex, QStringLiteral("Stored %1").arg(zone)}));
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        auto* dialog = new TfrmEditZoneRemark(nullptr);
        dialog->ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), 1, Dimmer12, QString::number(dIndex), "1-x");
        EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
        EXPECT_EQ(Column(dialog->strgrdZoneRemark, 2), (QStringList{"Stored 1", "Stored 2", "Stored 3"}));
        // The apostrophe checks the stored form: the project tables get the text without it,
        // "Living".
        Type(*dialog, 2, "Li'ving");
        TestMessages().Answers = {yes};
        CloseByButton(*dialog);
        delete dialog;
        EXPECT_EQ(Rows("select Remark from tblZone where DIndex=? and ZoneIndex=2", {dIndex}).value(0),
                  yes ? QString("Living") : QString("Stored 2"));
    }
    // Neither pass may have sent a zone remark to the module.
    EXPECT_TRUE(bus.PayloadsOf(0xF00C).empty());

    // A device the project does not hold: public/99911 and nothing written.
    ASSERT_TRUE(ExecSQL("delete from tblDevice"));
    auto* dialog = new TfrmEditZoneRemark(nullptr);
    // The index passed on now belongs to no device, while the zone rows under it are still there.
    // So "Stored 1" at the end shows that the dialog did not write to them, even after a Yes.
    dialog->ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), 1, Dimmer12, QString::number(dIndex), "1-x");
    Type(*dialog, 1, "Gone");
    TestMessages().Answers = {true};
    CloseByButton(*dialog);
    delete dialog;
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("public", "99911")));
    EXPECT_EQ(Rows("select Remark from tblZone where DIndex=? and ZoneIndex=1", {dIndex}).value(0), "Stored 1");
}

TEST_F(QueRemarkDialogs, TheRemarkEditorKeepsTwentyBytesWithoutSplittingACharacterAndClosingUnchangedAsksNothing)
{
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::ZonesOfZonePage)] = {{"1", "Hall", "6"}};
    auto* dialog = new TfrmEditZoneRemark(nullptr);
    dialog->ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), 1, Dimmer12, QString(), "1-Hall");
    dialog->SelectCell(1);
    // 21 bytes: "a" and ten two-byte characters; the last character does not fit whole and goes.
    dialog->ValueEditor->setText(QStringLiteral("a客厅客厅客厅客厅客厅"));
    dialog->ValueEditorChange();
    // With the last character gone 19 bytes remain: 1 for "a" and 18 for nine characters. The
    // twentieth byte stays unused, as half a character would be broken text.
    EXPECT_EQ(dialog->ValueEditor->text(), QStringLiteral("a客厅客厅客厅客厅客"));
    // The cursor stands at the end of the shortened text, which is ten characters long.
    EXPECT_EQ(dialog->ValueEditor->cursorPosition(), 10);

    auto* unchanged = new TfrmEditZoneRemark(nullptr);
    unchanged->ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), 1, Dimmer12, QString(), "1-Hall");
    CloseByButton(*unchanged);
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    // Closing without a change also leaves the editor alone: no choice is made again there.
    EXPECT_TRUE(editor.ChosenAgain.isEmpty());
    delete unchanged;
    delete dialog;
}

// Uses one module for three saves: into a working table that lacks two of the three channels, with
// the module missing from tmpDevice, and with the module refusing. The payload counts run on from
// save to save: 3, 4, 5.
TEST_F(QueRemarkDialogs, ChannelRemarksOfThe96ChannelModuleTakeItsNumbersAndAddMissingWorkingRows)
{
    constexpr quint8 Dmx851 = 20;
    AddModule(Dmx851, 851);
    const int dIndex = DIndexOf(Dmx851);
    // Only channel 50 has a working row, and it lies in zone 2, so an updated row can be told from
    // an added one.
    ASSERT_TRUE(ExecSQL("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,Remark) values(50,2,?,'Old')", {dIndex}));
    TFakeQueControl editor(17);
    // The numbers as the grid shows them. The module gets 50 and 51 for the rows 52 and 53, while
    // 7 stays 7.
    editor.Rows[int(TQueGrid::GroupChannels)] = {{"52", "Old"}, {"53", ""}, {"7", "Seven"}};

    auto* dialog = new TfrmEditChnsRemark(nullptr);
    dialog->ReceiveValueFrmSrcForm(0, 17, ModelOf(Dmx851), 1, Dmx851, QString(), QString(), 3, QString(), 0, 1);
    EXPECT_FALSE(dialog->lblCurZoneValue->isVisible());
    EXPECT_EQ(dialog->windowTitle(), dialog->grpModifyRemark->title());
    // With this box checked, the text typed into row 1 goes to all three rows and marks them.
    dialog->chbSameRemarks->setChecked(true);
    dialog->SelectCell(1);
    dialog->ValueEditor->setText("Stage");
    dialog->ValueEditorChange();
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 3}));
    dialog->bitbtnModifyDeviceClick();

    ASSERT_EQ(bus.PayloadsOf(0xF010).size(), 3u);
    EXPECT_EQ(bus.PayloadsOf(0xF010)[0], char(50) + Remark("Stage"));
    EXPECT_EQ(bus.PayloadsOf(0xF010)[1], char(51) + Remark("Stage"));
    EXPECT_EQ(bus.PayloadsOf(0xF010)[2], char(7) + Remark("Stage"));
    // Channel 50 keeps its zone 2, whereas the added rows 7 and 51 get zone 1. The last 1 marks
    // each remark as read, so it need not be asked again.
    EXPECT_EQ(Rows("select ChnsIndex||':'||ZoneIndex||':'||Remark||':'||IsHadUpdatedChnsName from tmpChns where "
                   "DIndex=? order by ChnsIndex", {dIndex}),
              (QStringList{"7:1:Stage:1", "50:2:Stage:1", "51:1:Stage:1"}));
    EXPECT_EQ(editor.DeviceType, 851);
    CloseByButton(*dialog);
    EXPECT_EQ(ColumnsOfRows(editor.Rows[int(TQueGrid::GroupChannels)], 1), (QStringList{"Stage", "Stage", "Stage"}));
    delete dialog;

    // A module the working tables do not list is written all the same, and no working row is made.
    ASSERT_TRUE(ExecSQL("delete from tmpChns"));
    // Read before the row is renamed. The dialog is then opened with a model that tmpDevice no
    // longer lists for this module.
    const QString model = ModelOf(Dmx851);
    ASSERT_TRUE(ExecSQL("update tmpDevice set Model='Other' where DeviceID=?", {Dmx851}));
    auto* unlisted = new TfrmEditChnsRemark(nullptr);
    unlisted->ReceiveValueFrmSrcForm(0, 17, model, 1, Dmx851, QString(), QString(), 3, QString(), 0, 1);
    Type(*unlisted, 3, "Bar");
    unlisted->bitbtnModifyDeviceClick();
    EXPECT_EQ(bus.PayloadsOf(0xF010).size(), 4u);
    EXPECT_TRUE(Rows("select * from tmpChns").isEmpty());

    // A remark the module refuses (the channel, then 0xF5) is said so: its mark stays and the Save with it.
    Module(Dmx851).Faults.push_back({.Request = 0xF010, .Refuse = true, .EchoBytes = 1});
    TestMessages().Clear();
    Type(*unlisted, 3, "Refused");
    unlisted->bitbtnModifyDeviceClick();
    EXPECT_EQ(bus.PayloadsOf(0xF010).size(), 5u) << "no further try";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99917")});
    // A refused remark must not pass for a written one, so its mark stays and the user can try
    // again.
    EXPECT_EQ(unlisted->MarkedRows(), QList<int>{3});
    EXPECT_TRUE(unlisted->bitbtnModifyDevice->isEnabled());
    delete unlisted;
}

// Imports one file for channels 1 to 12 and then for 49 to 60. This shows that a row is matched by
// its channel number and not by its place in the grid, and that a channel without a key gets an
// empty remark.
TEST_F(QueRemarkDialogs, ChannelRemarkImportTakesTheKeysOfTheZonesChannelsAndMarksEveryRow)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("remarks.ini");
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ChnRemark]\n1=One\n2=Two\n49=Forty-nine\n60=Sixty and a remark far longer than twenty bytes\n");
    // Closed before the import so that the text is on disk when the dialog reads the file.
    ini.close();

    struct TCase {
        int First;
        QStringList Expected;
    };
    for (const TCase& c : {TCase{1, {"One", "Two", ""}}, TCase{49, {"Forty-nine", "", ""}}}) {
        SCOPED_TRACE(c.First);
        TFakeQueControl editor(1);
        QList<QStringList> rows;
        // The second cell is the place in the zone, a dash and the channel. Starting at 49 the
        // rows run from "1-49" to "12-60", and the part after the dash is the key in the file.
        for (int channel = c.First; channel < c.First + 12; ++channel)
            rows << QStringList{"x", QStringLiteral("%1-%2").arg(channel - c.First + 1).arg(channel), "old"};
        editor.Rows[int(TQueGrid::Channels)] = rows;
        auto* dialog = new TfrmEditChnsRemark(nullptr);
        dialog->ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), 1, Dimmer12, QString(), "1-Hall", 12, QString(), 0, 1);
        dialog->LoadRemarksFromFile(file);
        EXPECT_EQ(Column(dialog->strgrdRemark, 2).mid(0, 3), c.Expected);
        // Rows without a key are marked too, since their "old" was replaced by an empty text that
        // has to be written as well.
        EXPECT_EQ(dialog->MarkedRows().size(), 12);
        if (c.First == 49) {
            EXPECT_EQ(Column(dialog->strgrdRemark, 2).value(11), "Sixty and a remark far longer than twenty bytes");
        }
        // Channels are sent in row order, so the last payload is channel 12 in the first case and
        // channel 60 in the second.
        dialog->bitbtnModifyDeviceClick();
        // The request cuts the long remark to its 20 bytes.
        EXPECT_EQ(bus.PayloadsOf(0xF010).back().mid(1), Remark(c.First == 49 ? "Sixty and a remark f" : ""));
        CloseByButton(*dialog);
        EXPECT_EQ(editor.ChannelsOfZoneShown, 1);
        delete dialog;
    }

    // A file far larger than any remark list (sparse: it takes no disk) is refused at once, naming it, and the
    // remarks stay as they were.
    const QString huge = folder.filePath("huge.ini");
    QFile sparse(huge);
    // 2 to the power of 40 bytes, one tebibyte. The 1 is widened first because a 32-bit int cannot
    // be shifted that far.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 40));
    sparse.close();
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Channels)] = {{"x", "1-1", "old"}, {"x", "2-2", "old"}};
    auto* dialog = new TfrmEditChnsRemark(nullptr);
    dialog->ReceiveValueFrmSrcForm(0, 1, ModelOf(Dimmer12), 1, Dimmer12, QString(), "1-Hall", 12, QString(), 0, 1);
    TestMessages().Messages.clear();
    dialog->LoadRemarksFromFile(huge);
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages.front().contains(huge)) << TestMessages().Messages.front().toStdString();
    EXPECT_EQ(Column(dialog->strgrdRemark, 2).mid(0, 2), (QStringList{"old", "old"}));
    // Rows left unmarked mean that a later save would not send them.
    EXPECT_TRUE(dialog->MarkedRows().isEmpty());
    delete dialog;
}

// Follows the apostrophe of "Tom's" along both ways: the module, the working table and the editor
// keep it, the project table does not.
TEST_F(QueRemarkDialogs, SequenceRemarksGoToTheModuleAsTypedAndToTheProjectWithoutQuotes)
{
    const int dIndex = DIndexOf(Dimmer12);
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Sequences)] = {{"1", "Morning"}, {"2", "Noon"}, {"3", "Night"}};
    for (int sequence = 1; sequence <= 3; ++sequence)
        ASSERT_TRUE(ExecSQL("insert into tmpSeries(SeriesIndex,ZoneIndex,DIndex,Remark) values(?,2,?,'')",
                            {sequence, dIndex}));
    auto* dialog = new TfrmEditSeriesRemark(nullptr);
    // The zone is taken from the text "2-Zone 2": its number 2 is the first byte of the payloads
    // below.
    dialog->ReceiveValueFrmSrcForm(0, 1, 6, ModelOf(Dimmer12), 1, Dimmer12, "2-Zone 2", "1-Morning", QString());
    Type(*dialog, 1, "Tom's");
    Type(*dialog, 3, "Late");
    // Moves the choice to a row that was not edited: the save goes by the marks, so sequence 2 is
    // not sent.
    dialog->SelectCell(2);
    dialog->bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0xF030).size(), 2u);
    // Here two key bytes come before the remark, the zone and then the sequence.
    EXPECT_EQ(bus.PayloadsOf(0xF030)[0], QByteArray("\x02\x01") + Remark("Tom's"));
    EXPECT_EQ(bus.PayloadsOf(0xF030)[1], QByteArray("\x02\x03") + Remark("Late"));
    // Sequence 2 keeps the empty remark it was inserted with, though the editor's grid shows
    // "Noon": an unmarked row is not copied into the working table.
    EXPECT_EQ(Rows("select Remark from tmpSeries where DIndex=? order by SeriesIndex", {dIndex}),
              (QStringList{"Tom's", "", "Late"}));
    CloseByButton(*dialog);
    EXPECT_EQ(ColumnsOfRows(editor.Rows[int(TQueGrid::Sequences)], 1), (QStringList{"Tom's", "Noon", "Late"}));
    delete dialog;

    // Database way: released sequences are listed too; the project keeps the remark without its quote.
    const int stored = StoreProjectDevice(Dimmer12, 7);
    // The second sequence has Status 0, a released one, and must still appear in the dialog and
    // take a remark.
    ASSERT_TRUE(ExecSQL("insert into tblSeries(SeriesIndex,ZoneIndex,DIndex,Remark,Status) values(1,2,?,'A',1),"
                        "(2,2,?,'B',0)", {stored, stored}));
    auto* project = new TfrmEditSeriesRemark(nullptr);
    project->ReceiveValueFrmSrcForm(1, 1, 6, ModelOf(Dimmer12), 1, Dimmer12, "2-Zone 2", "", QString::number(stored));
    EXPECT_EQ(Column(project->strgrdRemark, 2), (QStringList{"A", "B"}));
    Type(*project, 2, "Tom's");
    TestMessages().Answers = {true};
    CloseByButton(*project);
    EXPECT_EQ(Rows("select Remark from tblSeries where DIndex=? order by SeriesIndex", {stored}),
              (QStringList{"A", "Toms"}));
    EXPECT_EQ(editor.SequencesShown, 1);
    delete project;
}

} // namespace

} // namespace test_QueRemarkDialogs
