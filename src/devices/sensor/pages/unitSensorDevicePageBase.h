#pragma once
// What the device pages ("tabsheetDevice") of the 12-channel and the area-30 sensor editors share: the device
// list, the address labels, the remark with its save, the MAC and new-address boxes and the model's picture, under
// the names the layout files use, and the remark handlers. Each page adds its own controls, reads its device and
// says when a device counts as chosen.

#include "devices/sensor/area30/unitSensorsHEditorHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TSensorDevicePageBase : public QWidget, public ISensorsHPage {
public:
    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    // Remark and MAC emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInDeviceClick(); }

    // What the remark and MAC replies of the page's context show.
    void ShowDeviceRemark(const QString& remark);
    void ShowDeviceMAC(const QString& mac);

    virtual void cboDeviceInDeviceClick() = 0;
    void editDeviceRemarkChange();
    void bitbtnModifyDeviceRemarkClick();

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
    QPushButton* bitbtnClose = nullptr;

protected:
    // Adds the page to the window's pages and makes the shared controls; the save buttons start disabled.
    TSensorDevicePageBase(ISensorsHEditorHost& host, QTabWidget* pages);
    // The close button, made after the page's own controls so that it comes last; it closes the window.
    void AddCloseButton();
    // Whether the list shows a device the page may write to (each page says when, and what it tells the user).
    virtual bool IsDeviceChosen() const = 0;
    void ShowPicture(const QString& model);
    // "(TfrmX.handler)": the window's class and the handler, as error boxes name them.
    QString ErrorTag(const char* handler) const;

private:
    ISensorsHEditorHost& pageHost_;
};
