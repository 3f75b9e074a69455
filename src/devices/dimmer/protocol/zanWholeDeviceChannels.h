#pragma once
// The write of one per-channel setting of a whole module in one request, as the channel dialogs of one zone do
// it (load types, limits, maximum levels; the delay, change and DALI parameter dialogs the same way): the table
// holds every channel of the model; the channels of other zones keep what tmpChns knows of them (rows whose
// update flag is set), the zone's channels take the dialog's grid values (the k-th known channel of the zone,
// in channel order, is the grid's row k) and every channel known of neither is 0. After the module answered,
// the zone's working rows take the stored values with their flag set, in one transaction.
//
// Used as:
//     TWholeDeviceChannelWrite write{.Setting = {"QtyLoadType", "IsHadUpdatedLoadType"}, .Lead = {},
//                                    .SentValues = bytesOfTheGridRows, .StoredValues = valuesOfTheGridRows,
//                                    .Send = [&](const QByteArray& table) { return ModifyChnsLoadType(...); }};
//     WriteWholeDeviceChannels(write, dIndex, channelCount, zone);

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

// The tmpChns columns of one setting. An empty flag, or AllRowsKnown: every row of the module counts as known
// (a row never read keeps what its column holds); a flag is set by the write all the same.
struct TChannelSetting {
    QString ValueColumn = {};
    QString FlagColumn = {};
    bool AllRowsKnown = false;
};

struct TWholeDeviceChannelWrite {
    TChannelSetting Setting = {};
    QByteArray Lead = {};            // bytes ahead of channel 1 (the limits' selector)
    QList<quint8> SentValues = {};   // one a grid row: what the module gets for the zone's channels
    QVariantList StoredValues = {};  // one a grid row: what tmpChns keeps for them
    // A stored value of another zone's channel as the byte sent (default: the number itself, cut to a byte).
    std::function<quint8(const QVariant&)> StoredByte = {};
    // Sends the whole table (Lead included); false when the module did not answer.
    std::function<bool(const QByteArray& table)> Send = {};
};

// The zone's channels whose setting is known, in channel order (throws EZanError when the select fails).
QList<int> KnownZoneChannels(const TChannelSetting& setting, const QString& dIndex, int zone);

// The table sent: Lead, then `channelCount` bytes, channel c at Lead.size() + c - 1.
QByteArray WholeDeviceChannelTable(const TWholeDeviceChannelWrite& write, const QString& dIndex, int channelCount,
                                   int zone);

// Builds the table, sends it and stores the zone's rows. False when the module did not answer (nothing stored),
// a select failed or a working row could not be written (all of them rolled back; the module has the values).
bool WriteWholeDeviceChannels(const TWholeDeviceChannelWrite& write, const QString& dIndex, int channelCount,
                              int zone);
