/*
 * Prepares text for refusal messages, by cutting long values and filling placeholders.
 */
#include "backup/zanRefusalText.h"

#include "foundation/text/zanLanguage.h"

#include <algorithm>

QString CutForRefusal(const QString& fromFile)
{
    // The dots come on top of the limit: 40 characters stay whole, 41 become 43.
    constexpr qsizetype longest = 40;
    return fromFile.size() > longest ? fromFile.left(longest) + QStringLiteral("...") : fromFile;
}

QString FillRefusal(const QString& text, std::initializer_list<std::pair<QChar, QString>> values)
{
    QString filled;
    for (const QChar c : text) {
        // The first pair listed for a character wins, and a placeholder without a pair stays
        // visible in the message.
        const auto* value = std::find_if(values.begin(), values.end(), [c](const auto& v) { return v.first == c; });
        filled += value == values.end() ? QString(c) : value->second;
    }
    return filled;
}

QString UnreadableBackupText(const QString& why)
{
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00396")).replace(QLatin1Char('%'), why);
}
