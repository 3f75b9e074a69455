/*
 * Turns a timer's tmpChannel records into grid row texts; a blank timer index or a failed
 * statement gives an empty list.
 */
#include "devices/timer/dialogs/unitTimerChannelRows.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>

QList<QStringList> TimerChannelRows(const QString& dIndex, bool withEnable)
{
    QList<QStringList> rows;
    QSqlQuery query(PublicConnection);
    if (dIndex.trimmed().isEmpty()
        || !RunStatement(query,
                         QStringLiteral("select ChannelIndex, Remark, IsEnable from tmpChannel where DIndex=? "
                                        "order by ChannelIndex"),
                         {DIndexParam(dIndex)}))
        return rows;
    while (query.next()) {
        // ChannelIndex is stored from 0, so a stored 0 shows as "1".
        QStringList row{QString::number(query.value(0).toInt() + 1), query.value(1).toString()};
        // Null is tested first because toUInt() would turn it into 0 and show the note of flag 0.
        if (withEnable)
            row << (query.value(2).isNull() ? QString()
                                            : GetChannelEnableNoteFrmChannelEnable(quint8(query.value(2).toUInt())));
        rows << row;
    }
    return rows;
}
