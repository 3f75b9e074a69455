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
