#pragma once
// The reply units as tools/fuzz/gather-reply-codes.sh --units lists them (what the dispatcher's registrations
// reach, and the codes each unit tells apart), read for the fuzz target's seeds: every code of every unit gets a
// done answer through the unit's own way in (its device areas' entries, the dispatcher for a keeper of its own
// answers, an open window for a window's handler, the dispatcher's cases for the dispatcher).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace fuzz_seeds {

struct TReplyUnit {
    enum class TKind { Entry, Keeper, Window, Dispatcher };
    TKind Kind = TKind::Dispatcher;
    std::vector<int> Areas;        // a reply entry's device areas
    std::vector<quint16> Codes;
};

// The units of the list `path` names, in its order; none when it cannot be read.
inline std::vector<TReplyUnit> ReadReplyUnits(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::map<int, TReplyUnit> units;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('\t'));
        if (fields.size() < 3)
            continue;
        TReplyUnit& unit = units[fields[1].toInt()];
        if (fields[0] == QLatin1String("unit")) {
            const QString& label = fields[2];
            if (label.startsWith(QLatin1String("areas "))) {
                unit.Kind = TReplyUnit::TKind::Entry;
                for (const QString& area : label.mid(6).split(QLatin1Char(',')))
                    unit.Areas.push_back(area.toInt());
            } else if (label.startsWith(QLatin1String("answer "))) {
                unit.Kind = TReplyUnit::TKind::Keeper;
            } else if (label.startsWith(QLatin1String("window "))) {
                unit.Kind = TReplyUnit::TKind::Window;
            }
        } else if (fields[0] == QLatin1String("code")) {
            unit.Codes.push_back(quint16(fields[2].toUInt(nullptr, 16)));
        }
    }
    std::vector<TReplyUnit> list;
    for (auto& [number, unit] : units)
        list.push_back(std::move(unit));
    return list;
}

// A done answer (0xF8) whose next bytes count up from 1, so that every item number an answer carries is small
// and in range, 64 bytes in all.
inline QByteArray DoneAnswerPayload()
{
    QByteArray payload(1, '\xF8');
    for (char i = 1; payload.size() < 64; ++i)
        payload.append(i);
    return payload;
}

} // namespace fuzz_seeds
