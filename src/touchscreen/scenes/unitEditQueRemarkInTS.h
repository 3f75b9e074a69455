#pragma once
// TfrmEditQueRemarkInTS ("frmEditQueRemarkInTS"): the open and close remarks of the room's six scenes, each of
// at most the 10 bytes the room file takes; commas and quote characters are taken out before saving.

#include "touchscreen/scenes/zanSceneRowsDialog.h"

class QLineEdit;

class TfrmEditQueRemarkInTS final : public TSceneRowsDialog {
    Q_OBJECT
public:
    explicit TfrmEditQueRemarkInTS(QWidget* owner = nullptr);

    QGroupBox* grpModifyRemark;
    QLineEdit* editRemark;
    QLineEdit* editRemark2;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    void PlaceEditor(int row) override;
    void CommitEditor() override;
    bool SaveRows(const QList<int>& rows) override;

private:
    // Enter in an edit: its text into the grid, then the same edit on the next row (the save button after the
    // last row).
    void EditEntered(QLineEdit* edit);
};
