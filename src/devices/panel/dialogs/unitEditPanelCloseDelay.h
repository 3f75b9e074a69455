#pragma once
// TfrmEditPanelCloseDelay ("frmEditPanelCloseDelay"): the close delay of keys in the mechanical-switch mode (the
// open target fires, the close target after the delay). Mode 0 edits the page's keys as frmPanel's key grid
// shows them, mode 1 the panel-wide delay of the door and hotel panels in seconds and tenths, mode n key n of
// those panels in minutes and seconds (zanPanelCloseDelayWrite decides the unit and the write). A save writes the
// changed rows in order and stops at the first one the panel does not confirm; closing after a save in mode 0
// hands the delays back to the key grid.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelCloseDelayWrite.h"
#include "ui/forms/zanDialogFrame.h"

#include <vector>

class QCheckBox;
class QFrame;
class QSpinBox;

class TfrmEditPanelCloseDelay final : public TZanDialogFrame, public IEditPanelCloseDelayEntry {
    Q_OBJECT
public:
    explicit TfrmEditPanelCloseDelay(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 mode, const QString& model, quint8 subNetID, quint8 deviceID, quint8 page,
                                quint8 keysPerPage, const QString& dIndex) override;

    TZanStringGrid* strgrdDelay;
    QLabel* lblHint;
    QLabel* lblCurPage;
    QLabel* lblCurPageValue;
    QCheckBox* chkSynDelayTime;
    QFrame* panRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblColon;
    QSpinBox* spineditSecond;

    // Either spin box changed: kept within its range (with the message that says so), then taken.
    void spineditMinuteChange();
    // Leaving the spin boxes: the value goes into the chosen row (every row with chkSynDelayTime).
    void ValueEditorExit() override;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;

private:
    QString PanelText() const;
    void TakeValue(const QString& value);
    // The key of a data row as the panel numbers it.
    int WireKeyOf(int row) const;

    quint8 mode_ = 0;
    TCloseDelayWrite write_ = TCloseDelayWrite::KeySeconds;
    QString dIndex_;
    int page_ = 1;
    int keysPerPage_ = 0;
    bool loadingPanel_ = false;
};

void RegisterEditPanelCloseDelayDialog();
