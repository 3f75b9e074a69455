/*
 * Builds and reads the INI text exchanged with the touch screen. The writer gathers sections and
 * keys in lists and forms lines only when Bytes is called, so a value can be replaced until then.
 * The reader parses everything in its constructor into one hash, and Value only looks up.
 */
#include "touchscreen/files/zanScreenIni.h"

#include "touchscreen/files/zanScreenTextFile.h"

#include <algorithm>

void TScreenIniWriter::Write(const QString& section, const QString& key, const QString& value)
{
    auto sectionIt = std::find_if(sections.begin(), sections.end(), [&](const TSection& s) {
        return s.Name.compare(section, Qt::CaseInsensitive) == 0;
    });
    if (sectionIt == sections.end()) {
        sections.append({section, {}});
        sectionIt = sections.end() - 1;
    }
    for (auto& entry : sectionIt->Keys) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    sectionIt->Keys.append({key, value});
}

QByteArray TScreenIniWriter::Bytes() const
{
    TScreenLines lines;
    for (const TSection& section : sections) {
        lines.Add(QLatin1Char('[') + section.Name + QLatin1Char(']'));
        for (const auto& [key, value] : section.Keys)
            lines.Add(key + QLatin1Char('=') + value);
    }
    return lines.Bytes();
}

TScreenIniReader::TScreenIniReader(const QByteArray& bytes)
{
    QString section;
    for (const QString& rawLine : ScreenTextLines(bytes)) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // This drops lines without '=' as well as lines with nothing before it.
        if (equals <= 0 || line.startsWith(QLatin1Char(';')))
            continue;
        // PointX under [Lamp1] is stored as "lamp1\npointx"; Value must build the name the same
        // way. Keys before the first section get an empty section name.
        const QString name = section.toLower() + QLatin1Char('\n') + line.left(equals).trimmed().toLower();
        // Only the first '=' separates, so "A=b=c" gives the value "b=c".
        if (!values.contains(name))
            values.insert(name, line.mid(equals + 1).trimmed());
    }
}

QString TScreenIniReader::Value(const QString& section, const QString& key) const
{
    return values.value(section.toLower() + QLatin1Char('\n') + key.toLower());
}
