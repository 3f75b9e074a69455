#pragma once
// The universal switch tool (frmUniversalSwitch, the room family's) and a universal switch's reported state,
// wherever it comes from: the timer family's status replies (0xF117, 0xF12F) and the tool's own frames (0xE01C,
// devices/room/switch/zanUniversalSwitch) both end in ShowUniversalSwitchStatus. Header-only, so that a family shows a
// state without linking the room family.

#include "comm/dispatch/zanReceiveOrder.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormRegistry.h"

#include <QColor>
#include <QString>
#include <QtGlobal>

// frmUniversalSwitch: while it is open the program answers for universal switches. Its shapes Shape1..Shape24
// show the switches' states, grey (0x808080) when off.
class IUniversalSwitchLink {
public:
    virtual ~IUniversalSwitchLink() = default;
    virtual QColor SwitchShapeColor(int switchNo) const = 0;
    // Colours the switch's shape (green when the state is not 0, grey when it is 0); the caller
    // (ShowUniversalSwitchStatus) has stored the state in tmpUniversalSwitch.
    virtual void ShowUniversalSwitchStatus(quint8 switchNo, quint8 state) = 0;
};
inline const QString UniversalSwitchFormName = QStringLiteral("frmUniversalSwitch");

// The open tool through its link; nullptr while it is closed.
inline IUniversalSwitchLink* UniversalSwitchLink()
{
    return FindFormAs<IUniversalSwitchLink>(UniversalSwitchFormName);
}

// Whether switch 1..24 of the open tool is on (its shape is not grey); false for other numbers and while the
// tool is closed.
inline bool IsUniversalSwitchOn(int switchNo)
{
    constexpr int UniversalSwitchCount = 24;
    const QColor switchOffColor(0x80, 0x80, 0x80);
    if (switchNo < 1 || switchNo > UniversalSwitchCount)
        return false;
    const IUniversalSwitchLink* tool = UniversalSwitchLink();
    return tool && tool->SwitchShapeColor(switchNo).rgb() != switchOffColor.rgb();
}

// What reports the state of universal switch n, or asks for it, is one subject of the receive order
// (zanReceiveOrder): while the tool is open (it shows the state, keeps it and answers for it) the reports are handled
// in the order they came, whichever devices sent them, and a question after the reports that came before it, so that
// what the tool shows, keeps and answers is the last state reported. The tool's own frames and the timers' reports
// name it.
inline quint32 UniversalSwitchSubject(quint8 switchNo)
{
    return FrameSubject(0xE01C, switchNo);
}

// "update tmpUniversalSwitch set Status=s where SwitchID=n" (a switch without its row changes nothing); then,
// while the tool is open, its shape of switch n shows the state (green when s is not 0, grey when it is 0;
// numbers outside 1..24 change no shape).
inline void ShowUniversalSwitchStatus(quint8 switchNo, quint8 status)
{
    ExecSQL(QStringLiteral("update tmpUniversalSwitch set Status=? where SwitchID=?"), {status, switchNo});
    if (IUniversalSwitchLink* tool = UniversalSwitchLink())
        tool->ShowUniversalSwitchStatus(switchNo, status);
}
