#pragma once
// Times of day as the windows show them: every part in two digits ("07:05", "22:05:00"), as the clocks and time
// editors beside them show theirs.

#include <QString>

QString ClockText(int hour, int minute);
QString ClockText(int hour, int minute, int second);
