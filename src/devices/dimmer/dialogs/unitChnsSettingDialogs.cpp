/*
 * Ties six window names to factories that each build the matching dialog for a given owner, then
 * lets the load type lists register themselves. No dialog is created here; that happens when a
 * factory is called, so registration has to come before a dialog is requested by its name.
 */
#include "devices/dimmer/dialogs/unitChnsSettingDialogs.h"

#include "devices/dimmer/dialogs/unitEditChnsChange.h"
#include "devices/dimmer/dialogs/unitEditChnsLimit.h"
#include "devices/dimmer/dialogs/unitEditChnsLoadType.h"
#include "devices/dimmer/dialogs/unitEditChnsMaxLevel.h"
#include "devices/dimmer/dialogs/unitEditChnsPowerOnDelayTime.h"
#include "devices/dimmer/dialogs/unitEditChnsTurnOnDelayTime.h"
#include "devices/dimmer/dialogs/unitSetChnsLoadType.h"
#include "ui/forms/zanFormRegistry.h"

void RegisterChnsSettingDialogs()
{
    // Each name must stay paired with its own class, since the factory returns a plain QWidget and
    // a mix-up would still compile.
    RegisterFormFactory(QString::fromLatin1(EditChnsLoadTypeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsLoadType(owner); });
    RegisterFormFactory(QString::fromLatin1(EditChnsLimitFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsLimit(owner); });
    RegisterFormFactory(QString::fromLatin1(EditChnsMaxLevelFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsMaxLevel(owner); });
    RegisterFormFactory(QString::fromLatin1(EditChnsTurnOnDelayTimeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsTurnOnDelayTime(owner); });
    RegisterFormFactory(QString::fromLatin1(EditChnsPowerOnDelayTimeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsPowerOnDelayTime(owner); });
    RegisterFormFactory(QString::fromLatin1(EditChnsChangeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditChnsChange(owner); });
    RegisterChnsLoadTypeLists();
}
