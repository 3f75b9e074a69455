/*
 * Shows and changes the PC's own sub-net number. The stored number is loaded when the dialog is
 * built on an open database; saving checks the typed number, replaces the table's content in one
 * transaction and then updates PCSubNetID, which the program holds in memory.
 */
#include "mainwindow/settings/unitSetSysSubNetID.h"

#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/database/zanPublicConnection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmSetSysSubNetID::TfrmSetSysSubNetID(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmSetSysSubNetID"))
{
    lblSysSubNetID = NewControl<QLabel>("lblSysSubNetID", this);
    editSysSubNetID = NewControl<QLineEdit>("editSysSubNetID", this);
    editSysSubNetID->setMaxLength(3);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    for (QPushButton* button : {bitbtnSave, bitbtnClose})
        button->setAutoDefault(false);
    LoadFormIcon(this, QStringLiteral("PC.ico"));
    LoadButtonGlyph(bitbtnSave, QStringLiteral("SAVE.bmp"));
    CreateForm();
    // Saving is possible only after an edit by the user. FormShow fills the field with setText,
    // which does not emit textEdited and so leaves the button disabled.
    bitbtnSave->setEnabled(false);
    connect(editSysSubNetID, &QLineEdit::textEdited, this, [this] { bitbtnSave->setEnabled(true); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
    if (PublicConnection.isOpen())
        FormShow();
}

void TfrmSetSysSubNetID::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetSysSubNetID", "02350"));
}

void TfrmSetSysSubNetID::FormShow()
{
    editSysSubNetID->setText(QString::number(
        GetByteFrmSQL(QStringLiteral("select SubNetID from tblSystemSubNetID limit 1"), QStringLiteral("SubNetID"))));
}

void TfrmSetSysSubNetID::bitbtnSaveClick()
{
    const QString text = editSysSubNetID->text().trimmed();
    if (text.isEmpty() || !MayModifyDevices(windowTitle()))
        return;
    // 255 addresses every sub-net: the PC has a sub-net of its own.
    if (!IsNumeric(text, true, 0, 254, true))
        return;
    // Reading the value directly relies on the range check above.
    const int subNetID = *TextToInt(text);
    // The one row is replaced as a whole: a failed insert keeps the old row.
    const bool saved = RunInTransaction([&] {
        // When the delete fails, the insert is not tried and the transaction reports failure.
        return ExecSQL(QStringLiteral("delete from tblSystemSubNetID"))
               && ExecSQL(QStringLiteral("insert into tblSystemSubNetID(SubNetID) values (?)"), {subNetID});
    });
    if (!saved)
        return;
    // Set only after the transaction succeeded, so a failed save leaves the number in memory
    // unchanged. The value is at most 254 and fits the byte.
    PCSubNetID = quint8(subNetID);
    bitbtnSave->setEnabled(false);
}
