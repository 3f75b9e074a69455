#pragma once
// Circuit warning replies of the current-monitoring modules, for the circuit monitor frmModifilyHuilu, which
// reads the shared values after its requests returned.

#include <span>
#include <QtGlobal>

// 0xE0D6: LoadWarnCount := byte 0 and LoadWarnTexts its circuits' values (bytes 1.. in tenths).
// 0xE0DC: LoadWarnMode := byte 1 circuits and LoadWarnStates their bytes from byte 2.
// 0xE0D8, while the monitor is open: LoadWarnByte := byte 1 (display mode 1..3), LoadWarnMode := byte 2 (n
// circuits), the warning bits from byte 3 (LoadWarnBytes: one byte up to eight circuits, else n / 8 rounded,
// most significant byte first) and the thresholds after them, one byte a circuit in tenths (maxima, then for
// mode 3 minima). The monitor is shown the mode and each circuit's state text and thresholds
// (ICircuitMonitorView).
void ShowCircuitWarning(std::span<const quint8> frame, quint16 op);
