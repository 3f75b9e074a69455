#include "devices/dimmer/unitChnsSettingDialogs.h"

#include "devices/dimmer/unitEditChnsLimit.h"
#include "devices/dimmer/unitEditChnsLoadType.h"
#include "devices/dimmer/unitEditChnsMaxLevel.h"
#include "devices/dimmer/unitSetChnsLoadType.h"
#include "ui/zanFormRegistry.h"

void RegisterChnsSettingDialogs()
{
    RegisterFormFactory(QString::fromLatin1(EditChnsLoadTypeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsLoadType(owner); });
    RegisterFormFactory(QString::fromLatin1(EditChnsLimitFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsLimit(owner); });
    RegisterFormFactory(QString::fromLatin1(EditChnsMaxLevelFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsMaxLevel(owner); });
    RegisterChnsLoadTypeLists();
}
