/*
 * Runs the dialog that lists the user accounts, adds and deletes them and changes their rights.
 * Selecting a row copies its name into lblCurUserValue and its rights into the check boxes; the
 * modify and delete handlers then act on that label, not on the list selection. Each handler that
 * changes an account first asks MayAdminister, and the storage itself is left to the account
 * functions. After an account is added or deleted the list is read again from the database.
 */
#include "mainwindow/accounts/unitAddNewUser.h"
#include "ui/grids/zanColumnWidths.h"

#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanListView.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanUserState.h"
#include "mainwindow/accounts/zanUserAccounts.h"
#include "ui/forms/zanCloseButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Both limits are inclusive and apply to the trimmed text: a name of 30 characters passes and one
// of 31 is refused.
constexpr int maxUserNameLength = 30;
constexpr int maxPasswordLength = 15;

} // namespace

TfrmAddNewUser::TfrmAddNewUser(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmAddNewUser"))
{
    lsvUser = NewControl<QTreeWidget>("lsvUser", this);
    SetUpListView(lsvUser, {QString(), QString()});
    lsvUser->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetListImages(lsvUser, {style()->standardIcon(QStyle::SP_FileDialogInfoView)});
    grpNewUser = NewControl<QGroupBox>("grpNewUser", this);
    lblUser = NewControl<QLabel>("lblUser", grpNewUser);
    editUser = NewControl<QLineEdit>("editUser", grpNewUser);
    lblPassword = NewControl<QLabel>("lblPassword", grpNewUser);
    editPassword = NewControl<QLineEdit>("editPassword", grpNewUser);
    lblEnterPassword = NewControl<QLabel>("lblEnterPassword", grpNewUser);
    editEnterPassword = NewControl<QLineEdit>("editEnterPassword", grpNewUser);
    for (QLineEdit* edit : {editPassword, editEnterPassword})
        edit->setEchoMode(QLineEdit::Password);
    bitbtnAddNewUser = NewControl<QPushButton>("bitbtnAddNewUser", grpNewUser);
    grpRight = NewControl<QGroupBox>("grpRight", this);
    lblCurUser = NewControl<QLabel>("lblCurUser", grpRight);
    lblCurUserValue = NewControl<QLabel>("lblCurUserValue", grpRight);
    chkIsAdmin = NewControl<QCheckBox>("chkIsAdmin", grpRight);
    chkIsCanRead = NewControl<QCheckBox>("chkIsCanRead", grpRight);
    chkIsCanModify = NewControl<QCheckBox>("chkIsCanModify", grpRight);
    chkIsCurrentUser = NewControl<QCheckBox>("chkIsCurrentUser", grpRight);
    bitbtnModifyRight = NewControl<QPushButton>("bitbtnModifyRight", grpRight);
    bitbtnDeleteUser = NewControl<QPushButton>("bitbtnDeleteUser", grpRight);
    bitbtnClose = NewCloseButton(this);
    // Push buttons in a QDialog are auto-default, so Enter in an edit field could press one of
    // these; turning that off leaves them to a deliberate click.
    for (QPushButton* button : {bitbtnAddNewUser, bitbtnModifyRight, bitbtnDeleteUser})
        button->setAutoDefault(false);

    LoadFormIcon(this, QStringLiteral("UserGroup.ico"));
    CreateForm();
    bitbtnModifyRight->setEnabled(false);

    connect(bitbtnAddNewUser, &QPushButton::clicked, this, [this] { bitbtnAddNewUserClick(); });
    // The selection signal also follows the keyboard, so moving through the list with the arrow
    // keys shows each account's rights.
    connect(lsvUser, &QTreeWidget::itemSelectionChanged, this, [this] { lsvUserClick(); });
    connect(bitbtnModifyRight, &QPushButton::clicked, this, [this] { bitbtnModifyRightClick(); });
    connect(bitbtnDeleteUser, &QPushButton::clicked, this, [this] { bitbtnDeleteUserClick(); });
    // Uses clicked, which setChecked does not emit, so only the user's own click enables the
    // button here, not the code that fills or clears the boxes.
    for (QCheckBox* box : {chkIsAdmin, chkIsCanRead, chkIsCanModify, chkIsCurrentUser})
        connect(box, &QCheckBox::clicked, this, [this] { bitbtnModifyRight->setEnabled(true); });
    if (PublicConnection.isOpen())
        ShowUsers();
}

void TfrmAddNewUser::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAddNewUser", "03000"));
    lsvUser->setHeaderLabels({GetLanguageText("frmAddNewUser", "03014"), GetLanguageText("frmAddNewUser", "03022")});
}

void TfrmAddNewUser::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

// Asked at every click instead of once at opening, so a change to CurUserIsAdmin made while the
// dialog is open counts from the next click. The refusal is shown here, and callers just return.
bool TfrmAddNewUser::MayAdminister()
{
    if (CurUserIsAdmin)
        return true;
    Say(GetLanguageText("frmAddNewUser", "03023"));
    return false;
}

void TfrmAddNewUser::ShowUsers()
{
    lsvUser->clear();
    FitListColumns(lsvUser, {0.3, 0.67});
    try {
        const QStringList names = AccountNames();
        for (int i = 0; i < names.size(); ++i) {
            auto* row = new QTreeWidgetItem(lsvUser);
            row->setText(0, QString::number(i + 1));
            // Sub-item 0 holds the account name, beside the running number in column 0.
            // lsvUserClick reads the name back from the same index, so the two must change
            // together.
            SetSubItem(row, 0, names[i]);
            SetItemImageIndex(row, 0);
        }
    } catch (const std::exception&) {
        // A list that cannot be read stays empty.
    }
}

// The checks run in order and the first that fails shows its message and ends the click. The
// fields are cleared only after a successful add, so a refused entry can be corrected without
// typing it again.
void TfrmAddNewUser::bitbtnAddNewUserClick()
{
    if (!MayAdminister())
        return;
    const QString userName = editUser->text().trimmed();
    const QString password = editPassword->text().trimmed();
    if (userName.isEmpty())
        return Say(GetLanguageText("frmAddNewUser", "03015"));
    if (userName.size() > maxUserNameLength)
        return Say(GetLanguageText("frmAddNewUser", "03016"));
    // Both sides are trimmed, so a space typed at the end of just one of them does not count as a
    // difference.
    if (password != editEnterPassword->text().trimmed())
        return Say(GetLanguageText("frmAddNewUser", "03017"));
    if (password.size() > maxPasswordLength)
        return Say(GetLanguageText("frmAddNewUser", "03018"));
    try {
        if (AccountExists(userName))
            return Say(GetLanguageText("frmAddNewUser", "03019"));
        if (!AddAccount(userName, password))
            return;
        ShowUsers();
        for (QLineEdit* edit : {editUser, editPassword, editEnterPassword})
            edit->clear();
    } catch (const std::exception&) {
        // The account is not added.
    }
}

void TfrmAddNewUser::lsvUserClick()
{
    const QList<QTreeWidgetItem*> selected = lsvUser->selectedItems();
    if (selected.isEmpty()) {
        lblCurUserValue->clear();
        return;
    }
    // Taken from the row's text, so the name in the list is also the key by which the rights are
    // read and later saved.
    const QString userName = SubItem(selected[0], 0);
    lblCurUserValue->setText(userName);
    try {
        if (const std::optional<TUserRights> rights = ReadAccountRights(userName)) {
            chkIsAdmin->setChecked(rights->IsAdmin);
            chkIsCanRead->setChecked(rights->IsCanRead);
            chkIsCanModify->setChecked(rights->IsCanEdit);
            chkIsCurrentUser->setChecked(rights->IsCurrent);
        }
    } catch (const std::exception&) {
        // The boxes keep what they showed.
    }
    bitbtnModifyRight->setEnabled(true);
}

void TfrmAddNewUser::bitbtnModifyRightClick()
{
    if (!MayAdminister())
        return;
    const QString userName = lblCurUserValue->text();
    if (userName.isEmpty())
        return Say(GetLanguageText("frmAddNewUser", "03020"));
    // Filled by position: the order admin, read, modify, current must match the fields of
    // TUserRights. A swap of two boxes would still compile and would save the wrong rights.
    const TUserRights rights{chkIsAdmin->isChecked(), chkIsCanRead->isChecked(), chkIsCanModify->isChecked(),
                             chkIsCurrentUser->isChecked()};
    // After a failed save the button stays enabled and the session's own rights are untouched, so
    // the user can try again.
    if (!SaveAccountRights(userName, rights))
        return;
    if (userName == CurUserName) {
        // Takes effect at once for the checks that ask the rights; the menus keep the state of the login.
        CurUserIsAdmin = rights.IsAdmin;
        CurUserIsCanModify = rights.IsCanEdit;
    }
    // Marks the shown rights as saved; selecting an account or clicking a box enables the button
    // again.
    bitbtnModifyRight->setEnabled(false);
}

void TfrmAddNewUser::bitbtnDeleteUserClick()
{
    if (!MayAdminister())
        return;
    const QString userName = lblCurUserValue->text();
    if (userName.isEmpty())
        return Say(GetLanguageText("frmAddNewUser", "03020"));
    if (!AskYesNo(this, GetLanguageText("frmAddNewUser", "03021"), windowTitle()))
        return;
    if (!DeleteAccount(userName))
        return;
    ShowUsers();
    // Empties the label as well, so a further click on modify or delete finds no name and stops
    // with a message instead of acting on the deleted account.
    ClearRights();
}

void TfrmAddNewUser::ClearRights()
{
    for (QCheckBox* box : {chkIsAdmin, chkIsCanRead, chkIsCanModify, chkIsCurrentUser})
        box->setChecked(false);
    lblCurUserValue->clear();
}
