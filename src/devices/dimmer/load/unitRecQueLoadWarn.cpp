/*
 * Decodes three circuit warning replies, chosen by operation code, into the shared LoadWarn
 * values. Two of them only store what they carry; the third also builds one row a circuit and
 * hands the rows to the open circuit monitor. Each tests the frame length before it stores
 * anything, so a short reply leaves the earlier values in place.
 */
#include "devices/dimmer/load/unitRecQueLoadWarn.h"

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/catalogue/zanLookup.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "ui/forms/zanFormRegistry.h"

#include <QWidget>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int FirstMaskByte = 3;

void KeepCircuitValues(const TQueFrame& f)
{
    const int count = f.B(0);
    // The values are bytes 1 to count, so byte count is the last one needed.
    if (!f.Has(0) || !f.Has(count))
        return;
    LoadWarnCount = count;
    LoadWarnTexts.clear();
    for (int i = 0; i < count; ++i)
        LoadWarnTexts.push_back(TenthsText(f.B(i + 1)));
}

void KeepCurrentWarnings(const TQueFrame& f)
{
    const int circuits = f.B(1);
    if (!f.Has(1) || !f.Has(1 + circuits))
        return;
    LoadWarnMode = quint8(circuits);
    LoadWarnStates.assign(std::size_t(circuits), 0);
    for (int i = 0; i < circuits; ++i)
        LoadWarnStates[std::size_t(i)] = f.B(2 + i);
}

// The warning bits take one byte up to eight circuits, else the circuit count divided by 8 (rounded to the
// even neighbour on a half), most significant byte first.
int MaskBytes(int circuits)
{
    // 12 circuits give 1.5 and so 2 bytes; 4 circuits give 0.5, which rounds to 0 and is raised to
    // 1.
    return std::max(1, int(std::nearbyint(circuits / 8.0)));
}

bool WarningBit(const TQueFrame& f, int maskBytes, int circuit)
{
    // Higher circuits lie nearer the front: with two mask bytes, circuit 10 is byte 3 + 2 - 1 - 1
    // = 3, bit 1.
    const int byte = FirstMaskByte + maskBytes - 1 - (circuit - 1) / 8;
    return f.B(byte) >> ((circuit - 1) % 8) & 1;
}

void ShowWarnings(const TQueFrame& f)
{
    auto* monitor = FindFormAs<ICircuitMonitorView>(ModifilyHuiluFormName);
    const int mode = f.B(1);
    const int circuits = f.B(2);
    const int maskBytes = MaskBytes(circuits);
    const int thresholds = FirstMaskByte + maskBytes;
    // With 12 circuits and two mask bytes the thresholds start at byte 5, so the last byte is 4 in
    // mode 1, 16 in mode 2 and 28 in mode 3.
    const int lastByte = mode == 3 ? thresholds + 2 * circuits - 1 : mode == 2 ? thresholds + circuits - 1
                                                                                : thresholds - 1;
    if (!monitor || mode < 1 || mode > 3 || !f.Has(lastByte))
        return;
    LoadWarnByte = quint8(mode);
    LoadWarnMode = quint8(circuits);
    LoadWarnBytes.assign(std::size_t(maskBytes), 0);
    for (int i = 0; i < maskBytes; ++i)
        LoadWarnBytes[std::size_t(i)] = f.B(FirstMaskByte + i);
    std::vector<TCircuitWarningRow> rows;
    for (int c = 1; c <= circuits; ++c) {
        TCircuitWarningRow row;
        GetNoteFrmIDInTable(QStringLiteral("tmpWarnState"), WarningBit(f, maskBytes, c) ? 1 : 0, row.State);
        row.State = row.State.trimmed();
        // LoadWarnByte3 and LoadWarnByte2 are overwritten for each circuit, so after the loop they
        // hold the last circuit's thresholds.
        if (mode >= 2) {
            LoadWarnByte3 = f.B(thresholds + c - 1);
            row.Maximum = TenthsText(LoadWarnByte3);
        }
        if (mode == 3) {
            LoadWarnByte2 = f.B(thresholds + circuits + c - 1);
            row.Minimum = TenthsText(LoadWarnByte2);
        }
        rows.push_back(row);
    }
    monitor->ShowCircuitWarnings(mode, rows);
}

} // namespace

void ShowCircuitWarning(std::span<const quint8> frame, quint16 op)
{
    try {
        const TQueFrame f(frame);
        switch (op) {
        case 0xE0D6:
            KeepCircuitValues(f);
            return;
        case 0xE0DC:
            KeepCurrentWarnings(f);
            return;
        case 0xE0D8:
            ShowWarnings(f);
            return;
        default:
            return;
        }
    } catch (...) {
    }
}
