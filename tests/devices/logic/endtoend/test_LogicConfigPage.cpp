// The logic editor's logic-table page as an installer uses it, over UDP on loopback against the simulated 1102,
// 1104 and 1106: day types and their weekday tree, the 1106's logic numbers, a logic number loaded (the second time
// from the block cache) and drawn as the simulator holds it, and the enable flag written and read back.

#include "tests/devices/logic/endtoend/LogicEditorFixture.h"
#include "devices/logic/drawing/unitModifyLogicDrawing.h"
#include "devices/logic/pages/unitLogicConfigPage.h"
#include "devices/logic/pages/zanLogicCanvas.h"
#include "tests/support/ModalDialogShows.h"
#include "tests/support/PopupMenus.h"
#include <QLineEdit>
#include "devices/logic/pages/zanLogicDrawingView.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanFormRegistry.h"
#include "tools/busim/sim/zanSimDemoLogic.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace test_LogicConfigPage {

namespace {

// Each test first puts state on a simulated device, through the protocol's write functions or
// straight into its memory, and then opens the editor and calls the page's handlers as a choice or
// click would. The results are checked in three places: the blocks and links the page has drawn,
// the requests counted on the bus, and the messages collected instead of shown. Language, device
// type, logic number and user rights are globals shared with the page, so a test sets those it
// depends on before opening it. Tests that open several pages delete the whole window between
// passes.
class LogicConfigPageTest : public TLogicEditorTest {
protected:
    // The editor of the device, on its logic-table page (which takes the window's device).
    TLogicConfigPage* OpenConfigPage(quint8 deviceID, quint16 type)
    {
        // A null result is passed on, so callers assert on the page before using it.
        TfrmLogicDevice* editor = OpenAsTheOnLineListDoes(deviceID, type);
        if (!editor)
            return nullptr;
        editor->page->setCurrentWidget(editor->tabsheetConfig);
        return editor->tabsheetConfig;
    }
    // A block written to the device: its place, relation and inputs.
    void WriteBlock(quint8 deviceID, quint16 type, quint16 logicNo, quint8 blockNo, quint16 x,
                    std::vector<LogicInput> inputs = {})
    {
        TLogicImageFor1102 block;
        block.LogicNO = logicNo;
        block.LogicTableNo = blockNo;
        block.Relation = 1;
        block.OutputNo = 255;
        block.X = x;
        block.Y = 60;
        // The caller's list counts from 0 and the block's inputs from 1, so the first entry given
        // lands in Inputs[1] and Inputs[0] keeps its default.
        for (std::size_t k = 0; k < inputs.size(); ++k)
            block.Inputs[k + 1] = inputs[k];
        // A fatal assertion in a helper ends only the helper: the test is marked failed but goes
        // on to its next line.
        ASSERT_TRUE(ModifyLogicTablePart(1, deviceID, block, type));
    }
    // Setting the index in code does not emit the combo box's activated signal, which Qt keeps for
    // a user's own choice. The handler is therefore called by hand, after the index is set, so
    // that it runs with the new choice in place.
    static void Choose(QComboBox* combo, int index, const std::function<void()>& click)
    {
        combo->setCurrentIndex(index);
        click();
    }
    // The level-2 node of the weekday (0 Sunday). A tree without it fails the test; the item then returned is in
    // no tree, so that the test goes on to its end instead of crashing.
    QTreeWidgetItem* LogicNode(QTreeWidget* tree, int weekday)
    {
        // The tree has the day type at the top, the weekdays below it and one logic number under
        // each weekday: Monday's is root, child 1, child 0. Each step is checked, for child()
        // gives null when the index is out of range.
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QTreeWidgetItem* day = root ? root->child(weekday) : nullptr;
        QTreeWidgetItem* node = day ? day->child(0) : nullptr;
        if (node)
            return node;
        ADD_FAILURE() << "the day tree has no logic number under weekday " << weekday;
        return &missingNode_;
    }

private:
    // The fixture owns this item, so the pointer handed out stays valid until the test ends and
    // callers must not delete it.
    QTreeWidgetItem missingNode_{QStringList{QStringLiteral("(missing)")}};
};

// Blocks 2 and 5 are used, not 1 and 2, so that a mix-up between a block's number and its position
// in the list would show. The device is filled once, and both language passes read the same state.
TEST_F(LogicConfigPageTest, The1106ListsItsTwelveLogicNumbersAndDrawsTheChosenOneWithItsMarks)
{
    CurLogicDeviceType = 1106;
    for (quint16 n = 1; n <= 12; ++n)
        ASSERT_TRUE(ModifyLogicNORemark(1, 92, n, QStringLiteral("Programme %1").arg(n)));
    // The list holds a count followed by the block numbers: two blocks, 2 and 5. It matches the
    // size written next for logic number 3 and the two blocks written after it.
    CurPartIndexList = {2, 2, 5};
    ASSERT_TRUE(ModifyLogicTableSize(1, 92, 3, 2));
    WriteBlock(92, 1106, 3, 2, 40);
    // The input's Para2 names the source block, so block 2 feeds the first input of block 5. The
    // link is checked below as (1, 4, 1): both blocks counted from 0, the input from 1.
    WriteBlock(92, 1106, 3, 5, 340, {{.InputType = 1, .Para2 = 2}});
    // The key ends in the logic number as two bytes, high byte first. The value has 20 bytes, one
    // for each block: the second byte is 01, so block 2 has only its first input marked, which the
    // InputMarked check below expects.
    bus.FindDevice(1, 92)->Memory[QByteArray("logic-marks") + char(0) + char(3)] = QByteArray::fromHex("0001") +
                                                                                     QByteArray(18, '\0');
    ASSERT_TRUE(ModifyLogicDeviceEnable(1, 92, 1, 255));

    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        OpenLanguageFile(language);
        LanguageType = language;
        TLogicConfigPage* page = OpenConfigPage(92, 1106);
        ASSERT_NE(page, nullptr);
        // isVisibleTo asks whether the tree itself is hidden within the page. Plain isVisible
        // would also be false whenever the window is not on screen, and would prove nothing here.
        EXPECT_FALSE(page->trvDay->isVisibleTo(page));
        EXPECT_TRUE(page->chkDeviceEnable->isChecked());
        ASSERT_EQ(page->cboDayType->count(), 12);
        EXPECT_EQ(page->cboDayType->itemText(2), "3:Programme 3");

        Choose(page->cboDayType, 2, [page] { page->cboDayTypeClick(); });
        EXPECT_EQ(CurLogicNO, 3);
        // DrawnBlock counts from 0, so index 1 is block 2 and index 4 is block 5. Index 0 must
        // stay empty, since block 1 was never written.
        const TLogicDrawnBlock& second = page->drawing->DrawnBlock(1);
        ASSERT_TRUE(second.BlockImage);
        EXPECT_EQ(second.InputMarked, (std::array<bool, 4>{true, false, false, false}));
        ASSERT_TRUE(page->drawing->DrawnBlock(4).BlockImage);
        EXPECT_FALSE(page->drawing->DrawnBlock(0).BlockImage);
        EXPECT_TRUE(page->drawing->IsLogicLinkDrawn(1, 4, 1));
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("\n").toStdString();

        // A double click on a block opens the graphical editor on the logic number chosen, loaded.
        const bool opened = ThroughModalDialog<TfrmModifyLogicDrawing>(
            [&] {
                QTest::mouseDClick(second.BlockImage, Qt::LeftButton);
                QCoreApplication::processEvents();   // the page opens it once the click's events are over
            },
            [](TfrmModifyLogicDrawing& editor) {
                EXPECT_EQ(editor.editLogicNO->text(), "3");
                EXPECT_TRUE(editor.scrbox->Drawing()->DrawnBlock(1).BlockImage);
                EXPECT_TRUE(editor.scrbox->Drawing()->IsLogicLinkDrawn(1, 4, 1));
            },
            [](TfrmModifyLogicDrawing& editor) { editor.close(); });
        // The checks inside the dialog's callback run only if the dialog came up, so its opening
        // is asserted separately.
        EXPECT_TRUE(opened);
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("\n").toStdString();
        TestMessages().Clear();
        // The page belongs to the window and goes with it, so the pointer must not be used after
        // this. The next pass opens a new page, which takes its texts from the language then
        // loaded.
        delete page->window();
    }
}

// The demo's logic controllers come with day types and drawn logic numbers: an installer reaches the drawing of
// logic number 1 from Monday in the weekday tree (1102, 1104) or from the list of logic numbers (1106).
TEST_F(LogicConfigPageTest, TheDemoControllersDrawLogicNumberOneFromTheirDayTypeOrList)
{
    const struct {
        quint8 DeviceID;
        quint16 Type;
    } demo[] = {{90, 1102}, {91, 1104}, {92, 1106}};
    for (const quint8 language : {0, 1}) {
        OpenLanguageFile(language);
        LanguageType = language;
        for (const auto& d : demo) {
            SCOPED_TRACE(testing::Message() << "language " << int(language) << ", type " << d.Type);
            // The preset is written again in every pass, so no pass depends on what an earlier one
            // left on the device.
            ASSERT_TRUE(PresetSimDemoLogic(bus, 1, d.DeviceID)) << "every preset write taken";
            CurLogicDeviceType = d.Type;
            TLogicConfigPage* page = OpenConfigPage(d.DeviceID, d.Type);
            ASSERT_NE(page, nullptr);
            // The same combo box lists logic numbers on the 1106 and day types on the others. On
            // the 1106 a choice loads the drawing at once; on the 1102 and 1104 it only fills the
            // tree, and a weekday must be chosen as well.
            if (d.Type == 1106) {
                EXPECT_EQ(page->cboDayType->itemText(0), "1:Workday lights");
                Choose(page->cboDayType, 0, [page] { page->cboDayTypeClick(); });
            } else {
                EXPECT_EQ(page->cboDayType->itemText(0), "1:Workdays");
                Choose(page->cboDayType, 0, [page] { page->cboDayTypeClick(); });
                QTreeWidget* tree = page->trvDay;
                ASSERT_EQ(tree->topLevelItemCount(), 1);
                EXPECT_TRUE(LogicNode(tree, 0)->text(0).contains("2")) << "Sunday runs the weekend's number";
                EXPECT_TRUE(LogicNode(tree, 1)->text(0).endsWith("Workday lights"));
                // The node is made current before the handler is called, so that the handler finds
                // Monday selected.
                tree->setCurrentItem(LogicNode(tree, 1));
                page->trvDayClick();
            }
            EXPECT_EQ(CurLogicNO, 1);
            for (int block = 0; block < 3; ++block)
                EXPECT_TRUE(page->drawing->DrawnBlock(block).BlockImage) << "block " << block + 1;
            // The demo's logic number has exactly three blocks, so the fourth place must be empty.
            EXPECT_FALSE(page->drawing->DrawnBlock(3).BlockImage);
            EXPECT_TRUE(page->drawing->IsLogicLinkDrawn(0, 2, 1)) << "block 1 feeds block 3's first input";
            EXPECT_TRUE(page->drawing->IsLogicLinkDrawn(1, 2, 2)) << "block 2 feeds its second";
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("\n").toStdString();
            TestMessages().Clear();
            delete page->window();
        }
    }
}

// A right click on the weekday tree offers the day type's dialogs; each opens over the page and closes by Esc and
// by its own close button.
TEST_F(LogicConfigPageTest, TheWeekdayTreesMenuOpensEachDayTypeDialog)
{
    // The menu items are held as pointers to members, not as actions, because every language pass
    // builds a new page with its own actions.
    const struct {
        QAction* TLogicConfigPage::*Item;
        const char* Dialog;
        const char* CloseButton;
    } items[] = {{&TLogicConfigPage::pomnuitemModifyHolidayInfo, "frmModifyHoliday", "bitbtnClose"},
                 {&TLogicConfigPage::pomnuitemModifyMode, "frmModiflyLogicNoFor1102", "bitbtnClose"},
                 {&TLogicConfigPage::popCopyHoliday, "frmCopyHoliday", "btnExit"},
                 {&TLogicConfigPage::popDateBack, "frmBackData", "btnexit"}};
    ASSERT_TRUE(PresetSimDemoLogic(bus, 1, 90));
    CurLogicDeviceType = 1102;
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        OpenLanguageFile(language);
        LanguageType = language;
        TLogicConfigPage* page = OpenConfigPage(90, 1102);
        ASSERT_NE(page, nullptr);
        page->window()->show();
        Choose(page->cboDayType, 0, [page] { page->cboDayTypeClick(); });
        QTreeWidget* tree = page->trvDay;
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        tree->setCurrentItem(LogicNode(tree, 1));
        page->trvDayClick();
        // visualItemRect answers in viewport coordinates, which is why the right click below goes
        // to the tree's viewport. An item under a collapsed parent has no rectangle, so the node
        // must be expanded by now.
        const QPoint monday = tree->visualItemRect(LogicNode(tree, 1)).center();
        // Four dialogs closed in two ways make eight openings on one page, so a dialog that left
        // the page or its menu unusable would fail the next round.
        for (const auto& item : items)
            for (const bool byEsc : {true, false}) {
                SCOPED_TRACE(testing::Message() << item.Dialog << (byEsc ? " by Esc" : " by its button"));
                QMenu* menu = RightClickMenu(tree->viewport(), monday);
                ASSERT_EQ(menu, page->pomnuModifyMode);
                // The helper's result is compared with the expected dialog name, so a menu item
                // wired to the wrong dialog fails even if that dialog closes properly.
                EXPECT_EQ(ThroughModalDialogOpenedLater([&] { ClickMenuItem(menu, page->*item.Item); },
                                                        [&](QDialog& dialog) {
                                                            // The close button is looked up by object name, so
                                                            // renaming it in a form means changing the table
                                                            // above too.
                                                            if (byEsc)
                                                                QTest::keyClick(&dialog, Qt::Key_Escape);
                                                            else
                                                                dialog.findChild<QPushButton*>(item.CloseButton)->click();
                                                        }),
                          item.Dialog);
            }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("\n").toStdString();
        delete page->window();
    }
}

// A double click anywhere on the drawn logic number opens the graphical editor on it, as its menu item does: on a
// block, on a block's title or group strip and on the free canvas around the blocks.
TEST_F(LogicConfigPageTest, ADoubleClickOnTheDrawingOpensTheEditor)
{
    OpenLanguageFile(1);
    LanguageType = 1;
    ASSERT_TRUE(PresetSimDemoLogic(bus, 1, 90));
    CurLogicDeviceType = 1102;
    TLogicConfigPage* page = OpenConfigPage(90, 1102);
    ASSERT_NE(page, nullptr);
    page->window()->show();
    Choose(page->cboDayType, 0, [page] { page->cboDayTypeClick(); });
    page->trvDay->setCurrentItem(LogicNode(page->trvDay, 1));
    page->trvDayClick();
    const TLogicDrawnBlock& drawn = page->drawing->DrawnBlock(0);
    ASSERT_TRUE(drawn.BlockImage && drawn.TitleImage && drawn.GroupImage);
    // The places are functions, not widget pointers, because the logic number is drawn again after
    // each editor closes and the labels of the former round may be gone. Each function fetches the
    // widget current at its turn.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> places{
        {"block", [&drawn] { return drawn.BlockImage.data(); }},
        {"title strip", [&drawn] { return drawn.TitleImage.data(); }},
        {"group strip", [&drawn] { return drawn.GroupImage.data(); }},
        {"free canvas", [page] { return page->drawing; }}};
    for (const auto& [place, widget] : places) {
        SCOPED_TRACE(place);
        QWidget* clicked = widget();
        ASSERT_TRUE(clicked);
        // The free canvas is clicked right of the blocks, below the title strips.
        const QPoint at = clicked == page->drawing ? QPoint(page->drawing->width() - 5, 10) : QPoint(5, 5);
        // QTest sends the event straight to the widget it is given, even if a child lies over that
        // point. This check makes sure that a real click there would reach the canvas as well.
        if (clicked == page->drawing) {
            ASSERT_EQ(page->drawing->childAt(at), nullptr) << "nothing covers the free canvas there";
        }
        // Declared inside the loop, so it starts empty for each place: if the editor never opens,
        // the comparison with "1" fails instead of passing on the former round's text.
        QString logicNo;
        EXPECT_EQ(ThroughModalDialogOpenedLater([&] { QTest::mouseDClick(clicked, Qt::LeftButton, {}, at); },
                                                [&logicNo](QDialog& editor) {
                                                    logicNo = static_cast<TfrmModifyLogicDrawing&>(editor)
                                                                  .editLogicNO->text();
                                                    QTest::keyClick(&editor, Qt::Key_Escape);
                                                }),
                  "frmModifyLogicDrawing");
        EXPECT_EQ(logicNo, "1");
        ASSERT_TRUE(page->drawing->DrawnBlock(0).BlockImage) << "the logic number is drawn again";
    }
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("\n").toStdString();
    delete page->window();
}

// The values serve as indexes into the names in CloseWayName, so a new one must be added there in
// the same position, and to the instantiation below.
enum class TCloseWay { Esc, Button, SaveThenButton };

// Each closing way becomes a test of its own with its own fixture, so one can be run by name
// without the others.
class LogicBlockMenuTest : public LogicConfigPageTest, public testing::WithParamInterface<TCloseWay> {};

// The drawing's menu opens the graphical editor on the logic number drawn; there the menu of a block opens the
// block's three dialogs, each closed one way: by Esc, by its close button, or by its close button after a save. The
// block menu deletes itself once it has closed: it must outlive its click, which is still being handled when a
// dialog opened from inside it returns (its own event loop would have deleted the menu under it). The Esc case
// also runs under valgrind (tests/devices/logic/endtoend/CMakeLists.txt), which sees the toolkit's writes into
// a menu so freed.
TEST_P(LogicBlockMenuTest, EachDialogOpensFromTheEditorAndCloses)
{
    const TCloseWay way = GetParam();
    // Each model is paired with one language, so two passes cover both languages and both forms of
    // the groups dialog.
    const struct {
        quint8 DeviceID;
        quint16 Type;
        quint8 Language;
        const char* GroupsDialog;
    } models[] = {{90, 1102, 0, "frmEditGroupFor1102"}, {92, 1106, 1, "frmEditMainObj"}};
    for (const auto& model : models) {
        SCOPED_TRACE(model.Type);
        OpenLanguageFile(model.Language);
        LanguageType = model.Language;
        ASSERT_TRUE(PresetSimDemoLogic(bus, 1, model.DeviceID));
        CurLogicDeviceType = model.Type;
        TLogicConfigPage* page = OpenConfigPage(model.DeviceID, model.Type);
        ASSERT_NE(page, nullptr);
        page->window()->show();
        Choose(page->cboDayType, 0, [page] { page->cboDayTypeClick(); });
        if (model.Type == 1102) {
            page->trvDay->setCurrentItem(LogicNode(page->trvDay, 1));
            page->trvDayClick();
        }
        QLabel* firstBlock = page->drawing->DrawnBlock(0).BlockImage;
        ASSERT_TRUE(firstBlock);
        QMenu* drawingMenu = RightClickMenu(firstBlock, {20, 20});
        ASSERT_EQ(drawingMenu, page->pomnuModifyLogicDrawing);

        // The items are built inside the loop because the first one's dialog and buttons depend on
        // the model. Item is a key into the language texts, not a caption, so the same table finds
        // the entry in either language.
        const struct {
            const char* Item;
            QString Dialog;
            const char* SaveButton;
            const char* CloseButton;
        } items[] = {{"00053", model.GroupsDialog, model.Type == 1102 ? "bitbtnSave" : "btnModifily",
                      model.Type == 1102 ? "bitbtnClose" : "btnExit"},
                     {"00046", "frmSetLogicPart", "bitbtnSave", "bitbtnClose"},
                     {"00055", "frmModifilyLogicTableRemark", "btnModifily", "btnExit"}};
        // A fatal assertion inside the callback leaves only the callback. The count shows at the
        // end that all three dialogs were really walked through.
        int walks = 0;
        const QString editor = ThroughModalDialogOpenedLater(
            [&] { ClickMenuItem(drawingMenu, page->pomnuitemModifyLogicDrawing); },
            [&](QDialog& window) {
                auto* drawing = dynamic_cast<TfrmModifyLogicDrawing*>(&window);
                ASSERT_TRUE(drawing);
                for (const auto& item : items) {
                    SCOPED_TRACE(item.Item);
                    // The block is fetched anew for each item, so a redraw after the former dialog
                    // cannot leave a pointer to a deleted label.
                    QLabel* block = drawing->scrbox->Drawing()->DrawnBlock(0).BlockImage;
                    ASSERT_TRUE(block);
                    QMenu* menu = RightClickMenu(block, {20, 20});
                    ASSERT_TRUE(menu);
                    QAction* chosen = MenuItem(menu, GetLanguageText("frmModifyLogicDrawing", item.Item));
                    ASSERT_TRUE(chosen);
                    // QPointer turns null when the menu is destroyed, so it can be asked about the
                    // menu after the menu has gone.
                    const QPointer<QMenu> alive(menu);
                    bool clicking = true;
                    bool deletedInItsClick = false;
                    // As the connection's context object, watch ends the connection when it is
                    // destroyed. It is declared after the two flags and so destroyed before them,
                    // which keeps the handler from writing to flags that no longer exist.
                    QObject watch;
                    QObject::connect(menu, &QObject::destroyed, &watch, [&] { deletedInItsClick = clicking; });
                    EXPECT_EQ(ThroughModalDialogOpenedLater(
                                  [&] {
                                      ClickMenuItem(menu, chosen);
                                      // The dialog runs inside the menu item's click, so this line
                                      // is reached only after the dialog has closed. A menu
                                      // destroyed before it sets deletedInItsClick to true; one
                                      // destroyed later leaves it false.
                                      clicking = false;
                                  },
                                  [&](QDialog& dialog) {
                                      if (way == TCloseWay::Esc) {
                                          QTest::keyClick(&dialog, Qt::Key_Escape);
                                          return;
                                      }
                                      // Saving does not close the dialog: this way presses the
                                      // save button and then the close button, while the Esc way
                                      // has already returned.
                                      if (way == TCloseWay::SaveThenButton)
                                          dialog.findChild<QPushButton*>(item.SaveButton)->click();
                                      dialog.findChild<QPushButton*>(item.CloseButton)->click();
                                  },
                                  &window),
                              item.Dialog);
                    EXPECT_FALSE(deletedInItsClick) << "the menu was deleted while its click was handled";
                    // The deletion is deferred and needs a running event loop, which qWaitFor
                    // provides until the menu is gone or its time is up.
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !alive; })) << "the menu goes once closed";
                    ++walks;
                }
                IsLogicTableModified = 0;   // the dialogs' saves are on the device: nothing to ask about
                window.close();
            });
        EXPECT_EQ(editor, "frmModifyLogicDrawing");
        EXPECT_EQ(walks, 3);
        TestMessages().Clear();
        delete page->window();
    }
}

// Gives each instance a readable suffix in place of a number. GoogleTest requires such names to be
// unique and made of letters and digits, without spaces.
std::string CloseWayName(const testing::TestParamInfo<TCloseWay>& way)
{
    constexpr const char* names[] = {"Esc", "Button", "SaveThenButton"};
    return names[int(way.param)];
}

INSTANTIATE_TEST_SUITE_P(CloseWays, LogicBlockMenuTest,
                         testing::Values(TCloseWay::Esc, TCloseWay::Button, TCloseWay::SaveThenButton), CloseWayName);

// Covers the way from day type to weekday to drawing on the 1102, counting requests at each stage
// to tell reads from the device from reads out of the cache.
TEST_F(LogicConfigPageTest, The1102ShowsADayTypesWeekdaysAndLoadsALogicNumberOnceFromTheDevice)
{
    OpenLanguageFile(1);
    LanguageType = 1;
    CurLogicDeviceType = 1102;
    ASSERT_TRUE(ModifyLogicHolidayRemark(1, 90, 2, QStringLiteral("Summer")));
    // Years are given without the century, so 26 is shown as 2026. The start hour is left out and
    // becomes 0, which gives the "00:00" in the tree's heading, while EndHour 23 gives "23:00".
    ASSERT_TRUE(ModifyLogicHolidayDate(1, 90, 2, {.Valid = 1, .StartYear = 26, .StartMonth = 6, .StartDay = 1,
                                                  .EndYear = 26, .EndMonth = 8, .EndDay = 31, .EndHour = 23}));
    ASSERT_TRUE(ModifyLogicHolidayMode(1, 90, 2, 1, 1, 4));    // Monday: logic number 4
    ASSERT_TRUE(ModifyLogicHolidayMode(1, 90, 2, 1, 3, 30));   // Wednesday: 30, which has no remark
    ASSERT_TRUE(ModifyLogicNORemark(1, 90, 4, QStringLiteral("Office")));
    ASSERT_TRUE(ModifyLogicTableSize(1, 90, 4, 2));
    WriteBlock(90, 1102, 4, 1, 40);
    WriteBlock(90, 1102, 4, 2, 340);

    TLogicConfigPage* page = OpenConfigPage(90, 1102);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cboDayType->count(), 40);
    EXPECT_EQ(page->cboDayType->itemText(1), "2:Summer");
    Choose(page->cboDayType, 1, [page] { page->cboDayTypeClick(); });
    QTreeWidget* tree = page->trvDay;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "2:Summer From:2026/6/1 00:00 To:2026/8/31 23:00");
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 7);
    EXPECT_EQ(LogicNode(tree, 1)->text(0), "Logic No.:    4    Remark:Office");
    EXPECT_EQ(LogicNode(tree, 3)->text(0), "Logic No.:    30    Remark:");

    // Filling the tree has already asked for remarks, so the count is taken here. Finding it
    // unchanged below shows that loading the logic number twice added no remark request.
    const std::size_t remarkReads = Sent(0xDA2C);
    tree->setCurrentItem(LogicNode(tree, 1));
    page->trvDayClick();
    EXPECT_EQ(CurWeekIndex, 1);
    ASSERT_TRUE(page->drawing->DrawnBlock(1).BlockImage);
    // Loading from the device costs one request for the logic number and one for each of its
    // blocks: 1 and 2 here. The second click must leave both counts as they are.
    EXPECT_EQ(Sent(0xDA14), 1u);
    EXPECT_EQ(Sent(0xDA18), 2u);
    page->trvDayClick();   // the second time from the block cache
    ASSERT_TRUE(page->drawing->DrawnBlock(1).BlockImage);
    EXPECT_EQ(std::pair(Sent(0xDA14), Sent(0xDA18)), std::pair(std::size_t(1), std::size_t(2)));
    EXPECT_EQ(Sent(0xDA2C), remarkReads);   // logic number 30 was never asked its remark

    tree->setCurrentItem(LogicNode(tree, 0));   // Sunday: logic number 0
    page->trvDayClick();
    // The whole list is compared, so this also proves that the earlier steps raised no message.
    // The former drawing must be cleared as well, or logic number 4 would seem to belong to
    // Sunday.
    EXPECT_EQ(TestMessages().Messages,
              QStringList{GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00018"))});
    EXPECT_FALSE(page->drawing->DrawnBlock(0).BlockImage);

    // Another day type empties the cache: the logic number is read from the device again.
    Choose(page->cboDayType, 1, [page] { page->cboDayTypeClick(); });
    // The index was already 1, but Choose calls the handler regardless, and that is enough to
    // empty the cache. The tree has been filled again, so the node is looked up anew.
    tree->setCurrentItem(LogicNode(tree, 1));
    page->trvDayClick();
    EXPECT_EQ(Sent(0xDA14), 2u);
}

// Listing the day types a second time costs the 1102 no request, while the 1104 sends 12, one for
// each day type it lists.
TEST_F(LogicConfigPageTest, DayTypesHeldForTheDeviceAreListedWithoutAskingAndThe1104AsksEachTime)
{
    OpenLanguageFile(1);
    LanguageType = 1;
    for (const auto& [deviceID, type, count, secondReads] :
         std::vector<std::tuple<quint8, quint16, int, std::size_t>>{{90, 1102, 40, 0}, {91, 1104, 12, 12}}) {
        SCOPED_TRACE(type);
        TLogicConfigPage* page = OpenConfigPage(deviceID, type);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->cboDayType->count(), count);
        // Opening the page has already listed the day types once, so only the difference from this
        // count belongs to the second listing.
        const std::size_t read = Sent(0xDA20);
        page->cboDeviceInConfigClick();
        EXPECT_EQ(page->cboDayType->count(), count);
        EXPECT_EQ(Sent(0xDA20) - read, secondReads);
        delete page->window();
    }
}

// A device that stops answering midway leaves the list empty rather than half-filled.
TEST_F(LogicConfigPageTest, ADeviceSilentMidListLeavesTheListEmpty)
{
    OpenLanguageFile(1);
    LanguageType = 1;
    for (const auto& [deviceID, type, request] :
         std::vector<std::tuple<quint8, quint16, quint16>>{{90, 1102, 0xDA08}, {92, 1106, 0xDA2C}}) {
        SCOPED_TRACE(type);
        // The failure is set before the page opens, because opening it fills the list. Four
        // entries have been answered by the time the fifth fails, and none of them may remain in
        // the combo box.
        bus.FindDevice(1, deviceID)->FailFrom(request, 5);   // day type 5's dates, logic number 5's remark
        TLogicConfigPage* page = OpenConfigPage(deviceID, type);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->cboDayType->count(), 0);
        EXPECT_FALSE(TestMessages().Messages.isEmpty());   // the request's own message
        TestMessages().Clear();
        delete page->window();
    }
}

// Twenty is the most blocks the page takes for one logic number, whatever count the device
// reports.
TEST_F(LogicConfigPageTest, A1104ReportingTwentyThreeBlocksReadsTheFirstTwenty)
{
    OpenLanguageFile(1);
    LanguageType = 1;
    // The count is put straight into the simulator's memory, under logic number 5 as two bytes
    // with the high byte first, so the device reports 23 although no blocks were written.
    bus.FindDevice(1, 91)->Memory[QByteArray("logic-size") + char(0) + char(5)] = QByteArray(1, char(23));
    TLogicConfigPage* page = OpenConfigPage(91, 1104);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->LoadLogicNO(5));
    const std::vector<QByteArray> reads = bus.PayloadsOf(0xDA18);
    ASSERT_EQ(reads.size(), 20u);
    // The third byte of a block request is the block number, so the last request must be for block
    // 20. The count kept in the image is checked too, since code that goes through the image by
    // that count must not run on to 23.
    EXPECT_EQ(quint8(reads.back().at(2)), 20);
    EXPECT_EQ(LogicImages[1].PartList[0], 20);
}

TEST_F(LogicConfigPageTest, TheEnableFlagIsWrittenAsCheckedAndNeedsTheModifyRight)
{
    OpenLanguageFile(0);
    LanguageType = 0;
    TLogicConfigPage* page = OpenConfigPage(92, 1106);
    ASSERT_NE(page, nullptr);
    for (const bool checked : {true, false}) {
        page->chkDeviceEnable->setChecked(checked);
        page->bitbtnModifyDeviceEnable->click();
        // The second byte carries the flag, FF when checked and 00 when not; the first stays 01 in
        // both cases.
        EXPECT_EQ(bus.PayloadsOf(0xF116).back(), QByteArray::fromHex(checked ? "01FF" : "0100"));
        // The result says that the read succeeded, not what the flag is: it must be true after the
        // box was unchecked too.
        ASSERT_TRUE(zanReadLogicDeviceEnable(1, 92, 1));
    }
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    delete page->window();

    // Both rights are withdrawn before the page is opened again, so that the new page sets up its
    // controls and menus under them.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    page = OpenConfigPage(92, 1106);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->bitbtnModifyDeviceEnable->isEnabled());
    for (const QAction* edit : {page->pomnuitemModifyLogicDrawing, page->pomnuitemModifyMode,
                                page->pomnuitemModifyHolidayInfo, page->popCopyHoliday, page->popDateBack,
                                page->pomnuitemAllControllgroup})
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
    // Refreshing only reads from the device, so it stays available without the right to modify.
    EXPECT_TRUE(page->pomnuitemRefreshInConfig->isEnabled());
    const std::size_t writes = Sent(0xF116);
    // A disabled button ignores click(), so the handler is called directly to show that it refuses
    // by itself and sends no write.
    page->bitbtnModifyDeviceEnableClick();
    EXPECT_EQ(Sent(0xF116), writes);
}

} // namespace

} // namespace test_LogicConfigPage
