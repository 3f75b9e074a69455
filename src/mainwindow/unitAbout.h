#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The program's name and version.
class TfrmAbout : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr);

    QLabel* img;
    QLabel* lblProductName;
    QLabel* lblVersionValue;
    QLabel* lblNotice;
    QPushButton* bitbtnOK;

protected:
    void SetFormCaptions() override;
    // The product's name and version, whatever the layout file says.
    void showEvent(QShowEvent* event) override;
};
