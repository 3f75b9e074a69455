#pragma once
// A universal switch's reported state, wherever it comes from: the timer family's status replies (0xF117,
// 0xF12F) and the universal switch tool's frames (0xE01C) both end here.

#include <QtGlobal>

// "update tmpUniversalSwitch set Status=s where SwitchID=n" (a switch without its row changes nothing); then,
// while the universal switch tool is open, its shape of switch n shows the state (green when s is not 0, grey
// when it is 0; numbers outside 1..24 change no shape).
void ShowUniversalSwitchStatus(quint8 switchNo, quint8 status);
