#pragma once
// Windows of the IR and remote-control family reached by window name. Its dialogs that other families open each
// implement their entry, which the opener calls before showing the dialog modally; while the remote family has not
// registered a dialog, opening it says that it is not available yet. The IR sender editor's receiver grid is
// filled by the family's remark view; nothing is shown while the editor is closed.

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// frmRemoteSender, the IR sender editor: row `row` of its grid StrGridEnviron, column 1 the row number and
// column 2 the IR receiver's remark (the remark reply of context 1810, an IR receiver record).
class IRemoteEnvironLink {
public:
    virtual ~IRemoteEnvironLink() = default;
    virtual void ShowEnvironRemark(int row, const QString& remark) = 0;
};
inline const QString RemoteSenderFormName = QStringLiteral("frmRemoteSender");

inline constexpr const char* SetModeNewFormName = "frmSetModeNew";

// frmSetModeNew, the modes of one page of an IR receiver's keys. For the ultrasonic sensor (type 308) it reads
// and writes through the opener's key-mode link below.
class ISetModeNewEntry {
public:
    virtual ~ISetModeNewEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 page, quint16 deviceType,
                                        const QString& model) = 0;
};

// The ultrasonic sensor editor (frmUltrasonic) as the key-mode dialog sees it: the modes of the page's eight
// keys as shown, all 40 modes of the sensor (key n at n - 1), the mode texts of the page's key grid, and the
// page read again from the device once the dialog changed a mode.
class IKeyModePageLink {
public:
    virtual ~IKeyModePageLink() = default;
    virtual QString KeyModeButtonCaption() const = 0;
    virtual QByteArray PageKeyModes() const = 0;
    virtual QByteArray AllKeyModes() const = 0;
    virtual void SetAllKeyModes(const QByteArray& modes) = 0;
    // Column 3 of rows 1.. of the key grid.
    virtual void ShowKeyModeTexts(const QStringList& texts) = 0;
    virtual void ReloadKeyPage() = 0;
};

// frmremote305, the remote-sensor window: one logic function of the device (the text of a device list,
// "sub-net-device-model") read and shown modally. False when it cannot take the function.
class IRemoteSensorEntry {
public:
    virtual ~IRemoteSensorEntry() = default;
    virtual bool OpenLogicFunction(int logicNo, const QString& deviceText) = 0;
};
inline constexpr const char* RemoteSensorWindowName = "frmremote305";

// frmsetRemote305InTotal, the remote sensor's input enabling, for the device of the text.
class ISetRemote305InTotalEntry {
public:
    virtual ~ISetRemote305InTotalEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(const QString& deviceText) = 0;
};
inline constexpr const char* SetRemote305InTotalFormName = "frmsetRemote305InTotal";
