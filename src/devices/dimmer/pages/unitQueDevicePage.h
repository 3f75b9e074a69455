#pragma once
// The device page of the editor ("tabsheetDevice"): a module's address, model, remark, MAC, network settings, DMX
// channels and port, and the picture of its model. In the device way the remark, MAC and network settings come
// from tmpDevice when they were read before and from the module otherwise; in the database way from its tblDevice
// row. Every write asks CanModify first and sends or stores only values that passed their checks. The page reaches
// the window only through IQueDataPageHost.

#include "devices/dimmer/pages/unitQueDataPageHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

#include <array>
#include <functional>

class QSqlQuery;

class TQueDevicePage final : public TDeviceInfoPage {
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
    // The reply link's network settings.
    void ShowDeviceNetInfo(const TDeviceNetInfo& info);

    // Handlers.
    void cboDeviceInDeviceClick() override;
    // maskeditIPChange, maskeditRouteIPChange, editPortChange: a setting typed, which the save then writes.
    void NetInfoEdited();
    void editIPMAC4Change(QLineEdit* edit);
    void editDMXChannelsChange();
    void editDMXPortChange();
    void bitbtnModifyNetInfoClick();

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

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    void AddNetInfoControls();
    void ConnectNetInfo();

    QWidget* OwnerWindow() const override { return host_.Window(); }
    QString MessageCaption() const override { return host_.Caption(); }
    // The question before a picture is deleted names the window without its device.
    QString PictureCaption() const override;
    TBusyHold HoldBusy(QWidget* control) override;
    std::optional<TDeviceAddress> WrittenAddress() const override;
    QString ChosenModel() const override;
    bool InDeviceWay() const override;
    // The database way changes the module's stored row.
    bool MoveDevice(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    void ReadFromModule(quint8 subNetID, quint8 deviceID);
    bool ShowNetInfoFrmTmp(const QString& dIndex);
    bool SaveNetInfoToTmp(quint8 subNetID, quint8 deviceID);
    bool IsValidNetInfo();
    void ShowDMXFields(bool shown);
    std::array<QLineEdit*, 6> IPMACEdits() const;
    // The stored network fields (IP, RouteIP, IPMAC1..IPMAC6) of a device row, by column name.
    void ShowStoredNetFields(const std::function<QString(const char* column)>& field);

    IQueDataPageHost& host_;
    bool hasIP_ = false;         // the chosen model has network settings
    bool hasDMXPort_ = false;    // and DMX channels and port
    bool netInfoEdited_ = false; // a network field typed since the settings were last shown, emptied or saved
};
