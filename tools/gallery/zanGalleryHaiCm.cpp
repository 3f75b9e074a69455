/*
 * Fills the pages of two converter windows, TfrmHaiToBus and TfrmCM2Zan, with sample values in
 * place of a device's answers. ShowGalleryDevice serves the device page of both windows, and
 * ShowGalleryCommands serves the units and scenes pages, which get their command texts through
 * Category(). The button page and the unit map are filled inside their own lambdas. Each view
 * blocks the signals of the window's pagel first, and the list pages also block their main grid,
 * so tab changes and sample rows start no handlers. The values go straight into the widgets, so
 * the views here share no table and need no order among themselves.
 */
#include "tools/gallery/zanGalleryHaiCm.h"

#include "devices/converter/eib/zanHaiCmRows.h"
#include "devices/converter/pages/unitCM2Zan.h"
#include "devices/converter/pages/unitCM2ZanMapPage.h"
#include "devices/converter/pages/unitHaiToBus.h"
#include "devices/converter/pages/unitHaiToBusButtonPage.h"
#include "devices/converter/pages/unitHaiToBusCommandPage.h"
#include "devices/converter/pages/zanHaiCmDevicePage.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Takes the address labels from the list text, so both always agree. The item must start with
// subnet and device separated by dashes: "1-136-HAI converter" gives "1" and "136". A missing part
// would leave its label empty.
void ShowGalleryDevice(THaiCmDevicePage* page, const QString& item, const QString& remark, const QString& mac)
{
    page->cboDeviceInDevice->addItem(item);
    // Selects the item just added, provided the list was empty before.
    page->cboDeviceInDevice->setCurrentIndex(0);
    page->lblSubNetIDValue->setText(item.section(u'-', 0, 0));
    page->lblDeviceIDValue->setText(item.section(u'-', 1, 1));
    page->editDeviceRemark->setText(remark);
    page->maskeditMAC->setText(mac);
}

// Lists one command per remark, then fills the detail area for command 1 with a single target. An
// empty remark still takes a row: with "Hall lights", "Kitchen", "Garage", "", "Porch" there are
// five commands and the fourth has a blank remark.
void ShowGalleryCommands(THaiCommandPage* page, const QStringList& remarks)
{
    // Covers the command grid only, until the function returns; the device list and the target
    // grid still emit their signals.
    const QSignalBlocker quiet(page->strgrdCommands);
    page->cboDevice->addItem(QStringLiteral("1-136-HAI converter"));
    page->cboDevice->setCurrentIndex(0);
    // One row more than there are remarks, because row 0 is not a command and numbering starts at
    // 1.
    page->strgrdCommands->SetRowCount(int(remarks.size()) + 1);
    for (int row = 1; row <= remarks.size(); ++row) {
        page->strgrdCommands->SetCells(1, row, QString::number(row));
        // The text depends on the page's category as well as the row, which lets one function
        // serve both the units and the scenes page.
        page->strgrdCommands->SetCells(2, row, HaiCommandText(page->Category(), row));
        page->strgrdCommands->SetCells(3, row, remarks[row - 1]);
    }
    page->lblNumberValue->setText(QStringLiteral("1"));
    // Built by the same call as the command cell of row 1, so the detail area and the list cannot
    // differ.
    page->lblCommandValue->setText(HaiCommandText(page->Category(), 1));
    // Seven values for columns 1 to 7, shifted by one because the list counts from 0. The fourth
    // is looked up from type number 3, so it follows the lookup's wording instead of repeating it
    // here.
    const QStringList target = {"1", "1", "20", GetGroupMemberTypeNoteFrmGroupMemberType(3), "5", "255", "0:0"};
    for (int col = 1; col <= target.size(); ++col)
        page->strgrdTarget->SetCells(col, 1, target[col - 1]);
}

} // namespace

std::vector<TGalleryView> HaiCmConverterViews()
{
    return {GalleryViewOf<TfrmHaiToBus>("frmHaiToBus", "1030",
                                        [](TfrmHaiToBus* window) {
                                            const QSignalBlocker quiet(window->pagel);
                                            // No tab is selected first, so the view depends on the
                                            // device page being current when the window opens.
                                            ShowGalleryDevice(window->tabsheetPanel, QStringLiteral("1-136-HAI converter"),
                                                              QStringLiteral("Home controller link"),
                                                              QStringLiteral("90.86.0.0.0.0.136.1"));
                                        }),
            GalleryViewOf<TfrmHaiToBus>("frmHaiToBus", "1030-units",
                                        [](TfrmHaiToBus* window) {
                                            const QSignalBlocker quiet(window->pagel);
                                            // The switch is made under the blocker, so the page's
                                            // contents come only from the call below and not from
                                            // a tab handler.
                                            window->pagel->setCurrentWidget(window->tabsheetKeyFun);
                                            ShowGalleryCommands(window->tabsheetKeyFun,
                                                                {"Hall lights", "Kitchen", "Garage", "", "Porch"});
                                        }),
            GalleryViewOf<TfrmHaiToBus>("frmHaiToBus", "1030-scenes",
                                        [](TfrmHaiToBus* window) {
                                            const QSignalBlocker quiet(window->pagel);
                                            // This member holds the scenes list, a command page
                                            // like the units one, so the same helper fills it.
                                            window->pagel->setCurrentWidget(window->tabRs232To485);
                                            ShowGalleryCommands(window->tabRs232To485,
                                                                {"Evening scene", "Night", "", "Away", ""});
                                        }),
            GalleryViewOf<TfrmHaiToBus>("frmHaiToBus", "1030-buttons",
                                        [](TfrmHaiToBus* window) {
                                            const QSignalBlocker quiet(window->pagel);
                                            window->pagel->setCurrentWidget(window->TabSheet1);
                                            THaiButtonPage* page = window->TabSheet1;
                                            // A second blocker for the unit grid, beside the one
                                            // for the tabs. Both last to the end of the lambda, so
                                            // the filling of the unit rows stays silent
                                            // throughout.
                                            const QSignalBlocker quietUnits(page->asdButtons);
                                            page->cboDevBtn->addItem(QStringLiteral("1-136-HAI converter"));
                                            page->cboDevBtn->setCurrentIndex(0);
                                            // Row 0 plus the five units written by the loop below;
                                            // the two numbers have to change together.
                                            page->asdButtons->SetRowCount(6);
                                            for (int unit = 1; unit <= 5; ++unit) {
                                                page->asdButtons->SetCells(1, unit, QString::number(unit));
                                                page->asdButtons->SetCells(
                                                    2, unit, QStringLiteral("%1 Button Tab/Press <->OFF/ON").arg(unit));
                                            }
                                            // The button grid is not resized here, so it must
                                            // already have rows for HaiButtonsPerUnit buttons.
                                            for (int button = 1; button <= HaiButtonsPerUnit; ++button) {
                                                // Cells for columns 1 to 6. Button 1 gets the remark
                                                // "Door button", device 21 and the first of the two
                                                // texts; button 2 gets no remark, 22 and the second
                                                // text. The first text returns at every third
                                                // button: 1, 4, 7 and so on.
                                                const QStringList cells = {
                                                    QString::number(button), button == 1 ? QStringLiteral("Door button") : QString(),
                                                    "1", QString::number(20 + button),
                                                    button % 3 == 1 ? GetLanguageText("frmNewAirSet", "00016")
                                                                    : GetLanguageText("frmEditRestDayNew", "05046"),
                                                    QString::number(button)};
                                                for (int col = 1; col <= cells.size(); ++col)
                                                    page->asdBtnInfos->SetCells(col, button, cells[col - 1]);
                                            }
                                        }),
            GalleryViewOf<TfrmCM2Zan>("frmCM2Zan", "1035",
                                      [](TfrmCM2Zan* window) {
                                          const QSignalBlocker quiet(window->pagel);
                                          ShowGalleryDevice(window->tabsheetPanel, QStringLiteral("1-137-CM converter"),
                                                            QStringLiteral("AC gateway"),
                                                            QStringLiteral("90.86.0.0.0.0.137.1"));
                                      }),
            GalleryViewOf<TfrmCM2Zan>("frmCM2Zan", "1035-units", [](TfrmCM2Zan* window) {
                const QSignalBlocker quiet(window->pagel);
                window->pagel->setCurrentWidget(window->tabsheetKeyFun);
                TCM2ZanMapPage* page = window->tabsheetKeyFun;
                // Keeps the map grid silent while its rows and ticks are set, so they are not
                // taken for edits by a user.
                const QSignalBlocker quietGrid(page->strgrdCMD);
                page->cboDeviceInConfig->addItem(QStringLiteral("1-137-CM converter"));
                page->cboDeviceInConfig->setCurrentIndex(0);
                // Row 0 plus the three units filled below.
                page->strgrdCMD->SetRowCount(4);
                for (int row = 1; row <= 3; ++row) {
                    page->strgrdCMD->SetCells(1, row, QString::number(row));
                    // Row 3 takes a different text from rows 1 and 2, so both variants appear in
                    // the grid.
                    page->strgrdCMD->SetCells(2, row, GetLanguageText("frmCopyHoliday", row == 3 ? "00011" : "00012"));
                    page->strgrdCMD->SetCells(3, row, QStringLiteral("AC %1").arg(row));
                    page->strgrdCMD->SetCells(4, row, QStringLiteral("0"));
                    page->strgrdCMD->SetCells(5, row, QString::number(row));
                    // Sets each option column from 6 to 13 in each row, ticked or not, so no
                    // earlier tick survives. Only row 2 gets ticks, in columns 7 and 9.
                    for (int col = 6; col <= 13; ++col)
                        page->SetOptionTicked(col, row, row == 2 && (col == 7 || col == 9));
                }
                page->lblCMDModeValue->setText(QStringLiteral("1"));
                page->lblCurCMDIDValue->setText(QStringLiteral("0"));
            })};
}
