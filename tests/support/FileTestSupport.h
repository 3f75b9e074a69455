#pragma once
// Files in tests: a file's bytes, a folder's entries and its whole content, for comparing what was written.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

// The bytes of a file, empty when it cannot be read.
inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names of what the folder holds (hidden ones too, not below its folders), in order.
inline QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every file and folder below the folder (hidden ones too) with each file's bytes, in a fixed order: what must stay
// as it was.
inline QString FolderState(const QString& folder)
{
    QStringList state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        state << QDir(folder).relativeFilePath(path) + '='
                     + QString::fromLatin1(it.fileInfo().isFile() ? FileBytes(path).toHex() : QByteArray());
    }
    state.sort();
    return state.join('\n');
}
