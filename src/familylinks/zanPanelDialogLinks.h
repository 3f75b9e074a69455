#pragma once
// Dialogs of the panel family's key page that the panel reply stores write into, found by window name in the
// form registry (FindFormAs); while a dialog is closed, nothing is shown or sent for it.

#include <QString>
#include <QtGlobal>

// frmEditPanelKeyFunConfig: the key-function dialog, filled with the key target read in its context.
class IKeyFunConfigDialogLink {
public:
    virtual ~IKeyFunConfigDialogLink() = default;
    // Shows the target controls the function type needs.
    virtual void SetCtrlsVisibleForKeyFunType(quint8 keyFunType) = 0;
    // cboKeyFunType: selects the type's note and runs the box's click handler.
    virtual void SelectKeyFunType(const QString& note) = 0;
    // cboObjDevice: selects the item whose text begins with "sub-net-device".
    virtual void SelectObjDevice(const QString& subNetAndDevice) = 0;
    // cboObjZone: selects the zone (its first item when the zone is not listed); editObjQue: the scene.
    virtual void SetObjZone(quint8 zone) = 0;
    virtual void SetObjQue(quint8 scene) = 0;
    // editSeries: the sequence of a sequence function.
    virtual void SetObjSeries(quint8 sequence) = 0;
    // cboTimeSeries: selects the time sequence.
    virtual void SelectTimeSeries(quint8 sequence) = 0;
    // editObjSubNetID, editObjDeviceID and cboObjSwitchID of a universal switch.
    virtual void SetObjSwitch(quint8 subNetID, quint8 deviceID, quint8 switchNo) = 0;
};

// frmEditPanelKeyFunConfig: the target module's zones and scene remark, which the dimmer family's decoders
// write while the dialog reads them (contexts 19, 20, 21 and 182).
class IKeyFunConfigZoneLink {
public:
    virtual ~IKeyFunConfigZoneLink() = default;
    // The dialog's zone count of the module.
    virtual void SetModuleZoneCount(quint8 zones) = 0;
    // cboObjZone: one more item, or item 0 replaced by the text and selected.
    virtual void AddObjZoneItem(const QString& item) = 0;
    virtual void SetFirstObjZoneItem(const QString& item) = 0;
    // lblObjQueRemarkValue: the remark of the scene the key calls.
    virtual void SetObjQueRemark(const QString& remark) = 0;
};

// frmEditPanelKeyFunConfig: the text of its target device combo cboObjDevice (the remark reply of context 187).
class IKeyFunConfigDeviceLink {
public:
    virtual ~IKeyFunConfigDeviceLink() = default;
    virtual QString ObjDeviceText() const = 0;
    virtual void SetObjDeviceText(const QString& text) = 0;
};

// frmCopyDeviceConfig: the copy dialog; cboObjDevice's text names the copy target as "sub-net-device-model".
class ICopyDeviceConfigLink {
public:
    virtual ~ICopyDeviceConfigLink() = default;
    virtual QString ObjDeviceText() const = 0;
};

inline const QString KeyFunConfigDialogName = QStringLiteral("frmEditPanelKeyFunConfig");
inline const QString CopyDeviceConfigFormName = QStringLiteral("frmCopyDeviceConfig");
