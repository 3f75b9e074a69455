#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds a device to the project by hand: area, model and address. Opened by the device editors with their area.
class TfrmAddNewDevice : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAddNewDevice(QWidget* owner = nullptr);

    // The caller's device area (the dimmer and relay editor its own, the panel editor 2, the DMX input editor 14)
    // and whether the user may choose another area.
    void ReceiveValueFrmSrcForm(quint8 deviceArea, bool areaListEnabled);
    void cboDeviceAreaClick();
    void cboDeviceTypeClick();
    void bitbtnSaveClick();
    // Whether a device was added while the dialog was open.
    bool IsAdded() const { return isAdded_; }

    QGroupBox* grpDevice;
    QLabel* lblDeviceArea;
    QComboBox* cboDeviceArea;
    QLabel* lblModel;
    QComboBox* cboDeviceType;
    QLabel* lblDescribe;
    QLabel* lblDescribeValue;
    QLabel* lblSubNetID;
    QLineEdit* editSubNetID;
    QLabel* lblDeviceID;
    QLineEdit* editDeviceID;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Say(const QString& text);
    void FillModels();

    int deviceArea_ = -1;   // none chosen
    bool isAdded_ = false;
};

// The device combos of the record dialogs and of the editors hold "SubNetID-DeviceID-Model".
QString StoredDeviceText(quint8 subNetID, quint8 deviceID, const QString& model);
// The models of a device area in the catalogue, by name.
void FillModelCombo(QComboBox* combo, int deviceArea);
// The dimmer and relay editor, when it is open, reads its stored devices again and selects `deviceText`.
void RefreshStoredDevicesOfEditor(const QString& deviceText, bool keepItsSelection);
