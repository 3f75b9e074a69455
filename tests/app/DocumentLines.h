#pragma once
// The README and the docs as the document tests read them: their files, and each line outside fenced code blocks.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

namespace DocumentLines {

inline QString SourceDir()
{
    return QStringLiteral(TAVIX_SOURCE_DIR);
}

// README.md and every Markdown file under docs/, sorted.
inline QStringList Documents()
{
    QStringList documents = {SourceDir() + QStringLiteral("/README.md")};
    QDirIterator files(SourceDir() + QStringLiteral("/docs"), {"*.md"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        documents << files.next();
    documents.sort();
    return documents;
}

// Each line of a document outside its fenced code blocks, with its number.
inline void ForEachProseLine(const QString& document, const std::function<void(int, const QString&)>& take)
{
    QFile file(document);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool inFence = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith(QLatin1String("```"))) {
            inFence = !inFence;
            continue;
        }
        if (!inFence)
            take(i + 1, lines[i]);
    }
}

inline QString Relative(const QString& path)
{
    return QDir(SourceDir()).relativeFilePath(path);
}

} // namespace DocumentLines
