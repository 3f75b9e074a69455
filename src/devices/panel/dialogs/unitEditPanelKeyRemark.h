#pragma once
// The key remark dialog (frmEditPanelKeyRemark): the remarks of a device's keys, from the opener's key grid
// (device way) or from tblKey (database way). The opener's kind decides where the keys come from, the icon and
// caption, and what is shown again after a save. A device save writes each changed key by device type (the IR
// receivers 0xD93C, the ultrasonic sensor 0x167C, everything else 0xE006) and then its tmpKey row; a database save
// the tblKey rows, in one transaction.

#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "ui/forms/zanDialogFrame.h"

#include <optional>

class TfrmEditPanelKeyRemark final : public TZanDialogFrame, public IEditPanelKeyRemarkEntry {
    Q_OBJECT
public:
    explicit TfrmEditPanelKeyRemark(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& dIndex, quint8 deviceKind, bool multiPage, quint8 page,
                                quint8 remoteIndex) override;

    TZanStringGrid* const strgrdRemark;
    QLineEdit* const editRemark;
    QLabel* lblPage;
    QLabel* lblPageValue;
    QLabel* lblRemoteAddr;
    QLabel* lblRemoteAddrValue;

    // The key a row names on the device: the first "-" field of column 1, on paged panels (and type 285) moved
    // to the page; nothing when it is not a key the bus can carry (1..255).
    std::optional<int> DeviceKeyOf(int row) const;
    // The key a row names in tblKey: column 1 as the grid shows tblKey's own KeyIndex.
    std::optional<int> DatabaseKeyOf(int row) const;

    void ValueEditorExit() override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;

private:
    void FillFromOpener();
    bool WriteKeyRemark(int key, const QString& remark);
    void SayKeyOutOfRange(int row);

    quint8 deviceKind_ = 0;
    bool multiPage_ = false;
    quint8 page_ = 0;
    quint8 remoteIndex_ = 0;
    bool isWireless_ = false;
    quint16 deviceType_ = 0;
    int maxValue_ = 0;
    QString dIndex_;
};

void RegisterEditPanelKeyRemarkDialog();
