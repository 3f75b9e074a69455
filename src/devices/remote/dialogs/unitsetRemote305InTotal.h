#pragma once
// TfrmsetRemote305InTotal ("frmsetRemote305InTotal"): which of a remote sensor's six inputs its logic functions
// may use, for the whole device. The flags are read in one block (0xD994) and written back one by one as the
// device's universal switches 250..255 (0xE01C), the first failure ending the save.

#include "familylinks/zanRemoteDialogLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

// One input: its place in the block 0xD994 answers and the universal switch that sets it.
struct TRemote305InputEnable {
    int FlagByte;
    quint8 SwitchNo;
};

inline constexpr int Remote305InputCount = 6;
// In the order the save writes them: switch one, switch two, illumination, motion, external conditions 1 and 2
// (the boxes CheckBox1, 2, 4, 5, 3, 6).
inline constexpr std::array<TRemote305InputEnable, Remote305InputCount> Remote305Inputs{{
    {4, 251}, {3, 252}, {2, 253}, {1, 255}, {0, 254}, {5, 250}}};

class TfrmsetRemote305InTotal final : public TZanFormOf<QDialog>, public ISetRemote305InTotalEntry {
    Q_OBJECT
public:
    explicit TfrmsetRemote305InTotal(QWidget* owner = nullptr);

    // The device text "sub-net-device-model": listed, chosen and read.
    bool ReceiveValueFrmSrcForm(const QString& deviceText) override;
    void cboDeviceNameInLogicClick();
    void bitbtnSaveClick();

    QComboBox* cboDeviceNameInLogic;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QPushButton* bitbtnSave;
    QPushButton* btnexit;

protected:
    void SetFormCaptions() override;

private:
    // The boxes in the order of Remote305Inputs.
    std::array<QCheckBox*, Remote305InputCount> InputBoxes() const;
};

void RegisterSetRemote305InTotalDialog();
