#include "devices/security/ammeter/zanAmmeterCalibration.h"

#include <QString>
#include <cfenv>
#include <cmath>

namespace {

constexpr double FractionScale = 8388608.0;   // 2^23
constexpr qint64 CodeRange = 16777216;        // 2^24

} // namespace

TAmmeterCodeResult AmmeterCalibrationCode(float reference, float reading)
{
    if (reading == 0.0f)
        return {std::nullopt, TAmmeterCodeRefusal::ZeroReading};
    const float e = reference / reading - 1.0f;
    // Outside [−1, 1) the fraction does not fit 24 bits: the code would stand for another correction.
    if (!std::isfinite(e) || e < -1.0f || e >= 1.0f)
        return {std::nullopt, TAmmeterCodeRefusal::OutOfRange};
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    auto code = qint64(std::nearbyint(double(e) * FractionScale));
    std::fesetround(previous);
    if (code < 0)
        code += CodeRange;
    // e just below 1 may round up to 2^23, which is −1 as a code: that is no correction the user asked for.
    if (code >= CodeRange || (e >= 0.0f && code >= CodeRange / 2))
        return {std::nullopt, TAmmeterCodeRefusal::OutOfRange};
    return {TAmmeterCode{quint8(code >> 16), quint8(code >> 8), quint8(code)}, TAmmeterCodeRefusal::ZeroReading};
}

quint8 AmmeterPhaseCode(const QString& letter)
{
    const int index = QStringLiteral("ABC").indexOf(letter.trimmed().toUpper());
    return letter.trimmed().size() == 1 && index >= 0 ? quint8(index) : 0;
}
