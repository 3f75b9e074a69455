#pragma once
// The sequence page of the editor as the replies' typed results reach it: until that page is a class of its own,
// the window shows its results in its controls.

#include "devices/dimmer/unitQueResults.h"

class TfrmQueControl;

class TQueDataPageResults final : public IQueResultView {
public:
    TQueDataPageResults(TfrmQueControl& window, TQuePage page) : window_(window), page_(page) { }

    // The sequence page shows the count of the zones and adds a zone to its zone list unless it is there.
    void ShowResult(const TZoneConfigResult& zones) override;
    void ShowResult(const TZoneRemarkResult& remark) override;
    // The sequence page's step grid ("scene-remark").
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
