#pragma once
// TfrmEditSeason ("frmEditSeason"): the four seasons of an older timer's channel, each valid or not with a date
// range. Saving writes each changed season to the timer (0xD022, all four dates 0 when not valid) and then its
// tmpSeason row, and shows the saved dates in the season nodes of the timer editor's calendar tree.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <array>

class QCheckBox;
class QComboBox;

// A season's row of tmpSeason updated with its dates (bound).
bool UpdateTmpSeasonDate(const QString& dIndex, int channel, int season, int monthFrom, int dayFrom, int monthTo,
                         int dayTo);

class TfrmEditSeason final : public TZanDialogFrame, public ITimerSeasonEntry {
    Q_OBJECT
public:
    static constexpr int Seasons = 4;

    explicit TfrmEditSeason(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel) override;

    QLabel* lblCurChannelInfo;
    QLabel* lblCurChannelInfoValue;
    std::array<QLabel*, Seasons> lblSeason;
    std::array<QCheckBox*, Seasons> chkValid;          // chkValid1..4
    std::array<QComboBox*, 2 * Seasons> cboMonth;      // cboMonth1..8: from, to of each season in turn
    std::array<QComboBox*, 2 * Seasons> cboDay;        // cboDay1..8
    std::array<QLabel*, Seasons> lblTo;
    // The seasons changed since the dialog opened or last saved in full.
    std::array<bool, Seasons> SeasonChanged{};

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    void LoadSeasons();
    void ValidClicked(int season);
    void SetSeasonEnabled(int season, bool enabled);
    bool IsInputValid();
    void ShowSeasonNodes();

    quint8 channel_ = 0;
    QString dIndex_;
};

void RegisterEditSeasonDialog();
