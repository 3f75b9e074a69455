/*
 * Expands one list into both the definitions and the reset, then runs the resets that families
 * registered.
 */
#include "foundation/state/zanPublicVariant.h"

#include "foundation/state/zanPublicVariantList.h"

#include <vector>

ZAN_PUBLIC_VARIANTS(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

std::vector<void (*)()>& FamilyResets()
{
    // Built on first use, so a registration made during another file's static initialization finds
    // it ready.
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

bool RegisterStateReset(void (*reset)())
{
    FamilyResets().push_back(reset);
    return true;
}

void ResetPublicVariants()
{
    ZAN_PUBLIC_VARIANTS(ZAN_RESET_PUBLIC_VARIANT)
    for (void (*reset)() : FamilyResets())
        reset();
}
