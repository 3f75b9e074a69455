/*
 * Supplies gallery views of two remark dialogs and of four pages of the timer window. The dialogs
 * are handed their text directly, while the pages show rows from the database, so each page view
 * first asks for the project below. It then loads the window's mode and group lists, shows the
 * page and runs a callback that may choose a row. The project is made once and its outcome is
 * shared by the page views; after a failure they leave the window as it was opened.
 */
#include "tools/gallery/zanGalleryTouchScreenTimerDays.h"

#include "foundation/database/zanDBAccess.h"
#include "touchscreen/timer/unitEditModeRemarkTS.h"
#include "touchscreen/timer/unitEditTouchScreen.h"
#include "touchscreen/timer/unitSetGroupInTimer.h"
#include "touchscreen/timer/unitTimerHolidayPage.h"
#include "touchscreen/timer/unitTimerModesPage.h"
#include "touchscreen/timer/unitTimerRestDayPage.h"
#include "touchscreen/timer/unitTimerWorkingDayPage.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>

namespace {

// Modes 1 Office (a point of each time type) and 2 Weekend, groups Hall and Stairs, Office on working days,
// Weekend on Saturday and Sunday and on two holidays. Made once per run.
bool GalleryTimerProject()
{
    // The static keeps the first outcome: later calls get it without touching the database, and a
    // failure is not tried again in the same run.
    static const bool made = [] {
        // "or ignore" skips rows whose key is already there, so a database that holds the project
        // from an earlier run still counts as made. The two literals in parentheses join into one
        // statement.
        const char* statements[] = {
            "insert or ignore into tblNormalInfoTS(NormalID,Remark) values(1,'Office'),(2,'Weekend')",
            "insert or ignore into tblGraphicsGroup(GroupID,Remark) values(1,'Hall'),(2,'Stairs')",
            ("insert or ignore into tblNormalDtlTS(NormalID,NormalDtlID,HourPart,MinutePart,GroupID,Remark,Status) values"
             "(1,1,7,30,1,'Lights on',1),(1,2,0,254,2,'Dusk',1),(1,3,0,255,2,'Dawn',0),(1,4,22,0,1,'Lights off',1)"),
            "insert or ignore into tblWorkingDayTS(WorkingDayID,NormalID) values(1,1)",
            "insert or ignore into tblRestDayTS(ID,WeekID,NormalID) values(1,6,2),(2,0,2)",
            "insert or ignore into tblFeastDayTS(DateID,MonthID,DayID,NormalID) values(1,1,1,2),(2,5,1,2)",
        };
        // The first statement that fails ends the loop, and what the earlier ones inserted stays.
        for (const char* sql : statements)
            if (!ExecSQL(QLatin1String(sql)))
                return false;
        return true;
    }();
    return made;
}

// TPage and role are given separately and must name the same page. A lambda cannot deduce TPage,
// so callers spell it out, and prepare is a plain function pointer, so their lambdas cannot
// capture anything.
template <typename TPage>
TGalleryView TimerPageView(const char* viewName, TTouchScreenTimerPage role, void (*prepare)(TPage*))
{
    // The lambda holds role and prepare by value, so it can run after this function has returned.
    return GalleryViewOf<TfrmEditTouchScreen>(QStringLiteral("frmEditTouchScreen"), QLatin1String(viewName),
                                              [role, prepare](TfrmEditTouchScreen* window) {
                                                  if (!GalleryTimerProject())
                                                      return;
                                                  window->ShowNormalListTS();
                                                  window->ShowGroupListTS();
                                                  // The callback runs only when the window reports the
                                                  // page as shown.
                                                  if (window->ShowPage(role))
                                                      prepare(window->PageAs<TPage>(role));
                                              });
}

} // namespace

std::vector<TGalleryView> TouchScreenTimerDayViews()
{
    return {GalleryViewOf<TfrmEditModeRemarkTS>("frmEditModeRemarkTS", "mode-3",
                                                [](TfrmEditModeRemarkTS* dialog) {
                                                    // Number and remark arrive in one string, joined by
                                                    // the same "-" that the remark contains. To keep the
                                                    // whole remark "Office-East", the split has to be at
                                                    // the first one.
                                                    dialog->ReceiveValueFrmSrcForm(QStringLiteral("3-Office-East"));
                                                }),
            GalleryViewOf<TfrmSetGroupInTimer>("frmSetGroupInTimer", "group-12",
                                               [](TfrmSetGroupInTimer* dialog) {
                                                   // Here number and remark are separate arguments, so
                                                   // the "-" in the remark separates nothing.
                                                   dialog->ReceiveValueFrmSrcForm(QStringLiteral("12"),
                                                                                  QStringLiteral("Hall-North"));
                                               }),
            TimerPageView<TTimerModesPage>("modes", TTouchScreenTimerPage::Modes,
                                           [](TTimerModesPage* page) {
                                               page->cboCurNormal->setCurrentIndex(0);
                                               // Setting the index from code does not emit the
                                               // combo box's activated signal, so the handler is
                                               // called by hand. The row is chosen after it, for
                                               // the mode just selected.
                                               page->cboCurNormalClick();
                                               page->strgrdNormalDtlInfo->SetRow(1);
                                           }),
            TimerPageView<TTimerWorkingDayPage>("working-day", TTouchScreenTimerPage::WorkingDay,
                                                [](TTimerWorkingDayPage*) {}),
            TimerPageView<TTimerRestDayPage>("rest-days", TTouchScreenTimerPage::RestDays,
                                             [](TTimerRestDayPage* page) { page->Grid->SetRow(1); }),
            TimerPageView<TTimerHolidayPage>("holidays", TTouchScreenTimerPage::Holidays,
                                             [](TTimerHolidayPage* page) { page->Grid->SetRow(2); })};
}
