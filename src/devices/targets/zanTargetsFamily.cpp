#include "devices/targets/zanTargetsFamily.h"

#include "devices/targets/unitEditGroupMember.h"
#include "devices/targets/unitPopCurModifily.h"
#include "devices/targets/zanTargetGroupWriters.h"
#include "devices/targets/zanTargetKeyFunWriters.h"
#include "devices/targets/zanTargetSensorWriters.h"
#include "ui/zanFormRegistry.h"

void RegisterTargetsFamily()
{
    RegisterFormFactory(QString::fromLatin1(TargetEditorFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditGroupMember(owner); });
    RegisterFormFactory(QStringLiteral("frmCurModifilyMode"),
                        [](QWidget* owner) -> QWidget* { return new TfrmCurModifilyMode(owner); });
    RegisterKeyFunctionCallerWriters();
    RegisterGroupMemberCallerWriters();
    RegisterSensorCallerWriters();
}
