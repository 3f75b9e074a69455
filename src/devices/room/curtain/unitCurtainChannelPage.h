#pragma once
// The curtain channel page of the curtain controller window ("tabsheetConfig"): the four channels of the chosen
// device in strgrdSwitch (remark, run time and, for types with them, switching-on and off delay), read from the
// device channel by channel; the first failed read ends the choice. The chosen row's values are edited below
// the grid and each is saved on its own; what the device confirmed goes into the grid.

#include "devices/room/curtain/unitCurtainEditorHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TZanStringGrid;

class TCurtainChannelPage final : public QWidget {
public:
    TCurtainChannelPage(ICurtainEditorHost& host, QTabWidget* pages);

    void SetCaptions();
    void Enter(const QString& deviceText);
    void cboDeviceInConfigClick();
    void SetSwitchGridLayout(bool withDelays);
    void ShowSwitchOfRow(int row);
    bool IsHasDelay() const { return hasDelay_; }

    // The grid's rows as the replies fill them (row = channel).
    void ShowSwitchRemark(int row, const QString& remark);
    void ShowSwitchTime(int row, int column, const QString& time);

    void bitbtnSaveRemarkClick();
    // 0 the run time, 1 the switching-on delay, 2 the off delay.
    void SaveTimePair(int pair);

    QGroupBox* grpSelDeviceInConfig;
    QComboBox* cboDeviceInConfig;
    TZanStringGrid* strgrdSwitch;
    QLabel* lblCurSwitch;
    QLabel* lblCurSwitchValue;
    QGroupBox* grpRemark;
    QLineEdit* editRemark;
    QPushButton* bitbtnSaveRemark;
    QGroupBox* grpRunTime;
    QSpinBox* speditMinute;
    QSpinBox* speditSecond;
    QPushButton* bitbtnSaveRunTime;
    QGroupBox* grpSwitchingOnDelay;
    QSpinBox* spineditMinuteSwitchingOnDelay;
    QSpinBox* spineditSecondSwitchingOnDelay;
    QPushButton* bitbtnSaveSwitchingOnDelay;
    QGroupBox* grpOffDelay;
    QSpinBox* spineditMinuteOffDelay;
    QSpinBox* spineditSecondOffDelay;
    QPushButton* bitbtnSaveOffDelay;
    QPushButton* bitbtnCloseInConfig;
    QLabel* lblMinuteTitles[3];
    QLabel* lblSecondTitles[3];

protected:
    // The grid's columns share its width whenever it is shown or resized.
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShareColumnWidths();
    struct TPair {
        QSpinBox* Minutes;
        QSpinBox* Seconds;
        QPushButton* Save;
    };
    TPair Pair(int pair) const;
    bool IsDeviceSelectedInConfig();
    // Minutes 0 to 60, seconds 0 to 59, at most 3600 s together: false with the message and the pair corrected.
    bool IsValidTime(int pair);
    void ReadChannels();

    ICurtainEditorHost& host_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool hasDelay_ = false;
    bool reading_ = false;
};
