/*
 * Text conversions with no socket and no state of their own. Outgoing field lists become command
 * bytes and log lines; incoming bytes become one upper-cased reply, which is then tested for a
 * version or a size. Separate helpers turn a window's address entry into a dotted host and a
 * picture name into room and configuration names. Input that does not fit gives an empty or "not a
 * size" result.
 */
#include "touchscreen/link/zanScreenWire.h"

#include "foundation/text/zanConvert.h"
#include "touchscreen/link/zanScreenCredential.h"

#include <QRegularExpression>

namespace ScreenWire {

QByteArray CommandBytes(const QStringList& fields)
{
    return TextToBusBytes(fields.join(QLatin1Char(',')));
}

QString CommandLogText(const QStringList& fields, bool carriesCredential)
{
    QStringList shown = fields;
    // A command of one field has nothing to mask, even with the flag set.
    if (carriesCredential && shown.size() > 1)
        shown[1] = ScreenCredential::Mask;
    return shown.join(QLatin1Char(','));
}

QString ReplyText(const QByteArray& bytes)
{
    return BusBytesToText(bytes).toUpper();
}

bool IsVersionReply(const QString& reply)
{
    return reply.startsWith(QLatin1String("VEZER"));
}

TSizeReply ParseSizeReply(const QString& reply, qint64 max)
{
    // Only plain decimal digits with an optional minus sign count; anything else is no size.
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]{1,18}$"));
    // Eighteen digits fit a qint64, so the conversion below cannot overflow; a longer number
    // counts as no size.
    if (!integer.match(reply).hasMatch())
        return {};
    const qint64 size = reply.toLongLong();
    if (size == -1)
        return {};
    // "-5" is Refused, while "-1" was already ignored above.
    if (size < 0 || size > max)
        return {TSizeReply::TKind::Refused, size};
    return {TSizeReply::TKind::Size, size};
}

QString HostOfEntry(const QString& entry, QChar separator)
{
    const QStringList fields = entry.section(separator, 0, 0).split(QLatin1Char('.'));
    if (fields.size() != 4)
        return {};
    // Each field a number from 0 to 255: a text that is no address never reaches the socket.
    static const QRegularExpression octet(QStringLiteral("^[0-9]{1,3}$"));
    QStringList trimmed;
    for (const QString& field : fields) {
        const QString value = field.trimmed();
        if (!octet.match(value).hasMatch() || value.toInt() > 255)
            return {};
        trimmed << value;
    }
    return trimmed.join(QLatin1Char('.'));
}

QString RoomNameOf(const QString& pictureName)
{
    return pictureName.section(QLatin1Char('.'), 0, 0);
}

QString ConfigNameOf(const QString& pictureName)
{
    // "Hall.v2.jpg" gives "Hall.v2.ini" here but the room name "Hall" above.
    const qsizetype dot = pictureName.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? pictureName : pictureName.left(dot)) + QStringLiteral(".ini");
}

} // namespace ScreenWire
