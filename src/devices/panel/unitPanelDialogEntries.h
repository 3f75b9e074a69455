#pragma once
// The entries of the panel dialogs that the key page opens, by window name through the shared dialog helper
// (ui/zanFamilyDialog.h). A dialog that is not registered yet is "not available yet" and nothing is opened.
// `wayOfData` is the dialogs' coding (DialogWayOf: 0 the device, 1 the project database). Each entry answers
// whether the dialog is to be shown.

#include <QString>
#include <QtGlobal>

inline constexpr const char* EditPanelKeyModeFormName = "frmEditPanelKeyMode";
inline constexpr const char* EditPanelKeyRemarkFormName = "frmEditPanelKeyRemark";
inline constexpr const char* EditPanelKeyFunConfigFormName = "frmEditPanelKeyFunConfig";
inline constexpr const char* DownloadPicToPanelFormName = "frmDownloadPicToPanel";
inline constexpr const char* SendPicFormName = "frmSendPic";

// The key modes of the panel's keys (the page's key count; DIndex of tmpDevice or of tblDevice).
class IEditPanelKeyModeEntry {
public:
    virtual ~IEditPanelKeyModeEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        int keyCount, quint16 deviceType, const QString& dIndex, bool paginated,
                                        quint8 page, quint8 remoteIndex) = 0;
};

// The remark of the chosen key (`keyText` the key label).
class IEditPanelKeyRemarkEntry {
public:
    virtual ~IEditPanelKeyRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& dIndex, const QString& model,
                                        quint8 subNetID, quint8 deviceID, const QString& keyText, quint8 deviceArea,
                                        bool paginated, quint8 page, quint8 remoteIndex) = 0;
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
