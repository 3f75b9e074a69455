/*
 * Puts a value in place of a text's first "%"; a text without one is returned unchanged.
 */
#include "devices/dimmer/dmx/unitDMXCellEditors.h"

QString WithFirstPercent(QString text, const QString& value)
{
    const qsizetype at = text.indexOf(QLatin1Char('%'));
    if (at >= 0)
        text.replace(at, 1, value);
    return text;
}
