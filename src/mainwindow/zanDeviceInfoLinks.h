#pragma once
// The windows that show a device's remark, MAC or network settings when a reply arrives for them. They belong
// to the device families and the main window's tools, which are built after this layer, so each one
// implements the small link below that fits its controls; the reply display (zanReplyDisplay) finds the open
// window by its form name in the form registry and talks to it through the link. A window that is open but
// has no such link is left as it is.

#include <QString>
#include <array>

// Network settings as a device reports them.
struct TDeviceNetInfo {
    QString IP;                          // dotted decimal
    QString RouteIP;
    std::array<QString, 3> IPMACLetters; // the interface MAC's first three fields, shown as letters
    std::array<quint8, 3> IPMACBytes{};  // its last three fields
    quint16 Port = 0;
    bool HasDMXChannelAndPort = false;   // the device type has DMX channels and a DMX port
    quint8 DMXChannels = 0;
    quint16 DMXPort = 0;
};

// The letters the editors show in the first three IP-MAC fields when a device's settings carry none.
inline std::array<QString, 3> DefaultIPMACLetters()
{
    return {QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("L")};
}

// A device editor's remark field (editDeviceRemark).
class IDeviceRemarkLink {
public:
    virtual ~IDeviceRemarkLink() = default;
    virtual void ShowDeviceRemark(const QString& remark) = 0;
};

// A device editor's MAC field (maskeditMAC; the MAC management window's label lblCurMACValue), the MAC as
// eight two-digit hexadecimal fields joined by ".".
class IDeviceMACLink {
public:
    virtual ~IDeviceMACLink() = default;
    virtual void ShowDeviceMAC(const QString& mac) = 0;
};

// A device editor's network fields: maskeditIP, maskeditRouteIP, editPort, editIPMAC1..editIPMAC6; the dimmer
// editor also editDMXChannels and editDMXPort (shown in the window colour for a device type with DMX channels
// and port, otherwise in the button-face colour).
class IDeviceNetInfoLink {
public:
    virtual ~IDeviceNetInfoLink() = default;
    virtual void ShowDeviceNetInfo(const TDeviceNetInfo& info) = 0;
};

// frmPanel: the target device of a key function, in column 3 of row `row` of strgrdKeyFunInKey.
class IPanelKeyFunTargetLink {
public:
    virtual ~IPanelKeyFunTargetLink() = default;
    virtual void ShowKeyFunTargetDevice(int row, const QString& text) = 0;
};

// frmPanel: the key-function grid strgrdKeyFunInKey, in the row of the key whose target the panel is reading:
// column 4 the target's zone ("zone-remark"), column 5 its scene or sequence ("number-remark"). The dimmer
// family's decoders write it when a key's target is one of their modules.
class IPanelKeyFunObjectLink {
public:
    virtual ~IPanelKeyFunObjectLink() = default;
    virtual void ShowKeyFunObjectText(int col, const QString& text) = 0;
};

// frmEditPanelKeyFunConfig: the text of its target device combo cboObjDevice.
class IKeyFunConfigDeviceLink {
public:
    virtual ~IKeyFunConfigDeviceLink() = default;
    virtual QString ObjDeviceText() const = 0;
    virtual void SetObjDeviceText(const QString& text) = 0;
};

// frmRemoteSender: row `row` of its grid StrGridEnviron, column 1 the row number and column 2 the IR receiver's
// remark.
class IRemoteEnvironLink {
public:
    virtual ~IRemoteEnvironLink() = default;
    virtual void ShowEnvironRemark(int row, const QString& remark) = 0;
};

// frmPanel: the device chosen in its device combo cboDeviceInDevice and the text of its remark edit
// editDeviceRemark, which the panel test window shows for the panel it tests.
class IPanelChosenDeviceLink {
public:
    virtual ~IPanelChosenDeviceLink() = default;
    virtual QString ChosenDeviceText() const = 0;
    virtual QString DeviceRemarkText() const = 0;
};
