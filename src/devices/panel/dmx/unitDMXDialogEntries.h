#pragma once
// The panel-family dialogs the DMX input editor's channel page opens, by window name through the shared dialog
// helper (ui/forms/zanFamilyDialog.h): the channel remark dialog (the key remark dialog's entry,
// mainwindow/zanKeyRemarkDialogLinks.h) and the threshold dialog below. Until a dialog is registered it is "not available
// yet" and nothing opens. `wayOfData` is the dialogs' coding (0 the device, 1 the project database).

#include <QString>
#include <QtGlobal>

inline constexpr const char* EditTarryValueFormName = "frmEditTarryValue";

// The thresholds of the module's channels (`keyText` the chosen channel, not used; DIndex of tblDevice in the
// database way, else empty; the module has no pages: `hasPages` false, `page` 0). The thresholds live on the
// module only: in the database way the entry says so and answers false.
class IEditTarryValueEntry {
public:
    virtual ~IEditTarryValueEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& keyText, const QString& dIndex, bool hasPages,
                                        quint8 page) = 0;
};
