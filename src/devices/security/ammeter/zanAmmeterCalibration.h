#pragma once
// The calibration code of a meter phase worked out from a reference value (measured with another instrument)
// and the meter's own reading: e = reference / reading − 1 in single precision, sent as the 24-bit two's
// complement fraction e · 2^23 (round half to even) in three bytes H, M, L. The code holds only −1 ≤ e < 1.

#include <array>
#include <optional>

#include <QString>

using TAmmeterCode = std::array<quint8, 3>;

enum class TAmmeterCodeRefusal { ZeroReading, OutOfRange };

struct TAmmeterCodeResult {
    std::optional<TAmmeterCode> Code;
    TAmmeterCodeRefusal Refusal = TAmmeterCodeRefusal::ZeroReading;   // why there is no code
};

TAmmeterCodeResult AmmeterCalibrationCode(float reference, float reading);

// The phase code the meter takes for a phase letter of the calibration lists: "A" 0, "B" 1, "C" 2.
quint8 AmmeterPhaseCode(const QString& letter);
