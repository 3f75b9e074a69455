#pragma once
// The table page of the EIB converter window ("tabsheetConfig"): a range of the chosen converter's EIB table read
// into the grid (entries read before are served from EIBTable without asking the converter again), the progress
// gauge for more than 10 rows, and the table dialog opened for the rows shown.

#include "devices/converter/pages/unitEIBHost.h"
#include "devices/converter/pages/zanKeptGridRows.h"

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

class TEIBTablePage final : public QWidget {
public:
    TEIBTablePage(IEIBEditorHost& host, QTabWidget* pages);

    QGroupBox* grpSelDeviceInConfig = nullptr;
    QComboBox* cboDeviceInConfig = nullptr;
    QLabel* lblFrm = nullptr;
    QLineEdit* editFrm = nullptr;
    QLabel* lblTo = nullptr;
    QLineEdit* editTo = nullptr;
    QPushButton* bitbtnOK = nullptr;
    TZanStringGrid* strgrdEIB = nullptr;
    QLabel* lblCurEIBTableID = nullptr;
    QLabel* lblCurEIBTableIDValue = nullptr;
    QPushButton* bitbtnEditEIB = nullptr;
    QPushButton* bitbtnCloseInConfig = nullptr;
    QAction* pomnuitemModifyEIB = nullptr;
    QAction* pomnuitemRefreshInConfig = nullptr;

    void SetCaptions();
    // The grid's columns and titles for the model of that device type.
    void LayOutGrid(quint16 deviceType);
    // The page entered: the window's current device chosen (and its table read) when the list shows another.
    void Enter(const QString& deviceText);
    // Both numbers of the range 1..60 (model 1000) or 1..254 and To not below From; with `show` the messages say
    // what is wrong and the failing field is selected.
    bool IsValidTableRange(bool show);
    // A device chosen: the grid laid out for its model, EIBTable sized for it with nothing loaded, the range read.
    void cboDeviceInConfigClick();
    void bitbtnOKClick();
    void strgrdEIBSelectCell();
    void bitbtnEditEIBClick();
    void pomnuitemRefreshInConfigClick();

private:
    struct TTableDevice {
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
        QString Model;
    };
    std::optional<TTableDevice> ChosenDevice() const;
    int TopTableNo() const;
    void RangeEdited(QLineEdit* edit);
    void ShowRow(int row, int tableNo);

    IEIBEditorHost& host_;
    quint16 deviceType_ = 0;
    TKeptGridRows rows_;   // the entries shown and the converter they were read from
};
