// The timer window as an installer uses it, in both languages: modes added and renamed, points typed into the
// grid's editors, the working day, a rest day and a holiday chosen and saved, the window closed without a
// question and opened again showing what was saved; nothing the installer did not touch changes.

#include "tests/support/ModalDialogShows.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TypeAsUser.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "tests/touchscreen/editor/TimerPageTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/files/zanTimerFile.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/link/zanRoomUploadPage.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/link/zanTouchScreenLink.h"
#include "touchscreen/timer/unitEditModeRemarkTS.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitTimerHolidayPage.h"
#include "touchscreen/timer/unitTimerModesPage.h"
#include "touchscreen/timer/unitTimerRestDayPage.h"
#include "touchscreen/timer/unitTimerWorkingDayPage.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace test_TimerWindowEndToEnd {

namespace {

using Page = TTouchScreenTimerPage;

// Types a complete timer into the window's pages with simulated clicks and keys, saves each page
// and closes the window. One case then compares the table rows and reopens the window to compare
// what the pages show; the other uploads from the saved tables to a simulated screen and compares
// the file it received. Both share one session method, so the values typed there are the ones
// expected in the rows, the grid cells and the file lines. The number of modes or points to add is
// answered by a hook that reads a fixture member, which must be set before the button is pressed.
class TimerWindowEndToEnd : public TZanTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(quint8(GetParam()));
        // The session adds and saves entries, so the right to modify is given before a window is
        // opened.
        CurUserIsCanModify = true;
        // The boxes show a group as number, dash and remark, so the second appears as "2-楼梯". Its
        // remark is not ASCII and so also checks that such text survives the database and the
        // grid.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblGraphicsGroup(GroupID,Remark) values(1,'Hall'),(2,?)"),
                            {QStringLiteral("楼梯")}));
    }
    void TearDown() override
    {
        window.reset();
        TZanTest::TearDown();
    }

    void Open()
    {
        // On a second call the new window is built first and the old one, closed but still held,
        // is destroyed by the assignment.
        window = std::make_unique<TfrmEditTouchScreen>();
        // Replaces the prompt for a count. The member is read when the hook runs, not when it is
        // set, so a test may change the answer at any time before the click.
        window->InputCountText = [this](const QString&, const QString&, const QString&) { return count; };
        window->resize(800, 560);
        window->pageTimer->setGeometry(0, 0, 800, 560);
        window->show();
        KeepActive(window.get());
    }
    template <typename TPage> TPage* PageOf(Page role) const
    {
        // Brings the page to the front before its controls are used. The template type must be the
        // class of the page in that role.
        EXPECT_TRUE(window->ShowPage(role));
        return window->PageAs<TPage>(role);
    }
    static QString Text(const char* section, const char* key)
    {
        return GetLanguageText(QLatin1String(section), QLatin1String(key));
    }

    // The installer's session: two modes (the first renamed), two points, the working day, a rest day and a
    // holiday, each saved, then the window closed with Esc.
    void TypeAndSaveTheTimer()
    {
        const QString stairs = QStringLiteral("2-楼梯");
        Open();

        // Two modes, the first renamed in the mode remark dialog.
        auto* modes = PageOf<TTimerModesPage>(Page::Modes);
        // One click on the add button then creates both modes.
        count = QStringLiteral("2");
        modes->bitbtnAddNormal->click();
        // A mode without a remark is listed as its number and a dash. After the renaming below the
        // same entry reads "1-Office-A", while the second mode stays "2-".
        ChooseItem(modes->cboCurNormal, QStringLiteral("1-"));
        ASSERT_TRUE(ThroughModalDialog<TfrmEditModeRemarkTS>(
            [&] { modes->bitbtnEditModeRemark->click(); },
            [](TfrmEditModeRemarkTS& dialog) {
                Retype(dialog.RemarkEdit, QStringLiteral("Office-A"));
                dialog.bitbtnSave->click();
            }));
        EXPECT_EQ(modes->cboCurNormal->currentText(), QStringLiteral("1-Office-A"));

        // Two points: the first a fixed time typed with Tab between the boxes, the second of type 1.
        modes->bitbtnAddNormalDtl->click();
        TZanStringGrid* points = modes->strgrdNormalDtlInfo;
        // The count is still 2, so two points were added; with the heading row that makes three,
        // and the points are rows 1 and 2.
        ASSERT_EQ(points->RowCount(), 3);
        ClickGridRow(points, 1);
        RetypeAndLeave(modes->editNormalDtlRemark, QStringLiteral("Wake up"));
        // Types and week days are chosen by position, so the same steps work in both languages.
        ChooseItem(modes->cboTimeType, modes->cboTimeType->itemText(2));
        RetypeAndLeave(modes->editHour, QStringLiteral("6"));
        RetypeAndLeave(modes->editMinute, QStringLiteral("45"));
        ChooseItem(modes->cboGroupInNormal, stairs);
        ClickGridRow(points, 2);
        ChooseItem(modes->cboTimeType, modes->cboTimeType->itemText(1));
        ChooseItem(modes->cboGroupInNormal, QStringLiteral("1-Hall"));
        // The points reach the table through this click; afterwards the page must no longer count
        // as modified.
        QTest::mouseClick(modes->bitbtnSaveNormalDtl, Qt::LeftButton);
        EXPECT_FALSE(modes->IsModified());

        // The working day, a rest day and a holiday.
        auto* workingDay = PageOf<TTimerWorkingDayPage>(Page::WorkingDay);
        ChooseItem(workingDay->cboModeOfWorkingDay, QStringLiteral("1-Office-A"));
        QTest::mouseClick(workingDay->bitbtnSaveWorkingDay, Qt::LeftButton);
        auto* restDays = PageOf<TTimerRestDayPage>(Page::RestDays);
        QTest::mouseClick(restDays->AddButton, Qt::LeftButton);
        ClickGridRow(restDays->Grid, 1);
        ChooseItem(restDays->cboWeek, restDays->cboWeek->itemText(6));
        ChooseItem(restDays->ModeList, QStringLiteral("2-"));
        QTest::mouseClick(restDays->SaveButton, Qt::LeftButton);
        auto* holidays = PageOf<TTimerHolidayPage>(Page::Holidays);
        QTest::mouseClick(holidays->AddButton, Qt::LeftButton);
        ClickGridRow(holidays->Grid, 1);
        ChooseItem(holidays->cboMonth, QStringLiteral("5"));
        ChooseItem(holidays->cboDay, QStringLiteral("1"));
        ChooseItem(holidays->ModeList, QStringLiteral("2-"));
        QTest::mouseClick(holidays->SaveButton, Qt::LeftButton);

        // Cleared first, so that a question recorded now can come from nothing but the closing of
        // the window.
        TestMessages().Clear();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_TRUE(TestMessages().Questions.isEmpty()) << "everything was saved";
    }

    std::unique_ptr<TfrmEditTouchScreen> window;
    std::optional<QString> count;
};

TEST_P(TimerWindowEndToEnd, WhatIsTypedIsSavedAndShownAgainAfterReopening)
{
    const QStringList groupsBefore = TableRows("select * from tblGraphicsGroup order by GroupID");
    const QString stairs = QStringLiteral("2-楼梯");
    TypeAndSaveTheTimer();

    EXPECT_EQ(TableRows("select NormalID,Remark from tblNormalInfoTS order by 1"), QStringList({"1,Office-A", "2,"}));
    // The first point keeps 6 and 45 with group 2. The second, of type 1, has no typed time and is
    // stored as hour 0 and minute 255, which the reopened grid shows as N/A.
    EXPECT_EQ(TableRows("select NormalID,NormalDtlID,HourPart,MinutePart,GroupID,Remark,Status from tblNormalDtlTS "
                        "order by 1,2"),
              QStringList({"1,1,6,45,2,Wake up,1", "1,2,0,255,1,,1"}));
    EXPECT_EQ(TableRows("select * from tblWorkingDayTS"), QStringList{"1,1"});
    // The week day chosen at position 6 is stored as 6, with mode 2.
    EXPECT_EQ(TableRows("select ID,WeekID,NormalID from tblRestDayTS"), QStringList{"1,6,2"});
    EXPECT_EQ(TableRows("select DateID,MonthID,DayID,NormalID from tblFeastDayTS"), QStringList{"1,5,1,2"});
    EXPECT_EQ(TableRows("select * from tblGraphicsGroup order by GroupID"), groupsBefore);

    // Opened again, the pages show what was saved.
    Open();
    auto* modes = PageOf<TTimerModesPage>(Page::Modes);
    ChooseItem(modes->cboCurNormal, QStringLiteral("1-Office-A"));
    TZanStringGrid* points = modes->strgrdNormalDtlInfo;
    EXPECT_EQ(points->Cells(TTimerModesPage::RemarkColumn, 1), QStringLiteral("Wake up"));
    EXPECT_EQ(points->Cells(TTimerModesPage::TimeColumn, 1), QStringLiteral("6:45"));
    EXPECT_EQ(points->Cells(TTimerModesPage::GroupColumn, 1), stairs);
    EXPECT_EQ(points->Cells(TTimerModesPage::TimeColumn, 2), QStringLiteral("N/A"));
    EXPECT_EQ(points->Cells(TTimerModesPage::TypeColumn, 2), modes->cboTimeType->itemText(1));
    EXPECT_EQ(PageOf<TTimerWorkingDayPage>(Page::WorkingDay)->cboModeOfWorkingDay->currentText(),
              QStringLiteral("1-Office-A"));
    auto* restDays = PageOf<TTimerRestDayPage>(Page::RestDays);
    EXPECT_EQ(restDays->Grid->Cells(2, 1), restDays->cboWeek->itemText(6));
    EXPECT_EQ(PageOf<TTimerHolidayPage>(Page::Holidays)->Grid->Cells(2, 1), QStringLiteral("5-1"));
}

// What the installer saved reaches a screen: the upload window, on the simulated touch screen on loopback, sends
// the timer file built from the saved tables, with the typed mode, point, rest day and holiday in it.
TEST_P(TimerWindowEndToEnd, TheSavedTimerReachesTheSimulatedScreen)
{
    // Must exist before the designer folders are prepared, so that they and the upload's files are
    // made in a temporary place.
    TTempUserDir userDir;
    ASSERT_TRUE(PrepareDesignerFolders());
    TSimTouchScreen screen;
    QString error;
    ASSERT_TRUE(screen.Start(QHostAddress(QStringLiteral("127.0.0.3")), 0, &error)) << error.toStdString();
    // Added before the upload window is built, which offers the stored addresses in its box.
    ASSERT_TRUE(TScreenAddressStore::Add(QStringLiteral("127.0.0.3"), QStringLiteral("Hall")));
    TypeAndSaveTheTimer();

    TfrmPCToTouchScreen upload;
    upload.ScreenLink()->SetPort(screen.Port());
    upload.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&upload));
    upload.cboIP->setFocus();
    // Chooses the entry by key, as a user would; this window shows it as address, dash and remark.
    QTest::keyClick(upload.cboIP, Qt::Key_Down);
    ASSERT_EQ(upload.cboIP->currentText(), QStringLiteral("127.0.0.3-Hall"));
    TestMessages().Clear();
    TestMessages().Answers = {true, true};
    QTest::mouseClick(upload.TabSheet1->bitbtnCreateTimerAndUpload, Qt::LeftButton);
    QElapsedTimer clock;
    clock.start();
    // Both conditions are needed: straight after the click a transfer may not be running yet, and
    // the missing reset keeps the loop waiting. qWait lets the link and the screen work meanwhile,
    // and the ten seconds bound a transfer that never ends.
    while ((upload.IsTransferRunning() || screen.Resets() == 0) && clock.elapsed() < 10000)
        QTest::qWait(10);
    ASSERT_FALSE(upload.IsTransferRunning());
    EXPECT_EQ(screen.Resets(), 1);

    const QByteArray received = screen.ReceivedFiles().value(QStringLiteral("TIMER"));
    // If the content cannot be built, the replacement text differs from the empty value that a
    // missing TIMER file gives, so two failures cannot pass as equal.
    EXPECT_EQ(received, TimerFile::Content().value_or("(none)"));
    // The typed values in file form: 6:45 becomes 6.45, followed by the remark and group 2; the
    // point without a time starts with 255 and has an empty remark.
    EXPECT_TRUE(received.contains("<normal>\r\n1\r\nOffice-A\r\n6.45,Wake up,2,1\r\n255,,1,1\r\n</normal>\r\n"))
        << received.toStdString();
    // Week day 6 with mode 2; the holiday below is month 5, day 1, also with mode 2.
    EXPECT_TRUE(received.contains("x-6-2\r\n")) << received.toStdString();
    EXPECT_TRUE(received.contains("d-5.1-2\r\n")) << received.toStdString();
    screen.Stop();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TimerWindowEndToEnd, ::testing::Values(0, 1));

} // namespace

} // namespace test_TimerWindowEndToEnd
