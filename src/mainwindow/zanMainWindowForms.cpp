#include "zanMainWindowForms.h"

#include "unitMainZanVelmora.h"
#include "zanFormRegistry.h"

void RegisterMainWindowForms()
{
    RegisterFormFactory(QStringLiteral("frmMainZanVelmora"),
                        [](QWidget* owner) -> QWidget* { return new TfrmMainZanVelmora(owner); });
}
