#pragma once
// Dialogs of the IR and remote-control family that other families open by window name: each implements its
// entry, which the opener calls before showing the dialog modally. While the remote family has not registered a
// dialog, opening it says that it is not available yet.

#include <QString>
#include <QtGlobal>

inline constexpr const char* NewRemoteFormName = "frmNewRemote";

// frmNewRemote, the IR functions of a panel and the dimming low limit of the 12-channel dimming input module
// (type 113): shows the device and reads its remote options. `wayOfData` is the
// dialogs' coding (0 the device, 1 the project database).
class INewRemoteEntry {
public:
    virtual ~INewRemoteEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                        quint16 deviceType) = 0;
};
