#pragma once
// The FTP page of the audio window ("tabFTP"): the server the player fetches its FTP lists from (address, user,
// password), the file coding and the server type. Choosing a player reads the three items and the two settings;
// the save writes the three items 10 ms apart, then the two settings. The save is offered only after an edit of
// these fields, and the password is never shown in the clear.

#include "devices/room/audio/pages/unitTuvradioHost.h"

#include <QByteArray>
#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TTuvradioFTPPage final : public QWidget {
public:
    TTuvradioFTPPage(ITuvradioHost& host, QTabWidget* pages);

    // The page entered: the player chosen last is chosen and read when the list shows another.
    void Enter(const QString& deviceText);
    void Refresh();

    void cboDevInftpClick();
    void btnFTpsaveClick();

    QGroupBox* grpFTPDevice;
    QLabel* lblDevInftp;
    QComboBox* cboDevInftp;
    QGroupBox* grpFTP;
    QLabel* lblFTPAddress;
    QLineEdit* MaskEdit1;
    QLabel* lblUser;
    QLineEdit* edtUser;
    QLabel* lblPassword;
    QLineEdit* edtPassword;
    QLabel* lblFileCode;
    QComboBox* cboFileCode;
    QLabel* lblServerType;
    QComboBox* cboServerType;
    QPushButton* btnFTpsave;
    QPushButton* bibtnExitInFTP;

private:
    bool ReadFTPSettings();
    // Items 1 to 3 (address, user, password), then the file coding and the server type.
    bool WriteFTPSettings(const std::array<QByteArray, 3>& items);
    void FieldsEdited();

    ITuvradioHost& host_;
};
