#pragma once
// The payload of a frame the program sent or a device answered, as bytes to compare and print.

#include "comm/frames/zanFrame.h"

#include <QByteArray>

inline QByteArray PayloadOf(const TFrameView& frame)
{
    QByteArray payload;
    for (int i = 0; i < frame.PayloadLength(); ++i)
        payload.append(char(frame.Payload(i)));
    return payload;
}
