// Objects' settings as an installer sets them, in Chinese and in English: from the main window's touch-screen item
// to the designer, the room opened, a curtain pressed and its properties opened: its row clicked, a switch number
// typed, Tab to the state list, a state chosen with the keyboard, Save, Esc. Then every object of the room: the
// lamp's level and a remark with a comma typed, Tab, Save, Esc. Exactly those rows change; opened again, the dialog
// reads them back.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/support/TypeAsUser.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/zanMainMenus.h"
#include "touchscreen/design/unitEditAllLamp.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanObjectImage.h"
#include "touchscreen/design/zanRoomStore.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

namespace test_ObjectPropertiesFromDesigner {

namespace {

// Ordering by room and object fixes each row's place, so the test can address a row by index: 0
// and 1 are the first two objects of room 1, 3 is the object of room 2.
const char* const ObjectValues = "select RoomID,LampID,LampRemark,SubNetID,DeviceID,ChnsID,ChnsBright,SwitchID,"
                                 "SwitchStatus,IsShowChnsRemark from tblGraphicsLampInfo order by RoomID,LampID";

// Two rooms are set up but only the first is opened; the object in the second is there to show
// that saving leaves other rooms alone.
class ObjectPropertiesFromDesigner : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        ASSERT_TRUE(PrepareDesignerFolders());
        // The numbers matter: PlaceObjects writes rows for rooms 1 and 2, and OpenDesigner expects
        // room 1 in the first row.
        ASSERT_EQ(TRoomStore::NewRoom(QStringLiteral("Lounge.jpg")), 1);
        ASSERT_EQ(TRoomStore::NewRoom(QStringLiteral("Porch.jpg")), 2);
        QImage picture(625, 377, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(UserFilePath(UserFile::DesignerRoomPictures) + QStringLiteral("/Lounge.jpg"), "JPG"));
    }
    // Clears the table before filling it, so that both languages start from identical rows
    // whatever the previous pass saved.
    void PlaceObjects()
    {
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblGraphicsLampInfo")));
        // room, object, icon (lamp, curtain, air conditioner), x, channel, level, switch, state
        const int objects[][8] = {{1, 0, 1, 10, 3, 100, 1, 1}, {1, 1, 7, 200, 1, 0, 1, 1},
                                  {1, 2, 13, 400, 1, 0, 5, 2}, {2, 0, 1, 10, 4, 50, 1, 1}};
        // Y, remark, subnet and device are the same for all objects. The first entry reads back
        // through ObjectValues as "1,0,Lamp,1,20,3,100,1,1,0"; the last 0 is IsShowChnsRemark,
        // which isn't set here.
        for (const auto& o : objects)
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsLampInfo(RoomID,LampID,LampIconToolID,X,Y,"
                                               "LampRemark,SubNetID,DeviceID,ChnsID,ChnsBright,SwitchID,SwitchStatus) "
                                               "values(?,?,?,?,50,'Lamp',1,20,?,?,?,?)"),
                                {o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]}));
    }
    // The designer from the main menu with room 1 open; `use` runs in it, Esc closes it.
    void OpenDesigner(const std::function<void(TfrmEditImage&)>& use)
    {
        QAction* item = MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemTouchScreen"));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(ThroughModalDialog<TfrmEditImage>(
            [item] { item->trigger(); },
            [&](TfrmEditImage& designer) {
                // Making the row current is what opens the room; the check below makes sure it is
                // room 1 before the callback relies on its objects.
                designer.lsvRooms->setCurrentItem(designer.lsvRooms->topLevelItem(0));
                ASSERT_EQ(designer.OpenRoomID(), 1);
                use(designer);
            },
            [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); }));
    }
    // The property dialog from the designer's command; `use` runs in it, Esc closes it.
    static void OpenProperties(QAction* command, const std::function<void(TfrmEditAllLamp&)>& use)
    {
        EXPECT_TRUE(ThroughModalDialog<TfrmEditAllLamp>([command] { command->trigger(); }, use,
                                                        [](QWidget& dialog) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
    }
    // Takes the grid's own column and row numbers, where row 0 is the heading and objects start at
    // row 1. TableRow and TableCol turn them into the model's indexes, from which the cell's place
    // in the viewport is found.
    static void ClickCell(TfrmEditAllLamp& dialog, int col, int row)
    {
        TZanStringGrid* grid = dialog.strgrd;
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), grid->TableCol(col)));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(ObjectPropertiesFromDesigner, EditedObjectsAreWrittenAloneAndReadBackInBothLanguages)
{
    // The texts are written out, not looked up, so a wrong translation fails the test. Closed is
    // the name of curtain state 2, the one chosen below.
    const struct {
        quint8 Language;
        QString OneObject;
        QString AllObjects;
        QString Closed;
    } cases[] = {
        {0, QStringLiteral("对象属性"), QStringLiteral("所有对象的属性"), QStringLiteral("关闭")},
        {1, QStringLiteral("Properties of the object"), QStringLiteral("Properties of all objects"),
         QStringLiteral("Close")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        PlaceObjects();
        // Taken before any dialog opens; the expected rows are this list with two entries
        // replaced, so a change to any other row fails.
        const QStringList before = TableRows(QLatin1String(ObjectValues));
        ShowMainWindow(c.Language, {});
        OpenDesigner([&](TfrmEditImage& designer) {
            // Three of the four objects belong to room 1.
            ASSERT_EQ(designer.ObjectImages().size(), 3);
            // Index 1 is the curtain. Clicking it picks the object that the single-object command
            // then opens.
            QTest::mouseClick(designer.ObjectImages().value(1), Qt::LeftButton);
            TestMessages().Clear();
            OpenProperties(designer.pomnuitemSetLampProperty, [&](TfrmEditAllLamp& dialog) {
                EXPECT_EQ(dialog.windowTitle(), c.OneObject);
                // The heading and one object.
                ASSERT_EQ(dialog.strgrd->RowCount(), 2);
                // Column 10 is the switch number; clicking the row brings up the fields for
                // editing it.
                ClickCell(dialog, 10, 1);
                ASSERT_FALSE(dialog.editSwitchID->isHidden());
                Retype(dialog.editSwitchID, QStringLiteral("2"));
                QTest::keyClick(dialog.editSwitchID, Qt::Key_Tab);
                ASSERT_TRUE(dialog.cboCurtainStatus->hasFocus());
                // The curtain starts in state 1, so one press moves it to state 2.
                QTest::keyClick(dialog.cboCurtainStatus, Qt::Key_Down);
                QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
                // value(0) gives an empty string if no message came, so the check fails normally
                // instead of reading past the end.
                EXPECT_EQ(TestMessages().Messages.value(0), GetLanguageText("other", "00842"));
            });
            // Drops the first dialog's save message, since the second dialog's messages are
            // compared as a whole list.
            TestMessages().Clear();
            OpenProperties(designer.pomnuitemSetAllLampProperty, [&](TfrmEditAllLamp& dialog) {
                EXPECT_EQ(dialog.windowTitle(), c.AllObjects);
                // The heading and the three objects of room 1.
                ASSERT_EQ(dialog.strgrd->RowCount(), 4);
                ClickCell(dialog, 3, 1);
                // The comma isn't kept: "Desk,1" is stored as "Desk1", and message 05619 appears
                // ahead of the save message in the list checked below.
                Retype(dialog.editRemark, QStringLiteral("Desk,1"));
                QTest::keyClick(dialog.editRemark, Qt::Key_Tab);
                EXPECT_TRUE(dialog.editSubNetID->hasFocus());
                // The lamp's level goes from 100 to 40.
                Retype(dialog.spineditBright, QStringLiteral("40"));
                QTest::keyClick(dialog.spineditBright, Qt::Key_Tab);
                QTest::mouseClick(dialog.bitbtnSave, Qt::LeftButton);
                EXPECT_EQ(TestMessages().Messages,
                          QStringList({GetLanguageText("frmPCToTouchScreen", "05619"),
                                       GetLanguageText("other", "00842")}));
            });
        });
        EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing was left unsaved";
        QStringList expected = before;
        // Row 0 is the lamp, with a new remark and level. Row 1 is the curtain: switch and state
        // go from "1,1" to "2,2", the rest stays. Rows 2 and 3, the air conditioner and the lamp
        // in room 2, keep their earlier values.
        expected[0] = QStringLiteral("1,0,Desk1,1,20,3,40,1,1,0");
        expected[1] = QStringLiteral("1,1,Lamp,1,20,1,0,2,2,0");
        EXPECT_EQ(TableRows(QLatin1String(ObjectValues)), expected);
        // A new main window and designer have to load the objects again, so what they show comes
        // from storage.
        mainWindow.reset();

        ShowMainWindow(c.Language, {});
        OpenDesigner([&](TfrmEditImage& designer) {
            OpenProperties(designer.pomnuitemSetAllLampProperty, [&](TfrmEditAllLamp& dialog) {
                // Row 1 is the lamp and row 2 the curtain. Columns 3, 7, 10 and 11 hold remark,
                // level, switch number and state, the last shown as text.
                EXPECT_EQ(dialog.strgrd->Cells(3, 1), QStringLiteral("Desk1"));
                EXPECT_EQ(dialog.strgrd->Cells(7, 1), QStringLiteral("40"));
                EXPECT_EQ(dialog.strgrd->Cells(10, 2), QStringLiteral("2"));
                EXPECT_EQ(dialog.strgrd->Cells(11, 2), c.Closed);
            });
        });
        mainWindow.reset();
        // Queried a second time because the dialog was opened and closed without saving, which
        // must leave every row as it was.
        EXPECT_EQ(TableRows(QLatin1String(ObjectValues)), expected);
    }
}

} // namespace

} // namespace test_ObjectPropertiesFromDesigner
