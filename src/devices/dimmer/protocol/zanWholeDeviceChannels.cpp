/*
 * Writes one channel setting of a module as a table covering all its channels, then records the
 * edited zone's values in tmpChns. The table is filled in two passes: known values of the whole
 * device first, then the zone's new values over them. KnownZoneChannels ties a grid row to a
 * channel for both the sending and the storing, so the two agree only while they use the same
 * setting and zone. The database is updated only after Send has returned true.
 */
#include "devices/dimmer/protocol/zanWholeDeviceChannels.h"

#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanWorkTable.h"

namespace {

// The column names are the code's own; the check keeps them plain names all the same.
QString Column(const QString& name)
{
    // Column names cannot be bound as parameters and are pasted into the SQL text, so a name with
    // any other character is replaced as a whole by "_".
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return QStringLiteral("_");
    return name;
}

QString KnownRule(const TChannelSetting& setting)
{
    // An empty rule drops the flag condition, so rows never read also count as known.
    if (setting.FlagColumn.isEmpty() || setting.AllRowsKnown)
        return QString();
    return QStringLiteral(" and %1=1").arg(Column(setting.FlagColumn));
}

quint8 PlainByte(const QVariant& value)
{
    return quint8(value.toInt());
}

} // namespace

QList<int> KnownZoneChannels(const TChannelSetting& setting, const QString& dIndex, int zone)
{
    QList<int> channels;
    const QString sql =
        QStringLiteral("select ChnsIndex from tmpChns where DIndex=? and ZoneIndex=?%1 order by ChnsIndex")
            .arg(KnownRule(setting));
    for (const QVariantList& row : ReadQueRows(sql, {DIndexParam(dIndex), zone}))
        channels << row.value(0).toInt();
    return channels;
}

QByteArray WholeDeviceChannelTable(const TWholeDeviceChannelWrite& write, const QString& dIndex, int channelCount,
                                   int zone)
{
    const int lead = int(write.Lead.size());
    QByteArray table = write.Lead + QByteArray(qMax(channelCount, 0), '\0');
    const auto put = [&](int channel, quint8 value) {
        // Channels count from 1 and bytes from 0: with one lead byte, channel 5 lands at index 1 +
        // 5 - 1 = 5. A stored channel outside the model's range is skipped, which keeps the write
        // inside the table.
        if (channel >= 1 && channel <= channelCount)
            table[lead + channel - 1] = char(value);
    };
    const std::function<quint8(const QVariant&)> storedByte = write.StoredByte ? write.StoredByte : PlainByte;
    const QString known = QStringLiteral("select ChnsIndex,%1 from tmpChns where DIndex=?%2 order by ChnsIndex")
                              .arg(Column(write.Setting.ValueColumn), KnownRule(write.Setting));
    for (const QVariantList& row : ReadQueRows(known, {DIndexParam(dIndex)}))
        put(row.value(0).toInt(), storedByte(row.value(1)));
    // This pass must follow the device-wide one, or the old stored values would overwrite the new
    // ones. If the zone's known channels are 5, 6 and 9, the second sent value goes to channel 6;
    // surplus values or channels are ignored.
    const QList<int> zoneChannels = KnownZoneChannels(write.Setting, dIndex, zone);
    for (int k = 0; k < zoneChannels.size() && k < write.SentValues.size(); ++k)
        put(zoneChannels[k], write.SentValues[k]);
    return table;
}

bool WriteWholeDeviceChannels(const TWholeDeviceChannelWrite& write, const QString& dIndex, int channelCount,
                              int zone)
{
    QList<int> zoneChannels;
    QByteArray table;
    try {
        // The list is taken before the send, so the values stored later go to the channels as they
        // stood when the table was built.
        zoneChannels = KnownZoneChannels(write.Setting, dIndex, zone);
        table = WholeDeviceChannelTable(write, dIndex, channelCount, zone);
    } catch (...) {
        return false;
    }
    // An unset Send would throw when called, so it counts as a failed write.
    if (!write.Send || !write.Send(table))
        return false;
    const QString flag =
        write.Setting.FlagColumn.isEmpty() ? QString() : QStringLiteral(",%1=1").arg(Column(write.Setting.FlagColumn));
    const QString update = QStringLiteral("update tmpChns set %1=?%2 where DIndex=? and ChnsIndex=?")
                               .arg(Column(write.Setting.ValueColumn), flag);
    return RunInTransaction([&] {
        for (int k = 0; k < zoneChannels.size() && k < write.StoredValues.size(); ++k)
            if (!ExecSQL(update, {write.StoredValues[k], DIndexParam(dIndex), zoneChannels[k]}))
                return false;
        return true;
    });
}
