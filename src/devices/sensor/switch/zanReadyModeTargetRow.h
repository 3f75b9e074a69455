#pragma once
// A sensor target as the ready-mode window's grid shows it: columns 1 to 7 of the target's row (object number,
// sub-net, device, kind, then the two parameters and the run time with their units by kind).

#include <QStringList>
#include <QtGlobal>

struct TSensorTargetRecord {
    quint8 ObjectID = 0;          // from 0 on the bus
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 Kind = 0;              // defGroupMemberType
    quint8 FirstParameter = 0;
    quint8 SecondParameter = 0;
    quint16 RunTimeSeconds = 0;
};

// The seven cells, column 1 first. Kinds above 17 are shown as the invalid kind 3.
QStringList ReadyModeTargetCells(const TSensorTargetRecord& target);
