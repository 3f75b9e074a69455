#pragma once
// Two learned codes compared entry by entry. A code's lines (as the learner window lists them, "(n): 84 ..")
// give four 24-bit entries each: the first line those of its bytes 4-6, 7-9, 10-12, 13-15, every further line
// those of bytes 2-4, 5-7, 8-10, 11-13. Entries pair up as high (2k) and low (2k + 1); a pair of values passes
// when their difference is at most the smaller one's tolerance in percent.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

// The lines of the block after the marker line, up to the first empty line or the end.
QStringList CodeBlockLines(const QStringList& memoLines, const QString& marker);
// The first `length` entries of a code's lines; nothing when the lines hold fewer.
std::optional<std::vector<quint32>> CodeEntries(const QStringList& blockLines, int length);
// The four entries of one code line, as "number : b1 b2 b3" texts, numbered on from firstNumber.
QStringList GroupedEntryLines(const QString& lineBytes, bool firstLine, int firstNumber);
bool WithinTolerance(quint32 x, quint32 y, int percent);
// An INI section name that cannot break the file: no "[", "]", "=" or line break, not empty.
bool IsSafeSectionName(const QString& name);
