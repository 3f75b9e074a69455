#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Switches the automatic on-line check on or off (tblSystemCheck); the check starts or stops at once.
class TfrmSetSystemCheckInfo : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetSystemCheckInfo(QWidget* owner = nullptr);

    void FormShow();
    void bitbtnModifyClick();

    QGroupBox* grpSet;
    QRadioButton* rdobtnNeedCheck;
    QRadioButton* rdobtnStopCheck;
    QLabel* lblExplain;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};
