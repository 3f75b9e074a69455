#pragma once
// TfrmAddIcon ("frmAddIcon"): adds a count of new icons of one kind to the library, without pictures, after the
// largest ID and order number; the library holds at most 50 icons besides the default icon. A saved addition
// sets IsHadSaved, upon which the library lists its icons again.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAddIcon final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAddIcon(QWidget* owner = nullptr);

    // The icons that can still be added.
    int FreeCount() const { return free_; }

    void editQtyIconBeAddChange();
    void bitbtnAddClick();

    QLabel* lblType;
    QComboBox* cboType;
    QLabel* lblUsed;
    QLabel* lblUsedValue;
    QLabel* lblMax;
    QLabel* lblMaxValue;
    QLabel* lblFree;
    QLabel* lblFreeValue;
    QLabel* lblQtyIconBeAdd;
    QLineEdit* editQtyIconBeAdd;
    QPushButton* bitbtnAdd;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    int free_ = 0;
};
