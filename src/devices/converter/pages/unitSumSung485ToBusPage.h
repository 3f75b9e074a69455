#pragma once
// The RS485-to-bus page of the area-24 converter window ("tab485Tobus", caption "485->BUS"; table kind 3, the
// 1013's RS485-to-bus commands with their remarks): its own converter list, a range of commands read again on
// every read (0xDA51, remarks 0xDA59), the bus objects of the command chosen (0xDA55, context 1502), the
// openers of the command configuration and remark dialogs and of the control-target editor on the object grid
// (grid selector 3, written back with 0xDA57).

#include "devices/converter/pages/unitSumSungConvertHost.h"

#include <QWidget>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TSumSung485ToBusPage final : public QWidget, public IConverterPage {
public:
    TSumSung485ToBusPage(IConverterEditorHost& host, QTabWidget* pages);

    QGroupBox* grpDevice485Bus = nullptr;
    QComboBox* cboDevice485Bus = nullptr;
    QGroupBox* grp485Bus = nullptr;
    QLabel* lblFrm485Bus = nullptr;
    QLineEdit* editFrm485Bus = nullptr;
    QLabel* lblTo485Bus = nullptr;
    QLineEdit* editTo485Bus = nullptr;
    QPushButton* bibtnCMD485Bus = nullptr;
    TZanStringGrid* strgrdCMD485Bus = nullptr;
    QGroupBox* grpCMDs4b = nullptr;
    QLabel* lblCMDsFrm4b = nullptr;
    QLineEdit* editCMDsFrm4b = nullptr;
    QLabel* lblCMDsTo4b = nullptr;
    QLineEdit* editCMDsTo4b = nullptr;
    QPushButton* bibtnCMDsOK = nullptr;
    QLabel* lbCMD4BNo = nullptr;
    QLabel* lbCMD4BNoValue = nullptr;
    QLabel* lbCMDMode4B = nullptr;
    QLabel* lbCMDMode4Bvalue = nullptr;
    TZanStringGrid* strgridCMDs4b = nullptr;
    QPushButton* btnCMD4b = nullptr;
    QPushButton* btnRemark4b = nullptr;
    QPushButton* btnCmds4b = nullptr;
    QPushButton* btnExit4b = nullptr;
    QAction* MenuItem1 = nullptr;

    void SetCaptions();
    // IConverterPage
    TConverterPageRole Role() const override { return TConverterPageRole::Rs485ToBus; }
    void LayOutGrids(quint16 deviceType) override;
    void EnterPage(const QString& deviceText) override;
    std::optional<QString> LeftDeviceText() const override;

    // Both numbers of the command range in 1..99 (the 1013's RS485-to-bus table; a type without it has none) and
    // To not below From; with `show` the messages say what is wrong.
    bool CheckCommandRange(bool show);
    bool CheckObjectRange(bool show);

    void cboDevice485BusClick();
    void bibtnCMD485BusClick();
    void strgrdCMD485BusSelectCell();
    void bibtnCMDsOKClick();
    void btnCMD4bClick();
    void btnRemark4bClick();
    void btnCmds4bClick();
    void MenuItem1Click();

private:
    bool HasConverter(bool show);
    // One command and its remark, each asked only when the tables do not hold it as read.
    bool ReadCommand(int commandNo);
    bool IsCommandRead(int commandNo) const;
    // The commands shown again from the command tables (after a dialog wrote some).
    void ShowCommandsAgain();
    void FillCommandRow(int row, int commandNo);
    void RunCommandDialog(const char* formName);

    IConverterEditorHost& host_;
};
