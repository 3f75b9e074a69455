#include "zanDeviceFamilies.h"

#include "zanReplyRegistry.h"

void RegisterDeviceFamilies()
{
    // No family is built yet: every device area takes the dispatcher's default step.
}
