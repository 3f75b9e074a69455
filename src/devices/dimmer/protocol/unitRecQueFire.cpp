/*
 * Turns a fire-interface reply into one text row per channel and hands the rows to the page that
 * the context names; it writes no table itself. Hotel modules have a two-byte header and channels
 * of different kinds, so their values go through HotelFireText, while other models show the plain
 * byte.
 */
#include "devices/dimmer/protocol/unitRecQueFire.h"

#include "devices/dimmer/pages/unitQueContextTable.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"

#include <algorithm>

namespace {

constexpr int HotelChannels = 9;

QString NoteOf(const char* table, int id)
{
    // Starts empty, so an id for which the lookup writes nothing yields an empty text.
    QString note;
    GetNoteFrmIDInTable(QString::fromLatin1(table), quint8(id), note);
    return note.trimmed();
}

// Column 2 of a hotel module's row r (1..9): its byte r + 1.
QString HotelFireText(int row, int value)
{
    // Capping first makes a relay byte of 255 count as 100 and so as on; a byte of 60 reads as
    // off.
    value = std::min(value, MaxPercent);
    if (IsHotelRelayChannel(row))
        return NoteOf("defOnOff", value == MaxPercent ? MaxPercent : 0);
    if (row == HotelCurtainChannel)
        return NoteOf("defCurtainStatus", value > MaxCurtainStatus ? 0 : value);
    return QString::number(value);
}

} // namespace

void ShowFireInterface(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const int channels = f.MaxValue();
        const bool hotel = f.IsHotel();
        // Nine hotel channels end at byte 10; twelve channels of another model end at byte 11.
        const int lastByte = hotel ? std::min(channels, HotelChannels) + 1 : channels - 1;
        if (channels > 0 && !f.Has(lastByte))
            return;
        TFireInterfaceResult levels;
        for (int row = 1; row <= channels; ++row) {
            TFireInterfaceResult::TRow& level = levels.Rows.emplace_back();
            level.Channel = QueChannelLabel(f.DeviceType(), row);
            // Hotel rows past the ninth keep their label and an empty value, since no byte is read
            // for them.
            if (!hotel)
                level.Value = QString::number(f.B(row - 1));
            else if (row <= HotelChannels)
                level.Value = HotelFireText(row, f.B(row + 1));
        }
        DeliverQueResult(f.Area(), context, levels);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(ShowFireInterface)"));
    }
}
