/*
 * Resolves a host name to IPv4 texts in the shared LocalIPList: local names are answered from the
 * network interfaces, others by a host lookup, and both results pass through the same filling
 * step.
 */
#include "foundation/program/zanLocalAddress.h"
#include "foundation/program/zanPCIdentity.h"


#include <QHostInfo>
#include <QNetworkInterface>
#include <QSysInfo>

namespace {

bool IsLocalHostName(const QString& hostName)
{
    return hostName.isEmpty() || hostName.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || hostName.compare(GetLocalComputerName(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString GetLocalComputerName()
{
    return QSysInfo::machineHostName();
}

QString GetHostComputerName()
{
    return GetLocalComputerName();
}

QList<QHostAddress> LocalIPv4Addresses()
{
    const QHostAddress loopback(QHostAddress::LocalHost);
    QList<QHostAddress> addresses;
    // At most four of the five places go to interface addresses, so a PC with six still has room
    // for loopback at the end.
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()
            && addresses.size() < int(LocalIPList.size()) - 1)
            addresses << address;
    addresses << loopback;
    return addresses;
}

QString FillLocalIPList(const QList<QHostAddress>& addresses)
{
    std::size_t filled = 0;
    for (const QHostAddress& address : addresses) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (filled == LocalIPList.size())
            break;
        LocalIPList[filled++] = address.toString();
    }
    // Entry 0 may still hold an earlier lookup's text, so it is returned only when this call wrote
    // it.
    return filled > 0 ? LocalIPList[0] : QString();
}

QString GetIPFromHostName(const QString& hostName)
{
    if (IsLocalHostName(hostName))
        return FillLocalIPList(LocalIPv4Addresses());
    // Blocks the calling thread until the lookup ends.
    const QHostInfo info = QHostInfo::fromName(hostName);
    if (info.error() != QHostInfo::NoError)
        return QString();
    return FillLocalIPList(info.addresses());
}
