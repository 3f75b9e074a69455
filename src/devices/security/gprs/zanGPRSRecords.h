#pragma once
// The GPRS module's records byte by byte, built and read with the field rules of zanGPRSFields. A decoder is
// given exactly the record's bytes (a shorter span reads the missing bytes as absent, never past its end); an
// encoder returns the whole record.

#include "devices/security/gprs/zanGPRSTypes.h"

#include <QByteArray>
#include <span>
#include <vector>

constexpr int GPRSGroupRecordSize = 871;
constexpr int GPRSSimpleControlSize = 438;
constexpr int GPRSSimpleQuerySize = 448;
constexpr int GPRSReportRecordSize = 1794;
constexpr int GPRSReportPartSize = 598;
constexpr int GPRSTransferListSize = 720;
constexpr int GPRSTransferEntries = 20;
constexpr int GPRSTempListSize = 798;
constexpr int GPRSTempEntries = 21;
constexpr int GPRSSimplePhones = 12;
constexpr quint8 GPRSBroadcastFlag = 0x40;
constexpr quint8 GPRSVerifyFlag = 0x80;

// Control group: byte 0 is the group index.
TPhoneGroup DecodePhoneGroup(std::span<const quint8> record);
QByteArray EncodePhoneGroup(quint8 groupIndex, const TPhoneGroup& group);

// Report group (all three parts).
TphoneReport DecodePhoneReport(std::span<const quint8> record);
QByteArray EncodePhoneReport(const TphoneReport& report);

// Simple-control block: the twelve permitted phones (a phone without number leaves its field 0) and, by form,
// the six first characters (control, 438 bytes) or the four query words (query, 448 bytes) in the order
// single channel, universal switch, scene, sequence.
std::vector<TPhoneInfo> DecodeSimplePhones(std::span<const quint8> block);
QByteArray EncodeSimpleControl(const std::vector<TPhoneInfo>& phones, const std::array<char, 6>& firstChars);
QByteArray EncodeSimpleQuery(const std::vector<TPhoneInfo>& phones, const std::array<QString, 4>& words);
std::array<QString, 4> DecodeSimpleQueryWords(std::span<const quint8> block);

// Transfer number list (20 entries; no number: 0xFF, no remark: 0xFF, else blanks under the remark).
std::vector<TPhoneInfo> DecodeTransferNumbers(std::span<const quint8> list);
QByteArray EncodeTransferNumbers(const std::vector<TPhoneInfo>& entries);

// Temporary number list (entry 0 the manager, always "E"-filled; entries 1..20 zeros without a number).
std::vector<TPhoneInfo> DecodeTempNumbers(std::span<const quint8> list);
QByteArray EncodeTempNumbers(const std::vector<TPhoneInfo>& entries);
