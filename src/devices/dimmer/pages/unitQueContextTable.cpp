#include "devices/dimmer/pages/unitQueContextTable.h"

#include <iterator>

namespace {

constexpr TQueContextRoute Routes[] = {
    // The fire page reads its module's levels with context 0.
    {0, TQueTopic::FireInterface, TQuePage::Fire},
    // The module's zones: listed on the zone and channel pages, counted on the scene and sequence pages.
    {11, TQueTopic::ZoneConfig, TQuePage::Zone},
    {12, TQueTopic::ZoneConfig, TQuePage::Channel},
    {16, TQueTopic::ZoneConfig, TQuePage::Scene},
    {17, TQueTopic::ZoneConfig, TQuePage::Series},
    // Zone remarks: the zone grids' remark column, the zone lists of the scene and sequence pages.
    {14, TQueTopic::ZoneRemark, TQuePage::Zone},
    {50, TQueTopic::ZoneRemark, TQuePage::Channel},
    {90, TQueTopic::ZoneRemark, TQuePage::Scene},
    {13, TQueTopic::ZoneRemark, TQuePage::Series},
    // Channel remarks: the channel grids of the channel, scene and zone pages.
    {50, TQueTopic::ChannelRemark, TQuePage::Channel},
    {51, TQueTopic::ChannelRemark, TQuePage::Scene},
    {60, TQueTopic::ChannelRemark, TQuePage::Zone},
    // Channel attributes: the channel page's grid (limits, levels and load types 50, delays 59 and 62, change
    // attributes 66).
    {50, TQueTopic::ChannelAttribute, TQuePage::Channel},
    {59, TQueTopic::ChannelAttribute, TQuePage::Channel},
    {62, TQueTopic::ChannelAttribute, TQuePage::Channel},
    {66, TQueTopic::ChannelAttribute, TQuePage::Channel},
    // Scenes: run times and remarks in the scene page's scene grid, remarks in the sequence page's step grid.
    {93, TQueTopic::SceneRunTime, TQuePage::Scene},
    {90, TQueTopic::SceneRemark, TQuePage::Scene},
    {91, TQueTopic::SceneRemark, TQuePage::Series},
    // Sequences: remarks, places in use and modes in the sequence page's sequence grid, steps in its step grid.
    {130, TQueTopic::SeriesRemark, TQuePage::Series},
    {139, TQueTopic::SeriesStatus, TQuePage::Series},
    {133, TQueTopic::SeriesMode, TQuePage::Series},
    {134, TQueTopic::SeriesSteps, TQuePage::Series},
};

} // namespace

std::optional<TQuePage> QueReceivingPage(quint16 context, TQueTopic topic)
{
    for (const TQueContextRoute& route : Routes)
        if (route.Context == context && route.Topic == topic)
            return route.Page;
    return std::nullopt;
}
