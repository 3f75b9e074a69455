#pragma once
// What the pages of the basic security module editor ("frmsecurityModule") use of their window: the caption, the
// device they share and the busy guard. A page reaches the window only here.

#include <QString>
#include <QWidget>

class ISecurityModuleHost {
public:
    virtual ~ISecurityModuleHost() = default;

    virtual QWidget* Window() = 0;
    virtual QString Caption() const = 0;
    // The device chosen on the device page: the pages and the window's own reads follow it.
    virtual void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID) = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
};

class TSecurityHostBusy {
public:
    explicit TSecurityHostBusy(ISecurityModuleHost& host) : host_(host) { host_.EnterBusy(); }
    ~TSecurityHostBusy() { host_.LeaveBusy(); }
    TSecurityHostBusy(const TSecurityHostBusy&) = delete;
    TSecurityHostBusy& operator=(const TSecurityHostBusy&) = delete;

private:
    ISecurityModuleHost& host_;
};
