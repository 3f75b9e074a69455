#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Account management: the accounts of tblRight, a new account, the rights of the chosen account, deleting it.
// Only an administrator changes anything here.
class TfrmAddNewUser : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAddNewUser(QWidget* owner = nullptr);

    void bitbtnAddNewUserClick();
    void lsvUserClick();
    void bitbtnModifyRightClick();
    void bitbtnDeleteUserClick();
    // Refills the account list.
    void ShowUsers();

    QTreeWidget* lsvUser;
    QGroupBox* grpNewUser;
    QLabel* lblUser;
    QLineEdit* editUser;
    QLabel* lblPassword;
    QLineEdit* editPassword;
    QLabel* lblEnterPassword;
    QLineEdit* editEnterPassword;
    QPushButton* bitbtnAddNewUser;
    QGroupBox* grpRight;
    QLabel* lblCurUser;
    QLabel* lblCurUserValue;
    QCheckBox* chkIsAdmin;
    QCheckBox* chkIsCanRead;
    QCheckBox* chkIsCanModify;
    QCheckBox* chkIsCurrentUser;
    QPushButton* bitbtnModifyRight;
    QPushButton* bitbtnDeleteUser;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    bool MayAdminister();
    void Say(const QString& text);
    void ClearRights();
};
