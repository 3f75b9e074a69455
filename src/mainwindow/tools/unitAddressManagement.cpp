/*
 * Searches one sub-net for devices by a broadcast MAC read and lists those that answer.
 * bitbtnSearchClick stays inside the read until it ends; during that time rows arrive through
 * AddDeviceRow, and the cancel button or closing the window raises the flags that end the wait.
 * Column 0 holds a row number, and the device's values are sub-items 0 to 4: sub-net, device,
 * model, description and MAC. The menu item, the edit button and a double click all lead to
 * pomenitemModifyAddrByMACClick, which hands the selected row to a modal dialog.
 */
#include "mainwindow/tools/unitAddressManagement.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanColumnWidths.h"

#include "mainwindow/tools/unitModifyAddressByMAC.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanListView.h"
#include "comm/requests/zanMACRequests.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

constexpr quint16 AddressManagementContext = 253;

// Matches on sub-items 0, 1, 2 and 4. The description in sub-item 3 is left out, so an answer that
// differs only there counts as the same device. The texts are compared with case, so a MAC written
// in other letter case is a different row.
bool IsRow(const QTreeWidgetItem* row, const QString& subNetID, const QString& deviceID, const QString& model,
           const QString& mac)
{
    return SubItem(row, 0).trimmed() == subNetID.trimmed() && SubItem(row, 1).trimmed() == deviceID.trimmed()
           && SubItem(row, 2).trimmed() == model.trimmed() && SubItem(row, 4).trimmed() == mac.trimmed();
}

} // namespace

TfrmAddressManagement::TfrmAddressManagement(QWidget* owner)
    : TZanFormOf<QDialog>(owner, AddressManagementFormName)
{
    // Qt deletes the window after an accepted close, so it must be created with new and its
    // pointer must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", this);
    cboSubNetID = NewControl<QComboBox>("cboSubNetID", this);
    bitbtnSearch = NewControl<QPushButton>("bitbtnSearch", this);
    bitbtnSetupSubNetID = NewControl<QPushButton>("bitbtnSetupSubNetID", this);
    bitbtnCancelSearch = NewControl<QPushButton>("bitbtnCancelSearch", this);
    chkIsSaveLsv = NewControl<QCheckBox>("chkIsSaveLsv", this);
    lsvDeviceOnLine = NewControl<QTreeWidget>("lsvDeviceOnLine", this);
    lblCount = NewControl<QLabel>("lblCount", this);
    lblCountValue = NewControl<QLabel>("lblCountValue", this);
    bitbtnEditAddr = NewControl<QPushButton>("bitbtnEditAddr", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    SetUpListView(lsvDeviceOnLine, {});
    lsvDeviceOnLine->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvDeviceOnLine->header()->setStretchLastSection(false);
    SetListImages(lsvDeviceOnLine, {style()->standardIcon(QStyle::SP_ComputerIcon)});
    pomenuModifyAddr = new QMenu(this);
    pomenuModifyAddr->setObjectName(QStringLiteral("pomenuModifyAddr"));
    // The action starts without a text because SetFormCaptions sets it, together with the list's
    // headers; both objects must therefore exist before the captions are set.
    pomenitemModifyAddrByMAC = pomenuModifyAddr->addAction(QString());
    pomenitemModifyAddrByMAC->setObjectName(QStringLiteral("pomenitemModifyAddrByMAC"));

    LoadFormIcon(this, QStringLiteral("Address.ico"));
    CreateForm();
    SetColumns();
    ShowCount();
    FillSubNetCombo(cboSubNetID);

    connect(bitbtnSearch, &QPushButton::clicked, this, [this] { bitbtnSearchClick(); });
    connect(bitbtnCancelSearch, &QPushButton::clicked, this, [this] { bitbtnCancelSearchClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { bitbtnCloseClick(); });
    connect(bitbtnSetupSubNetID, &QPushButton::clicked, this, [this] { bitbtnSetupSubNetIDClick(); });
    connect(bitbtnEditAddr, &QPushButton::clicked, this, [this] { bitbtnEditAddrClick(); });
    connect(lsvDeviceOnLine, &QTreeWidget::itemDoubleClicked, this, [this] { lsvDeviceOnLineDblClick(); });
    connect(pomenitemModifyAddrByMAC, &QAction::triggered, this, [this] { pomenitemModifyAddrByMACClick(); });
    PopUpOnRightClick(lsvDeviceOnLine, pomenuModifyAddr);
}

void TfrmAddressManagement::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAddressManagement", "03750"));
    pomenitemModifyAddrByMAC->setText(GetLanguageText("frmAddressManagement", "03764"));
    lsvDeviceOnLine->setHeaderLabels({GetLanguageText("frmAddressManagement", "03763"),
                                      GetLanguageText("public", "99826"), GetLanguageText("public", "99827"),
                                      GetLanguageText("public", "99824"), GetLanguageText("public", "99825"),
                                      QStringLiteral("MAC")});
}

void TfrmAddressManagement::SetColumns()
{
    // One width for each of the six header labels, in the order of SetFormCaptions; a column added
    // there needs a width here.
    FitListColumns(lsvDeviceOnLine, {0.08, 0.1, 0.1, 0.18, 0.26, 0.3});
}

void TfrmAddressManagement::ShowCount()
{
    lblCountValue->setText(QString::number(lsvDeviceOnLine->topLevelItemCount()));
}

// ---- Address-management link --------------------------------------------------------------------------------

bool TfrmAddressManagement::IsExistInLsv(quint8 subNetID, quint8 deviceID, const QString& model, const QString& mac)
{
    for (int i = 0; i < lsvDeviceOnLine->topLevelItemCount(); ++i)
        if (IsRow(lsvDeviceOnLine->topLevelItem(i), QString::number(subNetID), QString::number(deviceID), model, mac))
            return true;
    return false;
}

// Adds the row without looking for a duplicate. A caller that wants each device once has to ask
// IsExistInLsv first, above all when chkIsSaveLsv keeps the rows of earlier searches.
void TfrmAddressManagement::AddDeviceRow(quint8 subNetID, quint8 deviceID, const QString& model,
                                         const QString& description, const QString& mac)
{
    auto* row = new QTreeWidgetItem(lsvDeviceOnLine);
    // The constructor has already put the item into the list, so the count includes it: the first
    // row gets 1, the fourth gets 4.
    row->setText(0, QString::number(lsvDeviceOnLine->topLevelItemCount()));
    // The order of these texts fixes the sub-item indexes that IsRow, UpdateAddrInLsv and the
    // address dialog call rely on; change them together.
    const QStringList texts{QString::number(subNetID), QString::number(deviceID), model, description, mac};
    for (int i = 0; i < texts.size(); ++i)
        SetSubItem(row, i, texts[i]);
    SetItemImageIndex(row, 0);
    ShowCount();
}

void TfrmAddressManagement::UpdateAddrInLsv(const QString& newSubNetID, const QString& newDeviceID,
                                            const QString& oldSubNetID, const QString& oldDeviceID,
                                            const QString& model, const QString& mac)
{
    // The old address is part of the match, so the call needs the address the row still shows. For
    // a device moved from 1/5 to 1/9, sub-item 1 changes from 5 to 9, while row number, model,
    // description and MAC stay. Without a match the list is left alone.
    for (int i = 0; i < lsvDeviceOnLine->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lsvDeviceOnLine->topLevelItem(i);
        if (IsRow(row, oldSubNetID, oldDeviceID, model, mac)) {
            SetSubItem(row, 0, newSubNetID);
            SetSubItem(row, 1, newDeviceID);
            return;
        }
    }
}

// ---- Searching ------------------------------------------------------------------------------------------

void TfrmAddressManagement::bitbtnSearchClick()
{
    const TWaitCursor hourglass;
    bitbtnSearch->setEnabled(false);
    // A cancel from an earlier search would otherwise still be set and end this one at its first
    // test.
    isCancelled_ = false;
    const QString subNetID = cboSubNetID->currentText().trimmed();
    if (subNetID.isEmpty() || !IsAddressText(subNetID, 0, 255, false)) {
        ShowMessageBox(GetLanguageText("frmAddressManagement", "03759"), windowTitle());
    } else {
        // With the box checked the earlier rows stay, and new answers are added below them.
        if (!chkIsSaveLsv->isChecked()) {
            lsvDeviceOnLine->clear();
            ShowCount();
        }
        // True just while the read runs, so that closeEvent cancels only a search that is under
        // way. The lambda reads the member anew at each call, which lets it see a cancel clicked
        // during the wait.
        isSearching_ = true;
        ReadBroadcastMAC(AddressByte(subNetID), AddressManagementContext, [this] { return isCancelled_; });
        isSearching_ = false;
        ShowCount();
        // This counts the whole list: when rows were kept from an earlier search, no message
        // appears even if no device answered this time.
        if (lsvDeviceOnLine->topLevelItemCount() == 0)
            ShowMessageBox(GetLanguageText("frmAddressManagement", "03760"), windowTitle());
    }
    bitbtnSearch->setEnabled(true);
}

void TfrmAddressManagement::bitbtnCancelSearchClick()
{
    // Only raises the flags and returns. isCancelled_ is what the lambda of bitbtnSearchClick
    // reports, while IsStopSearch lies outside this class; the search button is enabled again when
    // the read has returned.
    isCancelled_ = true;
    IsStopSearch = true;
}

void TfrmAddressManagement::bitbtnCloseClick()
{
    close();
}

void TfrmAddressManagement::closeEvent(QCloseEvent* event)
{
    // A search that waits for answers ends with the window.
    if (isSearching_)
        bitbtnCancelSearchClick();
    QDialog::closeEvent(event);
}

void TfrmAddressManagement::bitbtnSetupSubNetIDClick()
{
    EditSubNetsAndRefill(cboSubNetID, this);
}

// ---- The address-by-MAC dialog ----------------------------------------------------------------------------

void TfrmAddressManagement::pomenitemModifyAddrByMACClick()
{
    const QList<QTreeWidgetItem*> selected = lsvDeviceOnLine->selectedItems();
    if (selected.isEmpty()) {
        // Tells apart the two reasons for having no selection: rows are there but none is chosen,
        // or the list is empty.
        const bool hasRows = lsvDeviceOnLine->topLevelItemCount() > 0;
        ShowMessageBox(hasRows ? GetLanguageText("frmAddressManagement", "03762")
                               : GetLanguageText("frmAddressManagement", "03761"),
                       windowTitle());
        return;
    }
    const QTreeWidgetItem* row = selected[0];
    auto* dialog = new TfrmModifyAddressByMAC(this);
    // The dialog gets its values before exec, which blocks until it is closed. The description is
    // not passed; address, model and MAC are just what UpdateAddrInLsv needs to find this row
    // again.
    dialog->ReceiveValueFrmSrcForm(SubItem(row, 0), SubItem(row, 1), SubItem(row, 2), SubItem(row, 4));
    dialog->exec();
}

void TfrmAddressManagement::bitbtnEditAddrClick()
{
    pomenitemModifyAddrByMACClick();
}

void TfrmAddressManagement::lsvDeviceOnLineDblClick()
{
    pomenitemModifyAddrByMACClick();
}
