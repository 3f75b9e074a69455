/*
 * Asks for a kind and a count and has IconLibraryStore add that many icons. The constructor reads
 * once how many places are free, and that number in free_ bounds both the check while typing and
 * the check on the button. Success is reported through IsHadSaved, which the opening window reads
 * after this one has closed.
 */
#include "touchscreen/icons/unitAddIcon.h"

#include "foundation/text/zanCheck.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/icons/zanIconLibraryStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAddIcon::TfrmAddIcon(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmAddIcon"))
{
    lblType = NewControl<QLabel>("lblType", this);
    cboType = NewControl<QComboBox>("cboType", this);
    lblUsed = NewControl<QLabel>("lblUsed", this);
    lblUsedValue = NewControl<QLabel>("lblUsedValue", this);
    lblMax = NewControl<QLabel>("lblMax", this);
    lblMaxValue = NewControl<QLabel>("lblMaxValue", this);
    lblFree = NewControl<QLabel>("lblFree", this);
    lblFreeValue = NewControl<QLabel>("lblFreeValue", this);
    lblQtyIconBeAdd = NewControl<QLabel>("lblQtyIconBeAdd", this);
    editQtyIconBeAdd = NewControl<QLineEdit>("editQtyIconBeAdd", this);
    bitbtnAdd = NewDialogButton("bitbtnAdd", this);
    bitbtnClose = NewCloseButton(this);

    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    for (const TIconKindText& kind : IconLibraryStore::Kinds())
        cboType->addItem(kind.Text, kind.ID);
    // The installer chooses the kind: none is taken for granted.
    cboType->setCurrentIndex(-1);
    editQtyIconBeAdd->setMaxLength(2);
    // A read that fails leaves nothing to add.
    const int used = IconLibraryStore::UsedCount().value_or(TRoomStore::MaxLibraryIcons);
    free_ = std::max(0, TRoomStore::MaxLibraryIcons - used);
    lblUsedValue->setText(QString::number(used));
    lblMaxValue->setText(QString::number(TRoomStore::MaxLibraryIcons));
    lblFreeValue->setText(QString::number(free_));
    // textEdited fires for typing only, not for setText, so the handler's own correction does not
    // call it again.
    connect(editQtyIconBeAdd, &QLineEdit::textEdited, this, &TfrmAddIcon::editQtyIconBeAddChange);
    connect(bitbtnAdd, &QPushButton::clicked, this, &TfrmAddIcon::bitbtnAddClick);
}

void TfrmAddIcon::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("TouchScreen", "00038"));
}

void TfrmAddIcon::editQtyIconBeAddChange()
{
    const QString text = editQtyIconBeAdd->text();
    // An empty field is let through so that the number can be retyped. With no free place the
    // range 1 to 0 would refuse every digit, so that case is left to the button.
    if (free_ > 0 && !text.isEmpty() && !IsNumericInRange(text, true, 1, free_, true)) {
        editQtyIconBeAdd->setText(QStringLiteral("1"));
        editQtyIconBeAdd->setFocus();
    }
}

void TfrmAddIcon::bitbtnAddClick()
{
    if (free_ <= 0) {
        ShowMessageBox(GetLanguageText("TouchScreen", "00046"));
        return;
    }
    if (!IsNumericInRange(editQtyIconBeAdd->text(), true, 1, free_, true))
        return;
    if (cboType->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("TouchScreen", "00047"));
        return;
    }
    // The item data is the kind's ID, stored when the constructor filled the box.
    const auto kind = TObjectKind(cboType->currentData().toInt());
    // A failed addition leaves the window open with its entries, so the user can try again.
    if (!IconLibraryStore::AddIcons(kind, editQtyIconBeAdd->text().toInt())) {
        ShowMessageBox(GetLanguageText("TouchScreen", "00048"));
        return;
    }
    IsHadSaved = true;
    accept();
}
