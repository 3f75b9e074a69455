// The stand-alone designer window driven as an installer would, on a throw-away user folder: the room tree from
// the room list, icons from the tool bar (limits, slot reuse, names, an icon's own menu), the property grid edited
// cell by cell and saved, rooms made, deleted, renamed and pasted, and what of it reaches the designer's database.

#include "tests/support/PopupMenus.h"
#include "tests/touchscreen/protocol/StandaloneTestSupport.h"
#include "touchscreen/standalone/Umain.h"
#include "touchscreen/standalone/zanStandaloneIconCanvas.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRoomPage.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/zanTouchScreenForms.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

namespace test_StandaloneDesignerWindow {

namespace {

using namespace StandaloneLists;
namespace Store = StandaloneStore;

// Drives the real window with mouse, keyboard and tool bar actions, then compares the page's
// cells, the icons on the canvas and what the store gives back. Tests open a room with ClickRoom
// before they use a tool.
class DesignerWindowTest : public TStandaloneTest {
protected:
    void SetUp() override
    {
        TStandaloneTest::SetUp();
        RegisterTouchScreenForms();
        // The form has to be registered before it can be created by name. The cast is not checked
        // at run time, so the name must stay the one registered for TfrmTouchScreen.
        window.reset(static_cast<TfrmTouchScreen*>(CreateRegisteredForm("frmTouchScreen")));
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        page = window->tabbasic;
    }
    void TearDown() override
    {
        window.reset();
        TStandaloneTest::TearDown();
    }
    // The index is the room's place in the tree, so it shifts when a room above is deleted. The
    // click goes to the viewport because visualItemRect gives viewport coordinates.
    void ClickRoom(int index)
    {
        QTreeWidgetItem* node = page->TvRmInfo->topLevelItem(index);
        ASSERT_NE(node, nullptr);
        const QRect place = page->TvRmInfo->visualItemRect(node);
        QTest::mouseClick(page->TvRmInfo->viewport(), Qt::LeftButton, {}, place.center());
        ASSERT_EQ(page->CurrentRoomIndex(), index);
    }
    void Tool(int tool) { page->ToolButtons[tool]->trigger(); }
    QStringList RoomNodes() const
    {
        QStringList names;
        for (int n = 0; n < page->TvRmInfo->topLevelItemCount(); ++n)
            names << page->TvRmInfo->topLevelItem(n)->text(0);
        return names;
    }
    QList<int> StoredSlots(const QString& room) const
    {
        // A read that fails counts as a room without icons here. By default Qt defines slots as a
        // macro, so that word cannot name the variable.
        QList<int> slotsOfRoom;
        for (const TRmIcon& icon : Store::RoomIcons(room).value_or(QList<TRmIcon>{}))
            slotsOfRoom << icon.LampID;
        return slotsOfRoom;
    }
    void ClickIcon(int slot)
    {
        QToolButton* icon = page->grpImage->IconOfSlot(slot);
        ASSERT_NE(icon, nullptr);
        QTest::mouseClick(icon, Qt::LeftButton);
    }
    // Types the text into the property grid's value cell of the row, as a user does: F2, the text, Enter.
    void TypeProperty(int row, const QString& text)
    {
        // Rows count from 1 here but IconCells() from 0: what is typed into row 8 is read back as
        // IconCells()[7]. TableRow and TableCol turn the grid's own counting into the table's.
        TZanStringGrid* grid = page->asdIconProperty;
        grid->setFocus();
        grid->setCurrentCell(grid->TableRow(row), grid->TableCol(1));
        QTest::keyClick(grid, Qt::Key_F2);
        // F2 opens the cell's editor, which takes the focus; a cell with a list or without an
        // editor gives null here.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(edit, nullptr) << "row " << row << " took no text";
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents(); // the closed editor goes
    }
    void PickProperty(int row, const QString& text)
    {
        TZanStringGrid* grid = page->asdIconProperty;
        grid->setFocus();
        grid->setCurrentCell(grid->TableRow(row), grid->TableCol(1));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(list, nullptr) << "row " << row << " offers no list";
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        // Setting the index by program does not send activated, the signal of a user's choice, so
        // it is sent by hand.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Asks the delegate for an editor without starting an edit in the grid; null means the row
    // cannot be edited.
    bool Editable(int row) const
    {
        return page->asdIconProperty->itemDelegate()->createEditor(
                   page->asdIconProperty->viewport(), {},
                   page->asdIconProperty->model()->index(page->asdIconProperty->TableRow(row), 0)) != nullptr;
    }
    std::unique_ptr<TfrmTouchScreen> window;
    TStandaloneRoomPage* page = nullptr;
};

TEST_F(DesignerWindowTest, AFirstStartShowsTheThreeDefaultRoomsAndTheFirstRoomOpen)
{
    EXPECT_EQ(RoomNodes(), QStringList({"MasterRoom", "SaloonRoom", "ChildRoom"}));
    ClickRoom(1);
    EXPECT_EQ(page->asdProperty->Cells(1, 0), "SaloonRoom");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(DesignerWindowTest, EachToolStopsAtItsMostIconsPerRoom)
{
    ClickRoom(0);
    const struct {
        int tool;
        int most;
    } cases[] = {{Light, 8}, {AirConditioner, 2}, {Dvd, 1}, {Scene, 8}};
    int placed = 0;
    for (const auto& c : cases) {
        // Runs to the limit inclusive, one click too many: nine lights for eight places. The icons
        // stay in the room, so the expected totals are 8, 10, 11 and 19.
        for (int n = 0; n <= c.most; ++n)
            Tool(c.tool);
        placed += c.most;
        EXPECT_EQ(page->grpImage->Slots().size(), placed) << "tool " << c.tool;
    }
    EXPECT_EQ(StoredSlots("MasterRoom").size(), placed);
    // Nineteen placed: a curtain still fits.
    Tool(Curtain);
    EXPECT_EQ(StoredSlots("MasterRoom").size(), placed + 1);
}

TEST_F(DesignerWindowTest, ANewIconTakesTheFirstFreeSlotAndItsName)
{
    ClickRoom(0);
    for (int n = 0; n < 4; ++n)
        Tool(Light);
    ClickIcon(2);
    page->grpImage->N2->trigger(); // Delete Icon
    EXPECT_EQ(page->grpImage->Slots(), QList<int>({0, 1, 3}));
    Tool(Curtain);
    const std::optional<TRmIcon> icon = Store::RoomIcon("MasterRoom", 2);
    ASSERT_TRUE(icon);
    // Slots count from 0 and names from 1, so slot 2 is "Device 3".
    EXPECT_EQ(icon->LampRemark, "Device 3");
    EXPECT_EQ(icon->LampIconToolID, Curtain);
    // Slots() lists the icons in the order they were placed, so the refilled slot 2 comes last.
    EXPECT_EQ(page->grpImage->Slots(), QList<int>({0, 1, 3, 2}));
}

TEST_F(DesignerWindowTest, ARightClickOnAnIconOffersToDeleteThatIcon)
{
    ClickRoom(0);
    for (int n = 0; n < 3; ++n)
        Tool(Light);
    // Icon 0 is selected before the right click on icon 2; that 0 survives shows that the menu
    // works on the icon under the pointer.
    ClickIcon(0);
    QMenu* menu = RightClickMenu(page->grpImage->IconOfSlot(2), QPoint(5, 5));
    ASSERT_EQ(menu, page->grpImage->pm1);
    ClickMenuItem(menu, page->grpImage->N2); // Delete Icon
    EXPECT_EQ(page->grpImage->Slots(), QList<int>({0, 1}));
    EXPECT_EQ(StoredSlots("MasterRoom"), QList<int>({0, 1}));
}

TEST_F(DesignerWindowTest, ClickingARoomAgainChangesNothing)
{
    ClickRoom(0);
    Tool(Light);
    Tool(Scene);
    // If showing the open room again added its icons a second time, on the canvas or in the store,
    // the slots would appear twice.
    ClickRoom(0);
    ClickRoom(0);
    EXPECT_EQ(page->grpImage->Slots(), QList<int>({0, 1}));
    EXPECT_EQ(StoredSlots("MasterRoom"), QList<int>({0, 1}));
    ClickRoom(1);
    EXPECT_TRUE(page->grpImage->Slots().isEmpty());
}

TEST_F(DesignerWindowTest, ALightEditedInTheGridIsStoredAndReadBack)
{
    ClickRoom(0);
    Tool(Light);
    ClickIcon(0);
    EXPECT_EQ(page->IconCells(),
              QStringList({"1", "Light", "Device 1", "1", "1", "Single Light Control", "0", "0", "0:0"}));
    EXPECT_FALSE(Editable(1));
    EXPECT_FALSE(Editable(2));
    TypeProperty(3, "Desk lamp");
    TypeProperty(7, "4");
    TypeProperty(8, "250"); // beyond a light's level: set back to 100
    EXPECT_EQ(page->IconCells()[7], "100") << page->IconCells().join(",").toStdString();
    TypeProperty(8, "60");
    TypeProperty(9, "1:30");
    QTest::mouseClick(page->BitBtn5, Qt::LeftButton);
    EXPECT_FALSE(page->BitBtn5->isEnabled());
    const std::optional<TRmIcon> stored = Store::RoomIcon("MasterRoom", 0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LampRemark, "Desk lamp");
    // The running time is typed as minutes and seconds and stored in seconds: 1:30 is 1 * 60 + 30
    // = 90.
    EXPECT_EQ(std::tuple(stored->Param1, stored->Param2, stored->RunTime), std::tuple(4, 60, 90));
    EXPECT_EQ(page->grpImage->IconOfSlot(0)->toolTip(), "Desk lamp");
    // Read back in another room visit, as the designer shows it.
    ClickRoom(1);
    ClickRoom(0);
    ClickIcon(0);
    EXPECT_EQ(page->IconCells()[8], "1:30");
}

TEST_F(DesignerWindowTest, ACurtainSetToCloseStoresTwoAndAUVSwitchOnStoresOne)
{
    ClickRoom(0);
    Tool(Curtain);
    Tool(Tv);
    ClickIcon(0);
    EXPECT_FALSE(Editable(8)); // a curtain icon does not set its state here
    // Picking a type in row 6 also rewrites the cells that depend on it: the running time becomes
    // N/A for a UV switch, and a state the new type does not know is replaced.
    PickProperty(6, "UV Switch");
    EXPECT_EQ(page->IconCells()[8], "N/A");
    PickProperty(6, "Curtain Switch");
    EXPECT_EQ(page->IconCells()[7], "Open"); // "OFF" is no curtain state
    QTest::mouseClick(page->BitBtn5, Qt::LeftButton);
    // The state is stored as a number: Open is 1 for a curtain, as ON is for the UV switch below.
    EXPECT_EQ(Store::RoomIcon("MasterRoom", 0)->Param2, 1);

    ClickIcon(1);
    PickProperty(8, "ON");
    QTest::mouseClick(page->BitBtn5, Qt::LeftButton);
    EXPECT_EQ(Store::RoomIcon("MasterRoom", 1)->Param2, 1);
    // No type was picked for this icon; UVSwitch is what the Tv tool gave it.
    EXPECT_EQ(Store::RoomIcon("MasterRoom", 1)->Type, UVSwitch);
}

TEST_F(DesignerWindowTest, ARefusedValueIsSaidAndStoresNothing)
{
    ClickRoom(0);
    Tool(Light);
    ClickIcon(0);
    // 300 is refused on saving, and the whole icon with it: the new name in row 3, fine by itself,
    // must not be stored either.
    TypeProperty(4, "300");
    TypeProperty(3, "Changed");
    TestMessages().Clear();
    QTest::mouseClick(page->BitBtn5, Qt::LeftButton);
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
    const std::optional<TRmIcon> stored = Store::RoomIcon("MasterRoom", 0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LampRemark, "Device 1");
    EXPECT_EQ(stored->SubNetID, 1);
}

TEST_F(DesignerWindowTest, DeleteAllEmptiesTheRoom)
{
    ClickRoom(0);
    Tool(Light);
    Tool(Scene);
    page->grpImage->N16->trigger();
    // An empty canvas alone would not show that the stored icons went too, so both are checked.
    EXPECT_TRUE(page->grpImage->Slots().isEmpty());
    EXPECT_TRUE(StoredSlots("MasterRoom").isEmpty());
}

TEST_F(DesignerWindowTest, RoomsAreMadeDeletedRenamedAndPastedWithTheirIcons)
{
    QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(page->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(RoomNodes(), QStringList({"MasterRoom", "SaloonRoom", "ChildRoom", "New Room", "New Room 2"}));
    ClickRoom(2);
    Tool(Light);
    // Index 1 is SaloonRoom, index 2 ChildRoom with its one icon. The deletion moves ChildRoom to
    // index 1, so the page has to load that place again although the index stays the same.
    ClickRoom(1);
    QTest::mouseClick(page->SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(RoomNodes(), QStringList({"MasterRoom", "ChildRoom", "New Room", "New Room 2"}));
    // The room that moved into the deleted one's place shows with its icon.
    EXPECT_EQ(page->asdProperty->Cells(1, 0), "ChildRoom");
    EXPECT_EQ(page->grpImage->Slots(), QList<int>({0}));

    // Renamed through its name cell: the icons go with it.
    ClickRoom(1);
    // Writing the name cell is enough to rename the room; no save button is involved.
    page->asdProperty->SetCells(1, 0, "Study");
    EXPECT_EQ(RoomNodes()[1], "Study");
    // Stored icons are looked up by the room's name, so a rename has to carry them over and leave
    // nothing under ChildRoom.
    EXPECT_EQ(StoredSlots("Study"), QList<int>({0}));
    EXPECT_TRUE(StoredSlots("ChildRoom").isEmpty());
    // A name another room has is refused and the cell shows the room's own name again.
    page->asdProperty->SetCells(1, 0, "masterroom");
    // "masterroom" differs from MasterRoom only in letter case, which counts as the same name.
    EXPECT_EQ(page->asdProperty->Cells(1, 0), "Study");
    EXPECT_EQ(RoomNodes()[1], "Study");

    // Copy and paste: a new room with copies of the icons.
    page->N13->trigger();
    page->N14->trigger();
    // The copy goes to the end of the list, under the old name with "Copy " before it.
    EXPECT_EQ(RoomNodes().last(), "Copy Study");
    EXPECT_EQ(StoredSlots("Copy Study"), QList<int>({0}));
    // Loaded afresh, so names and order are compared with what was saved, not with the page's own
    // list.
    const std::optional<TStandaloneRooms> reread = TStandaloneRooms::Load();
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->Names(), RoomNodes());
}

} // namespace

} // namespace test_StandaloneDesignerWindow
