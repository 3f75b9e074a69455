#pragma once

#include "ui/forms/zanForm.h"
#include "mainwindow/accounts/zanUserAccounts.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog, shown modally at start-up before anything reaches the bus. A good login hands the account's
// rights to SetUserRight (IsLogIn set) and closes the dialog.
class TfrmLogIn : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmLogIn(QWidget* owner = nullptr);

    // True when the account may log in; otherwise its refusal is shown. The rights of a good login are kept.
    bool LogIn(const QString& userName, const QString& password);
    void bitbtnOKClick();

    QLabel* lblUserName;
    QLineEdit* editUserName;
    QLabel* lblPassword;
    QLineEdit* editPassword;
    QPushButton* bitbtnOK;
    QPushButton* bitbtnCancel;

private:
    void editUserNameReturn();
    void editPasswordReturn();

    TUserRights rights_;
};
