#pragma once
// One stored target of a DMX input channel as the channel page's ON and OFF grids show it: column 1 the target
// number, 2 sub-net, 3 device, 4 the kind's note, 5 and 6 the parameters with their units, 7 the run time or
// "N/A". A whole-zone scene or channel (kind 85 or 89 with first parameter 255) shows as kind 100 or 101.

#include "devices/panel/protocol/zanPanelKeyFunRow.h"

#include <QString>
#include <array>
#include <optional>

std::array<QString, 7> DMXKeyFunRowTexts(const TStoredKeyFun& target);

// The stored target of the channel's ON (1) or OFF (0) list in tmpKeyFun; nothing when none is stored.
std::optional<TStoredKeyFun> StoredDMXKeyFun(const QString& dIndex, quint8 channel, quint8 funIndex,
                                             quint8 onOffStatus);
