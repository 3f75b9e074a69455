#pragma once
// TfrmTSIP ("frmTSIP"): the project's touch-screen addresses (tblGraphicsIPInfo) with their remarks, listed in a
// grid and added, modified and deleted below it. The upload and download windows open it from their address
// buttons and offer its addresses afterwards.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZanStringGrid;

class TfrmTSIP final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmTSIP(QWidget* owner = nullptr);

    // Empties the grid to one empty row, lists every address, and shows the current row in the modify fields.
    void ShowIPInfo();
    // The grid row (grid numbers) shown in the modify fields.
    void strgrdIPSelectCell(int row);
    void bitbtnAddNewIPClick();
    void bitbtnModifyIPClick();
    void bitbtnDelClick();

    QGroupBox* grpSeries;
    TZanStringGrid* strgrdIP;
    QGroupBox* grpAdd;
    QLabel* lblAddIP;
    QLineEdit* maskeditAddIP;
    QLabel* lblAddRemark;
    QLineEdit* editAddNewRemark;
    QPushButton* bitbtnAddNewIP;
    QGroupBox* grpModify;
    QLabel* lblCurID;
    QLabel* lblCurIDValue;
    QLabel* lblEditIP;
    QLineEdit* maskeditEditIP;
    QLabel* lblEditRemark;
    QLineEdit* editEditRemark;
    QPushButton* bitbtnModifyIP;
    QPushButton* bitbtnDel;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    void Say(const QString& text);
    // True, after the message "other"/00026, when another row than `exceptID` has the address.
    bool IsIPExist(const QString& ip, std::optional<int> exceptID);
};

// Registers frmTSIP.
void RegisterTSIPWindow();
