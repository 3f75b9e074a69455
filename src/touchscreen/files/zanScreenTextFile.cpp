#include "touchscreen/files/zanScreenTextFile.h"

#include "foundation/text/zanConvert.h"
#include "foundation/program/zanWholeSave.h"

#include <QSaveFile>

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

bool WriteScreenFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitWhole(file);
}
