#pragma once
// The window of the other direction (devices into the project): it lists the device kinds; reading a device's
// configuration into the project is not offered, and its upload button says so.

#include "ui/forms/zanForm.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QShowEvent;
class QPushButton;

class TfrmNetToDB final : public TZanFormOf<QWidget> {
    Q_OBJECT
public:
    explicit TfrmNetToDB(QWidget* owner = nullptr);

    QGroupBox* grpSelDevice;
    QLabel* lblDeviceArea;
    QComboBox* cboDeviceArea;
    QLabel* lblDevice;
    QComboBox* cboDevice;
    QLabel* lblTitle;
    QProgressBar* probarLoadData;
    QPushButton* bitbtnUpload;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void showEvent(QShowEvent* event) override;
};

