/*
 * Decides whether a value read from a backup fits the field it is to be written to, and words what
 * that field takes. The numeric kinds go by SQLite's storage class as well as the value, so a
 * number stored as text fails them, while the text kinds refuse only blobs by class. Both public
 * functions switch over the same kinds; a new kind needs a branch in each, or its values are all
 * refused and its description is empty.
 */
#include "backup/zanRestoreFields.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"

#include <QStringList>
#include <cmath>

namespace {

bool InRange(const TBackupColumnRange& field, double value)
{
    return value >= field.Minimum && value <= field.Maximum;
}

// A number as SQLite keeps it: an integer, or a real (a whole one where the field takes no fraction).
bool FitsNumber(const TBackupColumnRange& field, const QString& storageClass, const QVariant& value)
{
    // A class other than integer and real fails, null included, so a caller that allows NULL must
    // settle that before asking.
    if (storageClass == QLatin1String("integer"))
        return InRange(field, double(value.toLongLong()));
    if (storageClass != QLatin1String("real"))
        return false;
    const double number = value.toDouble();
    // Infinity equals its own floor, so the whole number test below would not stop it.
    if (!std::isfinite(number))
        return false;
    // 12.0 fits a Whole field, 12.5 only a Decimal one. The limits apply before rounding: with a
    // maximum of 255, 255.4 is refused.
    return (field.Field == TBackupField::Decimal || number == std::floor(number)) && InRange(field, number);
}

// The field's two values alone, as an integer or a whole real.
bool FitsEither(const TBackupColumnRange& field, const QString& storageClass, const QVariant& value)
{
    // The range alone is not enough: with the values 0 and 100, 50 passes here and fails the
    // comparison below.
    if (!FitsNumber(field, storageClass, value))
        return false;
    const double number = value.toDouble();
    return number == field.Minimum || number == field.Maximum;
}

// Whole numbers written as digits, joined by "-": "16-30-16" is three pieces, "16--30" holds an empty one.
bool FitsJoined(const TBackupColumnRange& field, const QVariant& value)
{
    const QStringList pieces = value.toString().split(QLatin1Char('-'));
    // split keeps empty pieces, so "16--30" passes a count of three and is refused in the loop. A
    // minus sign also splits, so no piece can be negative.
    if (pieces.size() != field.Pieces)
        return false;
    for (const QString& piece : pieces) {
        const QString digits = piece.trimmed();
        bool whole = !digits.isEmpty();
        for (const QChar c : digits)
            whole = whole && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // Nine digits always fit an int. A longer number could overflow, and toInt would then
        // return 0, which may lie in the range; the length is therefore tested first. Leading
        // zeros count as digits.
        if (!whole || digits.size() > 9 || !InRange(field, digits.toInt()))
            return false;
    }
    return true;
}

QString Number(double value)
{
    // Twelve significant digits keep large limits readable: 1000000 stays as it is, where the
    // default of six would give "1e+06".
    return QString::number(value, 'g', 12);
}

} // namespace

bool FitsBackupField(const TBackupColumnRange& field, const QString& storageClass, const QVariant& value)
{
    switch (field.Field) {
    case TBackupField::Whole:
    case TBackupField::Decimal:
        return FitsNumber(field, storageClass, value);
    case TBackupField::Text:
        // The limit counts bytes, not characters, so a text with multi-byte characters reaches it
        // sooner. A number in a text column is measured by its written form.
        return storageClass != QLatin1String("blob") && BusByteLength(value.toString().trimmed()) <= field.Maximum;
    case TBackupField::Joined:
        return storageClass != QLatin1String("blob") && FitsJoined(field, value);
    case TBackupField::Either:
        return FitsEither(field, storageClass, value);
    }
    return false;
}

QString BackupFieldForm(const TBackupColumnRange& field)
{
    switch (field.Field) {
    case TBackupField::Whole:
        return GetLanguageText(QStringLiteral("other"), QStringLiteral("00404"))
            .replace(QLatin1Char('%'), Number(field.Minimum))
            .replace(QLatin1Char('&'), Number(field.Maximum));
    case TBackupField::Decimal:
        return GetLanguageText(QStringLiteral("other"), QStringLiteral("00405"))
            .replace(QLatin1Char('%'), Number(field.Minimum))
            .replace(QLatin1Char('&'), Number(field.Maximum));
    case TBackupField::Text:
        return GetLanguageText(QStringLiteral("other"), QStringLiteral("00406")).replace(QLatin1Char('%'), Number(field.Maximum));
    case TBackupField::Joined:
        return GetLanguageText(QStringLiteral("other"), QStringLiteral("00407"))
            .replace(QLatin1Char('%'), QString::number(field.Pieces))
            .replace(QLatin1Char('&'), Number(field.Minimum))
            .replace(QLatin1Char('*'), Number(field.Maximum));
    case TBackupField::Either:
        return GetLanguageText(QStringLiteral("other"), QStringLiteral("00414"))
            .replace(QLatin1Char('%'), Number(field.Minimum))
            .replace(QLatin1Char('&'), Number(field.Maximum));
    }
    return {};
}
