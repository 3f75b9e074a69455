/*
 * Renames the picture of one room and stays open afterwards, so the user can rename again or
 * close. The caller passes the room's ID and name before the dialog is used; the ID is kept for
 * the rename. Typing is held to the length limit as it happens, and Save passes the text on to the
 * rename. IsHadSaved tells that at least one rename went through.
 */
#include "touchscreen/design/unitEditRoomName.h"

#include "foundation/text/zanConvert.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanRoomRename.h"
#include "touchscreen/design/zanRoomStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

TfrmEditRoomName::TfrmEditRoomName(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmEditRoomName"))
{
    lblCurRoomID = NewControl<QLabel>("lblCurRoomID", this);
    lblCurRoomIDValue = NewControl<QLabel>("lblCurRoomIDValue", this);
    lblCurRoomName = NewControl<QLabel>("lblCurRoomName", this);
    lblCurRoomNameValue = NewControl<QLabel>("lblCurRoomNameValue", this);
    lblNewRoomName = NewControl<QLabel>("lblNewRoomName", this);
    editRoomName = NewControl<QLineEdit>("editRoomName", this);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this);

    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    connect(editRoomName, &QLineEdit::textEdited, this, &TfrmEditRoomName::editRoomNameChange);
    connect(bitbtnSave, &QPushButton::clicked, this, &TfrmEditRoomName::bitbtnSaveClick);
}

void TfrmEditRoomName::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditRoomName", "00000"));
}

void TfrmEditRoomName::ReceiveValueFrmSrcForm(int roomID, const QString& roomName)
{
    roomID_ = roomID;
    lblCurRoomIDValue->setText(QString::number(roomID));
    lblCurRoomNameValue->setText(roomName);
    const QSignalBlocker quiet(editRoomName);
    editRoomName->setText(roomName);
}

void TfrmEditRoomName::editRoomNameChange()
{
    // The length is counted by BusByteLength and not in characters, which is why the edit's own
    // maximum length cannot replace this check.
    if (BusByteLength(editRoomName->text()) <= TRoomStore::MaxPictureBaseName)
        return;
    // The text from the language table has a '%' where the limit goes.
    ShowMessageBox(GetLanguageText("2006-10-26", "00001").replace('%', QString::number(TRoomStore::MaxPictureBaseName)),
                   windowTitle());
    // The shortened text is set without signals, so cutting it back does not count as another
    // change.
    const QSignalBlocker quiet(editRoomName);
    editRoomName->setText(FitRemark(editRoomName->text(), TRoomStore::MaxPictureBaseName));
    editRoomName->setFocus();
}

void TfrmEditRoomName::bitbtnSaveClick()
{
    // An empty result means that nothing was renamed: the dialog keeps the typed text, and neither
    // the label nor IsHadSaved changes.
    if (RenameRoomPicture(roomID_, editRoomName->text()).isEmpty())
        return;
    // The label shows the name without blanks at its ends, while the edit keeps what was typed.
    lblCurRoomNameValue->setText(editRoomName->text().trimmed());
    ShowMessageBox(GetLanguageText("frmEditRoomName", "00005"), windowTitle());
    IsHadSaved = true;
}
