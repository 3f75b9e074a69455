#pragma once
// TfrmEditRestDayNew ("frmEditRestDayNew"): one rest day of a season of a newer timer's channel. Every press of
// the save button writes it to the timer (0xD026) and then to its tmpRestDayTable row.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QComboBox;

class TfrmEditRestDayNew final : public TZanDialogFrame, public ITimerRestDayNewEntry {
    Q_OBJECT
public:
    explicit TfrmEditRestDayNew(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, quint8 season, quint8 restDayIndex) override;

    QLabel* lblCurChannelInfo;
    QLabel* lblCurChannelInfoValue;
    QLabel* lblCurRestDay;
    QLabel* lblCurRestDayValue;
    QLabel* lblWeek;
    QComboBox* cboWeek;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    quint8 channel_ = 0;
    quint8 season_ = 0;
    quint8 restDay_ = 0;
    QString dIndex_;
};

void RegisterEditRestDayNewDialog();
