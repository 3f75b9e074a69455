/*
 * Looks up one load type's name in the active language by its number, shows both and writes an
 * edited name back. ReceiveValueFrmSrcForm has to run first, because the save takes the key from
 * editID, which it fills. A refused permission or a duplicate name leaves the dialog open; an
 * attempted update or an exception ends it.
 */
#include "devices/dimmer/dialogs/unitEditDefChnsLoadType.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmEditDefChnsLoadType::TfrmEditDefChnsLoadType(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(EditDefChnsLoadTypeFormName))
{
    lblID = NewControl<QLabel>("lblID", this);
    editID = NewControl<QLineEdit>("editID", this);
    // Read-only because bitbtnSaveClick reads the row's key back from this box.
    editID->setReadOnly(true);
    lblChnsLoadType = NewControl<QLabel>("lblChnsLoadType", this);
    editlblChnsLoadType = NewControl<QLineEdit>("editlblChnsLoadType", this);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);
    LoadFormIcon(this, QStringLiteral("Light2.ico"));
    CreateForm();
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEditDefChnsLoadType::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditDefChnsLoadType", "02650"));
}

void TfrmEditDefChnsLoadType::ReceiveValueFrmSrcForm(const QString& loadTypeText)
{
    // From "3-Lamp" only "3" is taken; the name is read from the table instead of from the list
    // text.
    editID->setText(GetSubString(loadTypeText, 1, QStringLiteral("-")).trimmed());
    QString name;
    // The column name goes into the text since SQL can't bind identifiers; the number is bound.
    GetSearchResultFrmDB(QStringLiteral("select %1 as Remark from defChnsLoadType where LoadType=?")
                             .arg(LanguageNoteColumn()),
                         QStringLiteral("Remark"), QString(), name, {editID->text().toInt()});
    editlblChnsLoadType->setText(name);
}

void TfrmEditDefChnsLoadType::bitbtnSaveClick()
{
    bool stored = false;
    try {
        const int loadType = editID->text().toInt();
        const QString name = StripQuoteChars(editlblChnsLoadType->text()).trimmed();
        if (!MayModifyDevices(windowTitle()))
            return;   // the dialog stays open: nothing was tried
        // An empty name skips this test, so several load types may be nameless. Leaving out the
        // row's own LoadType lets an unchanged name be saved again.
        if (!name.isEmpty()
            && HasRows(QStringLiteral("select 1 from defChnsLoadType where %1=? and LoadType<>?").arg(LanguageNoteColumn()),
                       {name, loadType})) {
            ShowMessageBox(GetLanguageText("frmEditDefChnsLoadType", "02652"), windowTitle());
            return;
        }
        stored = ExecSQL(QStringLiteral("update defChnsLoadType set %1=? where LoadType=?").arg(LanguageNoteColumn()),
                         {name, loadType});
    } catch (...) {
    }
    // After an exception stored is still false, so the opener gets Rejected.
    done(stored ? QDialog::Accepted : QDialog::Rejected);
}
