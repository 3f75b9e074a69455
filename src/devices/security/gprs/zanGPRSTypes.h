#pragma once
// The GPRS module's records as its replies fill the family's caches (PhoneGroups, PhoneReports, PhoneInfos).

#include <QString>
#include <array>

constexpr int GPRSControlGroups = 99;
constexpr int GPRSReportGroups = 24;
constexpr int GPRSReportParts = 3;
constexpr int GPRSGroupPhones = 12;
constexpr int GPRSGroupTargets = 48;
constexpr int GPRSReportEntries = 10;
// A record's yes/no byte: a control target's valid byte, a report entry's send byte.
constexpr quint8 GPRSValidByte = 0xAA;
constexpr quint8 GPRSNotValidByte = 0x55;

struct TPhoneInfo {
    QString Number;
    QString Remark;
    bool operator==(const TPhoneInfo&) const = default;
};

struct TPhoneGroup {
    QString Remark;
    QString SMSText;
    std::array<TPhoneInfo, GPRSGroupPhones> Phones;
    // Each target as the cache keeps it: valid byte, subnet ID, device ID, kind, parameters 1 to 4.
    std::array<std::array<quint8, 8>, GPRSGroupTargets> Targets{};
    bool Verify = false;
    bool Feedback = false;
    bool operator==(const TPhoneGroup&) const = default;
};

struct TSMSReprot {
    QString Remark;
    QString Number;
    QString SMSText;
    bool Send = false;
    bool operator==(const TSMSReprot&) const = default;
};

struct TphoneReport {
    QString Remark;
    std::array<TSMSReprot, GPRSReportEntries> Entries;
    bool operator==(const TphoneReport&) const = default;
};
