#pragma once
// TfrmModifyOrderNO ("frmModifyOrderNO"): the order numbers and kinds of every icon of the library, built-in
// ones included. An order number (1 to 255) is typed over its cell, a kind chosen over its cell; with chkSyn a
// kind chosen goes to every row. A changed row is marked; a save stores the marked rows in one transaction and
// clears the marks only when it committed. A save sets IsHadSaved, upon which the library lists its icons again.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

class TfrmModifyOrderNO final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmModifyOrderNO(QWidget* owner = nullptr);

    bool IsRowChanged(int row) const;

    void strgrdSelectCell(int row);
    void editNewOrderNOChange();
    void cboTypeChange();
    void bitbtnSaveClick();

    TZanStringGrid* strgrd;
    QLineEdit* editNewOrderNO;
    QComboBox* cboType;
    QCheckBox* chkSyn;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;
    // A click on the form away from the grid hides the editors.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ShowIcons();
    // The editors over the row (hidden for 0, the header, or a row beyond the last).
    void PlaceEditors(int row);
    // What the editors hold into the row they stand over.
    void CommitEditors();
    void CommitOrderNO();
    void CommitKind();
    // The cell takes the text; a change marks the row.
    void SetCellMarked(int col, int row, const QString& text);
    int LastRow() const;

    std::vector<bool> changed_;
    int editorRow_ = 0;
};
