/*
 * Puts fixed sample values into the GPRS and ammeter editors so that their pages can be shown with
 * no device attached. Both public functions return a list of views, where a view holds a window
 * name, a variant name and a callback that gets the window as a plain QWidget. The callback casts
 * it to the editor it expects and does nothing if the cast fails, then writes straight into the
 * editor's widgets. The tab control's signals are held while a page is selected, so handlers
 * connected to that change do not run.
 */
#include "tools/gallery/zanGallerySecurity.h"

#include "devices/security/ammeter/unitAmmeter.h"
#include "devices/security/ammeter/unitAmmeterAlarmPage.h"
#include "devices/security/ammeter/unitAmmeterDevicePage.h"
#include "devices/security/ammeter/unitAmmeterVoltageArea.h"
#include "devices/security/gprs/unitGPRS.h"
#include "devices/security/gprs/unitGPRSControlPage.h"
#include "devices/security/gprs/unitGPRSReportPage.h"
#include "devices/security/gprs/unitGPRSSimplePage.h"
#include "devices/security/gprs/unitGPRSTempPage.h"
#include "devices/security/gprs/unitGPRSTransferPage.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Fills a name in column 2 and a phone number in column 3 for rows 1 and 2. Unlike
// ShowSampleGroups it leaves the row count alone, so the grid must bring those rows itself.
void ShowSampleNumbers(TZanStringGrid* grid)
{
    grid->SetCells(2, 1, QStringLiteral("Office"));
    grid->SetCells(3, 1, QStringLiteral("13800138000"));
    grid->SetCells(2, 2, QStringLiteral("Guard"));
    grid->SetCells(3, 2, QStringLiteral("13912345678"));
}

// Groups 1 and 2 in a group list: number and remark (and, in the control list, the SMS text).
void ShowSampleGroups(TZanStringGrid* grid)
{
    // Row 0 is left untouched, so two groups need three rows.
    grid->SetRowCount(3);
    for (int row = 1; row <= 2; ++row) {
        grid->SetCells(1, row, QString::number(row));
        grid->SetCells(2, row, row == 1 ? QStringLiteral("Lobby") : QStringLiteral("Garage"));
        // Columns count from 0, so column 3 exists from a ColCount() of 4 upwards; a list with
        // three columns gets number and remark alone.
        if (grid->ColCount() > 3)
            grid->SetCells(3, row, row == 1 ? QStringLiteral("Lights on") : QStringLiteral("Door"));
    }
}

} // namespace

// The GPRS editor's list pages without the bus: the simple control in its control form (broadcast edits shown),
// the temporary managers and the NET/485 transfer with a few numbers; the SMS control groups with their phones and
// with their targets, and the SMS report groups with a message.
std::vector<TGalleryView> GPRSViews()
{
    // Wraps a function that fills one page and returns the widget to select. The parameter is a
    // plain function pointer, so the lambdas passed below cannot capture anything; whatever they
    // need must be reached through the editor.
    const auto page = [](const char* name, QWidget* (*show)(TfrmGPRS*)) {
        return TGalleryView{"frmGPRS", name, [show](QWidget* window) {
                                auto* editor = dynamic_cast<TfrmGPRS*>(window);
                                if (!editor)
                                    return;
                                // Stays in force to the end of the callback, so it covers both the
                                // filling done by show and the page change. It silences this tab
                                // control alone: signals of the widgets on the pages still go out.
                                const QSignalBlocker quiet(editor->pageQueControl);
                                editor->pageQueControl->setCurrentWidget(show(editor));
                                // With the page change silenced no handler of it can refresh the
                                // caption, so this is called by hand, after the new page has
                                // become current.
                                editor->ShowActivePageCaption();
                            }};
    };
    return {page("control", [](TfrmGPRS* editor) -> QWidget* {
                ShowSampleGroups(editor->tabphone->asdControl);
                ShowSampleNumbers(editor->tabphone->adsPhone);
                return editor->tabphone;
            }),
            page("control-targets", [](TfrmGPRS* editor) -> QWidget* {
                TGPRSControlPage* control = editor->tabphone;
                ShowSampleGroups(control->asdControl);
                const QStringList cells[] = {{"1", "1", "2", "Scene", "12(Zone)", "3(Scene)", "N/A", "Valid"},
                                             {"2", "1", "4", "Single channel lighting control", "6(Channel)",
                                              "80(Level)", "1:30(Run time)", "Valid"}};
                // Grid cells count from 1 here and the table from 0: column 4 of row 1 takes
                // cells[0][3], which is "Scene".
                for (int row = 1; row <= 2; ++row)
                    for (int col = 1; col <= 8; ++col)
                        control->SGD_Ctrl->SetCells(col, row, cells[row - 1][col - 1]);
                // The inner tab control is not covered by the blocker in page, so handlers of its
                // page change can run here.
                control->pageGroup->setCurrentWidget(control->TabSheet3);
                return control;
            }),
            page("report", [](TfrmGPRS* editor) -> QWidget* {
                TGPRSReportPage* report = editor->tabDevice;
                ShowSampleGroups(report->asdReport);
                ShowSampleNumbers(report->asdReportset);
                // Columns 4 and 5 are filled for the first number alone; the second row keeps just
                // its name and phone.
                report->asdReportset->SetCells(4, 1, QStringLiteral("Fire in the lobby"));
                report->asdReportset->SetCells(5, 1, QStringLiteral("Send"));
                // These labels repeat the first row written by ShowSampleGroups, group 1 "Lobby",
                // and have to be changed together with it.
                report->lbGroupNovalue->setText(QStringLiteral("1"));
                report->lbGroupRemarkvalue->setText(QStringLiteral("Lobby"));
                return report;
            }),
            page("simple", [](TfrmGPRS* editor) -> QWidget* {
                TGPRSSimplePage* simple = editor->tabSimple;
                simple->rbtnControl->setChecked(true);
                // Runs after the radio button is checked, so these calls have the last word on
                // whether the four edits are visible. The list names QWidget* as its type so that
                // widgets of different classes can share one loop.
                for (QWidget* broadcast : std::initializer_list<QWidget*>{simple->EdtBstScene, simple->EdtBstLoop,
                                                                          simple->sceneB, simple->singleB})
                    broadcast->setVisible(true);
                simple->EdtScene->setText(QStringLiteral("S"));
                simple->EdtOneLoop->setText(QStringLiteral("C"));
                ShowSampleNumbers(simple->asdcontroNum);
                return simple;
            }),
            page("temporary", [](TfrmGPRS* editor) -> QWidget* {
                ShowSampleNumbers(editor->TabSheet1->asdNUms);
                return editor->TabSheet1;
            }),
            page("transfer", [](TfrmGPRS* editor) -> QWidget* {
                ShowSampleNumbers(editor->TabSheet4->asdMSg);
                editor->TabSheet4->chbBroadcast->setChecked(true);
                return editor->TabSheet4;
            })};
}

// The voltage-monitoring meter without the bus: its ranges on the device page and its alarm page with the
// conditions of those ranges and two output targets of phase B above its range.
std::vector<TGalleryView> AmmeterViews()
{
    const auto monitor = [](TfrmAmmeter* editor) {
        // Hiding the current tab makes the tab widget move to another one, so the signals are held
        // before the tabs are hidden.
        const QSignalBlocker quiet(editor->page);
        // Only the device page and the alarm page, as for a 899.
        for (int index = 0; index < editor->page->count(); ++index)
            editor->page->setTabVisible(index, editor->page->widget(index) == editor->tabsheetDevice
                                                   || editor->page->widget(index) == editor->tabExtraSet);
        TAmmeterVoltageArea* ranges = editor->grpVoltageArea;
        ranges->SetVisible(true);
        for (int phase = 0; phase < 3; ++phase) {
            // Phases 0 and 1 are ticked and phase 2 is not, which shows both states; the range
            // texts are set for the three of them alike.
            ranges->chbVolta[phase]->setChecked(phase != 2);
            // On a combo box that is not editable, setCurrentText selects the entry with this text
            // and changes nothing if there is none, so 210 and 240 show up there only if the lists
            // hold them.
            ranges->cboVoltageFrm[phase]->setCurrentText(QStringLiteral("210"));
            ranges->cboVoltageTo[phase]->setCurrentText(QStringLiteral("240"));
        }
    };
    return {TGalleryView{"frmAmmeter", "voltage-ranges",
                         [monitor](QWidget* window) {
                             auto* editor = dynamic_cast<TfrmAmmeter*>(window);
                             if (!editor)
                                 return;
                             monitor(editor);
                             // The blocker inside monitor ended when that call returned, so
                             // selecting the page needs its own.
                             const QSignalBlocker quiet(editor->page);
                             editor->page->setCurrentWidget(editor->tabsheetDevice);
                         }},
            TGalleryView{"frmAmmeter", "alarm", [monitor](QWidget* window) {
                             auto* editor = dynamic_cast<TfrmAmmeter*>(window);
                             if (!editor)
                                 return;
                             monitor(editor);
                             const QSignalBlocker quiet(editor->page);
                             editor->page->setCurrentWidget(editor->tabExtraSet);
                             TAmmeterAlarmPage* alarm = editor->tabExtraSet;
                             alarm->SetCaptions();
                             for (int phase = 0; phase < 3; ++phase) {
                                 // Plain text, not read from the combo boxes: a new range in
                                 // monitor has to be repeated here and in the status text below,
                                 // which names the upper limit of 240.
                                 alarm->lbAreaValue[phase]->setText(QStringLiteral("210<--->240"));
                                 alarm->lbCurVoltage[phase]->setText(QStringLiteral("220.50"));
                             }
                             alarm->lbPhaseInextraValue->setText(QStringLiteral("B"));
                             alarm->lbStatusInExtraValue->setText(QStringLiteral(">  240 V"));
                             // Row 0 plus two targets. The texts match those of the GPRS targets
                             // without the last one, so the columns run from 1 to 7 and not to 8.
                             alarm->strgridOutPutsInfo->SetRowCount(3);
                             const QStringList cells[] = {{"1", "1", "2", "Scene", "12(Zone)", "3(Scene)", "N/A"},
                                                          {"2", "1", "4", "Single channel lighting control",
                                                           "6(Channel)", "80(Level)", "1:30(Run time)"}};
                             for (int row = 1; row <= 2; ++row)
                                 for (int col = 1; col <= 7; ++col)
                                     alarm->strgridOutPutsInfo->SetCells(col, row, cells[row - 1][col - 1]);
                         }}};
}
