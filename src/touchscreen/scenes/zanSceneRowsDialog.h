#pragma once
// The frame of the two dialogs that edit the scene rows of a room (remarks, type): a copy of the scene window's
// scene grid, one editor laid over the row chosen, a change mark per row, a save of the marked rows only, the
// question on closing with unsaved changes. The scene window shows its scenes again when the dialog saved.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QList>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class TZanStringGrid;

class TSceneRowsDialog : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    // The room and the scene window's scene grid, whose columns this dialog copies.
    void ReceiveValueFrmSrcForm(int roomID, const TZanStringGrid* sceneGrid);
    bool HasSaved() const { return saved_; }
    bool IsRowChanged(int row) const;

    void bitbtnModifyDeviceClick();
    void SelectRow(int row);
    void done(int result) override;

    QGroupBox* grpCurRoomInfo;
    QLabel* lblCurRoomID;
    QLabel* lblCurRoomIDValue;
    TZanStringGrid* Grid;
    QPushButton* bitbtnModifyDevice;
    QPushButton* bitbtnClose;

protected:
    // `sceneColumns`: the scene grid's columns copied into columns 1, 2 ... of the dialog's grid.
    TSceneRowsDialog(QWidget* owner, const QString& formName, const char* gridName, QList<int> sceneColumns);
    // After the dialog's own editor exists: the common creation steps.
    void CreateRowsDialog();

    int RoomID() const { return roomID_; }
    int LastRow() const;
    // The row the editor stands over; 0 while it is hidden.
    int EditorRow() const { return editorRow_; }
    // The editor's text into the cell of the row it stands over, marking the row when it changed.
    void TakeEditorText(int col, const QString& text);
    void EnableSave() const;

    // What each dialog adds: its editor over a row (hidden for 0; what it held is in the grid already), its text
    // back into the grid, and the save of the marked rows (false: nothing was kept and the marks stay).
    virtual void PlaceEditor(int row) = 0;
    virtual void CommitEditor() = 0;
    virtual bool SaveRows(const QList<int>& rows) = 0;

private:
    QList<int> sceneColumns_;
    std::vector<bool> changed_;
    int roomID_ = 0;
    int editorRow_ = 0;
    bool saved_ = false;
    bool loading_ = true;
    bool closing_ = false;
};
