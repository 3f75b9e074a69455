#pragma once
// The texts and numbers the learner window makes of the learner's reports.

#include "devices/remote/learner/zanIrLearnerPort.h"

#include <QString>
#include <QStringList>
#include <optional>

// A code of length L fills (L + 2) bytes (its 2-byte length first) at 14 bytes a line: the number of its last
// line, counted from 0.
quint8 LastLineNoOf(quint16 codeLength);

// "(7): 84 00 00 2A ..." with the 16 bytes as upper-case hexadecimal pairs.
QString LearnerLineText(quint32 counter, const TLearnerReport& report);

// A learned code as the library stores it: the memo lines after their first ":", trimmed, joined by ";".
QString CodeOfMemoLines(const QStringList& lines);

// A stored code line ("84 01 ..."): its 16 hexadecimal fields as a report, or nothing when the line is not
// exactly 16 fields of one or two hexadecimal digits.
std::optional<TLearnerReport> ParseCodeLine(const QString& line);
