#pragma once
// The basic-information page ("tabsheetDevice") of both area-30 sensor editors: the device chosen in its list is
// read (remark and MAC, context 30, then the model's picture); its remark is saved, its address changed by MAC,
// and its model's picture uploaded or deleted. Every write needs the modify right; its buttons stay disabled
// without it.

#include "devices/sensor/unitSensorsHEditorHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TSensorsHDevicePage final : public QWidget, public ISensorsHPage {
public:
    TSensorsHDevicePage(ISensorsHEditorHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    // Remark and MAC emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInDeviceClick(); }

    // The window's device in the address labels.
    void ShowDevice(const TSensorsHDevice& device);
    // What the remark and MAC replies of context 30 show.
    void ShowDeviceRemark(const QString& remark);
    void ShowDeviceMAC(const QString& mac);
    // The edit buttons follow the user's modify right.
    void ApplyRights();

    void cboDeviceInDeviceClick();
    void editDeviceRemarkChange();
    void bitbtnModifyDeviceRemarkClick();
    void editModifySubNetIDChange();
    void editModifyDeviceIDChange();
    void bitbtnModifyObjSubNetIDAndObjDeviceIDClick();
    void bitbtnUpLoadPicClick();
    void bitbtnDeletePicClick();

    QGroupBox* grpSelDevice;
    QComboBox* cboDeviceInDevice;
    QGroupBox* grpDeviceInfo;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QGroupBox* grpRemark;
    QLineEdit* editDeviceRemark;
    QPushButton* bitbtnModifyDeviceRemark;
    QGroupBox* grpAddress;
    QLabel* lblMAC;
    QLineEdit* maskeditMAC;
    QLabel* lblModifySubNetID;
    QLineEdit* editModifySubNetID;
    QLabel* lblModifyDeviceID;
    QLineEdit* editModifyDeviceID;
    QPushButton* bitbtnModifyObjSubNetIDAndObjDeviceID;
    QGroupBox* grpPic;
    QLabel* imgDevice;
    QLabel* lblPicTitle;
    QPushButton* bitbtnUpLoadPic;
    QPushButton* bitbtnDeletePic;
    QPushButton* bitbtnClose;

private:
    // The list shows a device and it is the window's; otherwise nothing is done.
    bool IsDeviceChosen() const;
    void ShowPicture(const QString& model);
    // "(TfrmSensorsH.handler)": the window's class and the handler, as error boxes name them.
    QString ErrorTag(const char* handler) const;

    ISensorsHEditorHost& host_;
};
