/*
 * Checks a payload's shape before it goes to a newer module, then sends it and waits for the
 * reply. General operations are matched against a table of exact lengths, while 0x0130 has its own
 * function because it comes in two shapes. Both store the area from the first byte in the global
 * SecurityAreaNo before sending, so the reply can be matched to it.
 */
#include "devices/security/protocol/zanNewSecurityRequests.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/security/protocol/zanSecurityState.h"

#include <map>

int NewSecurityPayloadLength(quint16 op)
{
    // Reads carry the area and the item numbers that pick a record; writes the area and the record.
    static const std::map<quint16, int> lengths{
        {0x0248, 1},  {0x024A, 22}, {0x024C, 3}, {0x024E, 10}, {0x0250, 1}, {0x0252, 7},  {0x0254, 1},
        {0x0256, 3},  {0x0258, 1},  {0x025A, 3}, {0x025C, 2},  {0x025E, 26}, {0x0260, 2}, {0x0262, 9},
        {0x0264, 2},  {0x0266, 3},  {0x0268, 3}, {0x026A, 10}, {0x026C, 3}, {0x026E, 10}, {0x0270, 3},
        {0x0272, 10}, {0x0278, 13}, {0x0114, 9}};
    const auto found = lengths.find(op);
    return found == lengths.end() ? 0 : found->second;
}

bool SendNewSecurityOperation(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                              const QString& text, const QString& caption)
{
    const int length = NewSecurityPayloadLength(op);
    // Length 0 marks an unknown code and must be refused by itself, or an empty payload would
    // match it. Past this test payload[0] exists.
    if (length == 0 || payload.size() != length)
        return false;
    SecurityAreaNo = quint8(payload[0]);
    return SendAndWaitReply(subNetID, deviceID, payload, length, op, false, text, caption, 0);
}

bool SendNewSecurityBypass(quint8 subNetID, quint8 deviceID, const QByteArray& payload, const QString& caption)
{
    constexpr quint8 LastEntry = 32;
    // Length and entry number must agree: [1, 0, 1] is a switch and six bytes starting 1, 32 are
    // an entry, but entry 0 in six bytes or entry 33 is refused.
    const bool isSwitch = payload.size() == 3 && payload[1] == 0;
    const bool isEntry = payload.size() == 6 && quint8(payload[1]) >= 1 && quint8(payload[1]) <= LastEntry;
    if (!isSwitch && !isEntry)
        return false;
    SecurityAreaNo = quint8(payload[0]);
    return SendAndWaitReply(subNetID, deviceID, payload, int(payload.size()), 0x0130, false, QString(), caption, 0);
}
