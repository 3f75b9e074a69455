#include "comm/zanTestLog.h"

namespace {
bool IsObjAddress(const TTestWindowOptions& options, quint8 subNetID, quint8 deviceID)
{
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
    for (int i = 0; i < len; ++i)
        line += QStringLiteral(" %1").arg(frame.At(i), 2, 16, QLatin1Char('0')).toUpper();
    return line;
}
