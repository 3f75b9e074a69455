#pragma once
// TfrmEditDayRemark ("frmEditDayRemark"): the remark of one day of a timer channel (the working day of a season, a
// rest day or a holiday). Saving writes it to the timer (by the day's kind) and then to tmpDayDtl, under the season
// the editor named; the editor shows it in its tree afterwards.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class TfrmEditDayRemark final : public TZanDialogFrame, public ITimerDayRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditDayRemark(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType, quint8 channel, quint8 dayType, quint8 dayDtl, quint8 season,
                                const QString& dIndex, const QString& dayText, const QString& remark) override;

    QLabel* lblCurChannel;
    QLabel* lblCurChannelValue;
    QLabel* lblCurDayType;
    QLabel* lblCurDayTypeValue;
    QLabel* lblRemark;
    QLineEdit* editRemark;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    quint8 channel_ = 0, dayType_ = 0, dayDtl_ = 0, season_ = 0;
    QString dIndex_;
};

void RegisterEditDayRemarkDialog();
