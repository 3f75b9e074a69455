#pragma once
// The zone editor: every channel of one module in a zone or in none, in two checkable lists (the channels
// without zone, the channels of the chosen zone). Channels move between them, a new zone is made, the whole
// division cleared; the result goes to the module (device way: 0x0006, 0x1102 or the 240-channel block on
// 0x100F, then the module's working rows are deleted so that the editor reads them again) or rebuilds the
// module's project rows (database way, through the close question). Hands back through IsHadSaved.

#include "devices/dimmer/dialogs/unitEditZoneDivision.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class TfrmEditZone final : public TZanDialogFrame, public IEditZoneEntry {
    Q_OBJECT
public:
    explicit TfrmEditZone(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 maxValue, quint8 deviceArea, quint16 deviceType,
                                const QString& dIndex) override;

    QLabel* lblMaxChns;
    QLabel* lblMaxChnsValue;
    QLabel* lblZone;
    QComboBox* cboZone;
    QLabel* lblCurZone;
    QLabel* lblCurZoneValue;
    QLabel* lblMaxZone;
    QLabel* lblMaxZoneValue;
    QLabel* lblUnUsedChns;
    QListWidget* lsvUnUsedChns;
    QLabel* lblChnsOfZone;
    QListWidget* lsvChnsOfZone;
    QPushButton* bitbtnSelAllUnUsed;
    QPushButton* bitbtnNotSelUnUsed;
    QPushButton* bitbtnSelAllUsed;
    QPushButton* bitbtnNotSelUsed;
    QPushButton* bitbtnMoveRight;
    QPushButton* bitbtnMoveLeft;
    QPushButton* bitbtnCreatNewZone;
    QPushButton* bitbtnCancel;
    QFrame* panShowProcess;
    QLabel* lblShowTooltip;
    QLabel* lblShowProcess;
    QProgressBar* probarLoadData;

    // The dialog's state besides the frame's.
    quint16 MaxChns = 1;
    quint16 DeviceType = 0;
    QString DIndexText;
    TZoneDivision Division;

    // Handlers.
    void cboZoneClick();
    void bitbtnMoveRightClick();
    void bitbtnMoveLeftClick();
    void bitbtnCreatNewZoneClick();
    void bitbtnCancelClick();
    void bitbtnSelAllUnUsedClick();
    void bitbtnNotSelUnUsedClick();
    void BitBtn1Click();
    void BitBtn2Click();

    // Refused while a save waits for the module or writes the project (both let events run).
    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override { }

private:
    bool ReadDivision();
    void FillZoneCombo();
    void ShowZone(int zone);
    // The zone-gap check: shows the first zone without channels and says so (01311 with its number, or 01312).
    bool HasZoneGap(bool withNumber);
    bool CreateZone();
    QString ZoneRemarkOf(int zone) const;
    int CurrentZone() const;
    void ShowZoneCount(int count);
    void AddChannelItem(QListWidget* list, int channel);
    // Moves the checked items of `from` to `to`, the channels into `zone`; false when nothing moved.
    void MoveChecked(QListWidget* from, QListWidget* to, int zone);
    void Say(const QString& text);
    void ShowSaveProgress(bool shown);

    bool saving_ = false;
};

// Registers frmEditZone.
void RegisterEditZoneDialog();

// Lets pending window messages run (the wait clock's pass). Kind 1 also advances the open zone dialog's progress
// bar probarLoadData by `step` (starting again at 0 once it was full) and shows its position + "%" in
// lblShowProcess. Error box "(TfrmMain.ShowProcess)".
void ShowProcess(int kind, int step);
