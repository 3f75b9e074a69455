#pragma once
// TfrmEditSceneType ("frmEditSceneType"): the type of each of the room's six scenes (defTSSceneType).

#include "touchscreen/scenes/zanSceneRowsDialog.h"
#include "touchscreen/scenes/zanSceneStore.h"

class QComboBox;

class TfrmEditSceneType final : public TSceneRowsDialog {
    Q_OBJECT
public:
    explicit TfrmEditSceneType(QWidget* owner = nullptr);

    QComboBox* cboMode;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    void PlaceEditor(int row) override;
    void CommitEditor() override;
    bool SaveRows(const QList<int>& rows) override;

private:
    QList<TSceneType> types_;
};
