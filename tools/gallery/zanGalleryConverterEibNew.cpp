/*
 * Shows one window, TfrmEibNew, in four states by writing its widgets directly instead of reading
 * a converter. The lighting and curtain views share a path: ShowGalleryEntryPage selects the tab
 * and enters the page with the window's grid strData, then ShowGalleryEntries passes raw payloads
 * to that grid. The device view only sets texts, and the scene view fills its page's own grid with
 * cells from EIBNewSceneTargetCells. Signals of PageEIB are blocked in each view while its page is
 * set up, so a tab change triggers no handler.
 */
#include "tools/gallery/zanGalleryConverterEibNew.h"

#include "devices/converter/pages/unitEIBNew.h"
#include "devices/converter/pages/unitEIBNewDevicePage.h"
#include "devices/converter/pages/unitEIBNewEntryGrid.h"
#include "devices/converter/pages/unitEIBNewEntryPage.h"
#include "devices/converter/pages/unitEIBNewScenePage.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// List text for the converter. Its 1 and 138 agree with the subnet and device labels set in the
// device view.
const QString GalleryEibNewDevice = QStringLiteral("1-138-New EIB converter");

// The entry page shown with the shared grid on it and the converter chosen, nothing read.
TEIBNewEntryPage* ShowGalleryEntryPage(TfrmEibNew* window, TEIBNewEntryPage* page)
{
    // Lasts until the function returns. With the tab widget silent, the page switch starts
    // nothing, and Enter is called by hand below.
    const QSignalBlocker quiet(window->PageEIB);
    window->PageEIB->setCurrentWidget(page);
    // Hands the window's one strData grid to this page, so it has to come before
    // ShowGalleryEntries writes into that grid.
    page->Enter(window->strData, QString());
    page->cboDevice->addItem(GalleryEibNewDevice);
    // Index 0 is the item just added only if the list was empty before. The combo box is not
    // blocked and still emits its change signals.
    page->cboDevice->setCurrentIndex(0);
    return page;
}

// Writes the payloads to rows 1 and up, leaving row 0 alone, and lets the grid turn each payload
// into cells. Three payloads give four rows; an empty list leaves only row 0.
void ShowGalleryEntries(TEIBNewEntryGrid* grid, const std::vector<QByteArray>& payloads)
{
    grid->SetRowCount(int(payloads.size()) + 1);
    int row = 0;
    for (const QByteArray& payload : payloads)
        grid->ShowEntry(++row, payload);
}

} // namespace

std::vector<TGalleryView> EibNewConverterViews()
{
    return {GalleryViewOf<TfrmEibNew>("frmEIBNew", "1040",
                                      [](TfrmEibNew* window) {
                                          // No tab is selected in this view, so it relies on the
                                          // device page being the current one when the window
                                          // opens.
                                          const QSignalBlocker quiet(window->PageEIB);
                                          TEIBNewDevicePage* page = window->tabsheetDevice;
                                          page->cboDeviceInDevice->addItem(GalleryEibNewDevice);
                                          page->cboDeviceInDevice->setCurrentIndex(0);
                                          page->lblSubNetIDValue->setText(QStringLiteral("1"));
                                          page->lblDeviceIDValue->setText(QStringLiteral("138"));
                                          page->ModelValue->setText(QStringLiteral("New EIB converter"));
                                          page->editDeviceRemark->setText(QStringLiteral("Villa EIB gateway"));
                                          // Ends in the device and subnet numbers shown above, 138
                                          // and 1, and has to change with them.
                                          page->maskeditMAC->setText(QStringLiteral("90.86.0.0.0.0.138.1"));
                                      }),
            GalleryViewOf<TfrmEibNew>("frmEIBNew", "1040-lighting",
                                      [](TfrmEibNew* window) {
                                          TEIBNewEntryPage* page = ShowGalleryEntryPage(window, window->tabsheetLighting);
                                          // Matches the three payloads below; the row count comes
                                          // from the payload list, not from this field.
                                          page->editTo->setText(QStringLiteral("3"));
                                          ShowGalleryEntries(window->strData,
                                                             {QByteArray::fromHex("f8000101010301" "0a03"),
                                                              QByteArray::fromHex("f80001020109010b" "64"),
                                                              QByteArray::fromHex("f800010301ff000000")});
                                      }),
            GalleryViewOf<TfrmEibNew>("frmEIBNew", "1040-curtain",
                                      [](TfrmEibNew* window) {
                                          TEIBNewEntryPage* page = ShowGalleryEntryPage(window, window->tabsheetCurtain);
                                          page->editZone->setText(QStringLiteral("2"));
                                          page->rbtnScene->setChecked(true);
                                          // The two adjacent literals join into one before fromHex
                                          // reads them, giving nine bytes, the same length as the
                                          // lighting payloads.
                                          ShowGalleryEntries(window->strData,
                                                             {QByteArray::fromHex("f8010201020102" "1401")});
                                      }),
            GalleryViewOf<TfrmEibNew>("frmEIBNew", "1040-scene", [](TfrmEibNew* window) {
                const QSignalBlocker quiet(window->PageEIB);
                // The scene page has a type, a device list and a grid of its own, so the helper
                // for entry pages does not fit and the steps are written out here.
                TEIBNewScenePage* page = window->tabsheetScene;
                window->PageEIB->setCurrentWidget(page);
                page->cboScene->addItem(GalleryEibNewDevice);
                page->cboScene->setCurrentIndex(0);
                page->editSceneTo->setText(QStringLiteral("3"));
                // A single channel, a scene and a panel's buzzer switched on.
                const QByteArray payloads[] = {QByteArray::fromHex("f80201010104010a0364012c"),
                                               QByteArray::fromHex("f8020101020001320102" "0000"),
                                               QByteArray::fromHex("f8020101030e010a0c01" "0000")};
                TZanStringGrid* grid = page->strVacation;
                // Row 0 plus one row for each of the three payloads. The number is fixed, so it
                // has to grow with the array above.
                grid->SetRowCount(4);
                int row = 0;
                for (const QByteArray& payload : payloads) {
                    ++row;
                    grid->SetCells(1, row, QString::number(row));
                    grid->SetCells(2, row, QStringLiteral("1"));
                    grid->SetCells(3, row, QStringLiteral("1"));
                    const QStringList cells = EIBNewSceneTargetCells(payload);
                    // Columns 1 to 3 are set by hand, so the decoded cells start at column 4:
                    // cells[0] goes to column 4, cells[1] to column 5.
                    for (int i = 0; i < cells.size(); ++i)
                        grid->SetCells(4 + i, row, cells[i]);
                }
            })};
}
