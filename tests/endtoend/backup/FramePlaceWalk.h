#pragma once
// The walk over the places a restore's frames name (RestoreFrameLayouts.h): the sound restore's frames decoded with
// the layouts, every field of them that names a place one case, a place field no case covers (and a frame the
// layouts lack) failing it; for each case the file naming the model's last place restored with that place in the
// field, one past it and 0 where places count from 1 refused before any frame, named as the case says.

#include "tests/endtoend/backup/RestoreFrameLayouts.h"
#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace frame_layouts {

using spoilt_backup::TOutcome;

// The layouts of a restore kind's frames by its device area (a module's tables by its channels, a panel of area 22
// naming its remote address); nothing for a kind the table lacks.
inline std::vector<TFrameLayout> FrameLayoutsOfKind(quint8 area, quint16 type, int channels)
{
    switch (area) {
    case 1:
    case 6:
    case 7:
        return ModuleFrameLayouts(channels);
    case 2:
    case 22:
        return PanelFrameLayouts(area == 22);
    case 8:
    case 15:
    case 16:
        return SensorFrameLayouts();
    case 13:
        return IRFrameLayouts();
    case 17:
    case 25:
    case 33:
        return IniKindFrameLayouts();
    case 24:
        return CBusFrameLayouts();
    case 51:
        return LogicFrameLayouts(type);
    default:
        return {};
    }
}

// One place field of the frames and where the backup gives it: the file naming the place `value` (nothing where the
// file cannot name it), and what a refusal of it must name.
struct TPlaceCase {
    QString Field;   // "DA1A.Group1"
    int First = 1;   // 0 where 0 names no place (a block's group, a weekday's logic number) or is a place
    int Last = 0;
    std::function<std::optional<QString>(int value)> File;
    std::function<bool(const QString& why)> Names;
    // The logic numbers a day-type restore of the file writes.
    std::function<std::vector<quint16>(int value)> Numbers = {};
};

// The place fields of the frames, each frame by its layout; a frame the layouts lack fails.
inline std::set<QString> SentPlaceFields(const std::vector<TFrameLayout>& layouts,
                                        const std::vector<QByteArray>& frames)
{
    std::set<QString> fields;
    std::set<std::pair<quint16, qsizetype>> lacked;
    for (const QByteArray& datagram : frames) {
        const TSentFrame frame = SentFrameOf(datagram);
        const TFrameLayout* layout = LayoutOf(layouts, frame);
        if (!layout) {
            if (lacked.insert({frame.Code, frame.Payload.size()}).second)
                ADD_FAILURE() << "a frame the layouts lack: " << FieldName(frame.Code, "").toStdString() << " of "
                              << frame.Payload.size() << " bytes";
            continue;
        }
        const auto sent = SentFields(*layout, frame);
        if (!sent) {
            ADD_FAILURE() << "the layout does not cover the frame " << frame.Payload.toHex(' ').toStdString();
            continue;
        }
        for (const TSentField& field : *sent)
            if (field.Place != TPlace::None)
                fields.insert(field.Name);
    }
    return fields;
}

// Whether one of the frames carries `value` in the field.
inline bool SendsPlace(const std::vector<TFrameLayout>& layouts, const std::vector<QByteArray>& frames,
                       const QString& name, int value)
{
    for (const QByteArray& datagram : frames) {
        const TSentFrame frame = SentFrameOf(datagram);
        if (const TFrameLayout* layout = LayoutOf(layouts, frame))
            if (const auto sent = SentFields(*layout, frame))
                for (const TSentField& field : *sent)
                    if (field.Name == name && field.Value == value)
                        return true;
    }
    return false;
}

inline bool IsPlaceField(const std::vector<TFrameLayout>& layouts, const QString& name)
{
    for (const TFrameLayout& layout : layouts)
        for (const TFrameField& field : layout.Fields)
            if (field.Place != TPlace::None && FieldName(layout.Code, field.Name) == name)
                return true;
    return false;
}

// The walk: the sound restore's place fields each a case; each case's last place taken and sent, one past it and
// 0 (from 1) refused before any frame, named. `exempt` the kinds of place the restore window chooses, not the file.
inline void WalkFramePlaces(const std::vector<TFrameLayout>& layouts, const std::vector<QByteArray>& sound,
                            const std::vector<TPlaceCase>& cases,
                     const std::function<TOutcome(const QString& path, const std::vector<quint16>& numbers)>& restore,
                     std::set<TPlace> exempt = {})
{
    for (const QByteArray& datagram : sound) {
        const TSentFrame frame = SentFrameOf(datagram);
        if (const TFrameLayout* layout = LayoutOf(layouts, frame))
            if (const auto sent = SentFields(*layout, frame))
                for (const TSentField& field : *sent)
                    if (field.Place != TPlace::None && !exempt.contains(field.Place)
                        && std::none_of(cases.begin(), cases.end(),
                                        [&](const TPlaceCase& c) { return c.Field == field.Name; }))
                        ADD_FAILURE() << "the restore sends " << field.Name.toStdString()
                                      << ", a place no case covers";
    }
    SentPlaceFields(layouts, sound);
    // Cases whose files come out alike (the fields of one place fed by one file) restore it once.
    std::map<QByteArray, TOutcome> restored;
    const auto restoreOnce = [&](const QString& path, const std::vector<quint16>& numbers) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(&file);
        for (const quint16 number : numbers)
            hash.addData(QByteArray::number(number) + ',');
        const QByteArray key = hash.result();
        const auto found = restored.find(key);
        return found != restored.end() ? found->second : restored.emplace(key, restore(path, numbers)).first->second;
    };
    int tried = 0;
    for (const TPlaceCase& c : cases) {
        SCOPED_TRACE(c.Field.toStdString());
        EXPECT_TRUE(IsPlaceField(layouts, c.Field)) << "the layouts name no such place field";
        const auto numbers = [&c](int value) { return c.Numbers ? c.Numbers(value) : std::vector<quint16>{2, 3}; };
        {
            SCOPED_TRACE("the last place: " + std::to_string(c.Last));
            const std::optional<QString> last = c.File(c.Last);
            ASSERT_TRUE(last.has_value());
            const TOutcome outcome = restoreOnce(*last, numbers(c.Last));
            EXPECT_TRUE(outcome.Restored) << outcome.Why.toStdString();
            EXPECT_TRUE(SendsPlace(layouts, outcome.Frames, c.Field, c.Last)) << "the last place did not go out";
            SentPlaceFields(layouts, outcome.Frames);
            ++tried;
        }
        std::vector<int> refused{c.Last + 1};
        if (c.First == 1)
            refused.push_back(0);
        for (const int value : refused) {
            SCOPED_TRACE("refused: " + std::to_string(value));
            const std::optional<QString> spoilt = c.File(value);
            if (!spoilt)
                continue;   // the file cannot name it
            const TOutcome outcome = restoreOnce(*spoilt, numbers(value));
            EXPECT_FALSE(outcome.Restored);
            EXPECT_EQ(outcome.Writes, 0);
            EXPECT_TRUE(c.Names(outcome.Why)) << outcome.Why.toStdString();
            ++tried;
        }
    }
    EXPECT_GT(tried, 0);
}

// An INI file as sections of keys, in order.
struct TIniText {
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> Sections;

    static TIniText Read(const QString& path)
    {
        TIniText ini;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
                ini.Sections.push_back({line.mid(1, line.size() - 2), {}});
            else if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0 && !ini.Sections.empty())
                ini.Sections.back().second.emplace_back(line.left(eq), line.mid(eq + 1));
        }
        return ini;
    }

    void Write(const QString& path) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream out(&file);
        for (const auto& [name, keys] : Sections) {
            out << '[' << name << "]\n";
            for (const auto& [key, value] : keys)
                out << key << '=' << value << '\n';
        }
    }

    QString Value(const QString& section, const QString& key) const
    {
        for (const auto& [name, keys] : Sections)
            if (name.compare(section, Qt::CaseInsensitive) == 0)
                for (const auto& [k, value] : keys)
                    if (k.compare(key, Qt::CaseInsensitive) == 0)
                        return value;
        ADD_FAILURE() << "no key " << key.toStdString() << " in " << section.toStdString();
        return {};
    }

    void Set(const QString& section, const QString& key, const QString& value)
    {
        for (auto& [name, keys] : Sections)
            if (name.compare(section, Qt::CaseInsensitive) == 0) {
                for (auto& [k, v] : keys)
                    if (k.compare(key, Qt::CaseInsensitive) == 0) {
                        v = value;
                        return;
                    }
                keys.emplace_back(key, value);
                return;
            }
        Sections.push_back({section, {{key, value}}});
    }

    // A copy of the section under another name, each of its lines through `line` (key, value) -> value.
    void CopySection(const QString& from, const QString& to,
                     const std::function<QString(const QString&, const QString&)>& line)
    {
        for (const auto& [name, keys] : Sections)
            if (name.compare(from, Qt::CaseInsensitive) == 0) {
                std::vector<std::pair<QString, QString>> copied;
                for (const auto& [key, value] : keys)
                    copied.emplace_back(key, line(key, value));
                Sections.push_back({to, copied});
                return;
            }
        ADD_FAILURE() << "no section " << from.toStdString();
    }

    void RemoveSections(const QRegularExpression& names)
    {
        std::erase_if(Sections, [&names](const auto& section) { return names.match(section.first).hasMatch(); });
    }
};

// A list value of the file with values replaced ("1,2,3," keeps its last comma).
inline QString WithValues(const QString& text, const std::map<int, int>& values)
{
    QStringList pieces = text.split(QLatin1Char(','));
    for (const auto& [at, value] : values)
        pieces[at] = QString::number(value);
    return pieces.join(QLatin1Char(','));
}

} // namespace frame_layouts
