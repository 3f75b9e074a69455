/*
 * Decides from the converter type, and from the working mode, which pages and controls the window
 * shows. The functions keep no state and touch no window; they return values for the caller to
 * apply. The type rules come first, when a converter is chosen, and the mode rules then narrow the
 * pages of the types that have modes.
 */
#include "devices/converter/cbus/zanConverterPageRules.h"

#include "devices/converter/cbus/zanConverterTypes.h"
#include "foundation/text/zanLanguage.h"

namespace {

constexpr quint16 CBusWithoutModeType = 1006;
constexpr quint16 CBusModeOnlyType = 1007;      // its modes switch both RS232 pages together
constexpr quint16 CBusWithRs485Type = 1013;
constexpr quint16 CBusLongTableType = 1016;
constexpr quint8 ModeAllPages = 0;
constexpr quint8 ModeBusToRs232Only = 2;

// Leaves out 1013, which has modes too but also RS485 pages, so both callers handle it separately.
bool IsRs232ModeType(quint16 deviceType)
{
    return deviceType == CBusModeOnlyType || deviceType == 1008 || deviceType == 1009
           || deviceType == CBusLongTableType;
}

} // namespace

TConverterTypeControls ConverterTypeControls(quint16 deviceType)
{
    // Starts with the optional fields unset, meaning "leave as it is". The 1005 sets one of them,
    // and a type that matches no branch sets none.
    TConverterTypeControls c;
    if (deviceType == SamsungConverterType) {
        c.BusToRs232Page = false;
    } else if (deviceType == CBusWithoutModeType) {
        c.BusToRs232Page = false;
        c.Rs485Pages = false;
        c.OptionGroup = false;
        c.Rs485Option = false;
        c.ModeLabel = false;
    } else if (IsRs232ModeType(deviceType) || deviceType == CBusWithRs485Type) {
        const bool rs485 = deviceType == CBusWithRs485Type;
        c.CommandPageIsRs232 = true;
        c.BusToRs232Page = true;
        c.Rs485Pages = rs485;
        c.OptionGroup = true;
        c.ModeGroup = true;
        c.Rs485Option = rs485;
        c.NetInfo = rs485;
    }
    return c;
}

std::optional<TConverterModePages> ConverterPagesByMode(quint16 deviceType, quint8 mode)
{
    // Mode 0 shows every page the type has, mode 2 just the bus-to-RS232 page. Any other value,
    // such as 1, makes both flags false and so hides the pages.
    const bool all = mode == ModeAllPages;
    const bool busToRs232Only = mode == ModeBusToRs232Only;
    // Must stay ahead of the next test, which also accepts 1007: there mode 2 would leave the
    // bus-to-RS232 page visible for this type.
    if (deviceType == CBusModeOnlyType)
        return TConverterModePages{.Commands = all, .BusToRs232 = all, .Rs485 = std::nullopt};
    if (IsRs232ModeType(deviceType))
        return TConverterModePages{.Commands = all, .BusToRs232 = all || busToRs232Only, .Rs485 = std::nullopt};
    if (deviceType == CBusWithRs485Type)
        return TConverterModePages{.Commands = all, .BusToRs232 = all || busToRs232Only, .Rs485 = all};
    return std::nullopt;
}

int LastCommandOnPage(quint16 deviceType)
{
    return LastConverterCommand(deviceType, deviceType == SamsungConverterType ? TConverterTable::SamsungCommands
                                                                               : TConverterTable::Rs232ToBus);
}

QString CommandRangeHint(quint16 deviceType)
{
    return deviceType == CBusLongTableType ? GetLanguageText("frmSumSungConvertToZanBus", "00068")
                                           : GetLanguageText("frmSumSungConvertToZanBus", "00040");
}
