/*
 * Fills the fire-interface grid of the open dimmer editor from one reply frame. The editor is
 * looked up by the frame's area, the frame is checked up to the highest byte the rows will read,
 * and then each channel gets its label and value. Hotel modules keep their values two bytes later
 * and show some of them as texts from lookup tables.
 */
#include "devices/dimmer/unitRecQueFire.h"

#include "devices/dimmer/unitQueControlLink.h"
#include "devices/dimmer/unitRecQueFrame.h"
#include "devices/dimmer/unitRecQueTexts.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"

#include <algorithm>

namespace {

constexpr int HotelChannels = 9;
constexpr int HotelCurtainChannel = 9;
constexpr int MaxPercent = 100;
constexpr int MaxCurtainStatus = 2;

QString NoteOf(const char* table, int id)
{
    QString note;
    GetNoteFrmIDInTable(QString::fromLatin1(table), quint8(id), note);
    return note.trimmed();
}

// Column 2 of a hotel module's row r (1..9): its byte r + 1.
QString HotelFireText(int row, int value)
{
    // Clamped first, so 255 counts as full: a relay row then looks up id 100, while 60 looks up id
    // 0.
    value = std::min(value, MaxPercent);
    if (IsHotelRelayChannel(row))
        return NoteOf("defOnOff", value == MaxPercent ? MaxPercent : 0);
    if (row == HotelCurtainChannel)
        return NoteOf("defCurtainStatus", value > MaxCurtainStatus ? 0 : value);
    return QString::number(value);
}

} // namespace

void ShowFireInterface(std::span<const quint8> frame)
{
    try {
        const TQueFrame f(frame);
        IQueControlLink* editor = FindQueControlByArea(f.Area());
        const int channels = f.MaxValue();
        const bool hotel = f.IsHotel();
        // The highest byte read below: hotel row 9 reads byte 10, and a plain module with 6
        // channels ends at byte 5.
        const int lastByte = hotel ? std::min(channels, HotelChannels) + 1 : channels - 1;
        if (!editor || (channels > 0 && !f.Has(lastByte)))
            return;
        const QString grid = QStringLiteral("strgrdFire");
        editor->SetGridRowCount(grid, channels + 1);
        for (int row = 1; row <= channels; ++row) {
            editor->SetGridCell(grid, 1, row, QueChannelLabel(f.DeviceType(), row));
            if (!hotel)
                editor->SetGridCell(grid, 2, row, QString::number(f.B(row - 1)));
            else if (row <= HotelChannels)
                editor->SetGridCell(grid, 2, row, HotelFireText(row, f.B(row + 1)));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(ShowFireInterface)"));
    }
}
