#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The PC's own sub-net ID (0 to 254), stored in tblSystemSubNetID; the next frame carries it.
class TfrmSetSysSubNetID : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetSysSubNetID(QWidget* owner = nullptr);

    void FormShow();
    void bitbtnSaveClick();

    QLabel* lblSysSubNetID;
    QLineEdit* editSysSubNetID;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};
