/*
 * Lets the user type another number for one room-list entry and hands it back to the caller. The
 * old number and name are passed in first and fill the labels and the edit. Each edit by the user
 * and the OK click go through the same digit and range check. Only OK stores a number, so a caller
 * reads the result after the dialog has closed.
 */
#include "touchscreen/design/unitEditRoomListNO.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/files/zanScreenListFiles.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// "2147483647" has ten digits.
constexpr int RoomListNumberDigits = 10;

} // namespace

bool IsRoomListNumber(const QString& text, bool show)
{
    // Ten digits at most keeps the conversion below from overflowing: even 9999999999 fits a
    // 64-bit integer, where it is then compared with the real limit.
    bool digitsOnly = !text.isEmpty() && text.size() <= RoomListNumberDigits;
    for (const QChar character : text)
        digitsOnly = digitsOnly && character >= '0' && character <= '9';
    // The length alone is not enough: 2147483648 also has ten digits but is one too large for the
    // limit the header gives. Leading zeros pass, so "007" is accepted and kept as typed.
    if (digitsOnly && text.toLongLong() <= ScreenListFiles::MaxRoomNumber)
        return true;
    // The shared check gives the message; what it would let pass ("N/A", a sign, blanks) is no number here.
    if (show && IsNumericOrNA(text, true, 0, ScreenListFiles::MaxRoomNumber, true))
        ShowMessageBox(GetLanguageText("public", "99904"));
    return false;
}

TfrmEditRoomListNO::TfrmEditRoomListNO(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmEditRoomListNO"))
{
    lblOldRoomNO = NewControl<QLabel>("lblOldRoomNO", this);
    lblOldRoomNOValue = NewControl<QLabel>("lblOldRoomNOValue", this);
    lblOldRoomNameCaption = NewControl<QLabel>("lblOldRoomNameCaption", this);
    lblOldRoomName = NewControl<QLabel>("lblOldRoomName", this);
    lblNewRoomNO = NewControl<QLabel>("lblNewRoomNO", this);
    editNewRoomNO = NewControl<QLineEdit>("editNewRoomNO", this);
    bitbtnOK = NewDialogButton("bitbtnOK", this);
    bitbtnCancel = NewCloseButton(this, nullptr, "bitbtnCancel");

    editNewRoomNO->setMaxLength(RoomListNumberDigits);
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    connect(editNewRoomNO, &QLineEdit::textEdited, this, &TfrmEditRoomListNO::editNewRoomNOChange);
    connect(bitbtnOK, &QPushButton::clicked, this, &TfrmEditRoomListNO::bitbtnOKClick);
}

void TfrmEditRoomListNO::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("other", "05611"));
}

void TfrmEditRoomListNO::ReceiveValueFrmSrcForm(const QString& oldNumber, const QString& oldName)
{
    lblOldRoomNOValue->setText(oldNumber);
    lblOldRoomName->setText(oldName);
    // Filling the edit is no typing: setText does not emit textEdited, and the blocker holds back
    // textChanged as well.
    const QSignalBlocker quiet(editNewRoomNO);
    editNewRoomNO->setText(oldNumber);
}

void TfrmEditRoomListNO::editNewRoomNOChange()
{
    const QString text = editNewRoomNO->text();
    // An empty edit is left alone here so that the user can clear it and type anew; OK still
    // refuses it.
    if (text.isEmpty() || IsRoomListNumber(text, true))
        return;
    const QSignalBlocker quiet(editNewRoomNO);
    editNewRoomNO->setText(QStringLiteral("0"));
}

void TfrmEditRoomListNO::bitbtnOKClick()
{
    const QString text = editNewRoomNO->text();
    if (!IsRoomListNumber(text, true))
        return;
    // Stored before accept() closes the dialog, so the number is there when the caller continues.
    newNumber_ = text;
    accept();
}
