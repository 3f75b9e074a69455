#include "backup/zanIniBackupPlaces.h"

#include "backup/zanRestoreFields.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/text/zanLanguage.h"

#include <QStringList>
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

// The values of the key that name places: the one at `Piece`, or the list's, as many as its count says.
std::vector<int> IniPlacePieces(const TIniBackupPlace& place, const QList<QStringView>& values)
{
    if (place.CountPiece < 0)
        return {place.Piece < 0 ? 0 : place.Piece};
    bool number = false;
    const int count = values.value(place.CountPiece).trimmed().toInt(&number);
    std::vector<int> pieces;
    for (int i = 0; number && i < count && place.Piece + i < values.size(); ++i)
        pieces.push_back(place.Piece + i);
    return pieces;
}

// The numbers the place's own place is told from: the section's and key's, then for a list the position.
std::vector<int> OwnNumbers(const TIniBackupPlace& place, std::vector<int> numbers, int piece)
{
    if (place.CountPiece >= 0)
        numbers.push_back(piece - place.Piece + 1);
    return numbers;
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
    const QStringList sections = ini.ReadSections();
    for (const TIniBackupPlace& place : places) {
        const TIniPlacePattern sectionPattern(place.Section);
        const TIniPlacePattern keyPattern(place.Key);
        std::set<int> named;
        for (const QString& section : sections) {
            const std::optional<std::vector<int>> sectionNumbers = sectionPattern.Numbers(section);
            if (!sectionNumbers)
                continue;
            for (const QString& key : ini.ReadSection(section)) {
                const std::optional<std::vector<int>> keyNumbers = keyPattern.Numbers(key);
                if (!keyNumbers)
                    continue;
                std::vector<int> numbers = *sectionNumbers;
                numbers.insert(numbers.end(), keyNumbers->begin(), keyNumbers->end());
                const QString text = ini.ReadString(section, key);
                const QList<QStringView> values =
                    place.Piece < 0 ? QList<QStringView>{text} : QStringView(text).split(QLatin1Char(','));
                std::set<int> listed;
                for (const int piece : IniPlacePieces(place, values)) {
                    bool number = false;
                    const int value = values.value(piece).trimmed().toInt(&number, 10);
                    if (!number)
                        continue;
                    if (const QString allowed = IniPlaceAllowed(place, OwnNumbers(place, numbers, piece), value);
                        !allowed.isEmpty())
                        return IniPlaceOutside(section, key, allowed);
                    std::set<int>& seen = place.CountPiece < 0 ? named : listed;
                    if (place.Once && !seen.insert(value).second)
                        return IniPlaceTwice(section, key, value);
                }
            }
        }
    }
    return {};
}
