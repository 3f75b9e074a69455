/*
 * Hands every caller the same TUiLinks, built on the first call.
 */
#include "foundation/zanUiLinks.h"

TUiLinks& UiLinks()
{
    static TUiLinks links;
    return links;
}
