#pragma once
// A radio station: its frequency (as the audio players' protocol calls it) and its name. The room family's
// audio players (RadioInfoList) and the panel family's own stations (RadioInfos) each keep a list of them.

#include <QString>

struct TRadioInfo { QString Channel; QString Name; };
