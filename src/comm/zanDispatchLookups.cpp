/*
 * Keeps one shared table, built on the first call, for all callers.
 */
#include "zanDispatchLookups.h"

TDispatchLookups& DispatchLookups()
{
    static TDispatchLookups lookups;
    return lookups;
}
