#pragma once
// The load type list (Settings menu): every load type of defChnsLoadType with its name in the active language.
// The chosen row ("number-name") can be renamed (frmEditDefChnsLoadType); load type 0, the one shown for a
// channel whose load type has no name, keeps its name.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSqlQueryModel;
class QTableView;

inline constexpr char SetChnsLoadTypeFormName[] = "frmSetChnsLoadType";

class TfrmSetChnsLoadType final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetChnsLoadType(QWidget* owner = nullptr);

    // Reads the rows again.
    void ShowLoadTypes();
    void grdChnsLoadTypeCellClick(int row);
    // The rename dialog for the chosen row (also a double click on the list).
    void bitbtnEditClick();

    QTableView* grdChnsLoadType;
    QLabel* lblCurChnsLoadType;
    QLabel* lblCurChnsLoadTypeValue;
    QPushButton* bitbtnEdit;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    QSqlQueryModel* loadTypes_;
};

// Registers the list and the rename dialog.
void RegisterChnsLoadTypeLists();
