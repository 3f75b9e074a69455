/*
 * Makes six channel setting dialogs available by form name, pairing each name with a factory that
 * builds the dialog for a given owner, and registers the load type lists as well.
 */
#include "devices/dimmer/unitChnsSettingDialogs.h"

#include "devices/dimmer/unitEditChnsChange.h"
#include "devices/dimmer/unitEditChnsLimit.h"
#include "devices/dimmer/unitEditChnsLoadType.h"
#include "devices/dimmer/unitEditChnsMaxLevel.h"
#include "devices/dimmer/unitEditChnsPowerOnDelayTime.h"
#include "devices/dimmer/unitEditChnsTurnOnDelayTime.h"
#include "devices/dimmer/unitSetChnsLoadType.h"
#include "ui/zanFormRegistry.h"

void RegisterChnsSettingDialogs()
{
    // Registering only hands over the lambda; the dialog is constructed when the lambda is called,
    // with the owner passed to its constructor. The explicit QWidget* return type gives all six
    // factories the same signature although each creates a different class.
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
