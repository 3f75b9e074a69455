#pragma once
// The motion sensors' dialogs that the switch sensor editor's configuration page opens by name: each implements
// its entry, which the page calls with the device before showing the dialog modally. A name with no registered
// dialog opens nothing and shows "This window is not available."

#include <QString>
#include <QtGlobal>

class ISensorTouchPointHost;

inline constexpr const char* SetMainSubTableFormName = "frmSetMainSubTable";
inline constexpr const char* SetTimeFormName = "frmSetTime";
inline constexpr const char* ReadyModeDialogFormName = "frmReadyMode";

// frmSetMainSubTable, the master/slave table dialog. It moves the opener's gauge while it reads, and puts the
// mode into the opener's caption when it closes.
class ISetMainSubTableEntry {
public:
    virtual ~ISetMainSubTableEntry() = default;
    virtual void SetOpener(ISensorTouchPointHost* opener) = 0;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType,
                                        quint8 sensorType) = 0;
};

// frmSetTime, the light-on hold time dialog.
class ISetTimeEntry {
public:
    virtual ~ISetTimeEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model) = 0;
};

// frmReadyMode, the ready-mode dialog.
class IReadyModeEntry {
public:
    virtual ~IReadyModeEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType,
                                        const QString& model) = 0;
};
