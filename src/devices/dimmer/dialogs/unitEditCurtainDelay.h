#pragma once
// The curtain delays of a module with a curtain output ("frmEditCurtainDelay", modal): start delay, close delay
// and run time of curtain 1, each as minutes (0 to 60) and seconds (0 to 59); a start or close delay is at most
// an hour. Saving writes start, close and run time in that order and stops at the first the module does not take;
// IsHadSaved tells the opener that something was written.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TfrmEditCurtainDelay final : public TZanFormOf<QDialog>, public IEditCurtainDelayEntry {
    Q_OBJECT
public:
    explicit TfrmEditCurtainDelay(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int startMinutes, int startSeconds,
                                int closeMinutes, int closeSeconds, int runMinutes, int runSeconds) override;
    // Every field in its range and each delay at most an hour; false at the first that is not, with its message.
    bool CheckDelayInput();
    void bitbtnSaveClick();

    QGroupBox* grpStart;
    QGroupBox* grpClose;
    QGroupBox* grpRun;
    QSpinBox* seM1;
    QSpinBox* seS1;
    QSpinBox* seM2;
    QSpinBox* seS2;
    QSpinBox* SeRunmin;
    QSpinBox* SeRunsec;
    QLabel* lblMinutes[3];
    QLabel* lblSeconds[3];
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    // A typed value outside its edit's range: the message, the edit focused and set to 0.
    void EditChange(QSpinBox* edit, int maximum);
    bool IsInRange(QSpinBox* edit, int maximum);
    bool IsWithinAnHour(const QSpinBox* minutes, const QSpinBox* seconds);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool loading_ = false;
};

void RegisterEditCurtainDelayDialog();
