#pragma once
// The sequence mode dialog: for every sequence of one zone its mode (a defSeriesMode code, shown as its text), its
// run times (0, shown as the endless text, or 1..99) and its step count (0..the module's step limit), from the
// sequence page (device way) or from the sequences in use of tblSeries (database way). Three editors lie over the
// chosen row (cboMode, cboRunTimes, editTotalStep) and each check box spreads its editor's value to every row.
//
// A device save sends each changed sequence's header (0x0018) and, for the modules below type 423, writes the
// tmpSeries row and drops the sequence's tmpStep rows when its count changed, so that the editor reads its steps
// again. A database save changes tblSeries and drops the tblStep rows above a lowered count or adds the rows up to
// a raised one (scene 0), all in one transaction. The dialog hands back through the editor's sequence-changed
// mark, after which the sequence page lists the zone again; it never writes the page's grids itself.

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QCheckBox;
class QComboBox;

class TfrmEditSeriesModeAndTotalsteps final : public TZanDialogFrame, public IEditSeriesModeAndTotalstepsEntry {
    Q_OBJECT
public:
    static constexpr int SequenceCol = 1;
    static constexpr int RemarkCol = 2;
    static constexpr int ModeCol = 3;
    static constexpr int RunTimesCol = 4;
    static constexpr int StepsCol = 5;

    explicit TfrmEditSeriesModeAndTotalsteps(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                quint8 deviceID, const QString& zoneText, const QString& sequenceText,
                                const QString& modeText, int steps, const QString& dIndex) override;

    TZanStringGrid* const strgrdSeries;
    QLineEdit* const editTotalStep;
    QComboBox* cboMode;
    QComboBox* cboRunTimes;
    QCheckBox* chkSynMode;
    QCheckBox* chkSynRunTimes;
    QCheckBox* chkSynCountStep;

    // The module's type as tmpDevice lists it (0 without a row).
    quint16 CurDeviceType = 0;
    // The highest step count: 255 on device area 7, the type's channel count on the relays 423..437 (as the
    // sequence page took it when the zone was chosen), 12 on types 15 and 25, else 99.
    int StepLimit() const;

    // Handlers. The cell choice comes after the frame's, which has put the step count into editTotalStep.
    void strgrdSeriesSelectCell(int row);
    void cboModeClick();
    void cboModeExit();
    void cboRunTimesClick();
    void cboRunTimesExit();
    void editTotalStepChange();
    void editTotalStepExit();

    void CommitCellEdits() override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;
    void RemarkTyped(const QString&) override { editTotalStepChange(); }
    // The editors move only onto rows that list a sequence.
    bool PlacesEditorOn(int row) const override;

private:
    void HideEditors();
    // The step count typed is a number within the limit (nothing typed passes); otherwise the message, the limit
    // into the box, the box focused.
    bool IsStepCountValid();
    // The run times the combo holds: its text, the endless text, or "1" for nothing typed and (after the range
    // message, the box reset) for anything out of range.
    QString RunTimesValue();
    // Marks each row whose cell of the column differs from the text and writes the text into it.
    void MarkRowsDiffering(int col, const QString& text);
    void MarkCell(int row, int col, const QString& text);
    QString EndlessText() const;

    QString dIndex_;
};

// The working rows of a sequence after the module took its header: when the step count differs from the one
// tmpSeries held, the sequence's tmpStep rows go (the editor reads them again); then mode, mode text, count and
// run-times text are written to its tmpSeries row, whatever the delete did. True when every statement ran.
bool UpdateTmpSeriesModeAndTotalSteps(const QString& dIndex, int zone, quint8 mode, quint8 steps,
                                      const QString& runTimesText, const QString& modeText, int sequence);

void RegisterEditSeriesModeAndTotalstepsDialog();
