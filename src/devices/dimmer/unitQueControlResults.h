#pragma once
// The zone, channel, scene and sequence pages of the editor as the replies' typed results reach them: until
// these pages are classes of their own, the window shows their results in its controls.

#include "devices/dimmer/unitQueResults.h"

class TfrmQueControl;

class TQueDataPageResults final : public IQueResultView {
public:
    TQueDataPageResults(TfrmQueControl& window, TQuePage page) : window_(window), page_(page) { }

    // The zone and channel pages list the count and the zones; the scene and sequence pages show the count.
    void ShowResult(const TZoneConfigResult& zones) override;
    // The zone and channel pages write the remark into their zone grid's row; the scene and sequence pages add
    // the zone to their zone list unless it is there.
    void ShowResult(const TZoneRemarkResult& remark) override;
    // The remark in the row its page asked for: the channel page's remark column; the scene page's channel
    // label and remark; the zone page's remark column of its zone's channels.
    void ShowResult(const TChannelRemarkResult& remark) override;
    // The channel page's column of the attribute, for the channels of the zone it shows of that module.
    void ShowResult(const TChannelAttributeResult& attribute) override;
    // The scene page's run-time column.
    void ShowResult(const TSceneRunTimeResult& runTime) override;
    // The scene page's remark column; the sequence page's step grid ("scene-remark").
    void ShowResult(const TSceneRemarkResult& remark) override;
    // The sequence page's sequence grid: the sequence and its remark.
    void ShowResult(const TSeriesRemarkResult& remark) override;
    // The sequence page's sequence grid: the places in use (one empty row without any), a sequence's mode.
    void ShowResult(const TSeriesStatusResult& status) override;
    void ShowResult(const TSeriesModeResult& mode) override;
    // The sequence page's step grid: the step's scene and interval.
    void ShowResult(const TSeriesStepResult& step) override;

private:
    TfrmQueControl& window_;
    TQuePage page_;
};
