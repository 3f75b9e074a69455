/*
 * Sorts hotel module channels into the kind of state they take, and reads the texts of those
 * states from the definition tables in the active language.
 */
#include "devices/dimmer/protocol/zanHotelChannels.h"

#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "foundation/catalogue/zanLookup.h"

namespace {

constexpr int FirstHotelSwitch = 3;
constexpr int LastHotelSwitch = 6;
constexpr int HotelCurtain = 9;

} // namespace

THotelChannelKind HotelChannelKind(int channel)
{
    if (channel >= FirstHotelSwitch && channel <= LastHotelSwitch)
        return THotelChannelKind::Switch;
    if (channel == HotelCurtain)
        return THotelChannelKind::Curtain;
    if (channel == 1 || channel == 2 || channel == 7 || channel == 8)
        return THotelChannelKind::Level;
    // Reached by 0, negative numbers and 10 upwards, so callers need no range check of their own.
    return THotelChannelKind::Other;
}

QStringList LanguageNotesOf(const QString& sql)
{
    QStringList notes;
    // The note column is put into the text with arg because SQL parameters can bind values but not
    // column names; sql therefore has to contain %1.
    for (const QVariantList& row : ReadQueRows(sql.arg(LanguageNoteColumn()), {}))
        notes << row.value(0).toString().trimmed();
    return notes;
}
