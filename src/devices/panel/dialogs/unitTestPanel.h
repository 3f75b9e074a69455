#pragma once
// The panel test window: tests a wall panel's key configuration without pressing its keys. It reads the
// panel's key modes and key functions into working tables of its own; a click on one of up to eight key
// buttons sends the frames the panel itself would send for that key, each value computed from the key's mode
// and from how many times the key was pressed. The frames go straight to the targets, without waiting. The
// panel editor builds the window for its chosen panel, calls ReceiveValueFrmSrcForm and shows it modally.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TGauge;

class TfrmTestPanel : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    static constexpr int MaxKeys = 8;

    explicit TfrmTestPanel(QWidget* owner = nullptr);

    // The panel under test; shows its address, the panel editor's chosen device text as the model and its
    // remark (without the editor open: the model of its type and no remark).
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType);

    // Reads the panel's key modes and key functions and shows a button for each of its keys.
    void btnReadPanelInfoClick();
    // Key 1..8 pressed.
    void btnKeyClick(int key);
    void editSubNetIDChange(QLineEdit* edit);
    void editRangeChange(QLineEdit* edit);

    // The value byte a press sends for one function: from the key's mode, the function type, the number of
    // functions the press sends (0 for a single-function key), which of them this is, and the function's second
    // parameter. Counts the presses of mode-1 keys and keeps the toggle and saved values.
    quint8 ComputeKeyParam(quint8 mode, quint8 type, int count, int index, quint8 secondParameter);
    // Sends the frame of one function by its type (nothing for types the panel does not send).
    void SendKeyTarget(quint8 type, quint8 subNetID, quint8 deviceID, quint8 firstParameter, quint8 value,
                       quint8 minutes, quint8 seconds);

    int PressCount() const { return pressCount_; }
    bool IsRangeKey(int key) const { return rangeKeys_.at(std::size_t(key - 1)); }
    // The value a mode-1 switch or channel press saved; kept from one window to the next.
    static quint8 SavedValue;

    std::array<QPushButton*, MaxKeys> btnKeys{};
    QFrame* panTestPanel;
    QGroupBox* grpDeviceInfo;
    QLabel* lblSubNetID;
    QLineEdit* editSubNetID;
    QLabel* lblDeviceID;
    QLineEdit* editDeviceID;
    QPushButton* btnReadPanelInfo;
    QPushButton* bitbtnClose;
    TGauge* gaTestPanel;
    QGroupBox* gbDeviceBaseInfo;
    QLabel* lblSubNetIDInBase;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceIDInBase;
    QLabel* lblDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QLabel* lblDeviceRemark;
    QLabel* lblDeviceRemarkValue;
    QLabel* lblKeyCount;
    QLabel* lblKeyCountValue;
    QGroupBox* gbSetAddress;
    QLabel* lblStar;
    QLineEdit* editStar;
    QLabel* lblEnd;
    QLineEdit* editEnd;

protected:
    void SetFormCaptions() override;
    // A read in progress waits for replies inside its handler: the window stays until it has ended.
    void closeEvent(QCloseEvent* event) override;

private:
    struct TKeyFunction {
        quint8 Type = 0;
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
        quint8 FirstParameter = 0;
        quint8 SecondParameter = 0;
        quint8 Minutes = 0;
        quint8 Seconds = 0;
    };

    void ReadKeyFunctions(int key, quint8 mode);
    void ShowKeyButtons(int keyCount);
    quint8 StoredKeyMode(int key);
    std::vector<TKeyFunction> KeyFunctions(int key, int limit);

    quint8 panelSubNetID_ = 0;
    quint8 panelDeviceID_ = 0;
    quint16 panelDeviceType_ = 0;
    int keyCount_ = 0;
    std::array<bool, MaxKeys> rangeKeys_{};
    int pressCount_ = 0;   // N
    quint8 toggle_ = 0;    // T
    bool reading_ = false;
};
