#include "touchscreen/files/zanScreenTextFile.h"

#include "foundation/text/zanConvert.h"

void TScreenLines::Add(const QString& line)
{
    bytes += TextToBusBytes(line);
    bytes += "\r\n";
}

QStringList ScreenTextLines(const QByteArray& bytes)
{
    QStringList lines;
    if (bytes.isEmpty())
        return lines;
    QList<QByteArray> parts = bytes.split('\n');
    if (parts.last().isEmpty())
        parts.removeLast();   // the end of the last line, not a line of its own
    for (QByteArray& part : parts) {
        if (part.endsWith('\r'))
            part.chop(1);
        lines << BusBytesToText(part);
    }
    return lines;
}
