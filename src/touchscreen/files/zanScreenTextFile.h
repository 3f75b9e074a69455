#pragma once
// The text files a touch screen reads and writes: lines in the screen's code page (GBK, which keeps ASCII as it
// is), each ended by CR LF, nothing escaped. They are written whole or not at all (WriteWholeFile).

#include <QByteArray>
#include <QString>
#include <QStringList>

// Gathers the lines of a file in the screen's code page.
class TScreenLines {
public:
    void Add(const QString& line);
    const QByteArray& Bytes() const { return bytes; }

private:
    QByteArray bytes;
};

// The lines of a file received from a screen: split at LF, a CR before it dropped, each decoded from GBK. A last
// line without its end is kept; an empty file gives no line.
QStringList ScreenTextLines(const QByteArray& bytes);
