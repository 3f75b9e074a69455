#pragma once
// TfrmSetUSBDevice ("frmSetUSBDevice"): the IR code library's appliances, listed with their numbers; one added,
// the shown one renamed or deleted with its codes. A name is at most 20 bus bytes and no other appliance's.
// IsDeviceListChanged tells the learner whether its appliance lists must be filled again.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

inline constexpr const char* SetUSBDeviceFormName = "frmSetUSBDevice";

class TfrmSetUSBDevice final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetUSBDevice(QWidget* owner = nullptr);

    // Selects the first row of that appliance; with none the selection stays.
    void LocateDevice(const QString& name);
    void ShowRemoteDevices();
    void bitbtnAddNewDeviceClick();
    void bitbtnModifyClick();
    void bitbtnDeleteDeviceClick();

    bool IsDeviceListChanged = false;

    TZanStringGrid* strgrdDevice;
    QLabel* lblAddNewDevice;
    QLineEdit* editAddNewDevice;
    QPushButton* bitbtnAddNewDevice;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDeviceRemark;
    QLineEdit* editDeviceRemark;
    QPushButton* bitbtnModify;
    QPushButton* bitbtnDeleteDevice;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    void ShowRow(int row);
    bool IsDeviceRemarkUsed(const QString& name);
};

void RegisterSetUSBDeviceDialog();
