/*
 * Shows the stored touch-screen addresses in a grid and turns what is typed below it into calls on
 * TScreenAddressStore. Selecting a row copies it into the modify fields, and the ID label filled
 * there decides which address Modify and Delete act on. After an add or a delete the grid is read
 * again from the store, while a modification only patches the current row. Each change reaches the
 * store first, and the grid follows only if the store accepted it.
 */
#include "touchscreen/link/unitTSIP.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// Grid columns in use; data starts at column 1, and row 0 holds the headings, so the first address
// stands in row 1.
enum : int { AddressIDCol = 1, AddressCol = 2, AddressRemarkCol = 3 };

// Four fields of up to three digits, blanks where nothing is typed (text() leaves them out).
const QString AddressMask = QStringLiteral("000.000.000.000; ");

// The remark as stored: trimmed, without single or double quotes or their full-width forms.
QString CleanAddressRemark(const QLineEdit* edit)
{
    return RemoveQuoteChars(edit->text().trimmed());
}

} // namespace

TfrmTSIP::TfrmTSIP(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmTSIP"))
{
    grpSeries = NewControl<QGroupBox>("grpSeries", this);
    strgrdIP = NewControl<TZanStringGrid>("strgrdIP", grpSeries);
    grpAdd = NewControl<QGroupBox>("grpAdd", this);
    lblAddIP = NewControl<QLabel>("lblAddIP", grpAdd);
    maskeditAddIP = NewControl<QLineEdit>("maskeditAddIP", grpAdd);
    lblAddRemark = NewControl<QLabel>("lblAddRemark", grpAdd);
    editAddNewRemark = NewControl<QLineEdit>("editAddNewRemark", grpAdd);
    bitbtnAddNewIP = NewDialogButton("bitbtnAddNewIP", grpAdd);
    grpModify = NewControl<QGroupBox>("grpModify", this);
    lblCurID = NewControl<QLabel>("lblCurID", grpModify);
    lblCurIDValue = NewControl<QLabel>("lblCurIDValue", grpModify);
    lblEditIP = NewControl<QLabel>("lblEditIP", grpModify);
    maskeditEditIP = NewControl<QLineEdit>("maskeditEditIP", grpModify);
    lblEditRemark = NewControl<QLabel>("lblEditRemark", grpModify);
    editEditRemark = NewControl<QLineEdit>("editEditRemark", grpModify);
    bitbtnModifyIP = NewDialogButton("bitbtnModifyIP", grpModify);
    bitbtnDel = NewDialogButton("bitbtnDel", this);
    bitbtnClose = NewCloseButton(this);

    // Under this mask an untouched field reads as "...", not as an empty text, so isEmpty() could
    // not tell that no address was typed.
    for (QLineEdit* address : {maskeditAddIP, maskeditEditIP})
        address->setInputMask(AddressMask);
    for (QLineEdit* remark : {editAddNewRemark, editEditRemark})
        remark->setMaxLength(TScreenAddressStore::MaxRemarkLength);
    strgrdIP->SetEditing(false);
    strgrdIP->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdIP->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdIP->SetColCount(4);
    // One heading row and one data row, the minimum that ShowIPInfo also keeps for an empty list.
    strgrdIP->SetRowCount(2);

    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    LayOutGridColumns(strgrdIP, {0.10, 0.40, 0.49});

    // The signal also comes when only the column changes, so moving within a row refills the
    // modify fields and drops unsaved typing there. GridRow turns Qt's row into the grid's own
    // numbering, which counts the heading row.
    connect(strgrdIP, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdIPSelectCell(strgrdIP->GridRow(row)); });
    connect(bitbtnAddNewIP, &QPushButton::clicked, this, &TfrmTSIP::bitbtnAddNewIPClick);
    connect(bitbtnModifyIP, &QPushButton::clicked, this, &TfrmTSIP::bitbtnModifyIPClick);
    connect(bitbtnDel, &QPushButton::clicked, this, &TfrmTSIP::bitbtnDelClick);
    ShowIPInfo();
}

// Writes headings into the grid, so the grid must already have its four columns when this runs;
// the constructor sizes it before CreateForm.
void TfrmTSIP::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("other", "00023"));
    strgrdIP->SetCells(AddressIDCol, 0, QStringLiteral("ID"));
    strgrdIP->SetCells(AddressCol, 0, QStringLiteral("IP"));
    strgrdIP->SetCells(AddressRemarkCol, 0, GetLanguageText("public", "99821"));
}

void TfrmTSIP::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

void TfrmTSIP::ShowIPInfo()
{
    const QList<TScreenAddress> addresses = TScreenAddressStore::List();
    {
        // Without the blocker, currentCellChanged could fill the modify fields from a half-built
        // grid. It ends with this block, before the fields are filled below.
        const QSignalBlocker quiet(strgrdIP);
        strgrdIP->SetRowCount(2);
        // Row 1 survives the shrinking, so it is blanked here; otherwise the last deleted address
        // would stay visible in an empty list.
        for (int col = 1; col < strgrdIP->ColCount(); ++col)
            strgrdIP->SetCells(col, 1, QString());
        // No addresses give max(2, 1) = 2 rows, three addresses give max(2, 4) = 4.
        strgrdIP->SetRowCount(std::max(2, int(addresses.size()) + 1));
        for (int row = 1; row <= addresses.size(); ++row) {
            const TScreenAddress& address = addresses[row - 1];
            strgrdIP->SetCells(AddressIDCol, row, QString::number(address.ID));
            strgrdIP->SetCells(AddressCol, row, address.IP);
            strgrdIP->SetCells(AddressRemarkCol, row, address.Remark);
        }
        strgrdIP->SetRow(1);
    }
    // Called directly because the signal from SetRow was blocked; after every reload the fields
    // show the first address, not a newly added one.
    strgrdIPSelectCell(1);
}

void TfrmTSIP::strgrdIPSelectCell(int row)
{
    // The blank row of an empty list leaves this label empty, which Modify and Delete take as
    // "nothing selected".
    lblCurIDValue->setText(strgrdIP->Cells(AddressIDCol, row));
    maskeditEditIP->setText(strgrdIP->Cells(AddressCol, row));
    editEditRemark->setText(strgrdIP->Cells(AddressRemarkCol, row).trimmed());
}

bool TfrmTSIP::IsIPExist(const QString& ip, std::optional<int> exceptID)
{
    if (!TScreenAddressStore::Exists(ip, exceptID))
        return false;
    Say(GetLanguageText("other", "00026"));
    return true;
}

void TfrmTSIP::bitbtnAddNewIPClick()
{
    const TDisabledWhile<QPushButton> busy(bitbtnAddNewIP);
    const std::optional<QString> ip = ScreenAddressFromFields(maskeditAddIP->text());
    // The order matters: *ip may be read only once ip is known to hold a value. With no ID to
    // except, any stored row with this address counts as a duplicate.
    if (!ip || IsIPExist(*ip, std::nullopt))
        return;
    if (!TScreenAddressStore::Add(*ip, CleanAddressRemark(editAddNewRemark)))
        return;
    ShowIPInfo();
    Say(GetLanguageText("other", "00027"));
}

void TfrmTSIP::bitbtnModifyIPClick()
{
    const TDisabledWhile<QPushButton> busy(bitbtnModifyIP);
    const QString id = lblCurIDValue->text();
    if (id.isEmpty()) {
        Say(GetLanguageText("other", "00028"));
        return;
    }
    const std::optional<QString> ip = ScreenAddressFromFields(maskeditEditIP->text());
    // The entry's own ID is excepted, so changing only the remark of ID 3 is not refused because
    // ID 3 already has that address.
    if (!ip || IsIPExist(*ip, id.toInt()))
        return;
    const QString remark = CleanAddressRemark(editEditRemark);
    if (!TScreenAddressStore::Modify(id.toInt(), *ip, remark))
        return;
    const int row = strgrdIP->Row();
    // Patching the cells keeps the selection where it is, unlike a reload. The ID comparison
    // prevents writing into a row that shows another address.
    if (strgrdIP->Cells(AddressIDCol, row) == id) {
        strgrdIP->SetCells(AddressCol, row, *ip);
        strgrdIP->SetCells(AddressRemarkCol, row, remark);
    }
    Say(GetLanguageText("other", "00029"));
}

void TfrmTSIP::bitbtnDelClick()
{
    const QString id = lblCurIDValue->text();
    if (id.isEmpty()) {
        Say(GetLanguageText("other", "00030"));
        return;
    }
    if (!AskYesNo(this, GetLanguageText("other", "00031"), windowTitle()))
        return;
    // If the store refuses, the grid stays as it was. Deleting the only address reloads to the
    // blank row, so a further click ends at the empty-ID message above.
    if (TScreenAddressStore::Delete(id.toInt()))
        ShowIPInfo();
}

void RegisterTSIPWindow()
{
    RegisterFormOf<TfrmTSIP>(QStringLiteral("frmTSIP"));
}
