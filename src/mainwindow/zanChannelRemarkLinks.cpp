/*
 * Keeps one decoder in a function-local static, built on first use; registering again replaces it.
 */
#include "mainwindow/zanChannelRemarkLinks.h"

namespace {

TShowChnsRemark& Slot()
{
    static TShowChnsRemark show;
    return show;
}

} // namespace

void RegisterShowChnsRemark(TShowChnsRemark show)
{
    Slot() = std::move(show);
}

const TShowChnsRemark& ShowChnsRemarkSlot()
{
    return Slot();
}
