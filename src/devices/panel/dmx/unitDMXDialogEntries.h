#pragma once
// The panel-family dialogs the DMX input editor's channel page opens, by window name through the shared dialog
// helper (ui/zanFamilyDialog.h): the channel remark dialog (the panel key-remark dialog's entry,
// unitPanelDialogEntries.h) and the threshold dialog below. Until a dialog is registered it is "not available
// yet" and nothing opens. `wayOfData` is the dialogs' coding (0 the device, 1 the project database).

#include <QString>
#include <QtGlobal>

inline constexpr const char* EditTarryValueFormName = "frmEditTarryValue";

// The thresholds of the module's channels (`channelText` the chosen channel; DIndex of tblDevice in the
// database way, else empty).
class IEditTarryValueEntry {
public:
    virtual ~IEditTarryValueEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& channelText, const QString& dIndex, quint8 deviceArea) = 0;
};
