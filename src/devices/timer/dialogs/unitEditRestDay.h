#pragma once
// TfrmEditRestDay ("frmEditRestDay"): the three rest days of a season of an older timer's channel, the season
// chosen in the dialog. A season's rest days are read from the timer (0xD024) unless all three are in
// tmpRestDayTable; saving writes each changed rest day (0xD026) and then its row. Changes outlive a season switch
// until they are saved.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <array>

class QComboBox;

class TfrmEditRestDay final : public TZanDialogFrame, public ITimerRestDayEntry {
    Q_OBJECT
public:
    static constexpr int RestDays = 3;

    explicit TfrmEditRestDay(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, bool isSeasonGiven, quint8 season) override;
    void cboCurSeasonClick();

    QLabel* lblCurChannelInfo;
    QLabel* lblCurChannelInfoValue;
    QLabel* lblCurSeason;
    QComboBox* cboCurSeason;
    std::array<QLabel*, RestDays> lblRestDay;
    std::array<QComboBox*, RestDays> cboWeek;   // cboWeek1..3
    std::array<bool, RestDays> RestDayChanged{};

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    quint8 channel_ = 0;
    QString dIndex_;
};

void RegisterEditRestDayDialog();
