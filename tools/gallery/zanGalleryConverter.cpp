#include "tools/gallery/zanGalleryConverter.h"

#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/pages/unitRS232To485DevicePage.h"
#include "devices/converter/pages/unitRS232To485GroupPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace {

void FillGalleryRow(QTableWidget* grid, const QStringList& cells)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        grid->setItem(row, column, new QTableWidgetItem(cells[column]));
}

} // namespace

// The RS232/RS485 converter window: a switch converter on the device page, and its groups on the group page.
std::vector<TGalleryView> Rs485ConverterViews()
{
    return {GalleryViewOf<TfrmRS232To485>("frmRS232To485", "1011",
                                          [](TfrmRS232To485* window) {
                                              const QSignalBlocker quiet(window->pageTransfor);
                                              TRs485DevicePage* page = window->tabsheetDevice;
                                              page->cboDeviceInDevice->addItem(QStringLiteral("1-130-RS232/485"));
                                              page->cboDeviceInDevice->setCurrentIndex(0);
                                              page->lblSubNetIDValue->setText(QStringLiteral("1"));
                                              page->lblDeviceIDValue->setText(QStringLiteral("130"));
                                              page->editDeviceRemark->setText(QStringLiteral("Projector RS232"));
                                              page->maskeditMAC->setText(QStringLiteral("90.86.0.0.0.0.130.1"));
                                              page->grpBus232->setEnabled(true);
                                              page->cboCurType->setCurrentIndex(page->cboCurType->count() - 1);
                                          }),
            GalleryViewOf<TfrmRS232To485>("frmRS232To485", "1011-groups", [](TfrmRS232To485* window) {
                const QSignalBlocker quiet(window->pageTransfor);
                window->pageTransfor->setTabVisible(window->pageTransfor->indexOf(window->tabsheetGroup), true);
                window->pageTransfor->setCurrentWidget(window->tabsheetGroup);
                TRs485GroupPage* page = window->tabsheetGroup;
                const QSignalBlocker quietGroups(page->strgrdGroup);
                page->cboDeviceInGroup->addItem(QStringLiteral("1-130-RS232/485"));
                page->cboDeviceInGroup->setCurrentIndex(0);
                FillGalleryRow(page->strgrdGroup, {QStringLiteral("1"), QString()});
                FillGalleryRow(page->strgrdGroup, {QStringLiteral("2"), QString()});
                FillGalleryRow(page->strgrdSwitchInfoOfCurGroup,
                               {QStringLiteral("3"), QStringLiteral("Screen down"), QStringLiteral("On"),
                                QStringLiteral("ASCII"), QStringLiteral("AB"), QStringLiteral("N/A")});
                FillGalleryRow(page->strgrdSwitchInfoOfCurGroup,
                               {QStringLiteral("7"), QStringLiteral("Projector on"), QStringLiteral("On"),
                                QStringLiteral("HEX"), QStringLiteral("0D,0A"), QStringLiteral("N/A")});
            })};
}
