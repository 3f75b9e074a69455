#pragma once
// The HVAC window's rules without a window: the broadcast compensation on its slider (positions 0 to 10, the
// code on the bus is position + 5, the offset shown position - 5 degrees), and the checks of what the user
// types (set temperature 18 to 32, poll interval 1 to 60 seconds, broadcast target 0 to 255).

#include <QString>
#include <optional>

inline constexpr int AirSliderPositions = 10;
inline constexpr int AirCodeOfPositionZero = 5;
inline constexpr int AirMinTemperature = 18;
inline constexpr int AirMaxTemperature = 32;
inline constexpr int AirMinInterval = 1;
inline constexpr int AirMaxInterval = 60;

// The slider position of a compensation code, kept inside the slider (a code out of 5..15 lands at its end).
int AirSliderPositionOfCode(int code);
int AirCodeOfSliderPosition(int position);
// The offset shown for a slider position: "-3", "0", "+2".
QString AirCompensationText(int position);

// A whole number within [low, high] typed (blanks around it allowed); none otherwise.
std::optional<int> AirNumberIn(const QString& text, int low, int high);
