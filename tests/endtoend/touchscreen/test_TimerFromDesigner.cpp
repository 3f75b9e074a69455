// The touch-screen timer as an installer sets it, in Chinese and in English: from the main window's touch-screen
// item to the designer and its timer command; a group added, two members added, the first filled in the real
// control-target editor and shown again; the position typed (a minus before the latitude, Tab between the
// fields) and saved; the windows closed with Esc. Opened again, the timer window reads everything back, and the
// member not edited is left as it was added.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/TargetEditorShows.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "mainwindow/zanMainMenus.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitTimerGroupsPage.h"
#include "touchscreen/timer/unitTimerPositionPage.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace test_TimerFromDesigner {

namespace {

// Sets the touch-screen timer through two nested modal windows, the designer and the timer window
// it opens, and checks that everything comes back from the database. The fixture opens both
// windows, answers the timer's question for a count from a field the test fills beforehand, and
// gives access to the groups page and the position page. Each language pass edits and saves in one
// main window and then reads back in a new one, so nothing left in the old widgets can satisfy the
// second look. The tables are compared last, after all windows are gone.
class TimerFromDesigner : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        ASSERT_TRUE(PrepareDesignerFolders());
    }
    // The designer from the main menu, then its timer window; `use` runs in the timer window, Esc closes both.
    void OpenTimer(const std::function<void(TfrmEditTouchScreen&)>& use)
    {
        QAction* item = MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemTouchScreen"));
        ASSERT_NE(item, nullptr);
        const auto escape = [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); };
        // The timer window runs inside the designer's callback, so Esc ends the timer first and
        // the designer after it.
        EXPECT_TRUE(ThroughModalDialog<TfrmEditImage>(
            [item] { item->trigger(); },
            [&](TfrmEditImage& designer) {
                EXPECT_TRUE(ThroughModalDialog<TfrmEditTouchScreen>(
                    [&designer] { designer.mnuitemEditTiimer->trigger(); },
                    [&](TfrmEditTouchScreen& timer) {
                        // This stands in for the question that asks how many to add. It has to be
                        // set before `use` runs, and it reads nextCount at the moment of asking,
                        // so the test can change the number between two presses.
                        timer.InputCountText = [this](const QString&, const QString&, const QString& initial) {
                            EXPECT_EQ(initial, QStringLiteral("1"));
                            return std::optional<QString>(nextCount);
                        };
                        use(timer);
                    },
                    escape));
            },
            escape));
    }
    static TTimerGroupsPage& Groups(TfrmEditTouchScreen& timer)
    {
        return *timer.PageAs<TTimerGroupsPage>(TTouchScreenTimerPage::Groups);
    }
    static TTimerPositionPage& Position(TfrmEditTouchScreen& timer)
    {
        return *timer.PageAs<TTimerPositionPage>(TTouchScreenTimerPage::Position);
    }
    // Types as a user does: take the focus, replace what is there, and leave with Tab so that
    // whatever the page does on leaving a field happens. Only a line edit has its text selected
    // first; without that the new digits would be added to the old ones.
    static void Type(QWidget* field, const QString& text)
    {
        ASSERT_TRUE(GiveFocus(field));
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // The answer to the next count question; set it before pressing a button that adds.
    QString nextCount;
};

TEST_F(TimerFromDesigner, GroupsMembersAndThePositionSetInBothLanguagesReadBackAfterReopening)
{
    const struct {
        quint8 Language;
        QString Title;
        QString KindHeader;
    } cases[] = {
        {0, QStringLiteral("触摸屏定时器"), QStringLiteral("控制类型")},
        {1, QStringLiteral("Touch-screen timer"), QStringLiteral("Kind")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        // Members go before the groups they belong to. The position table is not emptied, so the
        // second pass begins with the position the first one saved.
        for (const char* table : {"tblGraphicsMember", "tblGraphicsGroup"})
            ASSERT_TRUE(ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(table))));
        ShowMainWindow(c.Language, {});
        OpenTimer([&](TfrmEditTouchScreen& timer) {
            EXPECT_EQ(timer.windowTitle(), c.Title);
            TTimerGroupsPage& groups = Groups(timer);
            EXPECT_EQ(groups.strgrdMember->Cells(4, 0), c.KindHeader);
            nextCount = QStringLiteral("1");
            QTest::mouseClick(groups.bitbtnAddNewGroup, Qt::LeftButton);
            ASSERT_EQ(groups.cboGroup->count(), 1);
            // The group is picked from the keyboard, so the page's own handling of a choice runs.
            // The members added next go to the chosen group, which is why it is checked first.
            ASSERT_TRUE(GiveFocus(groups.cboGroup));
            QTest::keyClick(groups.cboGroup, Qt::Key_Down);
            ASSERT_EQ(groups.ChosenGroup(), 1);
            nextCount = QStringLiteral("2");
            QTest::mouseClick(groups.bitbtnAddNewMember, Qt::LeftButton);
            // A header row and the two members.
            ASSERT_EQ(groups.strgrdMember->RowCount(), 3);

            // The first member becomes scene 2 of 1/9, typed into the control-target editor (a member not filled in
            // yet takes the editors like any other), and is shown again.
            EXPECT_TRUE(TypeSceneAsFirstTarget(groups.bitbtnEditGroupMember, 9));
            EXPECT_EQ(groups.strgrdMember->Cells(3, 1), QStringLiteral("9"));
            // The kind is shown as text in the current language, so the expected text is asked for
            // by kind number, 0 for a scene, and not written out.
            EXPECT_EQ(groups.strgrdMember->Cells(4, 1), GetGroupMemberTypeNoteFrmGroupMemberType(0));
            EXPECT_EQ(groups.strgrdMember->Cells(3, 2), QString()) << "the other member is left alone";

            timer.pageTimer->setCurrentWidget(&Position(timer));
            TTimerPositionPage& position = Position(timer);
            ASSERT_TRUE(GiveFocus(position.cboSignLongitude));
            // The longitude's sign is picked in its box, while the latitude's is typed as a minus
            // in front of the number, so both ways of giving a sign are covered.
            QTest::keyClick(position.cboSignLongitude, Qt::Key_Down);
            Type(position.editLatitude, QStringLiteral("-33"));
            Type(position.editLatitudeMinute, QStringLiteral("52"));
            Type(position.editLongitude, QStringLiteral("151"));
            Type(position.editLongitudeMinute, QStringLiteral("12"));
            // findText gives -1 when there is no such entry, which would leave the box without a
            // choice; the saved row then would not match.
            position.cboTimeZone->setCurrentIndex(position.cboTimeZone->findText(QStringLiteral("+10")));
            Type(position.editMinuteInTimeZone, QStringLiteral("30"));
            // The typed minus has moved to the sign box: "-33" is kept as "-" and "33", as the
            // second opening shows.
            EXPECT_EQ(position.cboSignLatitude->currentText(), QStringLiteral("-"));
            QTest::mouseClick(position.bitbtnSaveLatitudeLongitude, Qt::LeftButton);
            // The save button goes grey once the position is stored.
            EXPECT_FALSE(position.bitbtnSaveLatitudeLongitude->isEnabled());
            // Cleared as the last step before Esc, so that a question found afterwards can only
            // come from closing the windows.
            TestMessages().Clear();
        });
        EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "nothing was left to ask on closing";
        mainWindow.reset();

        ShowMainWindow(c.Language, {});
        OpenTimer([](TfrmEditTouchScreen& timer) {
            TTimerGroupsPage& groups = Groups(timer);
            ASSERT_EQ(groups.cboGroup->count(), 1);
            groups.cboGroup->setCurrentIndex(0);
            // The page's handler is called directly after the index is set in code, so that the
            // member table is filled for this group before it is read.
            groups.cboGroupClick();
            EXPECT_EQ(groups.strgrdMember->Cells(3, 1), QStringLiteral("9"));
            EXPECT_EQ(groups.strgrdMember->Cells(1, 2), QStringLiteral("2"));
            timer.pageTimer->setCurrentWidget(&Position(timer));
            TTimerPositionPage& position = Position(timer);
            EXPECT_EQ(position.cboSignLatitude->currentText(), QStringLiteral("-"));
            EXPECT_EQ(position.editLatitude->text(), QStringLiteral("33"));
            EXPECT_EQ(position.cboTimeZone->currentText(), QStringLiteral("+10"));
            EXPECT_EQ(position.editMinuteInTimeZone->text(), QStringLiteral("30"));
        });
        mainWindow.reset();
        // Empty fields read as nothing between the commas. The first member holds subnet 1, device
        // 9, kind 0, zone 1 and scene 2, while the second has only its group and member numbers.
        EXPECT_EQ(TableRows(QStringLiteral("select GroupID,MemberID,SubNetID,DeviceID,KindID,FirstParameter,"
                                           "SecondParameter from tblGraphicsMember order by MemberID")),
                  QStringList({"1,1,1,9,0,1,2", "1,2,,,,,"}));
        // Hours and minutes of the time zone are stored as one decimal number: +10 and 30 minutes
        // give 10 + 30/60 = 10.50. The signs stay in columns of their own, and the comparison
        // depends on the table's column order.
        EXPECT_EQ(TableRows(QStringLiteral("select * from tblGraphicsTimeZone")),
                  QStringList{"-,33,52,-,151,12,10.50,"});
    }
}

} // namespace

} // namespace test_TimerFromDesigner
