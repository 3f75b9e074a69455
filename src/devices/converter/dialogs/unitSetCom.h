#pragma once
// The serial settings dialog of an area-24 converter ("frmSetCom"): the baud rate and the stop-bit/parity choice
// of one serial port (0 the RS232 port, 1 the RS485 port of the 1013), read from the converter when it opens and
// written back on Save. Both go on the wire as 1-based list positions, so a list left without a selection (the read
// failed, or the converter named a setting the list lacks) has no value to send: Save asks for the choice instead.

#include "devices/converter/dialogs/unitSetComEntry.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TfrmSetCom final : public TZanFormOf<QDialog>, public ISetComEntry {
    Q_OBJECT
public:
    explicit TfrmSetCom(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 port) override;

    QLabel* lblBaud;
    QComboBox* cbobaud;
    QLabel* lblStop;
    QComboBox* cboStop;
    QPushButton* btnSave;
    QPushButton* btnClose;

    // Set by a choice in either list, cleared at opening and by a save the converter confirmed.
    bool IsModified = false;

    // Sends the two selections as they are, changed or not; asks for a missing one and sends nothing. True when the
    // converter took them.
    bool btnSaveClick();

    // A changed choice is offered for saving before the dialog closes (the dialog stays open when a choice is still
    // missing); refused while a save waits.
    void done(int result) override;

protected:
    void SetFormCaptions() override;

private:
    // Says so when a list has no selection; whether one has none.
    bool AskedForAChoice() const;

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint8 port_ = 0;
    bool saving_ = false;
};

// Registers frmSetCom.
void RegisterSetComDialog();
