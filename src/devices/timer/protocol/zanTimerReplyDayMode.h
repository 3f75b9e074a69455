#pragma once
// The day-mode condition as the timer encodes it: up to twenty tokens, codes 40..48.

#include <QString>
#include <QtGlobal>

// The token positions of a condition (Condition1..Condition20 in the working tables).
inline constexpr int TimerConditionTokens = 20;

// "(", ")", "AND", "OR", "AVERAGE", "S1".."S4" for 40..48; an empty (not null) text for any other code.
QString TimerConditionTokenText(quint8 code);
