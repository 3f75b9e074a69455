/*
 * Maps each device area to its reply handler; families register, and the dispatcher looks up.
 */
#include "comm/zanReplyRegistry.h"

#include <map>

namespace {
std::map<int, TRegisteredReplyEntry>& Entries()
{
    static std::map<int, TRegisteredReplyEntry> entries;
    return entries;
}
} // namespace

void RegisterReplyEntry(std::initializer_list<int> deviceAreas, TReplyEntry entry, TAfterReplyEntry after)
{
    // Registering an area again replaces its earlier entry.
    for (int area : deviceAreas)
        Entries()[area] = TRegisteredReplyEntry{entry, after};
}

const TRegisteredReplyEntry* FindReplyEntry(int deviceArea)
{
    const auto found = Entries().find(deviceArea);
    // The map does not move its entries, so the pointer holds until ClearReplyEntries.
    return found == Entries().end() ? nullptr : &found->second;
}

std::vector<int> RegisteredReplyAreas()
{
    std::vector<int> areas;
    for (const auto& [area, entry] : Entries())
        areas.push_back(area);
    return areas;
}

void ClearReplyEntries()
{
    Entries().clear();
}
