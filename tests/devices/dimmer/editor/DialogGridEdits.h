#pragma once
// The dimmer dialogs' grid editors as a user works them, with the mouse and the keyboard on the shown dialog: a
// click on a value cell (and on the editor it opened, where the dialog does not move the focus into it), a value
// typed over the cell's or an item picked from its list, the editor left with Tab, Shift+Tab, a click on another
// row's cell or Enter, and a click on Save. One table of cases (a dialog, a row, a value, the write it must send)
// serves the tests against the simulated modules in this process and over UDP.

#include "tests/devices/dimmer/protocol/DimmerTestSupport.h"
#include "tests/devices/dimmer/protocol/QueWindowFakes.h"
#include "tests/support/ModalDialogShows.h"
#include "devices/dimmer/dialogs/unitEditChnsLimit.h"
#include "devices/dimmer/dialogs/unitEditChnsLoadType.h"
#include "devices/dimmer/dialogs/unitEditChnsRemark.h"
#include "devices/dimmer/dialogs/unitEditQueBright.h"
#include "devices/dimmer/dialogs/unitEditSeriesModeAndTotalsteps.h"
#include "devices/dimmer/dialogs/unitEditStep.h"
#include "devices/dimmer/dialogs/unitEditZoneRemark.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimBus.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "ui/grids/zanStringGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

// ---- The user's hands -------------------------------------------------------------------------------------------

enum class TLeave { Tab, ShiftTab, ClickOtherCell, Enter };

inline const char* LeaveName(TLeave leave)
{
    switch (leave) {
    case TLeave::Tab:
        return "Tab";
    case TLeave::ShiftTab:
        return "Shift+Tab";
    case TLeave::ClickOtherCell:
        return "a click on another cell";
    case TLeave::Enter:
        return "Enter";
    }
    return "?";
}

inline constexpr TLeave EveryLeave[] = {TLeave::Tab, TLeave::ShiftTab, TLeave::ClickOtherCell, TLeave::Enter};

// The dialog on screen and active, as its modal show leaves it (activated again while another window takes the
// activation: focus moves only reach an active window).
inline void ShowActive(QWidget* dialog)
{
    dialog->show();
    QApplication::setActiveWindow(dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    KeepActive(dialog);
}

inline QPoint CellCentre(const TZanStringGrid* grid, int col, int row)
{
    return grid->visualRect(grid->model()->index(grid->TableRow(row), grid->TableCol(col))).center();
}

inline QWidget* Focused()
{
    return QApplication::focusWidget();
}

// The editor the dialog laid over the cell (a child of the grid's viewport), or nullptr.
inline QWidget* EditorOver(const TZanStringGrid* grid, int col, int row)
{
    QWidget* editor = grid->viewport()->childAt(CellCentre(grid, col, row));
    while (editor && editor->parentWidget() != grid->viewport())
        editor = editor->parentWidget();
    return editor;
}

inline bool HoldsFocus(const QWidget* editor)
{
    return editor && (editor == Focused() || editor->isAncestorOf(Focused()));
}

inline void ClickCell(TZanStringGrid* grid, int col, int row)
{
    grid->scrollTo(grid->model()->index(grid->TableRow(row), grid->TableCol(col)));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, col, row));
}

// The editor that the click on the cell laid over it, clicked where it lacks the focus (a dialog that does not
// move the focus into its editors); the focus is in it afterwards.
inline void ClickIntoEditor(TZanStringGrid* grid, int col, int row)
{
    QWidget* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = EditorOver(grid, col, row)) != nullptr; }))
        << "the click laid an editor over the cell";
    if (!HoldsFocus(editor)) {
        const QPoint at = CellCentre(grid, col, row);
        QWidget* over = grid->viewport()->childAt(at);
        QTest::mouseClick(over, Qt::LeftButton, {}, over->mapFrom(grid->viewport(), at));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return HoldsFocus(editor); })) << "the focus is in the editor";
}

// Typed over what the focused editor holds.
inline void TypeOver(const QString& text)
{
    QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focused(), text);
}

// The pointer moved over the widget to `at`, no button held. (QTest moves the pointer without any event on the
// offscreen platform.)
inline void MovePointer(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The list opened with a click and the item clicked in it, as a user's hand does it: the list shown, the pointer
// moved onto the item, the click, the list closed. The list takes no release that closely follows the click that
// opened it unless the pointer moved on since; the move, not a pause, is what makes it take the click.
inline void PickFromList(QComboBox* list, const QString& item)
{
    ASSERT_NE(list, nullptr) << "the click laid the list over the cell";
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); })) << "the list opened";
    const QModelIndex index = view->model()->index(list->findText(item), 0);
    ASSERT_TRUE(index.isValid()) << item.toStdString();
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // Away from where the list was opened first, then onto the item: a move of a few pixels counts as none.
    for (const QPoint& to : {view->viewport()->rect().topLeft(), view->viewport()->rect().bottomRight(), at})
        MovePointer(view->viewport(), to);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); })) << "the list took the click";
    EXPECT_EQ(list->currentText(), item);
    ASSERT_TRUE(QTest::qWaitFor([list] { return HoldsFocus(list); })) << "the focus is back in the list";
}

// Whether the focus has left the editor that held it (`typedInto` or a widget inside it).
inline bool FocusLeft(const QWidget* typedInto)
{
    return Focused() && Focused() != typedInto && !typedInto->isAncestorOf(Focused());
}

inline void Leave(TLeave leave, TZanStringGrid* grid, int col, int otherRow)
{
    switch (leave) {
    case TLeave::Tab:
        QTest::keyClick(Focused(), Qt::Key_Tab);
        break;
    case TLeave::ShiftTab:
        QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case TLeave::ClickOtherCell:
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, col, otherRow));
        break;
    case TLeave::Enter:
        QTest::keyClick(Focused(), Qt::Key_Return);
        break;
    }
}

inline QStringList GridColumn(const TZanStringGrid* grid, int col)
{
    QStringList cells;
    for (int row = 1; row < grid->RowCount(); ++row)
        cells << grid->Cells(col, row).trimmed();
    return cells;
}

// ---- The cases ------------------------------------------------------------------------------------------------

struct TGridEditCase {
    const char* Name;
    quint8 Area;                 // the fake editor's device area
    // The working rows and the editor's grids the dialog takes; the dialog filled as its opener fills it.
    std::function<void(TSimBus& bus, TFakeQueControl& editor)> Prepare;
    std::function<std::unique_ptr<TZanDialogFrame>()> Open;
    std::function<TZanStringGrid*(TZanDialogFrame&)> Grid;
    int Col;
    int Row;
    int OtherRow;
    QString Typed;               // keys typed over the cell, or the item picked when IsList
    bool IsList = false;
    bool EnterMovesOn = true;    // Enter in the editor chooses the next row (not in the lists)
    quint16 Op = 0;              // the one write the save sends
    QByteArray Expected;
    QString Message{};           // the message the value brings (a value out of range), or none
    bool Refused = false;        // refused at the cell: the cell keeps its stored value (Expected), nothing is sent
};

inline QString ModelOfModule(quint8 deviceID)
{
    QString model;
    ReadFirstFieldQuietly(PublicQuery1, QStringLiteral("select Model from tmpDevice where SubNetID=1 and DeviceID=?"),
                          QStringLiteral("Model"), {deviceID}, model);
    return model;
}

inline int WorkingDIndexOf(quint8 deviceID)
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QStringLiteral("1"), QString::number(deviceID), ModelOfModule(deviceID), dIndex);
    return dIndex.toInt();
}

// The module's channels in tmpChns: channel c in zone zones[c - 1], the setting's value and its flag known.
inline void StoreWorkingChannels(quint8 module, const std::vector<int>& zones, const QString& column,
                                 const QString& flag, const std::vector<int>& values)
{
    const int dIndex = WorkingDIndexOf(module);
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpChns where DIndex=?"), {dIndex}));
    std::vector<int> place(64, 0);
    for (int c = 1; c <= int(zones.size()); ++c)
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,ChnsNO,%1,%2) "
                                           "values(?,?,?,?,?,1)")
                                .arg(column, flag),
                            {c, zones[size_t(c - 1)], dIndex, ++place[size_t(zones[size_t(c - 1)])],
                             values[size_t(c - 1)]}));
}

inline QByteArray RemarkBytes(const QString& text)
{
    return TextToBusBytes(text).leftJustified(20, ' ');
}

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes += char(quint8(v));
    return bytes;
}

// The 12-channel dimmer's zone 1 holds channels 1..4; its scene 1 has the levels 17, 20, 23, 26 and 2 s.
inline void PrepareSceneOne(TSimBus& bus, TFakeQueControl& editor)
{
    PresetSimZones(*bus.FindDevice(1, Dimmer12), {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3});
    StoreWorkingChannels(Dimmer12, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, QStringLiteral("Remark"),
                         QStringLiteral("IsHadUpdatedChnsName"), std::vector<int>(12, 0));
    editor.Rows[int(TQueGrid::Scenes)] = {{"1", "", "0:02"}};
    editor.Rows[int(TQueGrid::SceneLevels)] = {{"1", "", "17"}, {"2", "", "20"}, {"3", "", "23"}, {"4", "", "26"}};
}

inline std::unique_ptr<TZanDialogFrame> OpenSceneOne()
{
    auto dialog = std::make_unique<TfrmEditQueBright>(nullptr);
    EXPECT_TRUE(dialog->ReceiveValueFrmSrcForm(0, 1, ModelOfModule(Dimmer12), 1, Dimmer12, "1-", 1, 1, 1, QString()));
    return dialog;
}

// Scene 1 of zone 1 as the module takes it: zone, scene, 2 s, the levels at their channels' places.
inline QByteArray SceneOneWrite(std::initializer_list<int> zoneLevels)
{
    return Bytes({1, 1, 0, 2}) + Bytes(zoneLevels) + QByteArray(12 - int(zoneLevels.size()), '\0');
}

// Sequences 1 and 2 of zone 1 (run times 2 and 4, steps 3 and 5) in the first mode the list offers.
inline void PrepareSequences(TSimBus&, TFakeQueControl& editor)
{
    editor.Rows[int(TQueGrid::Sequences)] = {{"1", "", GetSeriesModeNoteFrmSeriesMode(1), "2", "3"},
                                             {"2", "", GetSeriesModeNoteFrmSeriesMode(1), "4", "5"}};
}

inline std::unique_ptr<TZanDialogFrame> OpenSequences()
{
    auto dialog = std::make_unique<TfrmEditSeriesModeAndTotalsteps>(nullptr);
    dialog->ReceiveValueFrmSrcForm(0, 1, ModelOfModule(Dimmer12), 1, Dimmer12, "1-", "1", "", 3, QString());
    return dialog;
}

// Zone 1's channels 1..4 with their limits 10..40 (low) in the editor; the other zones' channels known as 5.
inline void PrepareLowLimits(TSimBus&, TFakeQueControl& editor)
{
    StoreWorkingChannels(Dimmer12, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, QStringLiteral("QtyLowLimit"),
                         QStringLiteral("IsHadUpdatedLowLimit"), {10, 20, 30, 40, 5, 5, 5, 5, 5, 5, 5, 5});
    for (int c = 1; c <= 4; ++c)
        editor.Rows[int(TQueGrid::Channels)] << QStringList{QString::number(c), QString::number(c),
                                                            QStringLiteral("Ch %1").arg(c), "",
                                                            QString::number(10 * c), "", ""};
}

inline std::unique_ptr<TZanDialogFrame> OpenLowLimits()
{
    auto dialog = std::make_unique<TfrmEditChnsLimit>(nullptr);
    dialog->ReceiveValueFrmSrcForm(0, 1, ModelOfModule(Dimmer12), "1-", 1, Dimmer12, 12, 4, 1, QString(), 1);
    return dialog;
}

inline QByteArray LowLimitsWrite(int channel2)
{
    return Bytes({0, 10, channel2, 30, 40, 5, 5, 5, 5, 5, 5, 5, 5});
}

// The cases; the texts follow the open language file.
inline std::vector<TGridEditCase> GridEditCases()
{
    const auto frameGrid = [](TZanDialogFrame& dialog) { return dialog.ValueGrid; };
    // The range message: the levels' check puts a blank before the range, the run times' none.
    const QString range = GetLanguageText("public", "99905");
    std::vector<TGridEditCase> cases;

    cases.push_back({.Name = "zone remark",
                     .Area = 1,
                     .Prepare = [](TSimBus&, TFakeQueControl& editor) {
                         editor.Rows[int(TQueGrid::ZonesOfZonePage)] = {{"1", "Hall"}, {"2", "Stairs"}, {"3", "Porch"}};
                     },
                     .Open = [] {
                         auto dialog = std::make_unique<TfrmEditZoneRemark>(nullptr);
                         dialog->ReceiveValueFrmSrcForm(0, 1, ModelOfModule(Dimmer12), 1, Dimmer12, QString(), QString());
                         return std::unique_ptr<TZanDialogFrame>(std::move(dialog));
                     },
                     .Grid = frameGrid, .Col = 2, .Row = 2, .OtherRow = 3, .Typed = "Cellar",
                     .Op = 0xF00C, .Expected = Bytes({2}) + RemarkBytes("Cellar")});

    cases.push_back({.Name = "channel remark",
                     .Area = 1,
                     .Prepare = [](TSimBus&, TFakeQueControl& editor) {
                         editor.Rows[int(TQueGrid::Channels)] = {{"1", "5", "Ch 5"}, {"2", "6", "Ch 6"}, {"3", "7", "Ch 7"}};
                     },
                     .Open = [] {
                         auto dialog = std::make_unique<TfrmEditChnsRemark>(nullptr);
                         dialog->ReceiveValueFrmSrcForm(0, 1, ModelOfModule(Dimmer12), 1, Dimmer12, QString(), "2-Stairs",
                                                        3, QString(), 0, 1);
                         return std::unique_ptr<TZanDialogFrame>(std::move(dialog));
                     },
                     .Grid = frameGrid, .Col = 2, .Row = 2, .OtherRow = 3, .Typed = "Lobby",
                     .Op = 0xF010, .Expected = Bytes({6}) + RemarkBytes("Lobby")});

    const auto levelGrid = [](TZanDialogFrame& dialog) {
        return static_cast<TfrmEditQueBright&>(dialog).strgrdQueBright;
    };
    cases.push_back({.Name = "scene level", .Area = 1, .Prepare = PrepareSceneOne, .Open = OpenSceneOne,
                     .Grid = levelGrid, .Col = 3, .Row = 3, .OtherRow = 4, .Typed = "60",
                     .Op = 0x0008, .Expected = SceneOneWrite({17, 20, 60, 26})});
    cases.push_back({.Name = "scene level out of range", .Area = 1, .Prepare = PrepareSceneOne, .Open = OpenSceneOne,
                     .Grid = levelGrid, .Col = 3, .Row = 3, .OtherRow = 4, .Typed = "150",
                     .Op = 0x0008, .Expected = SceneOneWrite({17, 20, 0, 26}), .Message = range + " 0-100"});

    const int mode = 1;
    cases.push_back({.Name = "sequence run times", .Area = 1, .Prepare = PrepareSequences, .Open = OpenSequences,
                     .Grid = frameGrid, .Col = 4, .Row = 1, .OtherRow = 2, .Typed = "5",
                     .EnterMovesOn = false, .Op = 0x0018, .Expected = Bytes({1, 1, mode, 3, 5})});
    cases.push_back({.Name = "sequence run times out of range", .Area = 1, .Prepare = PrepareSequences,
                     .Open = OpenSequences, .Grid = frameGrid, .Col = 4, .Row = 1, .OtherRow = 2, .Typed = "150",
                     .EnterMovesOn = false, .Op = 0x0018, .Expected = "2", .Message = range + "1-99", .Refused = true});
    cases.push_back({.Name = "sequence step count", .Area = 1, .Prepare = PrepareSequences, .Open = OpenSequences,
                     .Grid = frameGrid, .Col = 5, .Row = 1, .OtherRow = 2, .Typed = "7",
                     .Op = 0x0018, .Expected = Bytes({1, 1, mode, 7, 2})});
    cases.push_back({.Name = "sequence step count out of range", .Area = 1, .Prepare = PrepareSequences,
                     .Open = OpenSequences, .Grid = frameGrid, .Col = 5, .Row = 1, .OtherRow = 2, .Typed = "300",
                     .Op = 0x0018, .Expected = "3",
                     .Message = GetLanguageText("frmEditSeriesModeAndTotalsteps", "02111").replace('%', "99"),
                     .Refused = true});

    cases.push_back({.Name = "step scene",
                     .Area = 1,
                     .Prepare = [](TSimBus&, TFakeQueControl& editor) {
                         editor.Rows[int(TQueGrid::Steps)] = {{"1", "1", "0:02.0"}, {"2", "2", "0:03.0"}};
                     },
                     .Open = [] {
                         auto dialog = std::make_unique<TfrmEditStep>(nullptr);
                         dialog->ReceiveValueFrmSrcForm(0, 1, 1, Dimmer12, ModelOfModule(Dimmer12), "1-", "1-", "", "",
                                                        0, 0, 2, false, QString());
                         return std::unique_ptr<TZanDialogFrame>(std::move(dialog));
                     },
                     .Grid = frameGrid, .Col = 2, .Row = 1, .OtherRow = 2, .Typed = "5",
                     .Op = 0x0016, .Expected = Bytes({1, 1, 1, 5, 0, 20})});

    cases.push_back({.Name = "load type",
                     .Area = 1,
                     .Prepare = [](TSimBus&, TFakeQueControl& editor) {
                         StoreWorkingChannels(Dimmer12, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, QStringLiteral("QtyLoadType"),
                                              QStringLiteral("IsHadUpdatedLoadType"), {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4});
                         for (int c = 1; c <= 4; ++c)
                             editor.Rows[int(TQueGrid::Channels)] << QStringList{
                                 QString::number(c), QString::number(c), QStringLiteral("Ch %1").arg(c),
                                 GetLoadTypeNoteFrmLoadType(2)};
                     },
                     .Open = [] {
                         auto dialog = std::make_unique<TfrmEditChnsLoadType>(nullptr);
                         dialog->ReceiveValueFrmSrcForm(0, ModelOfModule(Dimmer12), 1, Dimmer12, 4, 1, "1-", 7, QString());
                         return std::unique_ptr<TZanDialogFrame>(std::move(dialog));
                     },
                     .Grid = frameGrid, .Col = 4, .Row = 2, .OtherRow = 3, .Typed = GetLoadTypeNoteFrmLoadType(5),
                     .IsList = true, .EnterMovesOn = false, .Op = 0xF014, .Expected = Bytes({2, 5, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4})});

    cases.push_back({.Name = "low limit", .Area = 1, .Prepare = PrepareLowLimits, .Open = OpenLowLimits,
                     .Grid = frameGrid, .Col = 4, .Row = 2, .OtherRow = 3, .Typed = "33",
                     .Op = 0xF018, .Expected = LowLimitsWrite(33)});
    cases.push_back({.Name = "low limit out of range", .Area = 1, .Prepare = PrepareLowLimits, .Open = OpenLowLimits,
                     .Grid = frameGrid, .Col = 4, .Row = 2, .OtherRow = 3, .Typed = "150",
                     .Op = 0xF018, .Expected = "20", .Message = range + " 0-100", .Refused = true});
    return cases;
}

// ---- The run -----------------------------------------------------------------------------------------------------

// The case's dialog on screen, its cell clicked and the value typed or picked; the dialog and its grid.
struct TTypedEdit {
    std::unique_ptr<TZanDialogFrame> Dialog;
    TZanStringGrid* Grid = nullptr;
};

inline TTypedEdit TypeInto(TSimBus& bus, TFakeQueControl& editor, const TGridEditCase& c)
{
    c.Prepare(bus, editor);
    TTypedEdit edit{c.Open(), nullptr};
    edit.Grid = c.Grid(*edit.Dialog);
    ShowActive(edit.Dialog.get());
    TestMessages().Clear();
    const QStringList before = GridColumn(edit.Grid, c.Col);
    ClickCell(edit.Grid, c.Col, c.Row);
    // A click only chooses: the editor opens at the stored value, no cell changes.
    EXPECT_EQ(GridColumn(edit.Grid, c.Col), before);
    if (c.IsList) {
        QComboBox* list = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return (list = qobject_cast<QComboBox*>(EditorOver(edit.Grid, c.Col, c.Row))) != nullptr;
        })) << "the click laid the list over the cell";
        PickFromList(list, c.Typed);
    } else {
        ClickIntoEditor(edit.Grid, c.Col, c.Row);
        TypeOver(c.Typed);
    }
    return edit;
}

inline void ExpectTheOneWrite(TSimBus& bus, const TGridEditCase& c)
{
    if (c.Refused) {
        EXPECT_TRUE(bus.Requests.empty()) << "a refused value is never sent";
    } else {
        EXPECT_EQ(bus.PayloadsOf(c.Op), std::vector<QByteArray>{c.Expected});
        EXPECT_EQ(bus.Requests.size(), 1u) << "no other write, no second request";
    }
    if (c.Message.isEmpty())
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
    else
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
}

// The case worked by hand, left as `leave` says, then saved with a click: the one write carries the value in its
// row's byte and every other byte as the module had it; nothing else was written, nothing is left to save.
inline void RunGridEdit(TSimBus& bus, const TGridEditCase& c, TLeave leave)
{
    SCOPED_TRACE(std::string(c.Name) + ", left with " + LeaveName(leave));
    TFakeQueControl editor(c.Area);
    const TTypedEdit edit = TypeInto(bus, editor, c);
    TZanDialogFrame* dialog = edit.Dialog.get();
    QWidget* const typedInto = Focused();
    ASSERT_NE(typedInto, nullptr) << "the focus is in the dialog";
    Leave(leave, edit.Grid, c.Col, c.OtherRow);
    // Where the user went: Tab and Shift+Tab leave the editor for another control (the row's next editor, when it
    // has one), the row stays chosen; a click chooses its row, Enter the next one.
    switch (leave) {
    case TLeave::Tab:
    case TLeave::ShiftTab:
        EXPECT_TRUE(QTest::qWaitFor([&] { return FocusLeft(typedInto); })) << "the editor was left";
        EXPECT_EQ(edit.Grid->Row(), c.Row);
        break;
    case TLeave::ClickOtherCell:
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit.Grid->Row() == c.OtherRow; })) << edit.Grid->Row();
        break;
    case TLeave::Enter: {
        const int next = c.EnterMovesOn ? c.Row + 1 : c.Row;
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit.Grid->Row() == next; })) << edit.Grid->Row();
        break;
    }
    }
    if (c.Refused) {
        EXPECT_EQ(GridColumn(edit.Grid, c.Col).value(c.Row - 1), QString::fromLatin1(c.Expected)) << "the stored value stays";
    } else {
        EXPECT_TRUE(dialog->bitbtnModifyDevice->isEnabled()) << "something differs from what was written";
    }

    bus.Requests.clear();
    QTest::mouseClick(dialog->bitbtnModifyDevice, Qt::LeftButton);
    ExpectTheOneWrite(bus, c);
    EXPECT_FALSE(dialog->HasUnsavedChange());
    EXPECT_FALSE(dialog->bitbtnModifyDevice->isEnabled()) << "nothing differs once written";
}

// The case's value typed and, from the editor, the dialog closed with Esc and Yes to the question whether to save:
// the same one write.
inline void RunGridEditClosedWithYes(TSimBus& bus, const TGridEditCase& c)
{
    SCOPED_TRACE(std::string(c.Name) + ", closed with Yes");
    TFakeQueControl editor(c.Area);
    const TTypedEdit edit = TypeInto(bus, editor, c);
    TestMessages().Answers = {true};
    bus.Requests.clear();
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_EQ(TestMessages().Questions.size(), c.Refused ? 0 : 1) << "a refused value leaves nothing to save";
    ExpectTheOneWrite(bus, c);
    EXPECT_FALSE(edit.Dialog->isVisible());
}
