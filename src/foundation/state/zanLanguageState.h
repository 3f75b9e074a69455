#pragma once
// The language chosen (0 Chinese, 1 English), its text and layout files, and the screen's scale against the
// 1024x768 the layouts are written for.

#include "foundation/state/zanPublicVariant.h"

#include <memory>

class TProfileIni;

using TIniPtr = std::shared_ptr<TProfileIni>;

#define ZAN_LANGUAGE_STATE(X)                                                                                  \
    X(quint8, LanguageType) X(TIniPtr, LanguageIni) X(TIniPtr, LayoutIni) X(float, ScreenScaleX)              \
    X(float, ScreenScaleY)

ZAN_LANGUAGE_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
