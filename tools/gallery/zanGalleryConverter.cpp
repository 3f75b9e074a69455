#include "tools/gallery/zanGalleryConverter.h"

#include "devices/converter/dialogs/unit485To232Group.h"
#include "devices/converter/pages/unitRS232To485.h"
#include "devices/converter/pages/unitRS232To485DevicePage.h"
#include "devices/converter/pages/unitRS232To485GroupPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

void AddGallerySwitches(QListWidget* list, const QStringList& items, int ticked)
{
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QListWidgetItem(items[i], list);
        item->setCheckState(i < ticked ? Qt::Checked : Qt::Unchecked);
    }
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
            }),
            // The switch groups dialog: group 1 shown, two switches ticked to move into it.
            GalleryViewOf<Tfrm485To232Group>("frm485To232Group", "1011", [](Tfrm485To232Group* dialog) {
                dialog->lblCurSubNetIDValue->setText(QStringLiteral("1"));
                dialog->lblCurDeviceIDValue->setText(QStringLiteral("130"));
                dialog->lblDeviceTypeValue->setText(QStringLiteral("RS232/485"));
                dialog->lblDeviceRemarkValue->setText(QStringLiteral("Projector RS232"));
                dialog->cboGroup->addItem(QStringLiteral("1-Screen"));
                dialog->cboGroup->addItem(QStringLiteral("2-Projector"));
                dialog->cboGroup->setCurrentIndex(0);
                dialog->lblCurGroupValue->setText(QStringLiteral("1"));
                dialog->lblMaxGroupValue->setText(QStringLiteral("2"));
                AddGallerySwitches(dialog->lsvUnUsedSwitch,
                                   {QStringLiteral("1-Lights on"), QStringLiteral("2-Lights off"),
                                    QStringLiteral("5-Curtain open"), QStringLiteral("6-Curtain close")},
                                   2);
                AddGallerySwitches(dialog->lsvSwitchOfGroup, {QStringLiteral("3-Screen down"), QStringLiteral("7-Projector on")},
                                   0);
            })};
}
