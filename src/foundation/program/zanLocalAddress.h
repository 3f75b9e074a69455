#pragma once
// The local computer's name and IPv4 addresses: the PC address of every datagram is one of them, the
// communication settings offer them, and the MAC log records the computer's name.
//
// LocalIPList (zanPublicVariant) holds the addresses found by the last lookup, entries 0 to 4; entries beyond
// the addresses found keep their texts (a caller that wants a clean list empties it first).

#include <QHostAddress>
#include <QList>
#include <QString>

QString GetLocalComputerName();
QString GetHostComputerName();

// Looks the host up and puts up to 5 of its IPv4 addresses into LocalIPList; returns the first, or an empty
// text (LocalIPList unchanged) when the lookup finds none. The local computer (its own name, "localhost" or an
// empty name) is answered from its network interfaces without asking a name server: its addresses other than
// loopback come first, and 127.0.0.1 is always in the list, so that a stored loopback PC address is kept.
QString GetIPFromHostName(const QString& hostName);

// The local computer's IPv4 addresses as GetIPFromHostName lists them.
QList<QHostAddress> LocalIPv4Addresses();
// Writes the first 5 IPv4 addresses into LocalIPList[0...]; returns the first, empty when there is none.
QString FillLocalIPList(const QList<QHostAddress>& addresses);
