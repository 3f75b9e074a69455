/*
 * Builds the gallery views of two security editors, with sample state standing where a device's
 * answers would be. PageView and NewerPageView turn a function that fills one page into a view:
 * the callback casts the window, holds the tab control's signals, runs the function and selects
 * the widget it returns. SecurityModuleViews is the way in from outside; it lists the
 * TfrmsecurityModule views first and then appends those of NewerSecurityViews. Arming and
 * disarming are two views of the same page, so they differ just in the state they set on it.
 */
#include "tools/gallery/zanGallerySecurityModule.h"

#include "devices/security/module/pages/unitSecurityAdvancedPage.h"
#include "devices/security/module/pages/unitSecurityAlarmPage.h"
#include "devices/security/module/pages/unitSecurityAreaPage.h"
#include "devices/security/module/pages/unitSecurityArmingPage.h"
#include "devices/security/module/pages/unitSecurityBypassPage.h"
#include "devices/security/module/pages/unitSecurityDialPage.h"
#include "devices/security/module/pages/unitSecurityVacationPage.h"
#include "devices/security/module/pages/unitSecurityDevicePage.h"
#include "devices/security/module/pages/unitSecurityHistoryBox.h"
#include "devices/security/module/pages/unitSecurityModule.h"
#include "devices/security/newer/pages/unitNewSecuAlarmPage.h"
#include "devices/security/newer/pages/unitNewSecuAreaPage.h"
#include "devices/security/newer/pages/unitNewSecuArmingPage.h"
#include "devices/security/newer/pages/unitNewSecuBypassPage.h"
#include "devices/security/newer/pages/unitNewSecuDefencePage.h"
#include "devices/security/newer/pages/unitNewSecuVacationPage.h"
#include "devices/security/newer/pages/unitNewSecuDialPage.h"
#include "devices/security/newer/pages/unitNewSecu.h"
#include "devices/security/newer/pages/unitNewSecuHistoryBox.h"

#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Makes a view from a function that prepares a page and returns it. The callback runs after this
// function has returned, which is why show is captured by value; as a plain function pointer it
// accepts lambdas without captures.
TGalleryView PageView(const char* name, QWidget* (*show)(TfrmsecurityModule*))
{
    return TGalleryView{"frmsecurityModule", name, [show](QWidget* window) {
                            auto* editor = dynamic_cast<TfrmsecurityModule*>(window);
                            if (!editor)
                                return;
                            // No bus here: the page is shown without the read its change would start.
                            const QSignalBlocker quiet(editor->pageQueControl);
                            // show(editor) is evaluated as the argument, so the page is filled
                            // before it is brought to the front.
                            editor->pageQueControl->setCurrentWidget(show(editor));
                        }};
}

// The same wrapping for TfrmNewSecu. The window name and the class in the cast must belong
// together: with a window of another class the cast gives null and the view leaves it as it was.
TGalleryView NewerPageView(const char* name, QWidget* (*show)(TfrmNewSecu*))
{
    return TGalleryView{"frmNewSecu", name, [show](QWidget* window) {
                            auto* editor = dynamic_cast<TfrmNewSecu*>(window);
                            if (!editor)
                                return;
                            // Covers the tab control alone. Handlers of the widgets changed inside
                            // show still run, which is why some functions below add a blocker of
                            // their own.
                            const QSignalBlocker quiet(editor->pageQueControl);
                            editor->pageQueControl->setCurrentWidget(show(editor));
                        }};
}

// The newer modules' editor: the history log with an entry, the area page with an event chosen, the dial page with
// an alarm mode's first message slot used, the arming page in both views, the alarm command page, the
// vacation periods, the bypass list with an entry and the lines of defence with the ninth on.
std::vector<TGalleryView> NewerSecurityViews()
{
    return {NewerPageView("history", [](TfrmNewSecu* editor) -> QWidget* {
                // Constructing the item with the list as its parent adds it there and hands it
                // over to the list, which deletes it. The empty first string leaves column 0
                // blank, so the visible texts start in column 1.
                new QTreeWidgetItem(editor->grpHistory->listHistory,
                                    {QString(), QStringLiteral("0"), QStringLiteral("2026-3-14"), QStringLiteral("22:5:0"),
                                     QStringLiteral("1-30"), QStringLiteral("8"), QStringLiteral("Alarm Away"),
                                     QStringLiteral("Front door")});
                return editor->tabsheetDevice;
            }),
            NewerPageView("area", [](TfrmNewSecu* editor) -> QWidget* {
                editor->TabSheet1->chbEnable->setChecked(true);
                // Selects the first event after the page has been enabled; the list is not
                // blocked, so its selection handlers can react.
                editor->TabSheet1->lvType1->setCurrentRow(0);
                return editor->TabSheet1;
            }),
            NewerPageView("dial", [](TfrmNewSecu* editor) -> QWidget* {
                // Without this, choosing the mode could start the handlers of the mode box; the
                // slot below is ticked with its own signals on.
                const QSignalBlocker quietModes(editor->TabSheet3->cboModeSelect);
                editor->TabSheet3->cboModeSelect->setCurrentIndex(0);
                editor->TabSheet3->chbMsn[0]->setChecked(true);
                return editor->TabSheet3;
            }),
            NewerPageView("arming", [](TfrmNewSecu* editor) -> QWidget* {
                TNewSecuArmingPage* page = editor->TabSheet4;
                // Rows count from 0, so this picks the second entry. The delay box is then shown
                // explicitly, whatever the selection did to it.
                page->lvType2->setCurrentRow(1);
                page->chbArmDelay->show();
                return page;
            }),
            NewerPageView("disarming", [](TfrmNewSecu* editor) -> QWidget* {
                TNewSecuArmingPage* page = editor->TabSheet4;
                // The mode box is silenced, so its change cannot swap the groups. The two loops
                // below do that by hand: the rbtnMode groups go and the chbDisArm groups come, and
                // both are needed to keep the two sets from showing together.
                const QSignalBlocker quietModes(page->cboArmMode);
                page->cboArmMode->setCurrentIndex(1);
                for (QGroupBox* modes : page->rbtnMode)
                    modes->hide();
                for (QGroupBox* modes : page->chbDisArm)
                    modes->show();
                return page;
            }),
            NewerPageView("alarm", [](TfrmNewSecu* editor) -> QWidget* {
                editor->TabSheet5->lvType3->setCurrentRow(0);
                return editor->TabSheet5;
            }),
            NewerPageView("vacation", [](TfrmNewSecu* editor) -> QWidget* {
                TNewSecuVacationPage* page = editor->TabSheet6;
                // Periods are numbered from 1 to match the grid rows; row 0 is left alone. Taking
                // the bound from the page keeps the loop in step with its number of periods.
                for (int period = 1; period <= TNewSecuVacationPage::Periods; ++period) {
                    page->lvType4->SetCells(TNewSecuVacationPage::StartCol, period, QStringLiteral("8:0:0"));
                    page->lvType4->SetCells(TNewSecuVacationPage::EndCol, period, QStringLiteral("18:30:0"));
                }
                // Switches on period 1 alone, once its times are in place; the other periods have
                // times but keep the state the page gave them.
                page->SetPeriodEnabled(1, true);
                return page;
            }),
            NewerPageView("bypass", [](TfrmNewSecu* editor) -> QWidget* {
                TNewSecuBypassPage* page = editor->TabSheet2;
                // The entry is enabled first and its columns 3 to 5 are written afterwards, so the
                // sample values are what remains in the row.
                page->SetEntryEnabled(1, true);
                page->listBypassSet->SetCells(3, 1, QStringLiteral("1"));
                page->listBypassSet->SetCells(4, 1, QStringLiteral("20"));
                page->listBypassSet->SetCells(5, 1, QStringLiteral("4"));
                return page;
            }),
            NewerPageView("defence", [](TfrmNewSecu* editor) -> QWidget* {
                TNewSecuDefencePage* page = editor->TabSheet7;
                page->Line[0].Defence->setChecked(true);
                // setChecked does not emit clicked(), so the click handler is called by hand. It
                // comes after the box is ticked, so it finds the new state, and before the targets
                // box is ticked.
                page->DefenceClick(0);
                page->Line[0].Targets->setChecked(true);
                return page;
            })};
}

} // namespace

// Returns the views of both editors in one list, in the order in which they were put in.
std::vector<TGalleryView> SecurityModuleViews()
{
    std::vector<TGalleryView> views{PageView("area", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet1->chbEnable->setChecked(true);
                return editor->TabSheet1;
            }),
            PageView("arming", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet4->cboModeAS->setCurrentIndex(1);
                // Index 0 is the arming side of the page and index 1 the disarming side, as the
                // next view uses it. Panel1 is shown explicitly here, without calling the change
                // handler.
                editor->TabSheet4->CboArmorDisarm->setCurrentIndex(0);
                editor->TabSheet4->Panel1->show();
                return editor->TabSheet4;
            }),
            PageView("disarming", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet4->CboArmorDisarm->setCurrentIndex(1);
                // setCurrentIndex emits currentIndexChanged just when the index differs from the
                // old one, and it does not emit activated. Calling the handler directly brings the
                // page into its disarming form in either case.
                editor->TabSheet4->CboArmorDisarmChange();
                return editor->TabSheet4;
            }),
            PageView("dial", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet3->cboModeSelect->setCurrentIndex(0);
                editor->TabSheet3->chbMsn[0]->setChecked(true);
                return editor->TabSheet3;
            }),
            PageView("alarm", [](TfrmsecurityModule* editor) -> QWidget* {
                // Indexes count from 0, so this is the fourteenth mode; with a shorter list the
                // box would show no choice.
                editor->TabSheet5->cboModeAlarm->setCurrentIndex(13);
                return editor->TabSheet5;
            }),
            PageView("vacation", [](TfrmsecurityModule* editor) -> QWidget* {
                TSecurityVacationPage* page = editor->TabSheet6;
                // Adds one row for each period, numbered from 1 in column 1, with the same start
                // and end time; column 0 stays blank.
                for (int index = 1; index <= TSecurityVacationPage::VacationTimes; ++index)
                    new QTreeWidgetItem(page->ListView3, {QString(), QString::number(index), QStringLiteral("8:0"),
                                                          QStringLiteral("18:30")});
                return page;
            }),
            PageView("bypass", [](TfrmsecurityModule* editor) -> QWidget* {
                TSecurityBypassPage* page = editor->TabSheet2;
                // Forty rows that differ in column 2 alone, which runs from 1 to 40; the columns
                // on both sides of it hold 1.
                for (int entry = 1; entry <= 40; ++entry)
                    new QTreeWidgetItem(page->listBypassSet, {QString(), QStringLiteral("1"), QString::number(entry),
                                                              QStringLiteral("1")});
                return page;
            }),
            PageView("advanced", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet7->rbtnNineDefence->setChecked(true);
                return editor->TabSheet7;
            }),
            PageView("history", [](TfrmsecurityModule* editor) -> QWidget* {
                new QTreeWidgetItem(editor->grpHistory->listHistory,
                                    {QString(), QStringLiteral("1"), QStringLiteral("2026-3-14"), QStringLiteral("22:5:0"),
                                     QStringLiteral("1-30"), QStringLiteral("8"), QStringLiteral("Alarm Away"),
                                     QStringLiteral("Front door")});
                // The entry goes into the editor's history group, but the widget to select is a
                // tab page, so the device page is returned and not the group.
                return editor->tabsheetDevice;
            })};
    // The temporary list lives until the loop ends, so its views can be read by reference;
    // push_back stores copies of them.
    for (const TGalleryView& view : NewerSecurityViews())
        views.push_back(view);
    return views;
}
