/*
 * Finds a sensor window by its form name anew at each call and keeps no pointer, so callers test
 * every result for nullptr.
 */
#include "devices/sensor/protocol/zanSensorReplyLinks.h"

#include "ui/forms/zanFormRegistry.h"

#include <QWidget>

ISensorTouchPointLink* SensorTouchPointLink()
{
    return FindFormAs<ISensorTouchPointLink>(SensorTouchPointFormName);
}

// Shares its enable-box base with the switch editor's link; the form name picks the linear editor.
ISensorLinearityLink* SensorLinearityLink()
{
    return FindFormAs<ISensorLinearityLink>(SensorLinearityFormName);
}

IEditSensorMaxLevelLink* EditSensorMaxLevelLink()
{
    return FindFormAs<IEditSensorMaxLevelLink>(EditSensorMaxLevelFormName);
}

IReadyModeLink* ReadyModeLink()
{
    return FindFormAs<IReadyModeLink>(ReadyModeFormName);
}

ITwelveChannelSensorLink* TwelveChannelSensorLink()
{
    return FindFormAs<ITwelveChannelSensorLink>(TwelveChannelSensorFormName);
}
