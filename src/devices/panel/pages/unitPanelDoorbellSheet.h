#pragma once
// The doorbell sheet of the basic-settings page (tabDoorbell) of the door and hotel panels: the doorbell flags
// and time, the room number (3056, 3061), the key-card record (3056) and, on the hotel card panel 3061, the
// indicator-light linkage and the sensitivity. Every write asks CanModify first and every wait keeps the window
// busy; a failed request has said why and leaves the boxes as they were.

#include "devices/panel/pages/unitPanelEditorHost.h"

#include <QObject>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TZanStringGrid;

class TPanelDoorbellSheet final : public QObject {
public:
    TPanelDoorbellSheet(IPanelEditorHost& host, QWidget* sheet);
    void SetCaptions();
    // The groups the type shows (3061 has the indicators and sensitivity instead of the three flags).
    void ApplyDeviceType(quint16 deviceType);
    // Entering the page: flags, time, the room number of 3056, the sensitivity and linkage of 3061. False when
    // a read failed (the rest is not read).
    bool Enter(quint16 deviceType);

    // Reads of the doorbell settings for the key page's panel (the key page's doorbell button).
    bool ReadDoorbell(quint8 subNetID, quint8 deviceID, quint16 deviceType);
    void btnRoomInfoClick();
    void bibtnSaveClick();
    void btnReadCardInfoClick();
    void chbsendCardClick();
    void bibtnExitClick();
    // The doorbell box: a typed time outside 0..3600 is said at once.
    bool editDoorbellChange();

    void rbtnONClick();
    void cboLEDlightChange();
    void btnSaveLEDClick();
    void bitbtnSensitivityClick();
    // The state 0..3 of indicator row 0..5, and its setter (above 3: 3).
    int IndicatorState(int row) const;
    void SetIndicatorState(int row, int state);
    // Whether a row's state may be changed (the chosen indicator's own row may not).
    bool IsIndicatorRowEditable(int row) const;

    QFrame* PanAddnewCard;
    QGroupBox* grpdoorbellset;
    QLabel* lblDoorbell;
    QLineEdit* editDoorbell;
    QLabel* lblDoorbellTip;
    QCheckBox* chbControlAll;
    QCheckBox* chbRestoreBef;
    QCheckBox* chbWaitLed;
    QGroupBox* gpRoomInfo;
    QLabel* lblRoomNum;
    QLineEdit* editRoomNum;
    QPushButton* btnRoomInfo;
    QGroupBox* grpsendCards;
    QLabel* lblCardKind;
    QComboBox* cboCardKind;
    QLabel* lblRoomNo;
    QLineEdit* editRoomNo;
    QCheckBox* chbsendCard;
    QPushButton* btnReadCardInfo;
    QPushButton* bibtnSave;
    QGroupBox* grpLEDLights;
    QLabel* lblLEDlight;
    QComboBox* cboLEDlight;
    QRadioButton* rbtnON;
    QRadioButton* rbtnOFF;
    TZanStringGrid* asdLED;
    QPushButton* btnRshLED;
    QPushButton* btnSaveLED;
    QGroupBox* grpSensitivity;
    QLabel* lblSensitivity;
    QSpinBox* editSensitivity;
    QLabel* lblSensitivityTip;
    QPushButton* bitbtnSensitivity;
    QPushButton* bibtnExit;

private:
    quint16 Type() const { return host_.State().DeviceType; }
    void CreateIndicatorGrid();
    // The chosen indicator's row made read-only and its linkage read for the checked side (none checked: nothing).
    void ShowChosenIndicator();
    void ReadLinkage();
    // The sensitivity read of entering.
    bool ReadSensitivityBox();
    // The panel of PanelDeviceText; false when there is none.
    bool DeviceOfText(quint8& subNetID, quint8& deviceID) const;

    IPanelEditorHost& host_;
    std::array<QButtonGroup*, 6> stateGroups_{};
};
