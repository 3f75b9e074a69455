#pragma once
// What the panel's settings and HVAC requests share: one request to a panel in its variant with its error
// suffix, and the bytes a request takes from a caller's data array.

#include "devices/panel/protocol/zanPanelRequest.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A request to the panel with its error suffix as it stands ("(SaveAirSetTem)", "()"); an empty suffix shows an
// error with its message alone.
TPanelRequest PanelBlockRequest(quint8 subNetID, quint8 deviceID, quint16 op, TPanelRequestVariant variant,
                                const char* errorTag, const QByteArray& payload = {});

// The same request sending `count` bytes of the caller's data from index `first`. Data shorter than that is an
// error the request shows with its suffix; nothing is sent and the result is false.
TPanelRequest PanelDataRequest(quint8 subNetID, quint8 deviceID, quint16 op, TPanelRequestVariant variant,
                               const char* errorTag, const QByteArray& data, int first, int count);
