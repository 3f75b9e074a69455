#pragma once
// TfrmSetControlObject ("frmSetControlObject"): the control object of an IR sender (types 302 and 306): the load it
// switches with one key (on and off) or two (on, off), the load's state, the waiting time and standby-current
// threshold by which the sender tells that the load is on, and the present current. Read when the dialog opens;
// the keys (0xD960, first key then second, 0 for a single key) and the time and threshold (0xD972) are written
// with their own buttons. What the read did not bring shows no value, and its button asks for it.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TUnreadSettings;

inline constexpr char SetControlObjectFormName[] = "frmSetControlObject";

class TfrmSetControlObject final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetControlObject(QWidget* owner = nullptr);

    void LoadControlObject(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType);
    // What the opener does when the dialog closes after a write the device took (the sender page reads its key
    // range again).
    std::function<void()> ReadAgainOnClose;

    void rbSingleClick();
    void rbDoubleClick();
    void btnModifilyClick();
    void btnSaveTimeEleClick();
    void btnReadInfoClick();
    bool IsControlObjectChanged() const { return isChanged_; }

    QGroupBox* grpDevice;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QGroupBox* grpKeys;
    QRadioButton* rbSingle;
    QRadioButton* rbDouble;
    QLabel* labKeyOne;
    QLineEdit* editKeyOne;
    QLabel* labKeyTwo;
    QLineEdit* editKeyTwo;
    QLabel* lblModeOne;
    QLabel* lalStat;
    QGroupBox* grpTimeEle;
    QLabel* labTimeValue;
    QLineEdit* editTimeValue;
    QLabel* labEleValue;
    QLineEdit* editEleValue;
    QLabel* labNewEleValue;
    QLabel* lblNewEleValue;
    QPushButton* btnModifily;
    QPushButton* btnSaveTimeEle;
    QPushButton* btnReadInfo;
    QPushButton* btnExit;

    void done(int result) override;

protected:
    void SetFormCaptions() override;

private:
    void ShowKeyMode();
    void ReadControlTimeEle();
    void ReadLoadState();

    TUnreadSettings* unread_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 deviceType_ = 0;
    bool isChanged_ = false;
};

void RegisterSetControlObjectDialog();
