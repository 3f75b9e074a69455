#pragma once
// The INI dialect of the touch screen, beside TProfileIni (which writes the program's own files in UTF-8): bytes
// in the screen's code page, CR LF, no escaping, sections and keys in the order first written, a key written
// again keeps its place and takes the new value; reading ignores the letter case of sections and keys.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <utility>

class TScreenIniWriter {
public:
    void Write(const QString& section, const QString& key, const QString& value);
    void Write(const QString& section, const QString& key, int value) { Write(section, key, QString::number(value)); }
    QByteArray Bytes() const;

private:
    struct TSection {
        QString Name;
        QList<std::pair<QString, QString>> Keys;
    };
    QList<TSection> sections;
};

class TScreenIniReader {
public:
    explicit TScreenIniReader(const QByteArray& bytes);
    // The value as written (blanks around it dropped); empty when the section or key is missing.
    QString Value(const QString& section, const QString& key) const;

private:
    // Section and key in lower case, joined by a line break; the first value written wins, as the screen reads.
    QHash<QString, QString> values;
};
