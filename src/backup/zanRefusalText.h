#pragma once
// How a refusal shows what it read from a backup file (a table's or column's name, a row's key, a value): a file
// may hold a name of any length and any characters, and a person reads the message.

#include <QChar>
#include <QString>
#include <initializer_list>
#include <utility>

// The text as a refusal shows it: at most 40 characters, a longer one cut there and followed by "...".
QString CutForRefusal(const QString& fromFile);

// The language text with each placeholder character replaced by its value in one pass, so that a placeholder
// inside a value (a name read from the file) is left as it is.
QString FillRefusal(const QString& text, std::initializer_list<std::pair<QChar, QString>> values);

// other/00396: the backup file cannot be read; `why` says what failed.
QString UnreadableBackupText(const QString& why);
