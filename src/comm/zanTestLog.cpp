/*
 * Decides which frames the command test window logs and formats their lines. Operation codes
 * registered here have their payload masked, so they must be registered before such a frame is
 * logged.
 */
#include "comm/zanTestLog.h"

#include <set>

namespace {

std::set<quint16>& SecretPayloadOps()
{
    static std::set<quint16> ops;
    return ops;
}

bool IsObjAddress(const TTestWindowOptions& options, quint8 subNetID, quint8 deviceID)
{
    // Compared as text: a typed "05" or an empty field does not match device 5.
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
        // Both directions of the talk between the PC and the chosen device pass; that device's
        // traffic with others does not, unlike under Relate.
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
    const bool hidePayload = IsPayloadKeptOutOfTestLog(frame.OperationCode());
    for (int i = 0; i < len; ++i) {
        // The payload starts at frame byte 9, so i - 9 is the payload index: position 11 is
        // payload byte 2. Each masked byte still takes one place, so the frame's length stays
        // visible.
        if (hidePayload && frame.HasPayload(i - 9))
            line += QStringLiteral(" **");
        else
            line += QStringLiteral(" %1").arg(frame.At(i), 2, 16, QLatin1Char('0')).toUpper();
    }
    return line;
}

void KeepPayloadOutOfTestLog(quint16 op)
{
    SecretPayloadOps().insert(op);
}

bool IsPayloadKeptOutOfTestLog(quint16 op)
{
    return SecretPayloadOps().count(op) != 0;
}
