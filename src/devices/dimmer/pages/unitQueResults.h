#pragma once
// What the dimmer family's decoders hand to the editor's pages: one record a reply topic, filled by the decoder
// after it stored what the reply says. A page shows the record; the decoder never knows which controls do.

#include "devices/dimmer/protocol/unitRecQueChnsInfo.h"

#include <QString>
#include <optional>
#include <vector>

// The topics of the module's replies that a page shows.
enum class TQueTopic {
    ZoneConfig,
    ZoneRemark,
    ChannelRemark,
    ChannelAttribute,
    WiringTable,
    SceneLevels,
    SceneRunTime,
    SceneRemark,
    SeriesStatus,
    SeriesMode,
    SeriesRemark,
    SeriesSteps,
    FireInterface,
    Group96,
    LoadMonitor,
    DALIProgress,
};

// The pages of the editor that receive results.
enum class TQuePage {
    Device,
    Zone,
    Channel,
    Scene,
    Series,
    Fire,
    Group,
    NetBus,
    DALIAddress,
    DALIFlash,
    DALIWiring,
    DALIStatus,
};

// The fire-interface levels of a module: one row a channel, its label and the value it takes on a fire alarm
// (nothing where the module's reply carries none).
struct TFireInterfaceResult {
    static constexpr TQueTopic Topic = TQueTopic::FireInterface;
    struct TRow {
        QString Channel;
        std::optional<QString> Value;
    };
    std::vector<TRow> Rows;
};

// The zones of a module's configuration reply: their number and the zones stored (number, channel count).
struct TZoneConfigResult {
    static constexpr TQueTopic Topic = TQueTopic::ZoneConfig;
    struct TRow {
        QString Zone;
        QString Channels;
    };
    int Zones = 0;
    std::vector<TRow> Rows;
};

// A zone's remark.
struct TZoneRemarkResult {
    static constexpr TQueTopic Topic = TQueTopic::ZoneRemark;
    int Zone = 0;
    QString Remark;
    // The zone as the zone lists show it, "zone-remark".
    QString Item() const { return QStringLiteral("%1-%2").arg(Zone).arg(Remark); }
};

// A channel's remark as the page that asked for it shows it: the row of the page's channel grid it asked for
// (counted from 1), the channel's number and its label as the page lists channels (the module's kind of
// channel on the scene page).
struct TChannelRemarkResult {
    static constexpr TQueTopic Topic = TQueTopic::ChannelRemark;
    int Row = 0;
    int Channel = 0;
    QString Label;
    QString Remark;
};

// One attribute of all of a module's channels (load types, limits, levels, delays, change attributes, DALI
// settings) as texts to show: Texts[n - 1] is channel n's. The page shows those of the channels it lists.
struct TChannelAttributeResult {
    static constexpr TQueTopic Topic = TQueTopic::ChannelAttribute;
    TChnsInfoKind Kind = TChnsInfoKind::LoadType;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    std::vector<QString> Texts;
};

// A scene's run time in the row of the scene grid that lists it (counted from 1).
struct TSceneRunTimeResult {
    static constexpr TQueTopic Topic = TQueTopic::SceneRunTime;
    int Row = 0;
    int Scene = 0;
    QString RunTime;
};

// A scene's remark in the row of the grid that asked for it (the scene page's scene grid, the sequence page's
// step grid).
struct TSceneRemarkResult {
    static constexpr TQueTopic Topic = TQueTopic::SceneRemark;
    int Row = 0;
    int Scene = 0;
    QString Remark;
    // The scene as the step grid shows it, "scene-remark".
    QString Item() const { return QStringLiteral("%1-%2").arg(Scene).arg(Remark); }
};

// A sequence's remark in the row of the sequence grid that asked for it (counted from 1).
struct TSeriesRemarkResult {
    static constexpr TQueTopic Topic = TQueTopic::SeriesRemark;
    int Row = 0;
    int Sequence = 0;
    QString Remark;
};

// The sequence places of a zone that are in use, as the sequence page lists them: the numbers of those places
// and the status text of a place in use.
struct TSeriesStatusResult {
    static constexpr TQueTopic Topic = TQueTopic::SeriesStatus;
    int Zone = 0;
    int Places = 0;
    std::vector<int> InUse;
    QString InUseText;
};

// A sequence's mode, repeat count, step count and status in the row of the sequence grid that asked for it
// (counted from 1; 0: no row). A relay module's page lists two sequence rows.
struct TSeriesModeResult {
    static constexpr TQueTopic Topic = TQueTopic::SeriesMode;
    int Row = 0;
    bool RelayModule = false;
    QString Mode;
    QString Repeat;
    QString Steps;
    QString Status;
};

// A step of the sequence the page shows: its scene and interval, in the step grid's row of the step.
struct TSeriesStepResult {
    static constexpr TQueTopic Topic = TQueTopic::SeriesSteps;
    int Step = 0;
    int Scene = 0;
    QString Interval;
};

// A page that receives results: each page overrides what it shows.
class IQueResultView {
public:
    virtual ~IQueResultView() = default;
    virtual void ShowResult(const TFireInterfaceResult&) { }
    virtual void ShowResult(const TZoneConfigResult&) { }
    virtual void ShowResult(const TZoneRemarkResult&) { }
    virtual void ShowResult(const TChannelRemarkResult&) { }
    virtual void ShowResult(const TChannelAttributeResult&) { }
    virtual void ShowResult(const TSceneRunTimeResult&) { }
    virtual void ShowResult(const TSceneRemarkResult&) { }
    virtual void ShowResult(const TSeriesRemarkResult&) { }
    virtual void ShowResult(const TSeriesStatusResult&) { }
    virtual void ShowResult(const TSeriesModeResult&) { }
    virtual void ShowResult(const TSeriesStepResult&) { }
};
