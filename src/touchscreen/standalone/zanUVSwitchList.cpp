#include "touchscreen/standalone/zanUVSwitchList.h"

#include <QStringList>

namespace UVSwitchList {

QList<TUVSwitch> Parse(const QString& list, int count)
{
    const QStringList fields = list.split(QLatin1Char(','));
    QList<TUVSwitch> items;
    for (int i = 0; i < count; ++i) {
        const QString field = fields.value(i);
        const qsizetype dash = field.indexOf(QLatin1Char('-'));
        items.append(dash < 0 ? TUVSwitch{QString(), field} : TUVSwitch{field.left(dash), field.mid(dash + 1)});
    }
    return items;
}

QString Text(const QList<TUVSwitch>& items)
{
    QString text;
    for (const TUVSwitch& item : items)
        text += item.Name + QLatin1Char('-') + item.Number + QLatin1Char(',');
    return text;
}

QString Fault(const TUVSwitch& item)
{
    for (const QChar c : item.Name)
        if (c == QLatin1Char(',') || c == QLatin1Char('-') || c.category() == QChar::Other_Control)
            return QStringLiteral("A function name may not hold ',', '-' or a control character: %1").arg(item.Name);
    if (item.Number.isEmpty())
        return QString();
    bool ok = false;
    const int number = item.Number.toInt(&ok);
    if (!ok || number < 0 || number > MaxNumber || item.Number != QString::number(number))
        return QStringLiteral("A UV switch number is a whole number from 0 to %1: %2").arg(MaxNumber).arg(item.Number);
    return QString();
}

} // namespace UVSwitchList
