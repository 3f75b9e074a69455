#include "backup/zanIniBackupPlaces.h"

#include "backup/zanRestoreFields.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanTextBytes.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <set>

namespace {

// Whether a number stands at `i` of a section or key name of a place: a "%1" or "%2".
bool IsPlaceNumberAt(const QString& name, int i)
{
    return name[i] == QLatin1Char('%') && i + 1 < name.size()
           && (name[i + 1] == QLatin1Char('1') || name[i + 1] == QLatin1Char('2'));
}

// A section or key name of a place: its literal texts, a number of one to nine digits between each two ("%1" and
// "%2"), compared without regard to case. Matched by hand: the check runs over every key of a file.
class TIniPlacePattern {
public:
    explicit TIniPlacePattern(const QString& name)
    {
        QString literal;
        for (int i = 0; i < name.size(); ++i) {
            if (IsPlaceNumberAt(name, i)) {
                literals_ << literal;
                literal.clear();
                ++i;
            } else {
                literal += name[i];
            }
        }
        literals_ << literal;
    }

    // The numbers a name that fits the pattern holds where the pattern has its placeholders; nothing when it does
    // not fit.
    std::optional<std::vector<int>> Numbers(QStringView name) const
    {
        std::vector<int> numbers;
        qsizetype at = 0;
        for (qsizetype k = 0; k < literals_.size(); ++k) {
            const QString& literal = literals_[k];
            if (name.size() - at < literal.size()
                || name.mid(at, literal.size()).compare(literal, Qt::CaseInsensitive) != 0)
                return std::nullopt;
            at += literal.size();
            if (k + 1 == literals_.size())
                break;
            int digits = 0;
            int number = 0;
            while (at < name.size() && digits < 9 && name[at] >= QLatin1Char('0') && name[at] <= QLatin1Char('9')) {
                number = number * 10 + (name[at].unicode() - '0');
                ++at;
                ++digits;
            }
            if (digits == 0)
                return std::nullopt;
            numbers.push_back(number);
        }
        if (at != name.size())
            return std::nullopt;
        return numbers;
    }

private:
    QStringList literals_;
};

// The name with its numbers in turn from `numbers[first]` on; `used` counts them.
QString FilledPlaceName(const QString& name, const std::vector<int>& numbers, std::size_t first, std::size_t* used)
{
    QString filled;
    std::size_t next = first;
    for (int i = 0; i < name.size(); ++i) {
        if (IsPlaceNumberAt(name, i)) {
            filled += QString::number(next < numbers.size() ? numbers[next] : 0);
            ++next;
            ++i;
        } else {
            filled += name[i];
        }
    }
    if (used)
        *used = next - first;
    return filled;
}

// The positions in a list of places of its places (values.size() at most): from `Piece` on, as many as its count
// says.
std::vector<int> IniListPieces(const TIniBackupPlace& place, const QList<QStringView>& values)
{
    bool number = false;
    const int count = ListInt(values.value(place.CountPiece), &number);
    std::vector<int> pieces;
    for (int i = 0; number && i < count && place.Piece + i < values.size(); ++i)
        pieces.push_back(place.Piece + i);
    return pieces;
}

// One declared place checked over the lines that fit its names: its first refusal, and the places named so far where
// it is named once.
struct TPlaceCheck {
    const TIniBackupPlace& Place;
    std::set<int> Named;
    QString Refusal;

    // The line's values that name this place: the one at its piece (cut from the line alone), or the list's.
    // `numbers` are the section's and key's.
    void Line(const QString& section, const QString& key, const std::vector<int>& numbers, QStringView line)
    {
        if (Place.CountPiece < 0) {
            Hold(section, key, numbers, IniListValue(line, Place.Piece), Named);
            return;
        }
        const QList<QStringView> values = line.split(QLatin1Char(','));
        std::set<int> listed;
        for (const int piece : IniListPieces(Place, values)) {
            std::vector<int> own = numbers;   // and the place's position in the list
            own.push_back(piece - Place.Piece + 1);
            if (!Hold(section, key, own, values[piece], listed))
                return;
        }
    }

    // False when the value refuses the file. A value that is no number is left to the kind's reading.
    bool Hold(const QString& section, const QString& key, const std::vector<int>& numbers, QStringView piece,
              std::set<int>& seen)
    {
        bool number = false;
        const int value = ListInt(piece, &number);
        if (!number)
            return true;
        if (const QString allowed = IniPlaceAllowed(Place, numbers, value); !allowed.isEmpty())
            Refusal = IniPlaceOutside(section, key, allowed);
        else if (Place.Once && !seen.insert(value).second)
            Refusal = IniPlaceTwice(section, key, value);
        return Refusal.isEmpty();
    }
};

// Walks the lines that fit the names the checks' places share, each line read and cut once for all of them; a
// check stops at its first refusal.
void CheckPlaceLines(const TProfileIni& ini, const QStringList& sections, const std::vector<TPlaceCheck*>& checks)
{
    const TIniPlacePattern sectionPattern(checks.front()->Place.Section);
    const TIniPlacePattern keyPattern(checks.front()->Place.Key);
    const auto refused = [](const TPlaceCheck* check) { return !check->Refusal.isEmpty(); };
    for (const QString& section : sections) {
        const std::optional<std::vector<int>> sectionNumbers = sectionPattern.Numbers(section);
        if (!sectionNumbers)
            continue;
        for (const QString& key : ini.ReadSection(section)) {
            if (std::all_of(checks.begin(), checks.end(), refused))
                return;
            const std::optional<std::vector<int>> keyNumbers = keyPattern.Numbers(key);
            if (!keyNumbers)
                continue;
            std::vector<int> numbers = *sectionNumbers;
            numbers.insert(numbers.end(), keyNumbers->begin(), keyNumbers->end());
            const QString line = ini.ReadString(section, key);
            for (TPlaceCheck* check : checks)
                if (!refused(check))
                    check->Line(section, key, numbers, line);
        }
    }
}

} // namespace

QString IniPlaceOutside(const QString& section, const QString& key, const QString& allowed)
{
    // The names come from the file: put in last, so that nothing in them is taken for a placeholder.
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00409"))
        .replace(QLatin1Char('*'), allowed)
        .replace(QLatin1Char('&'), key)
        .replace(QLatin1Char('%'), section);
}

QString TIniBackupPlace::SectionOf(const std::vector<int>& numbers) const
{
    return FilledPlaceName(Section, numbers, 0, nullptr);
}

QString TIniBackupPlace::KeyOf(const std::vector<int>& numbers) const
{
    std::size_t sectionNumbers = 0;
    FilledPlaceName(Section, numbers, 0, &sectionNumbers);
    return FilledPlaceName(Key, numbers, sectionNumbers, nullptr);
}

QStringView IniListValue(QStringView line, int piece)
{
    if (piece < 0)
        return line;
    qsizetype start = 0;
    for (int i = 0; i < piece; ++i) {
        start = line.indexOf(QLatin1Char(','), start);
        if (start < 0)
            return {};
        ++start;
    }
    const qsizetype end = line.indexOf(QLatin1Char(','), start);
    return line.mid(start, end < 0 ? -1 : end - start);
}

std::function<int(const std::vector<int>& numbers)> IniPlaceNamedNumber(std::size_t index, int less)
{
    return [index, less](const std::vector<int>& numbers) {
        return index < numbers.size() ? numbers[index] - less : -1;
    };
}

QString IniPlaceAllowed(const TIniBackupPlace& place, const std::vector<int>& numbers, int value)
{
    if (place.Own) {
        const int own = place.Own(numbers);
        if (value != own)
            return GetLanguageText(QStringLiteral("other"), QStringLiteral("00434"))
                .replace(QLatin1Char('%'), QString::number(own));
    }
    if (value < place.First || value > place.Last)
        return BackupFieldForm({"", place.First, double(place.Last)});
    return {};
}

QString IniPlaceTwice(const QString& section, const QString& key, int place)
{
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00433"))
        .replace(QLatin1Char('#'), QString::number(place))
        .replace(QLatin1Char('&'), key)
        .replace(QLatin1Char('%'), section);
}

QString IniPlacesRefusal(const TProfileIni& ini, const std::vector<TIniBackupPlace>& places)
{
    std::vector<TPlaceCheck> checks;
    checks.reserve(places.size());
    for (const TIniBackupPlace& place : places)
        checks.push_back({place, {}, {}});
    // The places that stand in the same sections and keys (a logic block's content, a member line) are checked in
    // one walk over their lines.
    const QStringList sections = ini.ReadSections();
    std::vector<bool> walked(checks.size());
    for (std::size_t first = 0; first < checks.size(); ++first) {
        if (walked[first])
            continue;
        std::vector<TPlaceCheck*> sharing;
        for (std::size_t other = first; other < checks.size(); ++other)
            if (!walked[other] && places[other].Section == places[first].Section
                && places[other].Key == places[first].Key) {
                walked[other] = true;
                sharing.push_back(&checks[other]);
            }
        CheckPlaceLines(ini, sections, sharing);
    }
    // The first place's refusal, as a check of one place after another finds it.
    for (const TPlaceCheck& check : checks)
        if (!check.Refusal.isEmpty())
            return check.Refusal;
    return {};
}
