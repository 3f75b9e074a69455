#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Replaces the leading part ("head") of the model names of the device-type catalogue.
class TfrmUpdateDeviceType : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmUpdateDeviceType(QWidget* owner = nullptr);

    void FormShow();
    void btnReplaceClick();

    QLabel* lblOldModelHead;
    QLineEdit* editOldModelHead;
    QLabel* lblNewModelHead;
    QLineEdit* editNewModelHead;
    QPushButton* btnReplace;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};

// The model name with the first occurrence of the old head (ignoring case) replaced by the new one; unchanged
// when the model does not contain the old head.
QString ReplaceModelHead(const QString& model, const QString& oldHead, const QString& newHead);
// Replaces the head in every model of defDeviceType, in one transaction: true when every model was written.
bool ReplaceModelHeads(const QString& oldHead, const QString& newHead);
// The head of the first model by device type: its text before the first "-".
QString FirstModelHead();
