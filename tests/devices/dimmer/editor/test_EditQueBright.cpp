// The scene levels editor against the simulated modules: levels by kind (the 512-channel percent, relay states),
// run times as the modules take them, scenes whose run time alone changed read before they are written, a
// zone's levels at their channels' positions, a module falling silent half-way, the preview and its pacing,
// copy and paste, the database way; and the editor reached from the scene page in both languages.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "devices/dimmer/dialogs/unitEditQueBright.h"
#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "comm/requests/zanDeviceRequests.h"
#include "devices/dimmer/pages/unitQueScenePage.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "tools/gallery/lib/zanLayoutCheck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <memory>

namespace test_EditQueBright {

namespace {

// Device ID of the 240-channel module on the simulated bus; AddModule and the tables take its
// device type as a separate value.
constexpr quint8 Show240 = 20;

// One row for each scene number from first to last, both included. The texts are number, name, run
// time; the run time comes up in column 3 of the dialog's scene grid, and it must be written the
// way the area shows it, such as "0:00.0" where tenths are kept.
QList<QStringList> SceneRows(int first, int last, const QString& runTime)
{
    QList<QStringList> rows;
    for (int scene = first; scene <= last; ++scene)
        rows << QStringList{QString::number(scene), QString(), runTime};
    return rows;
}

// The channel numbers are given one by one, so a zone may start at channel 5 or leave gaps. The
// level is the text shown on the scene page (a percentage or a state's note), not the stored
// number.
QList<QStringList> LevelRows(const QList<std::pair<int, QString>>& levels)
{
    QList<QStringList> rows;
    for (const auto& [channel, level] : levels)
        rows << QStringList{QString::number(channel), QString(), level};
    return rows;
}

// Runs the dialog without a real scene page: a TFakeQueControl supplies the grids, the simulated
// bus records what the dialog sends, and the dialog's handlers are called directly instead of
// through mouse and focus events.
class EditQueBright : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(Show240, 20);
        // Several tests look at the first message or at the whole list, so whatever the setup
        // reported must be gone before they start.
        TestMessages().Clear();
        // Questions are answered with No unless a test sets this to true, as the database test
        // does to let its save go through.
        TestMessages().DefaultAnswer = false;
    }
    // The module must have been added on subnet 1 beforehand, because the pointer found is
    // dereferenced without a check.
    TSimDevice& Module(quint8 deviceID) { return *bus.FindDevice(1, deviceID); }

    // The module's zone in the working tables, as a zone read leaves it.
    void ZoneChannels(quint8 deviceID, int zone, const QList<int>& channels)
    {
        // ChnsNO is the channel's place within the zone and not its number on the module: channels
        // 7 to 12 get 1 to 6. The list order therefore decides which level comes first in a scene
        // write.
        int number = 0;
        for (const int channel : channels)
            ASSERT_TRUE(ExecSQL("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO) values(?,?,?,?)",
                                {channel, zone, DIndexOf(deviceID), ++number}));
    }

    // The dialog in the device way as the scene page opens it, on the fake editor's grids.
    std::unique_ptr<TfrmEditQueBright> OpenDialog(TFakeQueControl& editor, quint8 deviceID, const QString& zone,
                                                  quint16 scene, quint16 first, quint16 last)
    {
        // The first argument, 0, selects the device way, and the empty last one means that no
        // stored device index goes with it. Of the editor just its Area is handed over here, so
        // its Rows have to be filled before this call.
        auto dialog = std::make_unique<TfrmEditQueBright>(nullptr);
        EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(0, editor.Area, ModelOf(deviceID), 1, deviceID, zone, scene, first,
                                                   last, QString()));
        return dialog;
    }

    // The scene's levels as they are stored and not as they are shown, each as "channel:level".
    // Sorting by channel makes the list comparable as a whole.
    QStringList Scratch(quint8 deviceID, int scene) const
    {
        return Rows("select ChnsIndex||':'||QtyBright from tmpEditQueBright where DIndex=? and QueIndex=? "
                    "order by ChnsIndex",
                    {DIndexOf(deviceID), scene});
    }

    // The level texts as the user sees them, in column 3. Row 0 holds the headings, so the levels
    // start at row 1.
    static QStringList LevelCells(const TfrmEditQueBright& dialog)
    {
        QStringList cells;
        for (int row = 1; row < dialog.strgrdQueBright->RowCount(); ++row)
            cells << dialog.strgrdQueBright->Cells(3, row);
        return cells;
    }

    // A level typed into the level box of the channel row and left.
    static void TypeLevel(TfrmEditQueBright& dialog, int row, const QString& level)
    {
        // The level box edits the row that is selected, so the selection has to come first. The
        // change handler then takes the text, and the exit handler stands for leaving the box,
        // after which the tests expect the level in the scratch table.
        dialog.strgrdQueBrightSelectCell(row);
        dialog.editBright->setText(level);
        dialog.editBrightChange();
        dialog.scrbarBrightExit();
    }
    static void TypeRunTime(TfrmEditQueBright& dialog, int row, int minute, int second)
    {
        // The row here is a row of the scene grid, not a scene number; the two differ as soon as
        // the listed range doesn't start at 1. The exit handler puts the two box values into the
        // grid and marks the row as changed.
        dialog.strgrdQueSelectCell(row);
        dialog.spineditMinute->setValue(minute);
        dialog.spineditSecond->setValue(second);
        dialog.spineditMinuteExit();
    }
    // The run time, two bytes high first, of a scene write's payload.
    static int TimeOf(const QByteArray& payload, int at) { return quint8(payload[at]) * 256 + quint8(payload[at + 1]); }
};

// ---- Levels by kind ---------------------------------------------------------------------------------------------

TEST_F(EditQueBright, LevelsOfThe512ChannelModelsArePercentAndRelayLevelsAreStates)
{
    // Global display style, set here because the expectations below are percentages worked out for
    // style 0.
    QueShowStyle = 0;
    {
        TFakeQueControl editor(7);
        editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 1, "0:00.0");
        editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "50"}, {2, "30"}, {3, "100"}});
        auto dialog = OpenDialog(editor, Show512, "1-", 1, 1, 1);
        // 50 % is 127.5, which goes to the even 128; 30 % is 76.5 -> 76.
        EXPECT_EQ(Scratch(Show512, 1), (QStringList{"1:128", "2:76", "3:255"}));
        // The way back: a stored 255 is shown as 100, so the user never meets the 0 to 255 scale
        // of the module.
        EXPECT_EQ(dialog->CellOfStoredLevel(1, 255), "100");
        // The scroll bar works in percent as well; with a maximum of 255 its position would no
        // longer agree with the level text.
        EXPECT_EQ(dialog->scrbarBright->maximum(), 100);
    }
    {
        // The notes are looked up instead of written out, so the comparison holds for whatever
        // wording the tables contain.
        const QString unchanged = GetRelayNoteFrmRelayStatus(50);
        const QString on = GetRelayNoteFrmRelayStatus(100);
        TFakeQueControl editor(6);
        editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 1, "0:00");
        // The scene page shows a level other than 0 and 100 as "no action" (255).
        editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, on}, {2, GetNoteFrmID(PublicQuery1, "defRelayStatus", 255)}});
        auto dialog = OpenDialog(editor, Relay4, "1-", 1, 1, 1);
        // The page's "no action" text stands for 255 there but has to land in the scratch table as
        // 50, the value the dialog uses for an unchanged relay.
        EXPECT_EQ(Scratch(Relay4, 1), (QStringList{"1:100", "2:50"}));
        // Showing and storing are not exact opposites for a relay: 30 is neither 0 nor 100, so it
        // is shown as unchanged, and that text turns back into 50, not 30.
        EXPECT_EQ(dialog->CellOfStoredLevel(2, 30), unchanged);
        EXPECT_EQ(dialog->StoredLevelOf(2, unchanged), 50);
        dialog->strgrdQueBrightSelectCell(1);
        // The dialog has not been shown, so isVisible would be false for each of its children.
        // isVisibleTo tells whether the box would appear once the dialog does.
        EXPECT_TRUE(dialog->cboRelayStatus->isVisibleTo(dialog.get()));
        EXPECT_EQ(dialog->cboRelayStatus->findText(unchanged), -1);   // status 50 is not offered
    }
}

TEST_F(EditQueBright, TheHotelModulesSwitchAndCurtainChannelsTakeTheirStates)
{
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 1, "0:00");
    // Three kinds of channel on one module: channel 1 has a percentage, channel 4 an on/off state
    // and channel 9 a curtain state.
    editor.Rows[int(TQueGrid::SceneLevels)] =
        LevelRows({{1, "40"}, {4, GetNoteFrmID(PublicQuery1, "defOnOff", 100)}, {9, GetNoteFrmID(PublicQuery1, "defCurtainStatus", 2)}});
    auto dialog = OpenDialog(editor, Hotel, "1-", 1, 1, 1);
    EXPECT_FALSE(dialog->chkSynBright->isVisibleTo(dialog.get()));
    EXPECT_EQ(Scratch(Hotel, 1), (QStringList{"1:40", "4:100", "9:2"}));
    // Row is the grid row, not the channel: row 2 is channel 4 and row 3 is channel 9. Each kind
    // has its own editor.
    const struct {
        int Row;
        QWidget* Editor;
    } cases[] = {{1, dialog->panQueBright}, {2, dialog->cboOnOff}, {3, dialog->cboCurtainStatus}};
    for (const auto& c : cases) {
        dialog->strgrdQueBrightSelectCell(c.Row);
        // All three editors are looked at for each row, so an editor left over from the row
        // selected before fails the test too.
        for (QWidget* editorShown : std::initializer_list<QWidget*>{dialog->panQueBright, dialog->cboOnOff, dialog->cboCurtainStatus})
            EXPECT_EQ(editorShown->isVisibleTo(dialog.get()), editorShown == c.Editor) << c.Row;
    }
    // Row 3 is still selected from the loop above, so the new state goes to channel 9.
    dialog->cboCurtainStatus->setCurrentText(GetNoteFrmID(PublicQuery1, "defCurtainStatus", 1));
    dialog->cboCurtainStatusExit();
    // A curtain state is stored as its code: 2 becomes 1 with no scaling to percent. Entry 2 of
    // the sorted list is the third one, channel 9.
    EXPECT_EQ(Scratch(Hotel, 1).value(2), "9:1");
    EXPECT_TRUE(dialog->IsRowModified(1));
}

// ---- Run times ----------------------------------------------------------------------------------------------

TEST_F(EditQueBright, RunTimesReachTheModulesAsTheirAreaCountsThem)
{
    // One zone number for each of the twelve channels: 1 to 6 belong to zone 1, 7 to 12 to zone 2.
    PresetSimZones(Module(Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    ZoneChannels(Dimmer12, 1, {1, 2});
    ZoneChannels(Show240, 1, {1, 2});
    ZoneChannels(DALI, 1, {1, 2});
    // The same two bytes count differently by area. 1:05 is 65 seconds in area 1; 1:05.3 is (60 +
    // 5) * 10 + 3 = 653 tenths in area 7; in area 23 the value is the place of "2.00" in the list
    // of fade times, 4. In an 0x0008 write the time follows one byte of zone and one of scene,
    // hence offset 2.
    struct TCase {
        quint8 Module;
        quint8 Area;
        quint16 Op;
        int TimeAt;       // the run time's place in the write's payload
        int Expected;     // seconds, tenths, or the fade time's index
    };
    for (const TCase& c : {TCase{Dimmer12, 1, 0x0008, 2, 65}, TCase{Show240, 7, 0x1001, 5, 653},
                           TCase{DALI, 23, 0x0008, 2, 4}}) {
        TFakeQueControl editor(c.Area);
        // The starting text must have the form its area uses: tenths for area 7, a fade time for
        // area 23, minutes and seconds otherwise.
        editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 1, c.Area == 7 ? "0:00.0" : c.Area == 23 ? "0.71" : "0:00");
        editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "10"}, {2, "20"}});
        auto dialog = OpenDialog(editor, c.Module, "1-", 1, 1, 1);
        dialog->strgrdQueSelectCell(1);
        // Each area has its own run time editors and exit handler; the values typed here are those
        // behind the expected numbers above.
        if (c.Area == 7) {
            dialog->spineditMinute1->setValue(1);
            dialog->spineditSecond1->setValue(5);
            dialog->spinTenthSecond1->setValue(3);
            dialog->spineditMinute1Exit();
            EXPECT_EQ(dialog->strgrdQue->Cells(3, 1), "1:05.3");
        } else if (c.Area == 23) {
            dialog->cboTimeDL->setCurrentText("2.00");
            dialog->cboTimeDLExit();
        } else {
            TypeRunTime(*dialog, 1, 1, 5);
        }
        // Opening the dialog and selecting rows may already have sent something, so the log is
        // emptied to leave just what the save sends.
        bus.Requests.clear();
        dialog->bitbtnModifyDeviceClick();
        ASSERT_EQ(bus.PayloadsOf(c.Op).size(), 1u) << int(c.Area);
        EXPECT_EQ(TimeOf(bus.PayloadsOf(c.Op)[0], c.TimeAt), c.Expected) << int(c.Area);
        EXPECT_EQ(Sent(0x0000) + Sent(0x1000), 0) << "the levels were in the scratch table";
    }
    // This test puts no scene row into tmpQue, so an empty result is accepted. If there is a row,
    // minute, second and tenth must stand in their own columns as 1, 5 and 3.
    const QStringList stored = Rows("select QtyRunTimeMinute||':'||QtyRunTimeSecond||'.'||QtyRunTimeTenthSecond from "
                                    "tmpQue where DIndex=? and QueIndex=1", {DIndexOf(Show240)});
    EXPECT_TRUE(stored.isEmpty() || stored == QStringList{"1:5.3"});
}

TEST_F(EditQueBright, AMinuteOf60TakesNoSecondsAndTenthsStayBelowOne)
{
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 2, "0:00");
    editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "10"}});
    auto dialog = OpenDialog(editor, Dimmer12, "1-", 1, 1, 2);
    dialog->strgrdQueSelectCell(1);
    // 60 minutes is the upper end of the range. The 5 seconds that follow would go past it, so
    // they are refused with a message and the box falls back to 0.
    dialog->spineditMinute->setValue(60);
    dialog->spineditSecond->setValue(5);
    EXPECT_EQ(TestMessages().Messages.value(0),
              GetLanguageText("frmEditQueBright", "01812").replace("%", "60"));
    EXPECT_EQ(dialog->spineditSecond->value(), 0);
    // What goes into the grid is the corrected time, 60:00, and just the edited scene is marked
    // although the dialog lists two.
    dialog->spineditMinuteExit();
    EXPECT_EQ(dialog->strgrdQue->Cells(3, 1), "60:00");
    EXPECT_EQ(dialog->MarkedRows(), QList<int>{1});

    // The checks below read the first message, which would otherwise still be the one about the
    // minutes.
    TestMessages().Clear();
    TFakeQueControl show(7);
    show.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 1, "0:00.0");
    show.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "10"}});
    auto showDialog = OpenDialog(show, Show240, "1-", 1, 1, 1);
    showDialog->strgrdQueSelectCell(1);
    showDialog->spineditMinute1->setValue(60);
    showDialog->spinTenthSecond1->setValue(5);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "60:00.5 is accepted";
    // The tenths box holds one digit's worth, 0 to 9. 12 is not carried over into the seconds but
    // refused, and the box goes back to 0.
    showDialog->spinTenthSecond1->setValue(12);
    EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("frmEditQueBright", "01813").replace("%", "0.9"));
    EXPECT_EQ(showDialog->spinTenthSecond1->value(), 0);
}

// ---- Saving to the module -------------------------------------------------------------------------------------

TEST_F(EditQueBright, ScenesWhoseRunTimeAloneChangedAreReadFirstAndWrittenWithTheirStoredLevels)
{
    // Zone 2 is channels 7 to 12, so a channel's place in the zone differs from its number; mixing
    // the two up would show in the levels below.
    PresetSimZones(Module(Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
    ZoneChannels(Dimmer12, 2, {7, 8, 9, 10, 11, 12});
    for (int scene = 2; scene <= 4; ++scene) {
        // Channel c (7..12) at scene * 10 + c - 1: the zone's six levels in channel order.
        QByteArray levels;
        for (int c = 6; c < 12; ++c)
            levels += char(scene * 10 + c);
        // Puts the scenes straight into the module, past the dialog, so that their levels can be
        // known to the dialog only by reading them. Scene 2 holds 26 for channel 7 up to 31 for
        // channel 12.
        ASSERT_TRUE(ModifyQueOfZone(1, Dimmer12, 12, 2, quint16(scene), 0, 1, levels, false, 0));
        // Scene 1 gets no row here. The save updates rows that exist and adds none, which is why
        // the result further down starts at scene 2.
        ASSERT_TRUE(ExecSQL("insert into tmpQue(QueIndex,ZoneIndex,DIndex) values(?,2,?)", {scene, DIndexOf(Dimmer12)}));
    }
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 4, "0:01");
    editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{7, "0"}, {8, "0"}, {9, "0"}, {10, "0"}, {11, "0"}, {12, "0"}});
    auto dialog = OpenDialog(editor, Dimmer12, "2-", 1, 1, 4);
    // With this box checked, a run time entered for one scene goes to all the listed ones, so a
    // single edit marks four rows, three of which were never selected.
    dialog->chkSynRunTime->setChecked(true);
    dialog->strgrdQueSelectCell(1);
    dialog->spineditSecond->setValue(9);
    dialog->spineditMinuteExit();
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 3, 4}));
    // The preparing writes went over the same bus and would otherwise be counted with those of the
    // save.
    bus.Requests.clear();
    dialog->bitbtnModifyDeviceClick();

    // A scene write carries the levels along with the run time. Scene 1 has its levels from the
    // opening of the dialog; the other three must be read first, or their stored levels would be
    // overwritten.
    EXPECT_EQ(bus.PayloadsOf(0x0000).size(), 3u) << "scenes 2..4 were never opened";
    const auto writes = bus.PayloadsOf(0x0008);
    ASSERT_EQ(writes.size(), 4u);
    // The writes come in scene order, so scene 2 is entry 1. Each has 4 bytes of zone, scene and
    // time followed by 12 levels. For scene 2, byte 4 is 26 and byte 9 is 31: the levels are
    // packed from the front, and channel 7 is not at the seventh place.
    for (int scene = 2; scene <= 4; ++scene) {
        const QByteArray& write = writes[size_t(scene - 1)];
        EXPECT_EQ(quint8(write[1]), scene);
        EXPECT_EQ(TimeOf(write, 2), 9);
        ASSERT_EQ(write.size(), 4 + 12);
        EXPECT_EQ(quint8(write[4]), scene * 10 + 6) << "channel 7, the zone's first, as the first level";
        EXPECT_EQ(quint8(write[4 + 5]), scene * 10 + 11);
        EXPECT_EQ(write.mid(4 + 6), QByteArray(6, '\0')) << "0 after the zone's six levels";
    }
    // The text is the seconds directly followed by IsQueCtrl: "2:91" is scene 2 with 9 seconds and
    // the flag set to 1.
    EXPECT_EQ(Rows("select QueIndex||':'||QtyRunTimeSecond||IsQueCtrl from tmpQue where DIndex=? order by QueIndex",
                   {DIndexOf(Dimmer12)}),
              (QStringList{"2:91", "3:91", "4:91"}));
    // The marks go and IsSaved is set once all four writes have been answered; compare the test
    // with the module falling silent.
    EXPECT_FALSE(dialog->HasUnsavedChange());
    EXPECT_TRUE(dialog->IsSaved);
}

TEST_F(EditQueBright, AZonesLevelsLeadTheWriteInChannelOrderAndReadBackAtTheirChannels)
{
    // Three zones of four channels. Zone 2 is in the middle, so both its first channel and its
    // length differ from the module's.
    PresetSimZones(Module(Dimmer12), {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3});
    ZoneChannels(Dimmer12, 2, {5, 6, 7, 8});
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(3, 3, "0:02");
    editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{5, "0"}, {6, "0"}, {7, "0"}, {8, "0"}});
    auto dialog = OpenDialog(editor, Dimmer12, "2-", 3, 3, 3);
    dialog->strgrdQueSelectCell(1);
    const QStringList typed{"15", "25", "35", "45"};
    for (int row = 1; row <= 4; ++row)
        TypeLevel(*dialog, row, typed[row - 1]);
    dialog->bitbtnModifyDeviceClick();
    ASSERT_EQ(bus.PayloadsOf(0x0008).size(), 1u);
    // Zone 2, scene 3, 2 seconds, then 15, 25, 35 and 45 as 0F, 19, 23 and 2D, and 0 for the other
    // eight places. The lengths are given because the text contains zero bytes, at which a
    // QByteArray built without a length would end.
    EXPECT_EQ(bus.PayloadsOf(0x0008)[0],
              QByteArray("\x02\x03\x00\x02", 4) + QByteArray("\x0F\x19\x23\x2D", 4) + QByteArray(8, '\0'));

    // The save has written these levels to the table itself; emptying it makes sure that the rows
    // checked below come from the module's answer.
    ASSERT_TRUE(ExecSQL("delete from tmpQueBright"));
    ASSERT_TRUE(ReadQueOfZone(2, 3, 1, Dimmer12, 94, false, 12));
    SettleSceneLevels();
    // The read undoes the packing: the first level of the answer belongs to channel 5, the zone's
    // first, and not to channel 1.
    EXPECT_EQ(Rows("select ChnsIndex||':'||QtyBright from tmpQueBright where DIndex=? and QueIndex=3 order by ChnsIndex",
                   {DIndexOf(Dimmer12)}),
              (QStringList{"5:15", "6:25", "7:35", "8:45"}));
}

TEST_F(EditQueBright, AModuleFallingSilentKeepsEveryMarkAndWhatItTookIsInTheTables)
{
    ZoneChannels(Dimmer12, 1, {1, 2});
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 3, "0:00");
    editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "0"}, {2, "0"}});
    auto dialog = OpenDialog(editor, Dimmer12, "1-", 1, 1, 3);
    // Each scene gets its own level (10, 20, 30) and run time (1, 2, 3 seconds), so the tables
    // show which of the scenes went through.
    for (int row = 1; row <= 3; ++row) {
        ASSERT_TRUE(ExecSQL("insert into tmpQue(QueIndex,ZoneIndex,DIndex) values(?,1,?)", {row, DIndexOf(Dimmer12)}));
        dialog->strgrdQueSelectCell(row);
        TypeLevel(*dialog, 1, QString::number(row * 10));
        TypeRunTime(*dialog, row, 0, row);
    }
    // The first scene write is still answered; from the second on the module stays silent.
    Module(Dimmer12).FailFrom(0x0008, 2);
    dialog->bitbtnModifyDeviceClick();
    // Scene 1 was taken by the module, yet its mark stays along with the others, so saving again
    // sends all three. The button has to stay enabled for that.
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled());
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("frmMainZanVelmora", "00980")));
    // "1:11" is 1 second with IsQueCtrl 1. The other two scenes keep an empty run time and 0.
    // Without ifnull the empty value would make the whole joined text null.
    EXPECT_EQ(Rows("select QueIndex||':'||ifnull(QtyRunTimeSecond,'-')||IsQueCtrl from tmpQue where DIndex=? "
                   "order by QueIndex", {DIndexOf(Dimmer12)}),
              (QStringList{"1:11", "2:-0", "3:-0"}));
    EXPECT_EQ(Rows("select QtyBright from tmpQueBright where DIndex=? and QueIndex=1 and ChnsIndex=1", {DIndexOf(Dimmer12)}),
              QStringList{"10"});
}

TEST_F(EditQueBright, SceneZeroIsWrittenAllOffWithoutARead)
{
    // The listed range starts at 0, so grid row 1 is scene 0 and row 2 is scene 1.
    ZoneChannels(Dimmer12, 1, {1, 2});
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(0, 1, "0:00");
    editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "0"}, {2, "0"}});
    auto dialog = OpenDialog(editor, Dimmer12, "1-", 1, 0, 1);
    TypeRunTime(*dialog, 1, 0, 7);
    bus.Requests.clear();
    dialog->bitbtnModifyDeviceClick();
    // Scene 0 has fixed levels, all 0, so there is nothing to fetch before its run time is
    // written.
    EXPECT_EQ(Sent(0x0000), 0);
    ASSERT_EQ(bus.PayloadsOf(0x0008).size(), 1u);
    // Zone 1, scene 0, 7 seconds and twelve levels of 0.
    EXPECT_EQ(bus.PayloadsOf(0x0008)[0], QByteArray("\x01\x00\x00\x07", 4) + QByteArray(12, '\0'));
}

// ---- Preview ------------------------------------------------------------------------------------------------

TEST_F(EditQueBright, PreviewsArePacedWhileScrollingAndEndedWhenUncheckedOrClosed)
{
    ZoneChannels(Dimmer12, 1, {1, 2});
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 2, "0:00");
    editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "10"}, {2, "20"}});
    auto dialog = OpenDialog(editor, Dimmer12, "1-", 1, 1, 2);
    dialog->strgrdQueBrightSelectCell(1);
    // setChecked does not count as a click in Qt, so the handler is called by hand; the single
    // request expected below relies on this.
    dialog->chkIsOutputQue->setChecked(true);
    dialog->chkIsOutputQueClick();
    ASSERT_EQ(bus.PayloadsOf(0xF074).size(), 1u);
    // Zone 1, scene 1, then the levels 10 and 20 of the zone's channels.
    EXPECT_EQ(bus.PayloadsOf(0xF074)[0], QByteArray("\x01\x01\x0A\x14", 4));

    // Every 200 ms tick of the pacing timer; a scroll step on every 50 ms.
    QList<qint64> previewedAt;
    for (int step = 1; step <= 40; ++step) {
        // The dialog's pacing is driven by the test clock and by calling the timer handler here,
        // so the 40 steps cover 2 seconds without any real waiting.
        clock.now += 50;
        if (step % 4 == 0)
            dialog->timTimeOutInEditQueTimer();
        // Counted after the timer handler has run, so only previews sent by the scroll step itself
        // are recorded.
        const std::size_t before = bus.PayloadsOf(0xF074).size();
        dialog->scrbarBright->setSliderPosition(step);
        dialog->scrbarBrightScroll(QAbstractSlider::SliderMove);
        if (bus.PayloadsOf(0xF074).size() > before)
            previewedAt << clock.now;
    }
    // With fewer than two previews the loop below would compare nothing and pass without testing
    // the pacing.
    ASSERT_GE(previewedAt.size(), 2);
    // The shortest gap allowed is 400 ms, two ticks of the timer, although a scroll step comes
    // eight times in that span.
    for (int i = 1; i < previewedAt.size(); ++i)
        EXPECT_GE(previewedAt[i] - previewedAt[i - 1], 400);

    // The end of a scroll sends three at once.
    const std::size_t before = bus.PayloadsOf(0xF074).size();
    // SliderNoAction stands for the end of the scroll. No clock step or tick comes in between, so
    // these three are not held back by the pacing.
    dialog->scrbarBrightScroll(QAbstractSlider::SliderNoAction);
    EXPECT_EQ(bus.PayloadsOf(0xF074).size(), before + 3);

    // The scene is changed while the preview runs. The end request must name the scene selected at
    // that moment, 2, and not scene 1 with which the preview began.
    dialog->strgrdQueSelectCell(2);
    dialog->chkIsOutputQue->setChecked(false);
    dialog->chkIsOutputQueClick();
    ASSERT_EQ(bus.PayloadsOf(0xF076).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xF076)[0], QByteArray("\x01\x02", 2));

    // Switched on again to be left on: closing the dialog has to end the preview just as
    // unchecking does, or the module would stay in it.
    dialog->chkIsOutputQue->setChecked(true);
    dialog->chkIsOutputQueClick();
    dialog->show();
    dialog->bitbtnClose->click();
    ASSERT_EQ(bus.PayloadsOf(0xF076).size(), 2u);
    EXPECT_EQ(bus.PayloadsOf(0xF076)[1], QByteArray("\x01\x02", 2));
}

TEST_F(EditQueBright, PreviewsOfTheShowControllerAreLongWithTheCountAheadAndStatesAsCodes)
{
    QueShowStyle = 0;
    TFakeQueControl editor(7);
    // A scene number above 255 shows that this controller's requests give the scene two bytes.
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(300, 300, "0:00.0");
    editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "100"}, {2, "50"}});
    auto dialog = OpenDialog(editor, Show512, "2-", 300, 300, 300);
    dialog->chkIsOutputQue->setChecked(true);
    dialog->chkIsOutputQueClick();
    ASSERT_EQ(bus.PayloadsOf(0x1120).size(), 1u);
    // The count comes first, high byte first: 5 for one byte of zone, two of scene and two levels.
    // Then zone 2, scene 300 as 01 2C (256 + 44), and 100 % and 50 % as 255 and 128.
    EXPECT_EQ(bus.PayloadsOf(0x1120)[0], QByteArray("\x00\x05\x02\x01\x2C\xFF\x80", 7));
    dialog->chkIsOutputQue->setChecked(false);
    dialog->chkIsOutputQueClick();
    // The end of a preview has an operation code of its own here, as the preview itself does.
    EXPECT_EQ(bus.PayloadsOf(0x1122).size(), 1u);
}

// ---- Copy and paste -----------------------------------------------------------------------------------------

TEST_F(EditQueBright, PastingCopiesTheLevelsOfMatchingChannelsAndTheRunTime)
{
    TFakeQueControl editor(1);
    editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 2, "0:03");
    editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "11"}, {2, "22"}, {3, "33"}});
    auto dialog = OpenDialog(editor, Dimmer12, "1-", 1, 1, 2);
    dialog->pomnuitemCopyQueClick();
    EXPECT_TRUE(dialog->pomnuitemPasteQue->isEnabled());
    // Scene 1 is still selected, so this pastes a scene onto itself, which is answered with a
    // message.
    dialog->pomnuitemPasteQueClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditQueBright", "01822")});

    // Scene 2 lists another third channel: rows 1 and 2 are pasted, then the user is told.
    ASSERT_TRUE(ExecSQL("insert into tmpEditQueBright(DIndex,ZoneIndex,QueIndex,ChnsIndex,QtyBright,"
                        "IsHadUpdatedQtyBright) values (?,1,2,1,0,1),(?,1,2,2,0,1),(?,1,2,4,0,1)",
                        {DIndexOf(Dimmer12), DIndexOf(Dimmer12), DIndexOf(Dimmer12)}));
    // Selecting scene 2 makes it the target; the copied levels are still those of scene 1.
    dialog->strgrdQueSelectCell(2);
    // Column 1 holds the channel number, so row 3 now stands for channel 4, while the copied third
    // level belongs to channel 3.
    dialog->strgrdQueBright->SetCells(1, 3, "4");
    TestMessages().Clear();
    dialog->pomnuitemPasteQueClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmEditQueBright", "01821")});
    // A level is pasted where the channel numbers agree. Row 3 keeps its 0 and doesn't take the 33
    // that was copied from the same row.
    EXPECT_EQ(LevelCells(*dialog), (QStringList{"11", "22", "0"}));
    EXPECT_EQ(dialog->strgrdQue->Cells(3, 2), "0:03");
    EXPECT_EQ(dialog->MarkedRows(), QList<int>{2});
    // The scratch table has to follow the grid, since the save takes its levels from there.
    EXPECT_EQ(Scratch(Dimmer12, 2), (QStringList{"1:11", "2:22", "4:0"}));
}

// ---- The database way -----------------------------------------------------------------------------------------

TEST_F(EditQueBright, TheDatabaseWaySavesRunTimesAndLevelsInOneTransactionOnYes)
{
    ASSERT_TRUE(ExecSQL("insert into tblDevice(SubNetID,DeviceID,DeviceType,Model,Remark) values(1,?,20,?,'')",
                        {Show240, ModelOf(Show240)}));
    // The database hands out the device index, so it is looked up; the dialog gets it as text in
    // the last argument.
    const int stored = Rows("select DIndex from tblDevice where DeviceID=?", {Show240}).value(0).toInt();
    // Two scenes with two channels each, all at level 5 and 0:01.2, so each later difference comes
    // from an edit in the dialog.
    for (int scene = 1; scene <= 2; ++scene) {
        ASSERT_TRUE(ExecSQL("insert into tblQue(QueIndex,ZoneIndex,DIndex,Remark,QtyRunTimeMinute,QtyRunTimeSecond,"
                            "QtyRunTimeTenthSecond) values(?,1,?,'',0,1,2)", {scene, stored}));
        for (int channel = 1; channel <= 2; ++channel)
            ASSERT_TRUE(ExecSQL("insert into tblQueBright(ChnsIndex,QueIndex,ZoneIndex,DIndex,ChnsNO,QtyBright) "
                                "values(?,?,1,?,?,5)", {channel, scene, stored, channel}));
    }
    for (int channel = 1; channel <= 2; ++channel)
        ASSERT_TRUE(ExecSQL("insert into tblChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,Remark) values(?,1,?,?,'')",
                            {channel, stored, channel}));
    // No rows are given to the fake: in the database way the dialog fills its grids from the
    // tables.
    TFakeQueControl editor(7);
    auto dialog = std::make_unique<TfrmEditQueBright>(nullptr);
    dialog->ReceiveValueFrmSrcForm(1, 7, ModelOf(Show240), 1, Show240, "1-", 1, 1, 2, QString::number(stored));
    EXPECT_EQ(dialog->strgrdQue->Cells(3, 1), "0:01.2");
    EXPECT_EQ(LevelCells(*dialog), (QStringList{"5", "5"}));
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled());
    // This goes to scene 1, while the run time below goes to scene 2, so the save has one change
    // for each of the two tables.
    TypeLevel(*dialog, 2, "70");
    dialog->strgrdQueSelectCell(2);
    // The seconds box is left alone and keeps the stored 1, so the new time is 2:01.7.
    dialog->spineditMinute1->setValue(2);
    dialog->spinTenthSecond1->setValue(7);
    dialog->spineditMinute1Exit();

    // A failing level update rolls the run time back too.
    ASSERT_TRUE(ExecSQL("create temp trigger failLevel before update on tblQueBright when new.QtyBright=70 "
                        "begin select raise(abort, 'refused'); end"));
    // The save asks first; true answers Yes.
    TestMessages().DefaultAnswer = true;
    dialog->bitbtnModifyDBClick();
    // Nothing was stored, so both scenes must stay marked for another attempt.
    EXPECT_EQ(dialog->MarkedRows(), (QList<int>{1, 2}));
    EXPECT_EQ(Rows("select QtyRunTimeMinute||':'||QtyRunTimeSecond||'.'||QtyRunTimeTenthSecond from tblQue where "
                   "QueIndex=2", {}), QStringList{"0:1.2"});
    ASSERT_TRUE(ExecSQL("drop trigger failLevel"));

    dialog->show();
    // Closing with marked rows asks whether to save, and the Yes still in force runs the save that
    // failed before. With the trigger gone it now goes through.
    dialog->bitbtnClose->click();
    EXPECT_EQ(Rows("select QueIndex||'|'||QtyRunTimeMinute||':'||QtyRunTimeSecond||'.'||QtyRunTimeTenthSecond from "
                   "tblQue order by QueIndex", {}),
              (QStringList{"1|0:1.2", "2|2:1.7"}));
    EXPECT_EQ(Rows("select QtyBright from tblQueBright where QueIndex=1 order by ChnsIndex", {}), (QStringList{"5", "70"}));
    // Exactly one refresh, from the save that succeeded; the one rolled back must not have told
    // the scene page anything.
    EXPECT_EQ(editor.Refreshed, QList<TQuePage>{TQuePage::Scene});
}

TEST_F(EditQueBright, TheDatabaseWayWithoutAStoredDeviceSaysSoAndKeepsTheMarks)
{
    TFakeQueControl editor(1);
    auto dialog = std::make_unique<TfrmEditQueBright>(nullptr);
    dialog->ReceiveValueFrmSrcForm(1, 1, ModelOf(Dimmer12), 1, Dimmer12, "1-", 1, 1, 1, QString());
    // No scenes are stored, so there is no row to edit; the mark is set directly to give the save
    // something to do.
    dialog->RowModified.assign(1, 1);
    dialog->bitbtnModifyDBClick();
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("public", "99911")));
    EXPECT_TRUE(dialog->HasUnsavedChange());
    EXPECT_FALSE(dialog->IsSaved);
}

// ---- From the editor ----------------------------------------------------------------------------------------

class EditQueBrightEndToEnd : public TQueControlTest, public ::testing::WithParamInterface<int> {
protected:
    // The real scene page reads from the modules, so zones have to be set on the simulated modules
    // themselves and not just in the working tables. The parameter is the number of the language
    // file.
    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(Show240, 20);
        OpenLanguageFile(GetParam());
        // The on-line list keeps the models in the language of the search.
        for (const QString& type : Rows("select DeviceType from tmpDevice", {}))
            ASSERT_TRUE(ExecSQL("update tmpDevice set Model=? where DeviceType=?",
                                {GetModelFrmDeviceType(quint16(type.toUInt())), type.toInt()}));
        PresetSimZones(*bus.FindDevice(1, Dimmer12), {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
        // The 240-channel controller: channels 1..8 in zone 1.
        TZoneDivision division(240);
        for (int channel = 1; channel <= 8; ++channel)
            division.SetZone(channel, 1);
        ASSERT_TRUE(ModifyDeviceConfig(1, Show240, division.Block240(1, Show240, 1), 1, 240, true));
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The language is shared by the whole program, so it is set back to 1; otherwise a run
        // with 0 would carry over into later tests.
        OpenLanguageFile(1);
        TQueControlTest::TearDown();
    }
};

TEST_P(EditQueBrightEndToEnd, LevelsAndRunTimeEditedInTheDialogAreReadBackByTheScenePage)
{
    // One module with run times in seconds and one with tenths, since the dialog has separate
    // editors for them.
    for (const quint8 module : {quint8(Dimmer12), Show240}) {
        TfrmQueControl* editor = Open(module);
        editor->pageQueControl->setCurrentWidget(editor->tabsheetQue);
        editor->tabsheetQue->editFrmQue->setText("1");
        editor->tabsheetQue->editToQue->setText("2");
        editor->tabsheetQue->cboZoneInQue->setCurrentIndex(0);
        editor->tabsheetQue->cboZoneInQueClick();
        // Scene 2 is picked so that the dialog has to take over the page's selection; the first
        // row would come up by default and prove less.
        editor->tabsheetQue->strgrdQueInQueSelectCell(2);
        ASSERT_EQ(editor->tabsheetQue->lblCurQueValueInQue->text(), "2") << int(module);

        bool shown = false;
        // The click further down doesn't return until the dialog is closed, so the edits are
        // queued beforehand and run in the dialog's own event loop. If the dialog isn't found,
        // shown stays false and the check after the click reports it.
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TfrmEditQueBright>(QStringLiteral("frmEditQueBright"));
            if (!dialog)
                return;
            shown = dialog->isVisible();
            // The check returns a list of complaints; comparing the joined text prints them when
            // it fails.
            EXPECT_EQ(CheckFormLayout(dialog).join("\n").toStdString(), "");
            dialog->strgrdQueBrightSelectCell(1);
            dialog->editBright->setText("42");
            dialog->editBrightChange();
            dialog->scrbarBrightExit();
            dialog->strgrdQueSelectCell(2);
            if (module == Show240) {
                dialog->spineditSecond1->setValue(4);
                dialog->spineditMinute1Exit();
            } else {
                dialog->spineditSecond->setValue(4);
                dialog->spineditMinuteExit();
            }
            dialog->bitbtnModifyDevice->click();
            // Ends the dialog's event loop, and with it the click that opened the dialog.
            dialog->bitbtnClose->click();
        });
        editor->tabsheetQue->btnEditQueBright->click();
        EXPECT_TRUE(shown) << TestMessages().Messages.join("|").toStdString();
        const QString runTime = module == Show240 ? "0:04.0" : "0:04";
        // Before any new read: the page must already show the changes when the dialog closes.
        EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(3, 2), runTime);
        EXPECT_EQ(editor->tabsheetQue->strgrdChnsInQue->Cells(3, 1), "42");

        // Read again from the module: the page shows what the dialog wrote.
        editor->tabsheetQue->pomnuitemRefleshQueClick();
        // Selected again after the refresh so that the channel grid shows scene 2.
        editor->tabsheetQue->strgrdQueInQueSelectCell(2);
        EXPECT_EQ(editor->tabsheetQue->strgrdQueInQue->Cells(3, 2), runTime) << int(module);
        EXPECT_EQ(editor->tabsheetQue->strgrdChnsInQue->Cells(3, 1), "42") << int(module);
        // The test owns the editor that Open returned; it goes before the next module opens its
        // own.
        delete editor;
    }
}

TEST_P(EditQueBrightEndToEnd, TheDialogIsLaidOutCleanlyForEveryArea)
{
    // One module for each area, because the area decides which run time and level editors the
    // dialog shows.
    const struct {
        quint8 Area;
        quint8 Module;
    } cases[] = {{1, Dimmer12}, {6, Relay4}, {7, Show512}, {23, DALI}};
    for (const auto& c : cases) {
        TFakeQueControl editor(c.Area);
        editor.Rows[int(TQueGrid::Scenes)] = SceneRows(1, 3, "0:00");
        editor.Rows[int(TQueGrid::SceneLevels)] = LevelRows({{1, "0"}, {2, "0"}});
        TfrmEditQueBright dialog(nullptr);
        dialog.ReceiveValueFrmSrcForm(0, c.Area, ModelOf(c.Module), 1, c.Module, "1-", 1, 1, 3, QString());
        dialog.show();
        // Lets the pending show and layout events finish, so that the positions checked are the
        // final ones.
        QApplication::processEvents();
        // The cast is there because a quint8 would be printed as a character.
        EXPECT_EQ(CheckFormLayout(&dialog).join("\n").toStdString(), "") << int(c.Area);
        EXPECT_FALSE(dialog.windowTitle().isEmpty());
        EXPECT_FALSE(dialog.strgrdQue->Cells(3, 0).isEmpty());
    }
}

// 0 and 1 are the numbers of the language files, so each test of this suite runs once in each
// language.
INSTANTIATE_TEST_SUITE_P(BothLanguages, EditQueBrightEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_EditQueBright
