/*
 * Ties the names of three room dialogs to their form classes in the form registry, so that the
 * designer can open them by name.
 */
#include "touchscreen/design/zanRoomDialogForms.h"

#include "touchscreen/design/unitEditRoomListNO.h"
#include "touchscreen/design/unitEditRoomName.h"
#include "touchscreen/design/unitModifyIconOfCurObject.h"
#include "ui/forms/zanFormRegistry.h"

void RegisterRoomDialogs()
{
    RegisterFormOf<TfrmEditRoomName>(QStringLiteral("frmEditRoomName"));
    RegisterFormOf<TfrmModifyIconOfCurObject>(QStringLiteral("frmModifyIconOfCurObject"));
    RegisterFormOf<TfrmEditRoomListNO>(QStringLiteral("frmEditRoomListNO"));
}
