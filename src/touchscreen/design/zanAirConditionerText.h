#pragma once
// How an air-conditioner object's value (SwitchStatus) reads for its control type (SwitchID, an ID of
// tmpAirControlTypeForPanelControl).

#include <QString>

QString AirConditionerValueText(int controlType, int value);
