/*
 * Fills the shared logic tables with fixture blocks and brings the logic widgets and editor
 * windows into a state worth picturing, with no device answering. Some views build their own
 * widget; the others receive a finished window, cast it to the editor they know and leave it alone
 * when the cast fails. The views that draw blocks share one set of global tables, so each clears
 * them first, then fills them, then hands over the fixture remark source and only then asks for
 * the drawing. Nothing is put back afterwards, which is why that clearing step must not be
 * skipped.
 */
#include "tools/gallery/zanGalleryLogic.h"

#include "devices/logic/dialogs/unitEditGropuFor1102.h"
#include "devices/logic/dialogs/unitsetAllcontrollgroup.h"
#include "devices/logic/drawing/unitModifyLogicDrawing.h"
#include "devices/logic/pages/unitLogicConfigPage.h"
#include "devices/logic/pages/unitLogicCityPanel.h"
#include "devices/logic/pages/unitLogicDevice.h"
#include "devices/logic/pages/unitLogicSysSetupPage.h"
#include "devices/logic/pages/zanLogicCanvas.h"
#include "devices/logic/pages/zanLogicDrawingView.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/targets/unitEditMainObj.h"
#include "ui/forms/zanWindowStatusBar.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace {

// Remarks as a device would answer them, in the language drawn.
class TFixtureRemarks final : public ILogicDrawingSource {
public:
    // The remark is not returned but written into the global block, where the caller looks for it;
    // the result only says that an answer came. The five texts repeat, so block 6 gets index (6 -
    // 1) % 5 = 0 and reads like block 1. Block numbers must start at 1, since 0 would give index
    // -1.
    bool ReadBlockRemark(quint16, quint8 blockNo) override
    {
        static const char* const english[] = {"Door open", "Night", "Hall lights", "Alarm", "Fan"};
        static const char* const chinese[] = {"门开", "夜间", "门厅灯", "报警", "风扇"};
        const int i = (blockNo - 1) % 5;
        LogicImages[blockNo].PartRemark = LanguageType == 1 ? english[i] : QString::fromUtf8(chinese[i]);
        return true;
    }
    // Stores the text under the group's own number, so group 21 reads "Lights 21" in English and
    // any group a fixture names gets a remark without a list of them.
    bool ReadGroupRemark(quint16 groupNo) override
    {
        LogicGroupRemarks[groupNo] = (LanguageType == 1 ? QStringLiteral("Lights %1") : QStringLiteral("灯组 %1"))
                                         .arg(groupNo);
        return true;
    }
    // Answers yes without storing a text, so a switch is shown with whatever remark the tables
    // already hold.
    bool ReadSwitchRemark(quint8) override { return true; }
};

// The widgets are handed the address of this object and outlive the function that built them, so
// it has to live for the whole run and cannot be a local of those functions.
TFixtureRemarks fixtureRemarks;

// Writes one block of logic number 2 at index n, which is also its block number. The first group
// follows from the number, so block 3 controls group 23. Inputs, part list and output are left as
// they were, so a fixture may set those before or after this call.
void Block(int n, quint8 relation, quint16 x, quint16 y, quint16 delay)
{
    TLogicImageFor1102& block = LogicImages[std::size_t(n)];
    // Must be the number that the views later pass to ShowLogicTable and DrawLogicTable.
    block.LogicNO = 2;
    block.LogicTableNo = quint8(n);
    block.Relation = relation;
    block.X = x;
    block.Y = y;
    block.DelayTime = delay;
    block.Group1 = quint16(20 + n);
}

// Replaces the whole input record, so parameters the caller does not name fall back to their
// defaults and nothing of an earlier input remains. The fixtures number the inputs of a block from
// 1.
void Input(int n, int k, LogicInput input)
{
    LogicImages[std::size_t(n)].Inputs[std::size_t(k)] = input;
}

// Two blocks feed a third, which with a fourth feeds a block of no relation; the 1102 names both ends.
void Fill1102()
{
    // Element 0 of the first block's part list holds how many blocks the logic number has: 5 here,
    // 4 in Fill1104 and 3 in Fill1106. It has to change along with the Block calls below it.
    LogicImages[1].PartList[0] = 5;
    Block(1, 1, 40, 60, 0);
    Block(2, 2, 40, 280, 5);
    Block(3, 3, 340, 60, 10);
    Block(4, 4, 340, 280, 0);
    Block(5, 0, 640, 170, 30);
    // Each entry is source block, target block and input of the target. The first, (1, 3, 2), sets
    // the output of block 1 to 3 and makes input 2 of block 3 a link from block 1. Only the first
    // entry spells out the tuple type; the braces after it take the same type.
    for (auto [from, to, k] : {std::tuple(1, 3, 2), {2, 3, 1}, {3, 5, 1}, {4, 5, 3}}) {
        // A block holds a single output number, so each source may stand in the list once; a
        // second entry for it would overwrite the first target while both inputs still named the
        // block.
        LogicImages[std::size_t(from)].OutputNo = quint8(to);
        Input(to, k, {.InputType = 5, .Para2 = quint8(from)});
    }
    Input(1, 1, {.InputType = 1, .Para2 = 0x80 | 18, .Para3 = 30});
}

// Brings every table that the drawing views share back to an empty state, so blocks, remarks or
// marks of the view before cannot show up in the next one. It has to run before a fixture fills
// anything.
void ResetDrawingData()
{
    LogicImages = {};
    LogicLinkLines = {};
    LogicGroupRemarks.clear();
    LogicInputMarks = {};
    CurPartIndexList = {};
    // Comes after the blocks are emptied, as that assignment would wipe it out. A block that no
    // fixture gives an output keeps 255, as block 5 of Fill1102 does.
    for (TLogicImageFor1102& block : LogicImages)
        block.OutputNo = 255;
}

// Builds the table drawing for one fixture. The device type is set before the fixture and the
// drawing run, and the source before ShowLogicTable, so both are in place when the blocks are laid
// out. The widget has no parent, so the caller takes it over.
QWidget* Drawing(quint16 deviceType, const std::function<void()>& fill)
{
    ResetDrawingData();
    CurLogicDeviceType = deviceType;
    fill();
    auto* view = new TLogicDrawingView;
    view->SetSource(&fixtureRemarks);
    view->ShowLogicTable(2);
    return view;
}

// The graphical editor's canvas: the editor loaded the blocks with their remarks, the canvas asks the groups.
QWidget* Canvas(quint16 deviceType, const std::function<void()>& fill)
{
    ResetDrawingData();
    CurLogicDeviceType = deviceType;
    fill();
    // Remarks are loaded for all block numbers, not only the filled ones, and before the drawing.
    // The counter has eight bits, so LogicBlockCount must stay below 255 or the loop would wrap to
    // 0 and never end.
    for (quint8 n = 1; n <= LogicBlockCount; ++n)
        fixtureRemarks.ReadBlockRemark(2, n);
    auto* canvas = new TLogicCanvas;
    // The fixtures place no block further out than 640 across or 300 down, which leaves 360 and
    // 260 beyond those corners for the blocks themselves.
    canvas->resize(1000, 560);
    canvas->SetSource(&fixtureRemarks);
    canvas->DrawLogicTable(2);
    return canvas;
}

// The canvas with the menu of its first block shown over it, where a right click on the block opens it.
QWidget* CanvasWithBlockMenu(quint16 deviceType, const std::function<void()>& fill)
{
    // The cast needs no check because Canvas creates a TLogicCanvas on every path.
    auto* canvas = static_cast<TLogicCanvas*>(Canvas(deviceType, fill));
    // The handlers are set before the menu is built and do nothing, since the menu is only
    // pictured and no entry of it is chosen.
    canvas->OnEditGroups = canvas->OnInputSettings = canvas->OnEditRemark = [](int) {};
    // The menu counts blocks from 0 while LogicImages counts from 1, so 0 here and LogicImages[1]
    // below are the same block. The menu is deleted on return; only its picture stays.
    const std::unique_ptr<QMenu> menu(canvas->BlockMenu(0));
    // A menu that was never opened has not yet settled its style and size, so both are settled by
    // hand before the grab.
    menu->ensurePolished();
    menu->adjustSize();
    // As a child of the drawing the label is deleted with the canvas, and its position counts from
    // the drawing's corner, like the block coordinates.
    auto* shown = new QLabel(canvas->Drawing());
    shown->setPixmap(menu->grab());
    shown->adjustSize();
    // With Fill1102 block 1 lies at (40, 60), so the picture of the menu starts at (100, 100).
    shown->move(QPoint(LogicImages[1].X, LogicImages[1].Y) + QPoint(60, 40));
    shown->show();
    return canvas;
}

// A chain of three and a link running back to the left.
void Fill1104()
{
    LogicImages[1].PartList[0] = 4;
    Block(1, 1, 40, 60, 0);
    Block(2, 2, 340, 60, 0);
    Block(3, 1, 640, 60, 2);
    Block(4, 4, 340, 300, 0);
    // Here only the receiving input names the link. The source blocks keep output 255, unlike in
    // Fill1102, where both ends are set.
    Input(2, 1, {.InputType = 5, .Para2 = 1});
    Input(3, 2, {.InputType = 5, .Para2 = 2});
    // Block 3 lies at 640 and block 4 at 340, so this is the link that runs 300 back to the left
    // and down to the lower row.
    Input(4, 3, {.InputType = 5, .Para2 = 3});
}

// Blocks 1, 2 and 4 listed, with their input lines (a year, a prayer time, a weekday range, a panel temperature,
// a date range) and input 1 of block 1 marked.
void Fill1106()
{
    LogicImages[1].PartList[0] = 3;
    // The count comes first, then the numbers of the blocks. Block 3 is left out on purpose of the
    // list and stays empty in LogicImages, so number and place in the list differ: block 4 is the
    // third entry.
    CurPartIndexList = {3, 1, 2, 4};
    Block(1, 1, 40, 60, 0);
    Block(2, 2, 340, 60, 0);
    Block(4, 3, 640, 260, 15);
    Input(1, 1, {.InputType = 2, .Para2 = 1, .Para3 = 26});
    Input(1, 2, {.InputType = 5, .Para2 = 1, .Para3 = 7, .Para4 = 64 + 1, .Para5 = 20});
    Input(1, 3, {.InputType = 4, .Para2 = 2, .Para3 = 1, .Para4 = 5});
    // On a 1106 kind 1 is the link, here from block 1, whereas the 1102 and 1104 fixtures use kind
    // 5 for it. Kind 5 on a 1106 is a time, as input 2 of block 1 shows.
    Input(2, 1, {.InputType = 1, .Para2 = 1});
    Input(2, 2, {.InputType = 13, .Para2 = 1, .Para3 = 50, .Para4 = 4, .Para5 = 25});
    Input(4, 1, {.InputType = 1, .Para2 = 2});
    Input(4, 2, {.InputType = 3, .Para2 = 2, .Para3 = 12, .Para4 = 24, .Para5 = 1, .Para6 = 6});
    LogicInputMarks[2] = 0b0001;
}

} // namespace

// Each entry holds a function, not a widget, so the tables are reset and filled only when that
// view is built. The device type and the fixture must belong together, since the same input kind
// means different things on different types.
std::vector<TGalleryWidgetView> LogicDrawingViews()
{
    return {
        {"LogicDrawing-1102", [] { return Drawing(1102, Fill1102); }},
        {"LogicDrawing-1104", [] { return Drawing(1104, Fill1104); }},
        {"LogicDrawing-1106", [] { return Drawing(1106, Fill1106); }},
        {"LogicCanvas-1102", [] { return Canvas(1102, Fill1102); }},
        {"LogicCanvas-1104", [] { return Canvas(1104, Fill1104); }},
        {"LogicCanvas-1106", [] { return Canvas(1106, Fill1106); }},
        {"LogicCanvas-BlockMenu", [] { return CanvasWithBlockMenu(1102, Fill1102); }},
    };
}

// The system page as a read of the controller shows it: clock, location, sun times or (1106) prayer settings.
void ShowSystemPage(TfrmLogicDevice* editor, quint16 deviceType, bool withCities)
{
    TLogicSysSetupPage* page = editor->tabsheetSysSetup;
    {
        // Keeps the tab widget from reporting the page change, so nothing that listens to it runs
        // on a window without a device. The inner block ends the silence as soon as the page is
        // switched.
        const QSignalBlocker quiet(editor->page);
        editor->page->setCurrentWidget(page);
    }
    CurLogicDeviceType = deviceType;
    page->cboDeviceInSys->addItem(deviceType == 1106 ? QStringLiteral("1-92-ZT-LOGIC1106") : QStringLiteral("1-90-ZT-LOGIC1102"));
    page->cboDeviceInSys->setCurrentIndex(0);
    const bool prayer = deviceType == 1106;
    page->ShowPrayerControls(prayer);
    page->ShowDeviceClock({.Date = QDate(2026, 12, 14), .Hour = 18, .Minute = 30, .Second = 5});
    // The sun texts are filled for both types; ShowsSunTimes alone decides, and it is false on a
    // 1106, whose times come from the prayer settings.
    TLogicLocationView location{.LatitudeSignItem = 0, .Latitude = 21, .LatitudeMinute = 25, .LongitudeSignItem = 0,
                                .Longitude = 39, .LongitudeMinute = 50, .TimeZoneText = "+03",
                                .TimeZoneMinuteText = "00", .ShowsSunTimes = !prayer, .SunriseText = "6:41",
                                .SundownText = "17:39"};
    if (prayer) {
        TLogicPrayerView view{.MethodEnabled = true, .Method = 1, .MethodItem = 5, .AtanItems = {16, 17, 0},
                              .Atan4Text = "90", .Asre1 = 2, .Aser2 = 3, .SaveTime = true,
                              .Adjustments = {1, 2, 3, 4}};
        view.Times = {"5:20", "6:41", "12:10", "15:30", "17:39", "19:09"};
        // Labels and times are paired by index, so there must be as many labels as view.Times has
        // entries and in the same order. The third line becomes the text of "09103", three spaces
        // and "12:10".
        const QString labels[] = {GetLanguageText("frmLogicDevice", "09101"), GetLanguageText("frmLogicDevice", "09102"),
                                  GetLanguageText("frmLogicDevice", "09103"), GetLanguageText("frmLogicDevice", "09104"),
                                  GetLanguageText("frmLogicDevice", "09105"), GetLanguageText("frmLogicDevice", "09106")};
        QStringList lines;
        for (std::size_t i = 0; i < view.Times.size(); ++i)
            lines << labels[i] + "   " + view.Times[i];
        view.TimesListText = lines.join('\n');
        // The assignment takes the settings as they are now, so the list text has to be finished
        // first, and ShowLocation has to come after it.
        location.Prayer = view;
    }
    page->ShowLocation(location);
    page->gbBroadCaseTime->show();
    page->chkBroadCaseTime->setChecked(true);
    if (withCities) {
        page->panelCityInfo->Open();
        if (page->panelCityInfo->listCountry->count() > 0) {
            page->panelCityInfo->listCountry->setCurrentRow(0);
            // Setting the current row from code is no click, so the click handler is called by
            // hand. With an empty country list both are skipped and the panel is just open.
            page->panelCityInfo->listCountryClick();
        }
    }
}

namespace {

// One target of each kind the logic grid shows, read as the device would answer, and the editors over the
// channel row.
void FillTargetGrid(QWidget* window)
{
    auto* editor = dynamic_cast<TfrmEditMainObj*>(window);
    if (!editor)
        return;
    editor->PrepareFor({.SubNetID = 1, .DeviceID = 92, .Model = "ZT-LOGIC1106", .DeviceType = 1106, .GroupNo = 21});
    const bool english = LanguageType == 1;
    const auto kind = [](int id) { return GetGroupMemberTypeNoteFrmGroupMemberType(quint8(id)); };
    const auto unit = [](const QString& value, TMainObjText text) { return WithUnitText(value, text); };
    // The values of a row are subnet, device, kind, three parameters and remark. Empty strings
    // mark cells that are filled further down from lookup tables. Kinds and units come from the
    // language texts, so only the remark needs its own two versions.
    const QList<QStringList> rows{
        {"1", "20", kind(0), unit("3", TMainObjText::Zone), unit("4", TMainObjText::Scene), "--",
         english ? "Hall" : "门厅"},
        {"1", "21", kind(4), unit("2", TMainObjText::Channel), unit("80", TMainObjText::Level),
         unit("1:30", TMainObjText::RunTime), ""},
        {"1", "22", kind(2), unit("201", TMainObjText::Number), unit(GetUniversalSwitchStatusNoteFrmID(255),
                                                                      TMainObjText::Status), "--", ""},
        {"1", "23", kind(5), MainObjText(TMainObjText::AllZones), unit("2", TMainObjText::Scene), "--", ""},
        {"1", "24", kind(6), MainObjText(TMainObjText::AllChannels), unit("100", TMainObjText::Level),
         unit("0:5", TMainObjText::RunTime), ""},
        {"1", "25", kind(7), unit("1", TMainObjText::Number), "", "--", ""},
        {"1", "26", kind(12), unit("3", TMainObjText::RemoteNo), unit("7", TMainObjText::KeyNo), "--", ""},
        {"1", "27", kind(13), "", unit("1", TMainObjText::Parameter), "--", ""},
        {"1", "28", kind(14), "", "22C(" + MainObjText(TMainObjText::Temperature) + ")", "--", ""},
        {"1", "29", kind(15), unit("5", TMainObjText::IRGroup), unit("9", TMainObjText::IRValue), "--", ""},
        {"1", "30", kind(16), unit("3", TMainObjText::RemoteNo), unit("4", TMainObjText::KeyNo),
         unit("2", TMainObjText::GroupPosition), ""},
    };
    TZanStringGrid* grid = editor->strGrdMianObjInfo;
    grid->SetRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        grid->SetCells(1, r + 1, QString::number(r + 1));
        // Column 1 has the running number and row 0 is not written, so value 0 goes to column 2
        // and the remark, value 6, to column 8.
        for (int c = 0; c < rows[r].size(); ++c)
            grid->SetCells(c + 2, r + 1, rows[r][c]);
    }
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("tmpAirControlTypeForPanelControl"), 4, note);
    // These three cells are addressed by position: row 9 is the target of kind 14, row 8 that of
    // kind 13 and row 6 that of kind 7. A target added or moved in the list above means new row
    // numbers here.
    grid->SetCells(5, 9, note.trimmed());
    GetNoteFrmIDInTable(QStringLiteral("tmpAirControlGPRS"), 1, note);
    grid->SetCells(5, 8, note.trimmed());
    GetNoteFrmIDInTable(QStringLiteral("defCurtainStatus"), 1, note);
    grid->SetCells(6, 6, unit(note.trimmed(), TMainObjText::Status));
    // Row 2 is the target of kind 4, channel 2 at level 80. The call comes last, when the row has
    // all its texts.
    editor->strGrdMianObjInfoSelectCell(2);
}

} // namespace

// A 1106's groups 21-40 with remarks as the device would answer them, group 22 chosen with two members.
void FillBulkGroups(QWidget* window)
{
    auto* bulk = dynamic_cast<TfrmsetAllcontrollgroup*>(window);
    if (!bulk)
        return;
    const bool english = LanguageType == 1;
    bulk->cboDeviceInSeries->addItem(QStringLiteral("1-92-ZT-LOGIC1106"));
    bulk->editFrmSeries->setText(QStringLiteral("21"));
    bulk->editToSeries->setText(QStringLiteral("40"));
    bulk->editToQue->setText(QStringLiteral("20"));
    TZanStringGrid* groups = bulk->strgrdSeriesInSeries;
    // Groups 21 to 40 are 20 rows, plus row 0. Row 1 shows group 21 and row 20 shows group 40,
    // which must agree with the range and count written into the edit fields above.
    groups->SetRowCount(21);
    for (int row = 1; row <= 20; ++row) {
        groups->SetCells(1, row, QString::number(row + 20));
        groups->SetCells(2, row, (english ? QStringLiteral("Lights %1") : QStringLiteral("灯组 %1")).arg(row + 20));
    }
    bulk->cboLogicNo->setCurrentIndex(1);
    bulk->cboTableNo->setCurrentIndex(1);
    groups->selectRow(1);
    const auto kind = [](int id) { return GetGroupMemberTypeNoteFrmGroupMemberType(quint8(id)); };
    // Unlike in FillTargetGrid the running number is the first value of each row, so the columns
    // start at 1 below. The rows past these two stay without a member.
    const QList<QStringList> members{
        {"1", "1", "20", kind(0), WithUnitText("3", TMainObjText::Zone), WithUnitText("4", TMainObjText::Scene), "--"},
        {"2", "1", "21", kind(4), WithUnitText("2", TMainObjText::Channel), WithUnitText("80", TMainObjText::Level),
         WithUnitText("1:30", TMainObjText::RunTime)}};
    bulk->strgrdStepInSeries->SetRowCount(21);
    for (int r = 0; r < members.size(); ++r)
        for (int c = 0; c < members[r].size(); ++c)
            bulk->SetMemberCell(c + 1, r + 1, members[r][c]);
}

// The graphical editor on a 1102's logic number 2 as Load leaves it: the blocks drawn, the remark read.
void FillDrawingEditor(QWidget* window)
{
    auto* editor = dynamic_cast<TfrmModifyLogicDrawing*>(window);
    if (!editor)
        return;
    ResetDrawingData();
    editor->ReceiveValueFrmSrcForm(2, 1, 90, QStringLiteral("ZT-LOGIC1102"), 1102, 0, QString());
    // The blocks are filled after the window has received its arguments, so nothing it does on
    // receiving them can undo the fixture. The remarks follow, and the drawing comes after both.
    Fill1102();
    for (quint8 n = 1; n <= LogicBlockCount; ++n)
        fixtureRemarks.ReadBlockRemark(2, n);
    editor->scrbox->SetSource(&fixtureRemarks);
    editor->scrbox->DrawLogicTable(2);
    editor->editLogicRemark->setText(LanguageType == 1 ? QStringLiteral("Lobby evening") : QStringLiteral("大堂晚间"));
    editor->stabar->SetPanelText(0, GetLanguageText("frmModifyLogicDrawing", "00006") + "2");
    editor->ChooseTool(2);
}

// A 1102 block's groups as the device would answer their remarks: two groups, a run rule and a start rule.
void FillBlockGroups(QWidget* window)
{
    auto* groups = dynamic_cast<TfrmEditGroupFor1102*>(window);
    if (!groups)
        return;
    ResetDrawingData();
    // Set between the reset, which would clear it, and the call below, which is not given these
    // two values. The 2 at the end of that call counts blocks from 0, so it goes with index 3
    // here.
    LogicImages[3].GroupLoopNumber = 1;
    LogicImages[3].GroupNowRunNumber = 2;
    // Groups 0 ask the device nothing; the fixture's groups and remarks are shown as read.
    groups->ReceiveValueFrmSrcForm(1, 90, QStringLiteral("ZT-LOGIC1102"), 1102, 1,
                                   LanguageType == 1 ? QStringLiteral("1:Summer") : QStringLiteral("1:夏季"), 2);
    const bool english = LanguageType == 1;
    for (auto [k, group, remark] :
         {std::tuple(0, 21, english ? "Hall lights" : "门厅灯"), {1, 22, english ? "Stairs" : "楼梯"}}) {
        groups->Row(k).Group->setText(QString::number(group));
        groups->Row(k).Remark->setText(QString::fromUtf8(remark));
    }
}

std::vector<TGalleryView> LogicTargetGridViews()
{
    return {{"frmEditMainObj", "1106", FillTargetGrid}, {"frmsetAllcontrollgroup", "1106", FillBulkGroups},
            {"frmModifyLogicDrawing", "1102", FillDrawingEditor},
            {"frmEditGroupFor1102", "1102", FillBlockGroups}};
}

std::vector<TGalleryView> LogicTableViews()
{
    // Returns the function that fills the window. Both values are captured by copy because that
    // function runs long after this call has ended.
    const auto systemPage = [](quint16 deviceType, bool withCities) {
        return [deviceType, withCities](QWidget* window) {
            if (auto* editor = dynamic_cast<TfrmLogicDevice*>(window))
                ShowSystemPage(editor, deviceType, withCities);
        };
    };
    return {{"frmLogicDevice", "SysSetup-1102", systemPage(1102, false)},
            {"frmLogicDevice", "SysSetup-1106", systemPage(1106, false)},
            {"frmLogicDevice", "CityPanel", systemPage(1106, true)},
            {"frmLogicDevice", "1102", [](QWidget* window) {
                 auto* editor = dynamic_cast<TfrmLogicDevice*>(window);
                 if (!editor)
                     return;
                 TLogicConfigPage* page = editor->tabsheetConfig;
                 {
                     const QSignalBlocker quiet(editor->page);
                     editor->page->setCurrentWidget(page);
                 }
                 const QString entry = QStringLiteral("1-90-ZT-LOGIC1102");
                 page->cboDeviceInConfig->addItem(entry);
                 page->cboDeviceInConfig->setCurrentIndex(0);
                 page->chkDeviceEnable->setChecked(true);
                 page->cboDayType->addItem(QStringLiteral("1:") + (LanguageType == 1 ? "Summer" : "夏季"));
                 page->cboDayType->setCurrentIndex(0);
                 auto* root = new QTreeWidgetItem(page->trvDay, {page->cboDayType->itemText(0) + " " +
                                                                 GetLanguageText("frmLogicDevice", "00069") +
                                                                 "2026/6/1 0:0 " +
                                                                 GetLanguageText("frmLogicDevice", "00070") +
                                                                 "2026/8/31 23:59"});
                 // Each weekday gets one child with the logic number it runs: 0 for the first day
                 // and 2 for the other six. The items are owned by the tree through their parents.
                 for (int day = 0; day < 7; ++day) {
                     QString note;
                     GetNoteFrmIDInTable(QStringLiteral("defWeek"), quint8(day), note);
                     auto* weekday = new QTreeWidgetItem(root, {note});
                     new QTreeWidgetItem(weekday, {GetLanguageText("frmLogicDevice", "00011") + "    " +
                                                   QString::number(day == 0 ? 0 : 2) + "    " +
                                                   GetLanguageText("frmLogicDevice", "00009")});
                 }
                 page->trvDay->expandAll();
                 // The second weekday is chosen because its line shows number 2, the one drawn
                 // below; the first shows 0. The blocks are filled after this, so a reaction to
                 // the selection cannot disturb them.
                 page->trvDay->setCurrentItem(root->child(1)->child(0));
                 ResetDrawingData();
                 CurLogicDeviceType = 1102;
                 Fill1102();
                 page->drawing->SetSource(&fixtureRemarks);
                 page->ShowLogicTable(2);
                 // The fixture is needed only while the table is drawn; afterwards the page is
                 // left without a remark source.
                 page->drawing->SetSource(nullptr);
             }}};
}
