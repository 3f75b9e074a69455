#pragma once
// The card page of the card reader window ("tabCard"): the reader's type and the card presented to it, read
// from the device the device page shows. Every field is shown only.

#include "devices/room/card/unitCardHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct TCardAnswer;

class TCardPage final : public QWidget {
public:
    TCardPage(ICardHost& host, QTabWidget* pages);

    void SetCaptions();
    // The page entered: its list shows the window's current device.
    void Enter(const QString& deviceText);
    void cboDeviceconfigClick();
    void btnReadClick();

    QGroupBox* grpSelDeviceConfig;
    QComboBox* cboDeviceconfig;
    QGroupBox* grpStartAddress;
    QLabel* lblICStart;
    QLineEdit* editICStart;
    QLabel* lblRFStart;
    QLineEdit* editRFStart;
    QGroupBox* grpCard;
    QLabel* lbCardReadType;
    QLabel* lblRoomNo;
    QLineEdit* editRoomNo;
    QLabel* lblCardType;
    QComboBox* cboCardType;
    QLabel* lblCardKind;
    QComboBox* cboCardKind;
    QLabel* lblCardNum;
    QLineEdit* editCardNum;
    QPushButton* btnRead;
    QPushButton* bitbtnCloseInCard;

private:
    void ShowCard(const TCardAnswer& answer);

    ICardHost& host_;
};
