#pragma once
// The wiring dialog's flash box of a DALI module ("grpLoadTest"): the lamp of the chosen address flashes, again
// at every tick of Timer1 while it runs; with chbTime the addresses flash one after another at editInterval
// seconds, else the chosen one every editInterval * 10 seconds. BitBtn1 starts and stops the timer; stopping
// ends the flashing on the module.

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TWiringFlashBox final : public QGroupBox {
public:
    static constexpr int IdleIntervalMs = 10000;

    explicit TWiringFlashBox(QWidget* parent);

    // The module whose lamps flash, and its present addresses from the last address table read (1..48).
    void SetModule(quint8 subNetID, quint8 deviceID);
    // The timer runs from now on (the dialog opens with it running); Stop() without a word to the module.
    void StartTimer();
    void StopTimer();

    void spineditChnsChange();
    void chbTimeClick();
    void BitBtn1Click();
    void Timer1Timer();

    QComboBox* spineditChns;
    QCheckBox* chbTime;
    QLabel* lbTime;
    QLineEdit* editInterval;
    QPushButton* BitBtn1;
    QLabel* lbResult;
    QTimer* Timer1;
    int BitBtn1Tag = 0;   // 0 stopped, 1 running

private:
    void FlashChosenAddress();
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool flashing_ = false;   // a flash waits for its answer: a tick meanwhile is skipped
};
