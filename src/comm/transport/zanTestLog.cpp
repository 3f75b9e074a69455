/*
 * Judges whether a bus frame passes the test window's address filter and renders frames as log
 * lines. The two work apart; only rendering reads the map of rules, one per operation code, that
 * registration fills. A rule therefore has to be registered before the first frame of its code is
 * rendered, or that frame's payload shows in clear.
 */
#include "comm/transport/zanTestLog.h"

#include <map>

namespace {
// Built on the first call, so a rule can be registered even while other static objects are being
// initialised.
std::map<quint16, TSecretPayloadRule>& SecretRules()
{
    static std::map<quint16, TSecretPayloadRule> rules;
    return rules;
}

// The first frame byte the log must hide, or -1.
int FirstSecretByte(const TFrameView& frame)
{
    const auto found = SecretRules().find(frame.OperationCode());
    if (found == SecretRules().end() || !found->second)
        return -1;
    const int payloadByte = found->second(frame);
    // The payload starts at frame byte 9, so a rule's answer of 2 hides everything from frame byte
    // 11 on.
    return payloadByte < 0 ? -1 : 9 + payloadByte;
}

bool IsObjAddress(const TTestWindowOptions& options, quint8 subNetID, quint8 deviceID)
{
    // A typed "01" does not match address 1, which converts to "1".
    return QString::number(subNetID) == options.ObjSubNetID && QString::number(deviceID) == options.ObjDeviceID;
}
} // namespace

bool PassesTestLogFilter(const TTestWindowOptions& options, const TFrameView& frame, quint8 pcSubNetID,
                         quint8 pcDeviceID)
{
    const quint8 s = frame.SourceSubNetID();
    const quint8 d = frame.SourceDeviceID();
    const quint8 ts = frame.TargetSubNetID();
    const quint8 td = frame.TargetDeviceID();
    switch (options.Filter) {
    case TTestLogAddressFilter::PCAndObjDevice: {
        const bool fromPC = s == pcSubNetID && d == pcDeviceID;
        const bool toPC = ts == pcSubNetID && td == pcDeviceID;
        return (fromPC && IsObjAddress(options, ts, td)) || (IsObjAddress(options, s, d) && toPC);
    }
    case TTestLogAddressFilter::Relate:
        return IsObjAddress(options, s, d) || IsObjAddress(options, ts, td);
    case TTestLogAddressFilter::NoLimit:
        return true;
    }
    return true;
}

QString TestLogLine(const QString& prefix, int number, const QTime& time, const TFrameView& frame, int len)
{
    QString line = prefix + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0')) + ' '
                   + time.toString(QStringLiteral("hh:mm:ss")) + ':'
                   + QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0')) + QStringLiteral(" :");
    const int secret = FirstSecretByte(frame);
    for (int i = 0; i < len; ++i)
        line += secret >= 0 && i >= secret ? QStringLiteral(" **")
                                           : QStringLiteral(" %1").arg(frame.At(i), 2, 16, QLatin1Char('0')).toUpper();
    return line;
}

void RegisterSecretPayload(quint16 op, TSecretPayloadRule rule)
{
    // A second rule for the same code replaces the first.
    SecretRules()[op] = std::move(rule);
}
