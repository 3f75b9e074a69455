#pragma once
// The device page of the editor ("tabsheetDevice"): a module's address, model, remark, MAC, network settings, DMX
// channels and port, and the picture of its model. In the device way the remark, MAC and network settings come
// from tmpDevice when they were read before and from the module otherwise; in the database way from its tblDevice
// row. Every write asks CanModify first and sends or stores only values that passed their checks. The page reaches
// the window only through IQueDataPageHost.

#include "devices/dimmer/pages/unitQueDataPageHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"

#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSqlQuery;
class QTabWidget;

class TQueDevicePage final : public QWidget {
    Q_OBJECT
public:
    TQueDevicePage(IQueDataPageHost& host, QTabWidget* pages);

    // The labels' font (the window's) and the remark's length, at each entry.
    void Init();
    // The page's controls while the window is busy (`enabled` false) and after it; `modify`: the user may write.
    void SetControlsEnabled(bool enabled, bool modify);
    // The edits a user may start with, at an entry (the save buttons wait for a change).
    void InitControlsEnabled(bool modify);
    // The save and picture buttons by the user's rights.
    void SetRightsEnabled(bool modify);
    // The MAC is shown, never edited here (the address dialogs by MAC change it).
    void KeepMACReadOnly();
    // Every field emptied; the MAC goes with the device, so an address change never uses the MAC shown before.
    void Clear();
    // The address and model an entry names, before the module is read.
    void ShowEntryDevice(quint8 subNetID, quint8 deviceID, const QString& model);
    // The fields of the module's tblDevice row (the database way).
    void ShowStoredRow(const QSqlQuery& row);
    // The reply links' values.
    void ShowDeviceRemark(const QString& remark);
    void ShowDeviceMAC(const QString& mac);
    void ShowDeviceNetInfo(const TDeviceNetInfo& info);

    // Handlers.
    void cboDeviceInDeviceClick();
    void pomnuitemRefleshDeviceClick();
    void editDeviceRemarkChange();
    void bitbtnModifyDeviceRemarkClick();
    void editObjSubNetIDChange();
    void editObjDeviceIDChange();
    void bitbtnModifySubNetIDAndDeviceIDClick();
    void NetInfoEdited();   // maskeditIPChange, maskeditRouteIPChange, editPortChange
    void editIPMAC4Change(QLineEdit* edit);
    void editDMXChannelsChange();
    void editDMXPortChange();
    void bitbtnModifyNetInfoClick();
    void bitbtnUpLoadPicClick();
    void bitbtnDeletePicClick();

    QGroupBox* grpSelWayGetDataInDevice;
    QRadioButton* rdobtnReadFrmDeviceInDevice;
    QRadioButton* rdobtnReadFrmDBInDevice;
    QGroupBox* grpSelDeviceInDevice;
    QComboBox* cboDeviceInDevice;
    QGroupBox* grpDeviceConfig;
    QLabel* lblSubNetIDInDevice;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceIDInDevice;
    QLabel* lblDeviceIDValue;
    QLabel* lblDeviceTypeInDevice;
    QLabel* lblDeviceTypeValue;
    QGroupBox* grpDeviceRemark;
    QLineEdit* editDeviceRemark;
    QPushButton* bitbtnModifyDeviceRemark;
    QGroupBox* grpMACAddr;
    QLineEdit* maskeditMAC;
    QPushButton* bitbtnModifyMAC;
    QGroupBox* grpSubNetIDAndDeviceID;
    QLabel* lblObjSubNetID;
    QLineEdit* editObjSubNetID;
    QLabel* lblObjDeviceID;
    QLineEdit* editObjDeviceID;
    QPushButton* bitbtnModifySubNetIDAndDeviceID;
    QGroupBox* grpNetInfo;
    QLabel* lblIP;
    QLineEdit* maskeditIP;
    QLabel* lblRouteIP;
    QLineEdit* maskeditRouteIP;
    QLabel* lblPort;
    QLineEdit* editPort;
    QLabel* lblIPMAC;
    QLineEdit* editIPMAC1;
    QLineEdit* editIPMAC2;
    QLineEdit* editIPMAC3;
    QLineEdit* editIPMAC4;
    QLineEdit* editIPMAC5;
    QLineEdit* editIPMAC6;
    QLabel* lblDMXChannels;
    QLineEdit* editDMXChannels;
    QLabel* lblDMXPort;
    QLineEdit* editDMXPort;
    QPushButton* bitbtnModifyNetInfo;
    QGroupBox* grpDevicePic;
    QLabel* imgDevice;
    QLabel* lblPicTitle;
    QGroupBox* grpPic;
    QPushButton* bitbtnUpLoadPic;
    QPushButton* bitbtnDeletePic;
    QPushButton* bitbtnCloseInDevice;
    QMenu* pomnuDevice;
    QAction* pomnuitemRefleshDevice;

private:
    void CreateControls();
    void ConnectHandlers();
    void ReadFromModule(quint8 subNetID, quint8 deviceID);
    bool ShowNetInfoFrmTmp(const QString& dIndex);
    bool SaveNetInfoToTmp(quint8 subNetID, quint8 deviceID);
    bool IsValidSubNetIDAndDeviceID() const;
    bool IsValidNetInfo();
    void ShowDMXFields(bool shown);
    std::array<QLineEdit*, 6> IPMACEdits() const;
    // The stored network fields (IP, RouteIP, IPMAC1..IPMAC6) of a device row, by column name.
    void ShowStoredNetFields(const std::function<QString(const char* column)>& field);
    bool IsDeviceChosen() const;

    IQueDataPageHost& host_;
    bool hasIP_ = false;         // the chosen model has network settings
    bool hasDMXPort_ = false;    // and DMX channels and port
};
