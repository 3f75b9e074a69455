#pragma once
// TfrmViewChannelRunStatus ("frmViewChannelRunStatus"): what a timer channel runs now (its day type and season,
// and which rest day or holiday), asked of the timer (0xD02C, then 0xD064) for the channel chosen in its list.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QComboBox;

class TfrmViewChannelRunStatus final : public TZanDialogFrame, public ITimerChannelRunStatusEntry {
    Q_OBJECT
public:
    explicit TfrmViewChannelRunStatus(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, const QString& unused) override;
    void cboCurChannelClick();
    void bitbtnRefreshClick();

    QLabel* lblCurChannel;
    QComboBox* cboCurChannel;
    QLabel* lblCurDayType;
    QLabel* lblCurDayTypeValue;
    QLabel* lblFirst;
    QLabel* lblFirstValue;
    QLabel* lblSecond;
    QLabel* lblSecondValue;
    QPushButton* bitbtnRefresh;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    int ChosenChannel() const;   // -1: none
    void ShowStatus(int channel);

    QString dIndex_;
};

void RegisterViewChannelRunStatus();
