#pragma once
// A simulated bus device: its address, type, switch position, an in-memory store of named items (remark,
// MAC, whatever a family keeps) and a table that says how it answers each request code. Families teach the
// simulator their devices by registering rules for their device types as data.

#include "zanFrame.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

class TSimDevice;

enum class TSimRuleKind {
    Answer,   // reply with Answer (or what Build makes of the device)
    Read,     // reply with the echoed key bytes, then the stored item (or Answer while nothing is stored)
    Write,    // store the bytes after the key as the item; reply with the echoed key bytes, then Answer
};

struct TSimRule {
    quint16 Request = 0;
    quint16 Reply = 0;
    TSimRuleKind Kind = TSimRuleKind::Answer;
    QByteArray Slot{};   // name of the stored item; Read and Write of one item share it
    int KeyBytes = 0;    // leading request payload bytes that pick the item (zone, scene, key ...)
    QByteArray Answer{}; // see the kinds; a Write confirms with F8 when this is empty
    std::function<QByteArray(const TSimDevice& device, const TFrameView& request)> Build{};
};

class TSimDevice {
public:
    TSimDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType);

    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
    quint8 SwitchID = 0;     // the bus switch and port it hangs on, as the search answer tells
    quint8 SwitchPort = 0;
    bool Silent = false;     // answers nothing (a device that is off)
    std::map<QByteArray, QByteArray> Memory;   // slot + key bytes -> stored bytes

    // The standard items every device has.
    void SetRemark(const QByteArray& remark);   // padded with spaces or cut to 20 bytes
    QByteArray Remark() const;
    void SetMAC(const QByteArray& mac);         // 8 bytes
    QByteArray MAC() const;

    // Adds or replaces the rule for its request code.
    void AddRule(const TSimRule& rule);
    const TSimRule* RuleFor(quint16 request) const;

    // Whether a frame to this target reaches the device (255 addresses every sub-net or device).
    bool IsAddressedBy(quint8 targetSubNetID, quint8 targetDeviceID) const;

    // The device's answer to a request, or nothing when it has no rule for it. A Write changes the memory.
    std::optional<std::pair<quint16, QByteArray>> Answer(const TFrameView& request);

private:
    std::map<quint16, TSimRule> rules_;
};

// The rules that every device has: the search (0x000E -> 0x000F with remark, switch ID and port), the remark
// write (0x0010 -> 0x0011) and the MAC read (0xF003 -> 0xF004).
std::vector<TSimRule> StandardSimRules();

// Registers the rules of a device kind; every device of these types created afterwards gets them.
void RegisterSimDeviceKind(std::initializer_list<quint16> deviceTypes, const std::vector<TSimRule>& rules);
std::vector<TSimRule> SimRulesForDeviceType(quint16 deviceType);
