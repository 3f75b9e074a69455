#pragma once
// The frames as they arrive and the transport they arrive on.

#include "foundation/state/zanPublicVariant.h"

#include <array>

class QUdpSocket;

using TRecBuf = std::array<quint8, 1801>;   // numbered from 0
using TUDPSocketPtr = QUdpSocket*;

#define ZAN_TRANSPORT_STATE(X)                                                                                 \
    X(TRecBuf, RecBuf) X(TRecBuf, SerRecBuf) X(TUDPSocketPtr, UDPSocket) X(bool, IsUDPOpen)                   \
    X(qint32, TestFrameCount)

ZAN_TRANSPORT_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
