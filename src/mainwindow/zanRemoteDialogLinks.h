#pragma once
// Dialogs of the IR and remote family that other families open by window name: each implements its entry, which
// the opener calls before showing the dialog modally. While the family has not registered a dialog, opening it
// says that it is not available yet.

#include <QString>
#include <QtGlobal>

inline constexpr const char* NewRemoteFormName = "frmNewRemote";

// frmNewRemote, the remote settings dialog; the 12-channel dimming input module (type 113) opens it for its
// dimming low limit. The way in the dialogs' coding (0 device).
class INewRemoteEntry {
public:
    virtual ~INewRemoteEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint16 deviceType, quint8 deviceID,
                                        quint8 subNetID) = 0;
};
