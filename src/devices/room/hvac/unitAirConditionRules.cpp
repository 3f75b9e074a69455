/*
 * Converts the broadcast compensation between slider position, bus code and shown offset, clamping
 * to the slider's range, and checks typed whole numbers.
 */
#include "devices/room/hvac/unitAirConditionRules.h"

#include <algorithm>

int AirSliderPositionOfCode(int code)
{
    return std::clamp(code - AirCodeOfPositionZero, 0, AirSliderPositions);
}

int AirCodeOfSliderPosition(int position)
{
    return std::clamp(position, 0, AirSliderPositions) + AirCodeOfPositionZero;
}

QString AirCompensationText(int position)
{
    const int offset = std::clamp(position, 0, AirSliderPositions) - AirSliderPositions / 2;
    if (offset == 0)
        return QStringLiteral("0");
    return offset > 0 ? QStringLiteral("+%1").arg(offset) : QStringLiteral("-%1").arg(-offset);
}

std::optional<int> AirNumberIn(const QString& text, int low, int high)
{
    // Empty text, a fraction or a number too large for int clears ok and gives none.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}
