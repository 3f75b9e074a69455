#pragma once
// The security family's editor windows (GPRS module, newer security module) end their status bars with a progress
// gauge of one width.

inline constexpr int SecurityStatusGaugeWidth = 240;
