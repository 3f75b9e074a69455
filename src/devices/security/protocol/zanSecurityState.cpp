/*
 * Creates the family's shared globals from the list in the header and registers the reset that
 * returns them to their initial values. It also turns the event type of a history record into its
 * display text.
 */
#include "devices/security/protocol/zanSecurityState.h"

// The one list is expanded for declaration, definition and reset, so a value added there gets all
// three.
ZAN_SECURITY_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool resetRegistered = RegisterStateReset([] { ZAN_SECURITY_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace

QString SecurityEventText(quint8 type)
{
    // The module's own event names, shown as they stand in either language.
    static const char* const texts[] = {"arm Vacation",
                                        "arm Away",
                                        "arm Night",
                                        "arm Night with guest",
                                        "arm Day",
                                        "arm Disam",
                                        "Alarm Vacation",
                                        "Alarm Away",
                                        "Alarm Night",
                                        "Alarm Night with guest",
                                        "Alarm Day",
                                        "Alarm Siren",
                                        "Alarm Power",
                                        "Alarm Temperature",
                                        "Alarm Fire",
                                        "Alarm Gas",
                                        "Alarm Panic",
                                        "Alarm Emergency",
                                        "Alarm Current"};
    // Types count from 1 and the array from 0: 19 gives texts[18], "Alarm Current", while 0 and 20
    // give an empty string.
    if (type < 1 || type > std::size(texts))
        return QString();
    return QString::fromLatin1(texts[type - 1]);
}
