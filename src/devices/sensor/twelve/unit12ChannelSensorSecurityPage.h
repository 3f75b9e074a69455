#pragma once
// The security page ("tabsheetSetsecurityModule") of the 12-channel sensor editor, shown for types 114 and 115:
// the security setting of one of the four keys of the device last chosen (enable, condition, the security
// module's address and area, a 24-hour zone of one kind or another level with arm modes and a delay), the key's
// remark (the OFF remark of input key + 4) and the wiring and state of all four keys. Entering the page reads
// key 1, choosing another key or the refresh (pomuSecurityModule, F5) reads that key; the save writes the
// setting, then the remark, with the modify right only.

#include "devices/sensor/twelve/unit12ChannelSensorHost.h"
#include "devices/sensor/twelve/zan12SensorSecurityKey.h"

#include <QWidget>
#include <array>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The reply context of the key remark read.
constexpr quint16 TwelveSensorKeyRemarkContext = 320;
// The key's remark is the OFF remark of this input plus the key index.
constexpr quint8 TwelveSensorFirstKeyInput = 4;

class T12ChannelSensorSecurityPage final : public QWidget {
public:
    T12ChannelSensorSecurityPage(I12ChannelSensorHost& host, QTabWidget* pages);

    // The condition items, zone levels and kinds and the arm-mode captions in the current language.
    void SetTexts();
    void ApplyRights();

    // The page shown: the device last chosen is shown and its key 1 read; nothing without a device.
    void EnterPage();
    // The page emptied before a read: nothing ticked or chosen, no status.
    void ClearPage();
    // The chosen key's setting, the keys' status and the key's remark read and shown; each read that fails
    // ends the reading.
    void ReadSecurity();
    void cboButtonIndexChange();
    void N1Click();
    void btnSaveClick();
    void btnReadStatusAgainClick();
    void chbSecurityModuleClick();
    void cboModeChange();
    void DelayClick();

    // The controls set from a record, and the record the controls show.
    void ShowSecurity(const T12SensorKeySecurity& security);
    T12SensorKeySecurity SecurityOfControls() const;

    QGroupBox* grpCurDevice;
    QLabel* lbSuBID;
    QLabel* lbSuBIDValue;
    QLabel* lbDevID;
    QLabel* lbDevIDValue;
    QLabel* lbModel;
    QLabel* lbModeValue;
    QGroupBox* grpKey;
    QLabel* lbButtonIndex;
    QComboBox* cboButtonIndex;
    QGroupBox* grpStatus;
    QLabel* lbKeyStatus;
    QPushButton* btnReadStatusAgain;
    QGroupBox* grpSecurity;
    QCheckBox* chbSecurityModule;
    QGroupBox* rbcondition;
    std::array<QRadioButton*, 2> rbconditionItems{};
    QLabel* lbSubIDSM;
    QLineEdit* editSubIDSM;
    QLabel* lbDevIDSM;
    QLineEdit* editDevIDSM;
    QLabel* lbAreaNo;
    QComboBox* CboAreaNo;
    QLabel* lbZoneLevel;
    QComboBox* cboMode;
    QGroupBox* rgp24securityMode;
    std::array<QRadioButton*, SecurityKeyZoneKinds> rgp24securityModeItems{};
    QGroupBox* grpOtherSet;
    QCheckBox* vacation;
    QCheckBox* away;
    QCheckBox* Night;
    QCheckBox* NightwithGuest;
    QCheckBox* day;
    QCheckBox* Delay;
    QGroupBox* rgbDelay;
    std::array<QRadioButton*, SecurityKeyDelays> rgbDelayItems{};
    QLabel* lbRemarkSM;
    QLineEdit* EditSecurityModuleRemark;
    QPushButton* btnSave;
    QPushButton* btnClose;
    QMenu* pomuSecurityModule;
    QAction* N1;

private:
    std::array<QCheckBox*, SecurityKeyArmModes> ArmModeBoxes() const;
    quint8 KeyIndex() const;
    // The device last chosen in the labels; false when there is none.
    bool ShowDevice();
    // The keys' wiring and state read again into lbKeyStatus; false when the read failed.
    bool ReadKeyStatus();
    void Read();

    I12ChannelSensorHost& host_;
    QButtonGroup* conditions_;
    QButtonGroup* zoneKinds_;
    QButtonGroup* delays_;
};
