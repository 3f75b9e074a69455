/*
 * Holds what the two remark dialogs share: the constructor creates the controls,
 * CreateRemarkDialog wires the buttons and ShowItem fills in one item. A derived class supplies
 * SaveRemark, and number_ stays 0 until ShowItem has accepted an item.
 */
#include "touchscreen/timer/zanTimerRemarkDialog.h"

#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TTimerRemarkDialog::TTimerRemarkDialog(QWidget* owner, const QString& formName, const TTimerRemarkControls& names)
    : TZanFormOf<QDialog>(owner, formName)
{
    // Without a group box name the labels and the edit sit on the dialog itself, as the two
    // buttons do in either case.
    QWidget* holder = this;
    if (names.GroupBox) {
        GroupBox = NewControl<QGroupBox>(names.GroupBox, this);
        holder = GroupBox;
    }
    NumberCaption = NewControl<QLabel>(names.NumberCaption, holder);
    NumberValue = NewControl<QLabel>(names.NumberValue, holder);
    lblRemark = NewControl<QLabel>("lblRemark", holder);
    RemarkEdit = NewControl<QLineEdit>(names.Remark, holder);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this);
}

void TTimerRemarkDialog::CreateRemarkDialog()
{
    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    bitbtnSave->setEnabled(false);
    // Only the installer's own edits count as a change: showing the item does not enable Save.
    connect(RemarkEdit, &QLineEdit::textEdited, this, [this] { bitbtnSave->setEnabled(CanModify()); });
    // The right is asked for again at the click, so a Save enabled earlier writes nothing once the
    // right is gone.
    connect(bitbtnSave, &QPushButton::clicked, this, [this] {
        if (CanModify())
            SaveRemark();
    });
}

bool TTimerRemarkDialog::ShowItem(const QString& numberText, const QString& remark)
{
    bool isNumber = false;
    const int number = numberText.trimmed().toInt(&isNumber);
    // " 3 " is taken as 3, while "0", "-2" and "3a" are refused before number_ or a control
    // changes.
    if (!isNumber || number < 1)
        return false;
    number_ = number;
    NumberValue->setText(QString::number(number));
    RemarkEdit->setText(remark);
    bitbtnSave->setEnabled(false);
    return true;
}
