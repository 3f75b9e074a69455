#pragma once
// TfrmEditKeyLock ("frmEditKeyLock"): the key lock of a wall panel. The lock travels in one block with the red
// and green LED levels and four remote addresses (0xE012), so the dialog writes back exactly what the panel
// reported with only the lock changed; without a known block it refuses to save rather than guess the levels.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelLEDBlockStore.h"
#include "ui/forms/zanDialogFrame.h"

#include <optional>

class QAction;
class QCheckBox;
class QMenu;

class TfrmEditKeyLock final : public TZanDialogFrame, public IEditKeyLockEntry {
    Q_OBJECT
public:
    explicit TfrmEditKeyLock(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 deviceType, const QString& text) override;

    QLabel* lblIsEnable;
    QCheckBox* chkIsEnable;
    QMenu* pomnuRefresh;
    QAction* N1;

    void chkIsEnableClick();
    // The pop-up menu's refresh: the block read from the panel again.
    void N1Click();

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    // The block from tmpDevice, else read from the panel; false when neither gave it.
    bool LoadBlock(bool readFromPanel);

    std::optional<TPanelLEDBlock> block_;
};

void RegisterEditKeyLockDialog();
