/*
 * Shows the load types of defChnsLoadType in a read-only grid and opens the rename dialog for the
 * chosen one. A click on a row writes "ID-name" into lblCurChnsLoadTypeValue, and that text, not
 * the grid's selection, is what bitbtnEditClick works from. After an accepted rename the list is
 * queried again and the choice cleared. The rename dialog is created by its registered name, so
 * RegisterChnsLoadTypeLists must have run before it can open.
 */
#include "devices/dimmer/dialogs/unitSetChnsLoadType.h"

#include "devices/dimmer/dialogs/unitEditDefChnsLoadType.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <cmath>
#include <memory>

namespace {

constexpr double IdColumnPart = 0.25;

} // namespace

TfrmSetChnsLoadType::TfrmSetChnsLoadType(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(SetChnsLoadTypeFormName))
{
    grdChnsLoadType = NewControl<QTableView>("grdChnsLoadType", this);
    grdChnsLoadType->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdChnsLoadType->setSelectionMode(QAbstractItemView::SingleSelection);
    grdChnsLoadType->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdChnsLoadType->verticalHeader()->hide();
    grdChnsLoadType->horizontalHeader()->setStretchLastSection(true);
    // The view doesn't take ownership of a model, so the dialog is its parent. It must exist
    // before SetFormCaptions runs, because that method uses it.
    loadTypes_ = new QSqlQueryModel(this);
    grdChnsLoadType->setModel(loadTypes_);
    lblCurChnsLoadType = NewControl<QLabel>("lblCurChnsLoadType", this);
    lblCurChnsLoadTypeValue = NewControl<QLabel>("lblCurChnsLoadTypeValue", this);
    bitbtnEdit = NewDialogButton("bitbtnEdit", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);
    LoadFormIcon(this, QStringLiteral("Light2.ico"));
    CreateForm();
    connect(grdChnsLoadType, &QTableView::clicked, this,
            [this](const QModelIndex& index) { grdChnsLoadTypeCellClick(index.row()); });
    // Qt sends clicked for the first click of a double click, so the row is already in the label
    // when the edit handler reads it.
    connect(grdChnsLoadType, &QTableView::doubleClicked, this, [this] { bitbtnEditClick(); });
    connect(bitbtnEdit, &QPushButton::clicked, this, [this] { bitbtnEditClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
    // With the connection closed the dialog still opens, with an empty grid.
    if (PublicConnection.isOpen())
        ShowLoadTypes();
}

void TfrmSetChnsLoadType::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetChnsLoadType", "02550"));
    loadTypes_->setHeaderData(0, Qt::Horizontal, GetLanguageText("frmSetChnsLoadType", "02551"));
    loadTypes_->setHeaderData(1, Qt::Horizontal, GetLanguageText("frmSetChnsLoadType", "02552"));
}

void TfrmSetChnsLoadType::ShowLoadTypes()
{
    // A column name can't be bound as a parameter, so the note column of the current language is
    // put into the statement text. If the statement fails, the model keeps the rows it had.
    QSqlQuery query(PublicConnection);   // handed to the model
    if (!RunStatement(query,
                      QStringLiteral("select distinct LoadType as ID,%1 as LoadTypeName from defChnsLoadType "
                                     "order by LoadType")
                          .arg(LanguageNoteColumn()),
                      {}))
        return;
    loadTypes_->setQuery(std::move(query));
    // setHeaderData is refused for columns that don't exist, and the model has none before its
    // first query. The titles are therefore set again here.
    SetFormCaptions();
    // A viewport 400 pixels wide gives the ID column 100; the name column stretches over the rest.
    grdChnsLoadType->setColumnWidth(0, int(std::lround(IdColumnPart * grdChnsLoadType->viewport()->width())));
}

void TfrmSetChnsLoadType::grdChnsLoadTypeCellClick(int row)
{
    if (row < 0 || row >= loadTypes_->rowCount()) {
        lblCurChnsLoadTypeValue->clear();
        return;
    }
    // ID 3 with the name Lamp becomes "3-Lamp". The ID must stay in front of the first dash,
    // because bitbtnEditClick cuts it out there.
    lblCurChnsLoadTypeValue->setText(loadTypes_->data(loadTypes_->index(row, 0)).toString().trimmed() + "-"
                                     + loadTypes_->data(loadTypes_->index(row, 1)).toString().trimmed());
}

void TfrmSetChnsLoadType::bitbtnEditClick()
{
    try {
        const QString current = lblCurChnsLoadTypeValue->text();
        if (current.trimmed().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmSetChnsLoadType", "02553"), windowTitle());
            return;
        }
        // The entry with ID 0 can't be renamed: "0-None" gives "0" and ends with a message, while
        // "10-Lamp" gives "10" and passes.
        if (GetSubString(current, 1, QStringLiteral("-")).trimmed() == QLatin1String("0")) {
            ShowMessageBox(GetLanguageText("frmSetChnsLoadType", "02554"), windowTitle());
            return;
        }
        // The unique_ptr frees the dialog on every way out, including an exception. Destroying it
        // also takes it off its parent, so it isn't deleted twice.
        const std::unique_ptr<QWidget> dialog(CreateRegisteredForm(QString::fromLatin1(EditDefChnsLoadTypeFormName), this));
        // Null when no form came back or it is of another type; the click then ends without a
        // message.
        auto* rename = dynamic_cast<TfrmEditDefChnsLoadType*>(dialog.get());
        if (!rename)
            return;
        rename->ReceiveValueFrmSrcForm(current);
        if (rename->exec() == QDialog::Accepted) {
            ShowLoadTypes();
            // The label may still hold the old name, so a row has to be picked again before the
            // next edit.
            lblCurChnsLoadTypeValue->clear();
        }
    } catch (...) {
    }
}

void RegisterChnsLoadTypeLists()
{
    RegisterFormFactory(QString::fromLatin1(SetChnsLoadTypeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetChnsLoadType(owner); });
    RegisterFormFactory(QString::fromLatin1(EditDefChnsLoadTypeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditDefChnsLoadType(owner); });
}
