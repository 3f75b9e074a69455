#pragma once

#include "foundation/state/zanHandBackState.h"
// The entries of the panel dialogs that the key page opens, by window name through the shared dialog helper
// (ui/forms/zanFamilyDialog.h); the key remark dialog's entry is mainwindow/zanKeyRemarkDialogLinks.h. A dialog that is not registered yet is "not available yet" and nothing is opened.
// `wayOfData` is the dialogs' coding (DialogWayOf: 0 the device, 1 the project database). Each entry answers
// whether the dialog is to be shown.

#include <QString>
#include <QtGlobal>
#include <functional>

class TGauge;
class TZanStringGrid;

inline constexpr const char* EditPanelKeyModeFormName = "frmEditPanelKeyMode";
inline constexpr const char* EditPanelKeyFunConfigFormName = "frmEditPanelKeyFunConfig";
inline constexpr const char* DownloadPicToPanelFormName = "frmDownloadPicToPanel";
inline constexpr const char* SendPicFormName = "frmSendPic";
inline constexpr const char* EditKeyLockFormName = "frmEditKeyLock";
inline constexpr const char* EditPanelCloseDelayFormName = "frmEditPanelCloseDelay";
inline constexpr const char* EditPanelAssembledFormName = "frmEditPanelAssembled";
inline constexpr const char* EditPanelKeyRelationFormName = "frmEditPanelKeyRelation";
inline constexpr const char* EditPanelKeyMutexFormName = "frmEditPanelKeyMutex";
inline constexpr const char* EditWirelessMutexFormName = "frmEditWirelessMutex";
inline constexpr const char* SetStateFormName = "frmSetState";
inline constexpr const char* AdjSaveFormName = "frmAdjSave";
// The panel test window (TfrmTestPanel, dialogs/unitTestPanel), opened the same way.
inline constexpr const char* TestPanelFormName = "frmTestPanel";

// The key modes of the panel's keys (the page's key count; DIndex of tmpDevice or of tblDevice).
class IEditPanelKeyModeEntry {
public:
    virtual ~IEditPanelKeyModeEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        int keyCount, quint16 deviceType, const QString& dIndex, bool paginated,
                                        quint8 page, quint8 remoteIndex) = 0;
};

// One function of a key of a panel without 99 key targets: `keyText` the key's number on the page, "-" and its
// remark; `funText` the function number; `dIndex` the panel's tblDevice row (database way only).
class IEditPanelKeyFunConfigEntry {
public:
    virtual ~IEditPanelKeyFunConfigEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& keyText, const QString& funText, const QString& dIndex) = 0;
};

// The key pictures of a paged panel: the combined-keys pattern and the page (from 0) shown.
class IDownloadPicToPanelEntry {
public:
    virtual ~IDownloadPicToPanelEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint16 deviceType,
                                        quint8 assembledValue, quint8 assembledKeyNo, quint8 deviceID) = 0;
};

// The picture of a panel without pages.
class ISendPicEntry {
public:
    virtual ~ISendPicEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(const QString& subNetText, const QString& deviceText, const QString& remark,
                                        const QString& model) = 0;
};

// The key lock and LED levels of a panel (`text` is not used by the key page: empty).
class IEditKeyLockEntry {
public:
    virtual ~IEditKeyLockEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint16 deviceType, const QString& text) = 0;
};

// Close delays: mode 0 the page's keys with their delays; mode 1 the panel-wide delay (PanelCloseDelayTenths as
// seconds and tenths); any other mode one key's delay (PanelCloseDelayTenths as minutes and seconds).
class IEditPanelCloseDelayEntry {
public:
    virtual ~IEditPanelCloseDelayEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 mode, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 page, quint8 keysPerPage, const QString& dIndex) = 0;
};

// The combined-keys pattern (0-7) of a page (index from 0); saving sets PanelAssembledType to the new pattern.
class IEditPanelAssembledEntry {
public:
    virtual ~IEditPanelAssembledEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint8 pageIndex, quint8 pattern, const QString& text) = 0;
};

// The keys of one page of a panel, from tmpKey after the key page read them: the key relation dialog (the related
// keys of the page's combination-off keys) and the mutex dialog (the mutex flags of a wired panel's keys).
class IEditPanelPageKeysEntry {
public:
    virtual ~IEditPanelPageKeysEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& dIndex, quint16 deviceType, quint8 keysPerPage,
                                        bool paginated, quint8 page) = 0;
};

// The mutex groups of one remote address of a wireless receiver.
class IEditWirelessMutexEntry {
public:
    virtual ~IEditWirelessMutexEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& dIndex, quint8 remoteIndex, quint8 page,
                                        quint8 keysPerPage) = 0;
};

// The state settings of the page's keys (`reserved` 0).
class ISetStateEntry {
public:
    virtual ~ISetStateEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 reserved, quint8 page,
                                        quint8 keysPerPage, quint16 deviceType, const QString& model,
                                        const QString& dIndex) = 0;
};

// The adjust-save settings of the page's keys (of a remote address on wireless receivers).
class IAdjSaveEntry {
public:
    virtual ~IAdjSaveEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 remoteIndex, quint8 page,
                                        quint8 keysPerPage, quint16 deviceType, const QString& model,
                                        const QString& dIndex) = 0;
};

// ---- Dialogs of the HVAC page and the key page's alarm clock ----------------------------------------------------

inline constexpr const char* AirObjInfoFormName = "frmAirObjInfo";
inline constexpr const char* AirOptionFor75FormName = "frmAirOptionFor75";
inline constexpr const char* AirControlBmpFor75FormName = "frmAirControlBmpFor75";
inline constexpr const char* ClocksettingFormName = "frmClocksetting";

// One HVAC object of the panel (`row` the object grid's row, `objType` the object type 1..8); IsHadSaved tells,
// once the dialog has closed, whether it wrote the object.
class IAirObjInfoEntry {
public:
    virtual ~IAirObjInfoEntry() = default;
    // What the opening HVAC page gives before the entry: its working-table key, the temperature unit (1
    // Fahrenheit) and the read that fills the dialog's grid with one type's objects (from the panel when the
    // working table holds none of that type).
    struct TObjectSource {
        QString DIndex;
        quint8 TemType = 0;
        std::function<void(quint8 type, TZanStringGrid* grid, TGauge* gauge)> LoadObjects;
    };
    virtual void SetObjectSource(TObjectSource source) { (void)source; }
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int row, quint16 deviceType,
                                        quint8 objType) = 0;
    virtual bool IsHadSaved() const = 0;
};

// The HVAC options of the panel; IsHadSaved as above.
class IAirOptionFor75Entry {
public:
    virtual ~IAirOptionFor75Entry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType) = 0;
    virtual bool IsHadSaved() const = 0;
};

// The HVAC page bitmaps of the panel.
class IAirControlBmpFor75Entry {
public:
    virtual ~IAirControlBmpFor75Entry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType) = 0;
};

// The alarm clocks of a key of the panel (`page` the key page shown, from 1); shown without waiting.
class IClocksettingEntry {
public:
    virtual ~IClocksettingEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint8 key,
                                        quint8 page) = 0;
};
