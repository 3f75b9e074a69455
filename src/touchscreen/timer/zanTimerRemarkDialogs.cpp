/*
 * Runs each remark dialog modally from a local object: the list text is handed over first, the
 * number then tells whether it named an item, and the result reports a save.
 */
#include "touchscreen/timer/zanTimerRemarkDialogs.h"

#include "foundation/text/zanConvert.h"
#include "touchscreen/timer/unitEditModeRemarkTS.h"
#include "touchscreen/timer/unitSetGroupInTimer.h"
#include "touchscreen/timer/zanTimerDayRules.h"
#include "ui/forms/zanFormRegistry.h"

bool EditModeRemarkTS(QWidget* owner, const QString& modeText)
{
    TfrmEditModeRemarkTS dialog(owner);
    dialog.ReceiveValueFrmSrcForm(modeText);
    // Number() is still 0 when no item number was accepted, so no dialog without an item opens.
    if (dialog.Number() == 0)
        return false;
    dialog.exec();
    return dialog.HasSaved();
}

bool EditGroupRemarkTS(QWidget* owner, const QString& groupText)
{
    TfrmSetGroupInTimer dialog(owner);
    // This dialog takes the number and the remark apart; the mode dialog above takes the whole
    // list text.
    dialog.ReceiveValueFrmSrcForm(GetSubString(groupText, 1, QStringLiteral("-")), ListItemRemark(groupText));
    if (dialog.Number() == 0)
        return false;
    dialog.exec();
    return dialog.HasSaved();
}

void RegisterTimerRemarkDialogs()
{
    RegisterFormOf<TfrmEditModeRemarkTS>(QStringLiteral("frmEditModeRemarkTS"));
    RegisterFormOf<TfrmSetGroupInTimer>(QStringLiteral("frmSetGroupInTimer"));
}
