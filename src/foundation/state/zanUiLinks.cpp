/*
 * Hands out the one shared link table, built on first call.
 */
#include "foundation/state/zanUiLinks.h"

TUiLinks& UiLinks()
{
    static TUiLinks links;
    return links;
}
