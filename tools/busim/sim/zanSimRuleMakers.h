#pragma once
// Rule makers that several families of the simulator share: rules whose reply is computed from the request or
// its payload, and writes confirmed with 0xF8 (or refused with 0xF5).

#include "tools/busim/sim/zanSimDevice.h"

#include <functional>
#include <optional>

// A reply computed from the bytes the request carries (its payload); nothing: the device does not answer.
using TSimPayloadBuild = std::function<std::optional<QByteArray>(TSimDevice& device, const QByteArray& payload)>;

// A rule whose reply `build` computes; the reply code is the request code + 1 unless `reply` names it.
TSimRule SimBuiltRule(quint16 request, quint16 reply, TSimBuild build);
TSimRule SimBuiltRule(quint16 request, TSimBuild build);

// A reply built from the request's payload; the device answers nothing to a payload shorter than minPayload or
// when the build gives nothing. The reply code is the request code + 1.
TSimRule SimPayloadRule(quint16 request, int minPayload, TSimPayloadBuild build);

// A write of at least `minPayload` bytes that `store` keeps, confirmed with 0xF8 (or 0xF5, and nothing kept, from
// a device that refuses writes); nothing to a shorter payload.
TSimRule SimConfirmedWrite(quint16 request, int minPayload, std::function<void(TSimDevice&, const QByteArray&)> store);

// The rule named after the stored item its build reads or writes, so that a test can tell which item a request is
// for (a Read or Write rule names its own).
TSimRule NamingItem(TSimRule rule, const QByteArray& slot);
