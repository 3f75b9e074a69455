#pragma once
// The day-mode condition as the timer encodes it: token codes 40..48.

#include <QString>
#include <QtGlobal>

// "(", ")", "AND", "OR", "AVERAGE", "S1".."S4" for 40..48; an empty (not null) text for any other code.
QString TimerConditionTokenText(quint8 code);
