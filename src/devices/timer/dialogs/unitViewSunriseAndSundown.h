#pragma once
// TfrmViewSunriseAndSundown ("frmViewSunriseAndSundown"): the sunrise and sunset the timer computes for a date the
// user picks (0xD066); the timer's reply reaches the open view through ISunriseViewLink.

#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QCheckBox;
class QDateEdit;

class TfrmViewSunriseAndSundown final : public TZanDialogFrame, public ITimerSunriseViewEntry, public ISunriseViewLink {
    Q_OBJECT
public:
    explicit TfrmViewSunriseAndSundown(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model) override;
    void ShowSunTimes(const QString& sunrise, const QString& sunset) override;
    void bitbtnViewClick();

    QCheckBox* chkDate;   // the date picker's check box: unchecked, nothing is asked
    QDateEdit* dtpDate;
    QPushButton* bitbtnView;
    QLabel* lblSunrise;
    QLabel* lblSunriseValue;
    QLabel* lblSundown;
    QLabel* lblSundownValue;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }
};

void RegisterViewSunriseAndSundown();
