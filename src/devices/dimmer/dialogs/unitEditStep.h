#pragma once
// The step dialog: the steps of one sequence of one zone, each the scene it calls (0..the zone's highest scene)
// and how long it lasts (minutes, seconds, tenths; see unitEditStepTime.h), from the sequence page's step grid
// (device way) or from tblStep (database way). editObjQue lies over the scene column of the chosen row and
// panStepRunTime, three spin edits, over its time; chkSynSteuRunTime gives every step the time of the boxes. No
// step may be saved with the time 0:0.0.
//
// A device save writes each changed step (0x0016; the scene in two bytes on device area 7) and then its tmpStep
// row; a database save updates the tblStep rows in one transaction. The dialog hands back through the editor's
// sequence-changed mark, after which the sequence page shows the sequence's steps again.

#include "devices/dimmer/dialogs/unitEditStepTime.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanDialogFrame.h"

class QCheckBox;
class QFrame;
class QSpinBox;

class TfrmEditStep final : public TZanDialogFrame, public IEditStepEntry, public IEditStepLink {
    Q_OBJECT
public:
    static constexpr int StepCol = 1;
    static constexpr int SceneCol = 2;
    static constexpr int TimeCol = 3;

    explicit TfrmEditStep(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID, const QString& model,
                                const QString& zoneText, const QString& sequenceText, const QString& stepText,
                                const QString& unused, int zero1, int zero2, int steps, bool area7,
                                const QString& dIndex) override;
    // The sequence's mode and step count as the module reported them while the dialog was open.
    void SetModeAndTotalSteps(quint8 mode, quint8 totalSteps) override;

    TZanStringGrid* const strgrdStep;
    QLineEdit* const editObjQue;
    QLabel* lblCurSeries;
    QLabel* lblCurSeriesValue;
    QFrame* panStepRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblSign1;
    QSpinBox* spineditSecond;
    QLabel* lblSign2;
    QSpinBox* spinTenthSecond;
    QCheckBox* chkSynSteuRunTime;

    // The module's type as tmpDevice lists it (0 without a row) and its channel count.
    quint16 CurDeviceType = 0;
    quint16 ChnsCount = 0;
    quint8 SeriesMode = 0;
    quint8 SeriesTotalSteps = 0;
    // The zone's highest scene.
    int SceneLimit() const;

    // Handlers. The cell choice comes after the frame's, which has laid editObjQue over the row.
    void strgrdStepSelectCell(int row);
    // A box of the time changed (each of the three): with all three filled and in range, 60 minutes take no
    // seconds or tenths, and with chkSynSteuRunTime every step gets the time.
    void spineditMinuteChange();
    // A box of the time left: empty boxes become 0; the time goes into the chosen row (or every row).
    void spineditMinuteExit();
    // The boxes in range for the module; otherwise the message, the boxes corrected, the failing box focused.
    bool CheckStepRunTime();
    // A step of no time stops a save (message with the row's number).
    bool HasZeroStepTime();

    void CommitCellEdits() override;
    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;
    void RemarkTyped(const QString& scene) override;
    // The editors move only onto rows that have a scene and a time.
    bool PlacesEditorOn(int row) const override;

private:
    TStepTimeTexts Boxes() const;
    void SetBoxes(const TStepTimeTexts& time);
    void LayOutTimeEditor();
    // The scene box left: nothing typed counts as 0.
    void SceneBoxLeft();
    void MarkTime(int row, const QString& time);
    QString SequenceNumber() const;

    QString dIndex_;
    bool settingBoxes_ = false;
    bool closeAsked_ = false;
};

void RegisterEditStepDialog();
