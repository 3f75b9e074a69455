/*
 * Runs the log-in dialog: OK, or Enter in one of the fields, passes the trimmed name and password
 * to CheckLogIn, and a refusal is shown in a message box while the dialog stays open. The rights
 * of an accepted account wait in rights_ until bitbtnOKClick hands them to SetUserRight and closes
 * the dialog with accept.
 */
#include "mainwindow/accounts/unitLogIn.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanUserState.h"
#include "mainwindow/accounts/zanUserRights.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmLogIn::TfrmLogIn(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmLogIn"))
{
    lblUserName = NewControl<QLabel>("lblUserName", this);
    editUserName = NewControl<QLineEdit>("editUserName", this);
    lblPassword = NewControl<QLabel>("lblPassword", this);
    editPassword = NewControl<QLineEdit>("editPassword", this);
    editPassword->setEchoMode(QLineEdit::Password);
    bitbtnOK = NewControl<QPushButton>("bitbtnOK", this);
    bitbtnCancel = NewControl<QPushButton>("bitbtnCancel", this);
    // Enter is handled by the fields themselves, never by a default button.
    for (QPushButton* button : {bitbtnOK, bitbtnCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setWindowIcon(ReadIconFile(GetAppIconPath()));
    CreateForm();
    setWindowTitle(MainWindowTitle());

    // The offered name fills both fields because the offered account's password is its name.
    // DefaultLogInName reads the database, hence the test for an open connection; without a
    // default name both fields stay empty.
    if (UserLevel != 0 && PublicConnection.isOpen()) {
        const QString offered = DefaultLogInName();
        editUserName->setText(offered);
        editPassword->setText(offered);
    }
    connect(bitbtnOK, &QPushButton::clicked, this, [this] { bitbtnOKClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(editUserName, &QLineEdit::returnPressed, this, [this] { editUserNameReturn(); });
    connect(editPassword, &QLineEdit::returnPressed, this, [this] { editPasswordReturn(); });
}

bool TfrmLogIn::LogIn(const QString& userName, const QString& password)
{
    try {
        const TLogInCheck check = CheckLogIn(userName, password, rights_);
        switch (check) {
        case TLogInCheck::Accepted:
            return true;
        // An unknown name and a wrong password come back as the same value, so the message does
        // not tell which of the two was wrong.
        case TLogInCheck::NoSuchAccount:
            ShowMessageBox(GetLanguageText("frmLogIn", "00206"), windowTitle());
            break;
        case TLogInCheck::NotCurrent:
            ShowMessageBox(GetLanguageText("frmLogIn", "00207"), windowTitle());
            break;
        case TLogInCheck::CannotRead:
            ShowMessageBox(GetLanguageText("frmLogIn", "00208"), windowTitle());
            break;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(in TfrmLogIn.LogIn)"));
    }
    // Refusals and exceptions both end here. CheckLogIn has already filled rights_ when it answers
    // NotCurrent or CannotRead, so without this reset the rights of a refused account would stay
    // in the dialog.
    rights_ = {};
    return false;
}

void TfrmLogIn::bitbtnOKClick()
{
    const QString userName = editUserName->text().trimmed();
    if (!LogIn(userName, editPassword->text().trimmed()))
        return;
    // Comes before accept, so the user and the rights are already in force when the modal call
    // returns to its caller.
    SetUserRight(userName, rights_.IsAdmin, true, rights_.IsCanEdit, rights_.IsCanRead);
    accept();
}

void TfrmLogIn::editUserNameReturn()
{
    if (editUserName->text().isEmpty())
        return;
    if (editPassword->text().isEmpty()) {
        editPassword->setFocus();
        editPassword->selectAll();
    } else {
        bitbtnOKClick();
    }
}

void TfrmLogIn::editPasswordReturn()
{
    if (!editUserName->text().isEmpty() && !editPassword->text().isEmpty())
        bitbtnOKClick();
}
