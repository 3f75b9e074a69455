/*
 * Supplies the data records that turn one load monitor window into its 6, 12 and 24 channel forms,
 * and registers a factory for each. Every accessor returns a function-local static, built on the
 * first call and shared by reference, so the constructors and the registration work from the same
 * record.
 */
#include "devices/dimmer/load/unitLoadCheckVariant.h"

#include "devices/dimmer/load/unitLoadCheck.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanFormRegistry.h"

const TLoadCheckVariant& LoadCheck6Variant()
{
    // The caption is a function, so its text is looked up when asked for and not when the record
    // is built. The stop flag is held by address, so users of the record see its current value.
    static const TLoadCheckVariant variant{"frm6ChnsLoadCheck", 6, "Qty6ChnsInterval", "6Load.ico",
                                           [] { return GetLanguageText("frm6ChnsLoadCheck", "00000"); },
                                           105, 106, &IsStop6ChnsLoadCheck, false};
    return variant;
}

const TLoadCheckVariant& LoadCheck12Variant()
{
    static const TLoadCheckVariant variant{"frm12ChnsLoadCheck", 12, "Qty12ChnsInterval", "12Load.ico",
                                           [] { return GetLanguageText("frm6ChnsLoadCheck", "00020"); },
                                           101, 102, &IsStop12ChnsLoadCheck, true};
    return variant;
}

const TLoadCheckVariant& LoadCheck24Variant()
{
    static const TLoadCheckVariant variant{"frm24ChnsLoadCheck", 24, "Qty24ChnsInterval", "24Load.ico",
                                           [] { return GetLanguageText("frm6ChnsLoadCheck", "00021"); },
                                           103, 104, &IsStop24ChnsLoadCheck, true};
    return variant;
}

int LoadCheckPhaseOf(int channels, int channel)
{
    // With 6 channels a phase takes four: channel 4 gives 3 / 4 + 1 = 1 and channel 5 gives 2, so
    // phase 3 does not occur. With 24 a phase takes eight: channel 9 gives 8 / 8 + 1 = 2. Channels
    // count from 1, and a count below 3 would divide by zero.
    const int perPhase = channels == 6 ? 4 : channels / 3;
    return (channel - 1) / perPhase + 1;
}

Tfrm6ChnsLoadCheck::Tfrm6ChnsLoadCheck(QWidget* owner) : TfrmLoadCheck(owner, LoadCheck6Variant()) { }
Tfrm12ChnsLoadCheck::Tfrm12ChnsLoadCheck(QWidget* owner) : TfrmLoadCheck(owner, LoadCheck12Variant()) { }
Tfrm24ChnsLoadCheck::Tfrm24ChnsLoadCheck(QWidget* owner) : TfrmLoadCheck(owner, LoadCheck24Variant()) { }

void RegisterLoadCheckForms()
{
    RegisterFormFactory(QString::fromLatin1(LoadCheck6Variant().FormName),
                        [](QWidget* owner) -> QWidget* { return new Tfrm6ChnsLoadCheck(owner); });
    RegisterFormFactory(QString::fromLatin1(LoadCheck12Variant().FormName),
                        [](QWidget* owner) -> QWidget* { return new Tfrm12ChnsLoadCheck(owner); });
    RegisterFormFactory(QString::fromLatin1(LoadCheck24Variant().FormName),
                        [](QWidget* owner) -> QWidget* { return new Tfrm24ChnsLoadCheck(owner); });
}
