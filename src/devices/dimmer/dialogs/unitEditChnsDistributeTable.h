#pragma once
// The wiring editor of a dimmer or relay module: for a range of output positions, the channel each drives. The
// range is loaded from the working table or, where that lacks it, read from the module; the channels are edited
// in the grid and written back in the module's layout (zanWiringTables); the module can be given its initial
// wiring. On a DALI module (area 23) a row is an address number with a value no other row may share unless it
// is 0, and the flash box makes an address's lamp flash. The dialog has no project way and never asks on
// closing. A range whose read failed lists its outputs without a channel: a save asks for each until it is set.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/zanWiringTables.h"
#include "ui/forms/zanDialogFrame.h"

#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class TWiringFlashBox;

class TfrmEditChnsDistributeTable final : public TZanDialogFrame,
                                          public IEditChnsDistributeTableEntry,
                                          public IWiringTableView {
    Q_OBJECT
public:
    explicit TfrmEditChnsDistributeTable(QWidget* owner);

    // False after an error (shown).
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString& unused,
                                quint8 subNetID, quint8 deviceID, quint16 maxValue, quint16 deviceType,
                                const QString& unused2) override;

    std::pair<std::optional<int>, std::optional<int>> ShownPositions() const override;
    void ShowWiring(int firstPosition, const std::vector<int>& channels) override;

    void editFrmDimmerChange();
    void editToDimmerChange();
    void editFrmDimmerEnter();
    void editToDimmerEnter();
    void bitbtnOkClick();
    void bitbtnInitSetupClick();
    void pomnuitemRefreshClick();
    // A typed channel: 0..capacity or "N/A" while typing (with chkSyn every row takes it), a whole number when
    // the editor is left.
    void ValueEditorChange() override;
    void ValueEditorExit() override;

    void done(int result) override;

    quint16 ChannelCapacity = 0;
    bool Is512Model = false;

    TZanStringGrid* strgrdChns;
    QLineEdit* editChns;
    QGroupBox* grpInputDimmer;
    QLabel* lblFrmDimmer;
    QLineEdit* editFrmDimmer;
    QLabel* lblToDimmer;
    QLineEdit* editToDimmer;
    QPushButton* bitbtnOk;
    QCheckBox* chkSyn;
    QPushButton* bitbtnInitSetup;
    QMenu* pomenuRefresh;
    QAction* pomnuitemRefresh;
    TWiringFlashBox* grpLoadTest;

protected:
    bool PlacesEditorOn(int row) const override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    bool IsDALI() const { return CurDeviceArea == 23; }
    int HighestOutput() const;
    std::optional<int> OutputOf(const QLineEdit* box) const;
    // A typed output that is not one of the range's says so and stays selected.
    void CheckTypedOutput(QLineEdit* box);
    // Both boxes hold outputs in range; otherwise the failing one is selected with its message.
    std::optional<std::pair<int, int>> CheckedRange();
    QString WorkingDIndex(bool withModel) const;
    void LoadRange();
    bool FillFromWorkingTable(const QString& dIndex, int first, int last);
    // Reads one block (area 7 and 23: the whole table) and hands the answer on; false when unanswered.
    bool ReadTablePart(quint8 block);
    void ReadRangeFromDevice(const QString& dIndex, int first, int last);
    // The outputs of the range listed with no channel, which a failed read did not bring: the installer sets them.
    void ShowRangeToSet(int first, int last);
    // Once rows were left to set, a write that would carry an output of first..last that the dialog neither read
    // nor shows is not sent (it would zero that output unseen): its channel is asked for.
    bool AskedForUnknownOutputs(const TWiring& wiring, int first, int last);
    // The table to send: the working rows, what the dialog read from a show controller, then the grid.
    TWiring WiringToSend(const QString& dIndex) const;
    TWiring GridWiring() const;
    bool HasDuplicateDALIValue() const;
    bool UpdateWorkingTableFromGrid(const QString& dIndex) const;
    bool WriteBlocks(const QString& dIndex, int first, int last);
    bool SendWholeTable(const TWiring& wiring);
    bool GiveInitialWiring();
    void ShowWholeTable(const TWiring& wiring);
    void SetRangeBoxes(int first, int last);

    QString model_;
    TWiring readFromModule_;   // the show controller's table as last read, kept beyond the shown range
    bool rowsToSet_ = false;   // a failed read left rows without a channel
};

// Registers frmEditChnsDistributeTable by name.
void RegisterWiringDialog();
