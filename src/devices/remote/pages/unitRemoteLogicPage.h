#pragma once
// The logic page of the IR editor ("tabLogicInfo"), shown for the remote sensors 305 and 309: the device's logic
// functions (number, remark, status) read from the device, a function's remark and status written (or the status
// of all 32 at once), the current light level, and the motion sensor's sensitivity and leave delay. A valid
// function's details open the remote-sensor window, the popup's input enabling its dialog.
//
// Functions are numbered from 1 here (CurLogicNo) and from 0 on the bus.

#include "devices/remote/pages/unitRemoteEditorHost.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TRemoteLogicPage final : public QWidget, public IRemotePage {
public:
    TRemoteLogicPage(IRemoteEditorHost& host, QTabWidget* pages);

    // IRemotePage
    TRemotePage Role() const override { return TRemotePage::Logic; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceNameInLogic; }
    void Enter(const QString& deviceText) override;

    void cboDeviceNameInLogicClick();
    void StrGridEnvironSelectCell(int row);
    void btnEnterDetailsClick();
    void BtnModifyRemarkClick();
    void btnModifyMoveSensorClick();
    void Button1Click();
    void edtsensityChange();
    void N2Click();

    // What the replies show on the page.
    void ShowEnvironRemark(int row, const QString& remark);
    void ShowSensitivity(int sensitivity);
    void ShowDepartTime(int seconds);
    void ShowCurrentLight(int level);

    QGroupBox* grpSelDeviceInLogic;
    QLabel* lblDeviceInLog;
    QComboBox* cboDeviceNameInLogic;
    QGroupBox* grpKeyInLogic;
    TZanStringGrid* StrGridEnviron;
    QGroupBox* grpCurDeviceRemark;
    QLabel* lbModifyRemark;
    QLineEdit* EdtRemark;
    QLabel* Label1;
    QComboBox* cboCurrentStatus;
    QCheckBox* chbStatus;
    QPushButton* BtnModifyRemark;
    QGroupBox* grpDeTailsSet;
    QLabel* lbDetailsSet;
    QPushButton* btnEnterDetails;
    QGroupBox* grpCurLux;
    QLineEdit* edtCurrentLighten;
    QPushButton* Button1;
    QGroupBox* grpCurMoveSensor;
    QLabel* lbSetSensitity;
    QLineEdit* edtsensity;
    QLabel* lbLeaveTime;
    QLineEdit* Edit6;
    QPushButton* btnModifyMoveSensor;
    QPushButton* btnExit;
    QAction* N1;
    QAction* N2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page's device (sub-net, device) when one is chosen; else frmPanel/00296 and false.
    bool ChosenDevice(quint8& subNetID, quint8& deviceID) const;
    bool ReadFunctions(quint8 subNetID, quint8 deviceID, int count);
    void FillStatusList();

    IRemoteEditorHost& host_;
    QString chosenDevice_;
    QString curLogicStatusText_;   // the chosen function's status note
};

// The logic functions a device type has: the remote sensors have 32 whatever their catalogue row's key count
// says; any other type its MaxValue.
int RemoteLogicFunctionCount(quint16 deviceType);
