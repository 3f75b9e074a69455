#pragma once
// TfrmEditPanelKeyFunConfig ("frmEditPanelKeyFunConfig"): the modal dialog in which one function of one key of a
// wall panel without 99 key targets is edited: the key, the function number, the function type and its target.
// Device way: the function comes from tmpKeyFun or is read from the panel (context 186, the reply store fills the
// dialog through IKeyFunConfigDialogLink), is written with ModifyPanelKeyFunConfig and then kept in tmpKeyFun.
// Database way: the tblKeyFun row of the key and function (made by the key-mode dialog) is read and updated;
// nothing is sent. Keys are numbered as frmPanel's page shows them; the panel is asked for the key as it numbers
// it (the page's offset added) and, on a wireless receiver, with the remote address the page shows.
//
// Files: unitEditPanelKeyFunConfig.cpp (controls, entry, choosing a key and a function, closing, the links),
// ...Show.cpp (types, target controls, loading a function, zones and scene remarks), ...Save.cpp (checks, both
// saves, the save question, the key page's refresh).

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanPanelDialogLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownCombo;

class TfrmEditPanelKeyFunConfig final : public TZanFormOf<QDialog>,
                                        public IEditPanelKeyFunConfigEntry,
                                        public IKeyFunConfigDialogLink,
                                        public IKeyFunConfigZoneLink,
                                        public IKeyFunConfigDeviceLink {
    Q_OBJECT
public:
    // The function types the dialog gives a meaning to.
    enum : quint8 { NoFunction = 0, Scene = 85, Sequence = 86, TimeSequence = 87, UniversalSwitch = 88,
                    ExtendedSequence = 149 };

    explicit TfrmEditPanelKeyFunConfig(QWidget* owner);
    ~TfrmEditPanelKeyFunConfig() override;

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& keyText, const QString& funText, const QString& dIndex) override;

    // ---- IKeyFunConfigDialogLink (the key-function read, context 186) ----------------------------------------
    void SetCtrlsVisibleForKeyFunType(quint8 keyFunType) override;
    void SelectKeyFunType(const QString& note) override;
    void SelectObjDevice(const QString& subNetAndDevice) override;
    void SetObjZone(quint8 zone) override;
    void SetObjQue(quint8 scene) override;
    void SetObjSeries(quint8 sequence) override;
    void SelectTimeSeries(quint8 sequence) override;
    void SetObjSwitch(quint8 subNetID, quint8 deviceID, quint8 switchNo) override;
    // ---- IKeyFunConfigZoneLink (the target module's zones, 19/20/21, and scene remark, 182) ------------------
    void SetModuleZoneCount(quint8 zones) override;
    void AddObjZoneItem(const QString& item) override;
    void SetFirstObjZoneItem(const QString& item) override;
    void SetObjQueRemark(const QString& remark) override;
    // ---- IKeyFunConfigDeviceLink (187) -----------------------------------------------------------------------
    QString ObjDeviceText() const override;
    void SetObjDeviceText(const QString& text) override;

    // Handlers.
    void cboKeyClick();
    void cboKeyFunClick();
    void cboKeyFunTypeClick();
    void cboObjDeviceChange();
    void cboObjZoneChange();
    // Before the zone list drops down: its zones from the project or the target module.
    void cboObjZoneDropDown();
    void btnShowObjQueRemarkClick();
    void editObjQueChange();
    void cboTimeSeriesChange();
    void cboObjSwitchIDChange();
    void editSeriesChange();
    void editObjSubNetIDChange(QLineEdit* edit);
    void bitbtnModifyDeviceClick();
    void bitbtnModifyDBClick();
    void bitbtnCloseClick();

    QGroupBox* grpDeviceInfo;
    QLabel* lblWayOfData;
    QLabel* lblWayOfDataValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblRemark;
    QLabel* lblRemarkValue;
    QGroupBox* grpKey;
    QLabel* lblKey;
    QComboBox* cboKey;
    QLabel* lblKeyMode;
    QLabel* lblKeyModeValue;
    QLabel* lblKeyFun;
    QComboBox* cboKeyFun;
    QLabel* lblKeyFunType;
    QComboBox* cboKeyFunType;
    QGroupBox* grpObj;
    QLabel* lblObjDevice;
    QComboBox* cboObjDevice;
    QLabel* lblObjSubNetID;
    QLineEdit* editObjSubNetID;
    QLabel* lblObjDeviceID;
    QLineEdit* editObjDeviceID;
    QLabel* lblObjZone;
    TDropDownCombo* cboObjZone;
    QComboBox* cboTimeSeries;
    QComboBox* cboObjSwitchID;
    QLabel* lblObjZoneRemark;
    QLabel* lblObjZoneRemarkValue;
    QLabel* lblObjQue;
    QLineEdit* editObjQue;
    QLineEdit* editSeries;
    QPushButton* btnShowObjQueRemark;
    QLabel* lblObjQueRemark;
    QLabel* lblObjQueRemarkValue;
    QPushButton* bitbtnModifyDevice;
    QPushButton* bitbtnModifyDB;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    // What was last loaded or chosen: tells a real change from a repeated choice and names the function in the
    // save question.
    struct TRemembered {
        QString Key;
        QString Fun;
        QString TypeNote;
        QString DeviceItem;
        QString ZoneItem;
    };

    // ---- unitEditPanelKeyFunConfig.cpp ----
    void InitKeyFunTypeList();
    void FillKeyList();
    // The function items of the key; the number of functions (0 for mode 0 or an unknown key).
    int FillKeyFunList(const QString& key);
    void RememberSelection();
    void MarkKeyFunChanged();
    // The closing steps, once: the save question (not while a read waits), then IsCancelRead.
    void FormClose();
    // The key as the panel numbers it: the page's key plus the page offset (device way).
    int PanelKeyOf(const QString& key) const;
    QString SelectedKey() const;
    QString SelectedFun() const;
    // Reads the function from the panel; false when it failed or the dialog is closing.
    bool ReadKeyFunFromPanel(const QString& key, const QString& fun);
    // ---- unitEditPanelKeyFunConfigShow.cpp ----
    quint8 SelectedType() const;
    void ClearTargetCtrls();
    void SetCtrlsCaptionForKeyFunType(quint8 type);
    void ApplySceneNumberRule();
    void FillObjDeviceList(quint8 type);
    bool ShowInfoFrmTmpForKeyFunConfig(const QString& key, const QString& fun);
    void ShowInfoFrmDBForKeyFunConfig(const QString& key, const QString& fun);
    // The stored texts of a function in the target controls of its type.
    void ShowStoredTarget(quint8 type, const QString& device, const QString& first, const QString& second);
    // The texts a function keeps: in tmpKeyFun as shown, in tblKeyFun (`forProject`) trimmed and by field.
    struct TFunTexts {
        QString Device;
        QString First;
        QString Second;
    };
    TFunTexts FunTexts(bool forProject) const;
    // Selects the device item whose sub-net and device are those of the text's first two "-" fields.
    void SelectDeviceByAddress(const QString& text);
    bool ShowObjZoneRemarkFrmTmp(quint8 subNetID, quint8 deviceID, quint8 zone);
    // The zone item "zone-remark" of a read scene, from tmpZone or the target module (context 21).
    void ShowZoneRemarkOfReadScene();
    void FillZonesFrmDB(quint8 subNetID, quint8 deviceID);
    void FillZonesFrmDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType);
    bool ShowFrmTmpForObjQueRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 scene);
    void SaveTmpQueRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 scene);
    // Sub-net and device of the chosen target (device item, or the typed boxes of a universal switch).
    bool ObjAddress(quint8& subNetID, quint8& deviceID) const;
    // ---- unitEditPanelKeyFunConfigSave.cpp ----
    bool CheckKeyFunConfig();
    bool SaveKeyFunConfigToDevice(const QString& key, const QString& fun);
    bool SaveTmpKeyFunConfig(const QString& key, const QString& fun, quint8 subNetID, quint8 deviceID,
                             quint8 first, quint8 second);
    bool SaveTblKeyFunConfig(const QString& key, const QString& fun);
    void AskSaveKeyFunConfig();
    void RefreshPanelKeyFunPage(const QString& key);
    QString WorkingDIndex() const;

    quint8 way_ = 0;             // 0 the device, 1 the project database
    QString model_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    QString dIndex_;             // the panel's tblDevice row (database way)
    quint8 keyModeID_ = 0;
    int pageKeyOffset_ = 0;      // device way: added to the page's key number
    bool wireless_ = false;
    quint8 remoteIndex_ = 0;
    bool changed_ = false;
    bool opening_ = false;
    bool reading_ = false;       // a read of the dialog waits for the bus
    bool closing_ = false;
    int moduleZones_ = -1;       // the zone count the last configuration read reported
    bool zoneRemarkFailed_ = false;
    TRemembered remembered_;
};

// Registers frmEditPanelKeyFunConfig.
void RegisterEditPanelKeyFunConfigDialog();

// Field n (from 1) of a "-"-separated text of the dialog's lists and labels ("sub-net-device-model",
// "zone-remark" ...), trimmed.
QString ItemField(const QString& text, int n);
