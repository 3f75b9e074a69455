/*
 * Stores a reported switch status in tmpUniversalSwitch, then hands it to the tool if one is
 * linked.
 */
#include "mainwindow/zanUniversalSwitchStatus.h"

#include "foundation/zanDBAccess.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/zanMenuWindowLinks.h"

void ShowUniversalSwitchStatus(quint8 switchNo, quint8 status)
{
    // Values follow the placeholders: status first, then switchNo.
    ExecSQL(QStringLiteral("update tmpUniversalSwitch set Status=? where SwitchID=?"), {status, switchNo});
    if (IUniversalSwitchLink* tool = UniversalSwitchLink())
        tool->ShowUniversalSwitchStatus(switchNo, status);
}
