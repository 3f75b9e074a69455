/*
 * Renames one library code in a small window. The caller supplies the code number, its present
 * name and the appliance through ReceiveValueFrmSrcForm; the save then refuses an empty or already
 * used name before it writes. A successful save leaves the window open and raises
 * IsCodeRemarkSaved for the opener to look at.
 */
#include "devices/remote/learner/unitEditRemoteCodeRemark.h"

#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmEditRemoteCodeRemark::TfrmEditRemoteCodeRemark(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(EditRemoteCodeRemarkFormName))
{
    grpCodeRemark = NewControl<QGroupBox>("grpCodeRemark", this);
    lblDeviceRemark = NewControl<QLabel>("lblDeviceRemark", grpCodeRemark);
    lblDeviceRemarkValue = NewControl<QLabel>("lblDeviceRemarkValue", grpCodeRemark);
    lblCodeID = NewControl<QLabel>("lblCodeID", grpCodeRemark);
    lblCodeIDValue = NewControl<QLabel>("lblCodeIDValue", grpCodeRemark);
    lblCodeRemark = NewControl<QLabel>("lblCodeRemark", grpCodeRemark);
    editCodeRemark = NewControl<QLineEdit>("editCodeRemark", grpCodeRemark);
    lblCodeRemark->setBuddy(editCodeRemark);
    FitRemarkWhileTyping(editCodeRemark, RemarkBusBytes);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this, this);
    CreateForm();
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    // Only the user's typing emits textEdited, setText does not; the button a save turned off
    // comes back with the next edit.
    connect(editCodeRemark, &QLineEdit::textEdited, this, [this] { bitbtnSave->setEnabled(true); });
}

void TfrmEditRemoteCodeRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("other", "00065"));
    grpCodeRemark->setTitle(GetLanguageText("other", "00065"));
    lblDeviceRemark->setText(GetLanguageText("other", "00066"));
    lblCodeID->setText(GetLanguageText("other", "00067"));
    lblCodeRemark->setText(GetLanguageText("public", "99815"));
    bitbtnSave->setText(GetLanguageText("public", "99807"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
}

void TfrmEditRemoteCodeRemark::ReceiveValueFrmSrcForm(int codeID, const QString& remark, const QString& applianceName)
{
    lblCodeIDValue->setText(QString::number(codeID));
    editCodeRemark->setText(remark);
    lblDeviceRemarkValue->setText(applianceName);
    // The ID limits both the duplicate check and the rename to this appliance; it is 0 when the
    // lookup gives none for the name.
    CurCodeApplianceID = IRLibraryApplianceID(applianceName).value_or(0);
}

void TfrmEditRemoteCodeRemark::bitbtnSaveClick()
{
    const QString remark = editCodeRemark->text().trimmed();
    if (remark.isEmpty()) {
        ShowMessageBox(GetLanguageText("other", "00068"), windowTitle());
        return;
    }
    // The label is the only place the code number is kept, so its text must stay a plain number:
    // toInt gives 0 for anything else.
    const int codeID = lblCodeIDValue->text().toInt();
    // The code's own number goes along so that its present name does not count as taken by another
    // code.
    if (IsIRCodeNameUsedByOther(CurCodeApplianceID, codeID, remark)) {
        ShowMessageBox(GetLanguageText("other", "00069"), windowTitle());
        return;
    }
    // A failed rename leaves the flag and the button as they were, so the user can try again.
    if (!RenameIRLibraryCode(CurCodeApplianceID, codeID, remark))
        return;
    IsCodeRemarkSaved = true;
    bitbtnSave->setEnabled(false);
}

void RegisterEditRemoteCodeRemarkDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditRemoteCodeRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditRemoteCodeRemark(owner); });
}
