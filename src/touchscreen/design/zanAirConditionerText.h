#pragma once
// How an air-conditioner object's value (SwitchStatus) reads for its control type (SwitchID, an ID of
// tmpAirControlTypeForPanelControl).

#include <QString>
#include <optional>

QString AirConditionerValueText(int controlType, int value);
// The value back from its text (the part before "(" counts): a temperature's number without its unit letter, a
// fan speed's or mode's position in its list, an on/off text 1 or 0, type 0 gives 0 and a type above 12 gives 1.
// Nothing when the text is not a value of the type.
std::optional<int> AirConditionerValueFromText(int controlType, const QString& valueText);
