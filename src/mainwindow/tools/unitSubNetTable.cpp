/*
 * Maintains the table defSubNetID through a list dialog and two modal dialogs for adding and
 * changing a number. A click in the list copies the number of the row into lblCurSubNetIDValue,
 * and editing and deleting take their target from that label, not from the selection of the view.
 * The two modal dialogs check the typed number, then the modify right, then look for a duplicate
 * before they write. After a successful write they find the open list by its form name, reload it
 * and close with accept.
 */
#include "mainwindow/tools/unitSubNetTable.h"

#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <cmath>
#include <memory>

namespace {

// A sub-net ID as typed: a whole number from 0 to 255.
std::optional<int> SubNetNumber(const QString& text, bool show)
{
    // `show` decides whether a bad text is reported: the edit dialog tests silently on each change
    // and aloud only when saving.
    if (!IsNumeric(text.trimmed(), true, 0, 255, show))
        return std::nullopt;
    return TextToInt(text);
}

// Asked before the insert and the update. The list selects distinct numbers, so a doubled row
// would not show up there.
bool IsListedSubNet(int subNetID)
{
    return IsExsitData(QStringLiteral("select SubNetID from defSubNetID where SubNetID=?"), {subNetID});
}

// The open list, reloaded after its dialogs changed the table.
void ReloadSubNetTable()
{
    // The cast gives null when the lookup finds no list window; the table has then changed already
    // and there is nothing to refresh.
    if (auto* table = dynamic_cast<TfrmSubNetTable*>(FindForm(QStringLiteral("frmSubNetTable"))))
        table->ShowSubNetTable();
}

QPushButton* NewButton(const char* name, QWidget* parent)
{
    auto* button = NewControl<QPushButton>(name, parent);
    // Keeps Enter in an edit from pressing a button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// ---- The list -----------------------------------------------------------------------------------------------

TfrmSubNetTable::TfrmSubNetTable(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmSubNetTable"))
{
    grdSubNetInfo = NewControl<QTableView>("grdSubNetInfo", this);
    grdSubNetInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSubNetInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSubNetInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSubNetInfo->verticalHeader()->hide();
    subNets_ = new QSqlQueryModel(this);
    grdSubNetInfo->setModel(subNets_);
    lblCurSubNetID = NewControl<QLabel>("lblCurSubNetID", this);
    lblCurSubNetIDValue = NewControl<QLabel>("lblCurSubNetIDValue", this);
    bitbtnAdd = NewButton("bitbtnAdd", this);
    bitbtnEdit = NewButton("bitbtnEdit", this);
    bitbtnDelete = NewButton("bitbtnDelete", this);
    LoadButtonGlyph(bitbtnDelete, QStringLiteral("delete.bmp"));
    bitbtnClose = NewButton("bitbtnClose", this);
    LoadFormIcon(this, QStringLiteral("Search1.ico"));
    CreateForm();
    connect(grdSubNetInfo, &QTableView::clicked, this, [this](const QModelIndex& index) {
        grdSubNetInfoClick(index.row());
    });
    // The first click of a double click has already put the row's number into the label that
    // bitbtnEditClick reads.
    connect(grdSubNetInfo, &QTableView::doubleClicked, this, [this] { bitbtnEditClick(); });
    connect(bitbtnAdd, &QPushButton::clicked, this, [this] { bitbtnAddClick(); });
    connect(bitbtnEdit, &QPushButton::clicked, this, [this] { bitbtnEditClick(); });
    connect(bitbtnDelete, &QPushButton::clicked, this, [this] { bitbtnDeleteClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
    // Without an open connection the window still appears, with an empty list.
    if (PublicConnection.isOpen())
        ShowSubNetTable();
}

void TfrmSubNetTable::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSubNetTable", "02400"));
}

void TfrmSubNetTable::ShowSubNetTable()
{
    QSqlQuery query(PublicConnection);   // handed to the model
    // When the statement fails, the model keeps the rows it showed before.
    if (!RunStatement(query, QStringLiteral("select distinct SubNetID from defSubNetID order by SubNetID"), {}))
        return;
    subNets_->setQuery(std::move(query));
    // The title and the width need column 0, which exists only after the query has been set. The
    // column takes 70 percent of the view: at a width of 300 it gets 210 pixels.
    subNets_->setHeaderData(0, Qt::Horizontal, GetLanguageText("frmSubNetTable", "02401"));
    grdSubNetInfo->setColumnWidth(0, int(std::lround(0.7 * grdSubNetInfo->width())));
}

void TfrmSubNetTable::grdSubNetInfoClick(int row)
{
    lblCurSubNetIDValue->setText(subNets_->data(subNets_->index(row, 0)).toString());
}

void TfrmSubNetTable::bitbtnAddClick()
{
    // The dialog has this window as its parent, yet the unique_ptr deletes it when the method
    // ends. Qt takes a deleted child out of its parent's list, so it is not deleted twice.
    const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QStringLiteral("frmAddNewSubNetID"), this));
    if (auto* add = qobject_cast<QDialog*>(dialog.get()))
        add->exec();
}

void TfrmSubNetTable::bitbtnEditClick()
{
    const QString current = lblCurSubNetIDValue->text();
    if (current.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSubNetTable", "02405"), windowTitle());
        return;
    }
    const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QStringLiteral("frmEditSubNetID"), this));
    if (auto* edit = dynamic_cast<TfrmEditSubNetID*>(dialog.get())) {
        // Has to come before exec, which returns only when the dialog is closed: the dialog needs
        // the old number for its update.
        edit->ReceiveValueFrmSrcForm(current);
        edit->exec();
    }
}

void TfrmSubNetTable::bitbtnDeleteClick()
{
    // Deleting needs a number and not just a text, since the value is bound to the statement. A
    // label without one ends in the same message as editing does.
    const std::optional<int> current = TextToInt(lblCurSubNetIDValue->text());
    if (!current) {
        ShowMessageBox(GetLanguageText("frmSubNetTable", "02405"), windowTitle());
        return;
    }
    // The right comes before the question, so a user without it is not asked to confirm.
    if (!MayModifyDevices(windowTitle())
        || !AskYesNo(this, GetLanguageText("frmSubNetTable", "02406"), windowTitle()))
        return;
    if (ExecSQL(QStringLiteral("delete from defSubNetID where SubNetID=?"), {*current})) {
        // Cleared only after a successful delete, so another press finds no number and asks for a
        // new choice instead of deleting the same one again.
        lblCurSubNetIDValue->clear();
        ShowSubNetTable();
    }
}

// ---- Adding one ---------------------------------------------------------------------------------------------

TfrmAddNewSubNetID::TfrmAddNewSubNetID(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmAddNewSubNetID"))
{
    lblSubNetID = NewControl<QLabel>("lblSubNetID", this);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", this);
    editSubNetID->setMaxLength(3);
    bitbtnAdd = NewButton("bitbtnAdd", this);
    bitbtnClose = NewButton("bitbtnClose", this);
    LoadFormIcon(this, QStringLiteral("Search1.ico"));
    CreateForm();
    bitbtnAdd->setEnabled(false);
    connect(editSubNetID, &QLineEdit::textEdited, this, [this](const QString& text) {
        // An emptied field is not yet a mistake; anything else that is not a sub-net says why.
        bitbtnAdd->setEnabled(!text.trimmed().isEmpty() && SubNetNumber(text, true).has_value());
    });
    connect(bitbtnAdd, &QPushButton::clicked, this, [this] { bitbtnAddClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmAddNewSubNetID::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAddNewSubNetID", "02500"));
}

void TfrmAddNewSubNetID::bitbtnAddClick()
{
    // Read and checked again here, this time aloud, rather than relying on the state of the
    // button.
    const std::optional<int> subNetID = SubNetNumber(editSubNetID->text(), true);
    if (!subNetID || !MayModifyDevices(windowTitle()))
        return;
    if (IsListedSubNet(*subNetID)) {
        ShowMessageBox(GetLanguageText("frmAddNewSubNetID", "02502"), windowTitle());
        return;
    }
    // A failed insert leaves the dialog open with the typed number still in it.
    if (!ExecSQL(QStringLiteral("insert into defSubNetID(SubNetID) values(?)"), {*subNetID}))
        return;
    ReloadSubNetTable();
    accept();
}

// ---- Changing one -------------------------------------------------------------------------------------------

TfrmEditSubNetID::TfrmEditSubNetID(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmEditSubNetID"))
{
    lblSubNetID = NewControl<QLabel>("lblSubNetID", this);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", this);
    editSubNetID->setMaxLength(3);
    bitbtnSave = NewButton("bitbtnSave", this);
    bitbtnClose = NewButton("bitbtnClose", this);
    LoadFormIcon(this, QStringLiteral("Search1.ico"));
    CreateForm();
    bitbtnSave->setEnabled(false);
    // textChanged also fires for setText, so the number handed over by ReceiveValueFrmSrcForm
    // enables the button at once. The check is silent because it runs for half-typed texts as
    // well.
    connect(editSubNetID, &QLineEdit::textChanged, this,
            [this](const QString& text) { bitbtnSave->setEnabled(SubNetNumber(text, false).has_value()); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEditSubNetID::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSubNetID", "02450"));
}

void TfrmEditSubNetID::ReceiveValueFrmSrcForm(const QString& subNetID)
{
    // The fallback -1 lies outside 0 to 255, so no number accepted by SubNetNumber can equal it.
    oldSubNetID_ = TextToInt(subNetID).value_or(-1);
    editSubNetID->setText(subNetID.trimmed());
}

void TfrmEditSubNetID::bitbtnSaveClick()
{
    const std::optional<int> subNetID = SubNetNumber(editSubNetID->text(), true);
    if (!subNetID || !MayModifyDevices(windowTitle()))
        return;
    // Must precede the duplicate check: the old number is itself listed, so an unchanged one would
    // otherwise end in the message for a duplicate.
    if (*subNetID == oldSubNetID_) {
        ShowMessageBox(GetLanguageText("frmEditSubNetID", "02451"), windowTitle());
        return;
    }
    if (IsListedSubNet(*subNetID)) {
        ShowMessageBox(GetLanguageText("frmEditSubNetID", "02452"), windowTitle());
        return;
    }
    // Changes all rows that hold the old number, which matches the list, where they appear as one
    // row.
    if (!ExecSQL(QStringLiteral("update defSubNetID set SubNetID=? where SubNetID=?"), {*subNetID, oldSubNetID_}))
        return;
    ReloadSubNetTable();
    accept();
}
