#pragma once
// What the HAI and CM converter windows show of their converters' values and take back from their grids, kept
// apart from the windows so that the rules stand on their own: the HAI command texts, the CM air conditioner's
// eight option boxes and the remark's length check.

#include "devices/converter/eib/zanHaiCmRequests.h"

#include <QString>
#include <array>

constexpr int HaiTopUnit = 192;
constexpr int HaiTopScene = 255;
constexpr int CMTopUnit = 16;
constexpr int CMOptionBoxes = 2 * CMOptionsPerGroup;

// The HAI controller's command of a unit (category 1: "^A007") or a scene (category 2: "^C120"): the letter and
// the number in three digits.
QString HaiCommandText(quint8 category, int number);

// The eight option boxes of one air conditioner, group A's indexes 0..3 then group B's: a box is ticked when its
// index is among the first `Count` indexes of its group. A count above four counts four; an index above three
// ticks nothing.
using TCMOptionBoxes = std::array<bool, CMOptionBoxes>;
TCMOptionBoxes CMOptionBoxesOf(const TCMSettings& settings);
// The counts and indexes of the boxes ticked, in box order; the indexes not used stay 0.
void SetCMOptions(TCMSettings& settings, const TCMOptionBoxes& boxes);

// Whether a remark fits the 20 bytes the converters keep (a Chinese character takes two).
bool HaiCmRemarkFits(const QString& remark);
