#pragma once
// A number typed into a field of a room editor's page (the audio players' radio and FTP pages, the curtain
// controllers' times).

#include <QString>
#include <optional>

// The trimmed text as a whole number from minimum to maximum; none when it is no number or out of range.
inline std::optional<int> TypedNumberIn(const QString& text, int minimum, int maximum)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}
