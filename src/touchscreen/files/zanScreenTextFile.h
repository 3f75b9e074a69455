#pragma once
// The text files a touch screen reads and writes: lines in the screen's code page (GBK, which keeps ASCII as it
// is), each ended by CR LF, nothing escaped. A file is written under a temporary name and renamed into place, so
// that a failed write never leaves half a file where the screen's file was.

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

// Writes the bytes to the path through a temporary file renamed into place. False when the folder does not
// exist or the write fails; the file that was there stays then.
bool WriteScreenFile(const QString& path, const QByteArray& bytes);
