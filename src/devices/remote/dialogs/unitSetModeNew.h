#pragma once
// TfrmSetModeNew ("frmSetModeNew"): the modes of the eight keys of one page of an IR receiver. Mode 6 is never
// offered, so list positions 0..5 are modes 0..5 and position 6 is mode 7. An IR device (the IR editor's
// receiver page) gets one 0xD942 per key, the first refusal ending the save, each written mode shown in the
// editor's receiver grid; the ultrasonic sensor (type 308) gets its whole 40-byte mode record (0x1674) with the
// page's eight bytes replaced, through the sensor window's key-mode link. After a change the opener reads the
// device again when the dialog closes.

#include "familylinks/zanRemoteDialogLinks.h"
#include "ui/forms/zanDialogFrame.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;

inline constexpr int KeysPerModePage = 8;
using TPageKeyModes = std::array<quint8, KeysPerModePage>;

// A mode's list position and back: mode 7 sits at position 6, where mode 6 would be; a stored 6 has none (-1).
int KeyModeListPosition(quint8 mode);
quint8 KeyModeOfListPosition(int position);

class TfrmSetModeNew final : public TZanDialogFrame, public ISetModeNewEntry {
    Q_OBJECT
public:
    explicit TfrmSetModeNew(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 page, quint16 deviceType,
                                const QString& model) override;

    // Any of the eight lists changed (index 0 is key 1).
    void cboKeyModeChange(int listIndex);
    void bitbtnModifyDeviceClick();

    std::array<QComboBox*, KeysPerModePage> cboKeyMode{};
    QCheckBox* chbSameMode;
    bool IsChanged = false;

    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    void FillModeLists();
    // The chosen modes; nothing when a list has no choice.
    std::optional<TPageKeyModes> ChosenModes() const;
    bool SaveReceiverModes(const TPageKeyModes& modes);
    bool SaveUltrasonicModes(const TPageKeyModes& modes);

    quint8 page_ = 0;
    quint16 deviceType_ = 0;
};

void RegisterSetModeNewDialog();
