#pragma once
// A simulated bus device: its address, type, switch position, an in-memory store of named items (remark,
// MAC, whatever a family keeps) and a table that says how it answers each request code. Families teach the
// simulator their devices by registering rules for their device types as data.

#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanBusConstants.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class TSimDevice;
struct TSimAnswer;

// Names of the standard stored items, and the MAC's length.
inline const QByteArray RemarkSlot = QByteArrayLiteral("remark");
inline const QByteArray MACSlot = QByteArrayLiteral("mac");
inline const QByteArray SimConfigSlot = QByteArrayLiteral("config");   // zone count, then the table of the protocol
constexpr int SimMACBytes = 8;
// The confirmation bytes of a write, and the replies that are nothing else.
constexpr quint8 SimDone = ReplyDone;
constexpr quint8 SimRefused = ReplyRefused;
inline const QByteArray SimDoneReply(1, char(SimDone));
inline const QByteArray SimRefusedReply(1, char(SimRefused));

// The payload bytes of a request, as far as the frame carries them: up to its frame length, or for a long frame
// every byte before the CRC (the program's long reads count only the data bytes after the count, so the count
// cannot tell where they end).
QByteArray PayloadOf(const TFrameView& request);

enum class TSimRuleKind {
    Answer,   // reply with Answer (or what Build makes of the device)
    Read,     // reply with the echoed key bytes, then the stored item (or Answer while nothing is stored)
    Write,    // store the bytes after the key as the item; reply with the echoed key bytes, then Answer
};

// Computes a reply from the device and the request; it may change the device (its address, its memory).
// Nothing: the device does not answer.
using TSimBuild = std::function<std::optional<QByteArray>(TSimDevice& device, const TFrameView& request)>;

struct TSimRule {
    quint16 Request = 0;
    quint16 Reply = 0;
    TSimRuleKind Kind = TSimRuleKind::Answer;
    QByteArray Slot{};   // name of the stored item; Read and Write of one item share it (NamingItem: a Build's)
    int KeyBytes = 0;    // leading request payload bytes that pick the item (zone, scene, key ...)
    QByteArray Answer{}; // see the kinds; a Write confirms with F8 when this is empty
    TSimBuild Build{};   // computes the reply (see TSimBuild)
    // Like Build, for answers whose code or frame kind depends on the request (an open answered short, a block
    // long); an answer's Op 0 stands for Reply.
    std::function<std::optional<TSimAnswer>(TSimDevice& device, const TFrameView& request)> BuildAnswer{};
    bool AnyTarget = false;   // answered whatever address the request names (a bus switch's port question)
    bool LongReply = false;   // the reply is a long frame: its payload gets the two-byte count in front
    int SkipBytes = 0;        // leading request bytes that are not part of the key or the item (a long-frame count)
    bool EchoKey = true;      // the reply repeats the key bytes (Read and Write)
};

using TSimRules = std::vector<TSimRule>;

// A frame a device sends on its own some time after a request (progress of a long job, its end message):
// `DelayMs` counts from the request.
struct TSimLater {
    int DelayMs = 0;
    quint16 Op = 0;
    QByteArray Payload;
};

// A device's reply: operation code and payload (the bus puts a long reply's count in front).
struct TSimAnswer {
    quint16 Op = 0;
    QByteArray Payload;
    bool IsLong = false;
};

// A fault of a device: from the n-th request of a code on (1: the first), counting every request of that code
// the device takes, retries included, it stays silent or refuses (the key and 0xF5), and it keeps doing so
// (or does so `Times` times). With Confirm it does what its rule does but lays its confirmation out as the
// refusal would be, with 0xF8 (a device that puts the status elsewhere than the simulator does).
struct TSimFault {
    quint16 Request = 0;
    int FromNth = 1;
    bool Refuse = false;
    int Times = 0;   // 0: every request from the n-th on; else only that many of them
    // The request's bytes a refusal repeats before its 0xF5 (after those the rule skips): -1 the rule's key bytes;
    // and those it repeats after it (the item named behind the status).
    int EchoBytes = -1;
    int EchoAfterStatus = 0;
    bool Confirm = false;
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
    // Answers nothing now: keeps each request it takes, to answer it late (TSimBus::AnswerLate), as a device or a
    // gateway answering after the program has stopped waiting.
    bool Late = false;
    std::vector<QByteArray> KeptForLate;
    int AnswersLeft = -1;    // answers that many more requests, then nothing (it goes off in the middle of a read);
                             // -1: no such end
    bool RefuseWrites = false; // answers every write with 0xF5 and keeps what it has
    bool InAddressMode = false; // its address button is pressed: it takes the start address sent to every device
    std::map<QByteArray, QByteArray> Memory;   // slot + key bytes -> stored bytes
    std::vector<TSimFault> Faults;
    std::map<quint16, int> RequestCounts;      // requests taken per code, for the faults
    // Frames a rule's Build wants sent later; the bus takes them after the answer (TSimBus::TakeLaterFrames).
    std::vector<TSimLater> Outbox;

    // The standard items every device has.
    void SetRemark(const QByteArray& remark);   // padded with spaces or cut to 20 bytes
    QByteArray Remark() const;
    void SetMAC(const QByteArray& mac);         // 8 bytes
    QByteArray MAC() const;

    // The device fails the request code from its n-th request on (silent, or refusing).
    void FailFrom(quint16 request, int nth, bool refuse = false);

    // Adds or replaces the rule for its request code.
    void AddRule(const TSimRule& rule);
    const TSimRule* RuleFor(quint16 request) const;
    // The request codes it has rules for, in ascending order.
    std::vector<quint16> RuleCodes() const;

    // Whether a frame to this target reaches the device (255 addresses every sub-net or device).
    bool IsAddressedBy(quint8 targetSubNetID, quint8 targetDeviceID) const;
    // Whether the device takes this request: addressed to it, or a question every device of its kind answers.
    bool TakesRequest(const TFrameView& request) const;

    // The device's answer to a request, or nothing when it has no rule for it. A Write changes the memory.
    std::optional<TSimAnswer> Answer(const TFrameView& request);

private:
    std::optional<TSimAnswer> RuleAnswer(const TSimRule& rule, const TFrameView& request, const QByteArray& payload);

    std::map<quint16, TSimRule> rules_;
};

// The rules that every device has: the search and remark read (0x000E -> 0x000F with remark, switch ID and
// port), the remark write (0x0010), the MAC read and write (0xF003, 0xF001), the address change by MAC
// (0xF005: the device takes the new address when the MAC is its own and answers from there), the network
// settings read and write (0xF037, 0xF039), the version (0xEFFD), the start-address read (0xE5F5) and write
// (0xE5F7, taken only by a device in address mode), the on-line question (0xF065 -> 0xF066) and the
// zone configuration of dimmer and relay modules (0x0004/0x0006, and 0x1100/0x1102, 0x100E/0x100F of the
// new protocol).
std::vector<TSimRule> StandardSimRules();

// A bus switch: it answers the port question 0xFF00 sent to any address with 0xFF01 (switch ID, port, the
// sub-net of the port in "portinfo", by default 1/1/1) and the configuration broadcast 0xFF02 with 0xFF03
// (its switch ID, which is its device ID, the eight port sub-nets in "ports", the MAC). Addressed at (255, its
// ID) it takes the configuration write 0xFF04 (ID, ports and MAC; it answers from the new ID), the remarks of
// itself and its ports 0xFF06/0xFF08 ("swremark" + port, 0 the switch), the network settings 0xFF0A/0xFF0C
// ("swnetinfo") and the version text 0xFF10 ("version"); the ID change by MAC 0xFF0E only with its own MAC. With
// RefuseWrites it answers the writes with 0xF5 and keeps what it has.
std::vector<TSimRule> BusSwitchSimRules();

// Registers rules of a device kind; every device of these types created afterwards gets them. Rules added
// for a type later come on top of the earlier ones (a later rule for the same request code wins).
void RegisterSimDeviceKind(std::initializer_list<quint16> deviceTypes, const std::vector<TSimRule>& rules);
std::vector<TSimRule> SimRulesForDeviceType(quint16 deviceType);
// The device types rules were registered for, in ascending order.
std::vector<quint16> SimRegisteredDeviceTypes();
