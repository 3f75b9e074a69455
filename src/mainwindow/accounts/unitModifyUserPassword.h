#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Changing the logged-in user's password: the old one must match before the new one is stored (hashed).
class TfrmModifyUserPassword : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmModifyUserPassword(QWidget* owner = nullptr);

    // The account whose password changes (the name field cannot be edited).
    void ReceiveValueFrmSrcForm(const QString& userName);
    void bitbtnOKClick();

    QLabel* lblUserName;
    QLineEdit* editUserName;
    QLabel* lblOldPSW;
    QLineEdit* editOldPSW;
    QLabel* lblNewPSW;
    QLineEdit* editNewPSW;
    QLabel* lblCPSW;
    QLineEdit* editCPSW;
    QPushButton* bitbtnOK;
    QPushButton* bitbtnCancel;

protected:
    void SetFormCaptions() override;
};
