#pragma once
// Renames one load type in the active language (defChnsLoadType). The name is kept without quote characters;
// a name another load type already has is refused, so that every name still stands for one load type.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr char EditDefChnsLoadTypeFormName[] = "frmEditDefChnsLoadType";

class TfrmEditDefChnsLoadType final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmEditDefChnsLoadType(QWidget* owner = nullptr);

    // The list's chosen row, "number-name": the number and the stored name are shown.
    void ReceiveValueFrmSrcForm(const QString& loadTypeText);
    // Stores the name; the dialog closes (accepted when the name was stored).
    void bitbtnSaveClick();

    QLabel* lblID;
    QLineEdit* editID;
    QLabel* lblChnsLoadType;
    QLineEdit* editlblChnsLoadType;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};
