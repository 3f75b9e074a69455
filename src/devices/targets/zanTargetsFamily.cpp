/*
 * Start-up registration for the target editor: one call records the write codes, two window
 * factories and the writers of three groups of callers, so that windows and saves can later be
 * looked up.
 */
#include "devices/targets/zanTargetsFamily.h"

#include "devices/targets/pages/unitEditGroupMember.h"
#include "devices/targets/dialogs/unitPopCurModifily.h"
#include "devices/targets/protocol/zanTargetGroupWriters.h"
#include "devices/targets/protocol/zanTargetKeyFunWriters.h"
#include "devices/targets/protocol/zanTargetSensorWriters.h"
#include "ui/forms/zanFormRegistry.h"
#include "devices/targets/protocol/zanTargetsWriteCodes.h"

void RegisterTargetsFamily()
{
    RegisterTargetsWriteCodes();
    // Registering creates no widget; the factory builds the window with the owner it is given when
    // invoked.
    RegisterFormFactory(QString::fromLatin1(TargetEditorFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditGroupMember(owner); });
    RegisterFormFactory(QStringLiteral("frmCurModifilyMode"),
                        [](QWidget* owner) -> QWidget* { return new TfrmCurModifilyMode(owner); });
    RegisterKeyFunctionCallerWriters();
    RegisterGroupMemberCallerWriters();
    RegisterSensorCallerWriters();
}
