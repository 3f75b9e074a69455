/*
 * Checks a received number against inclusive bounds: with a highest of 255, 255 passes and 256
 * does not.
 */
#include "touchscreen/files/zanScreenFileValues.h"

#include "foundation/text/zanConvert.h"

std::optional<int> ReceivedInt(const QString& text, int lowest, int highest)
{
    const std::optional<int> value = TextToInt(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}
