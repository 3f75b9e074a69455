#pragma once
// What the two bus-to-serial pages of the area-24 converter window share (the bus-to-RS232 page, table kind 2, and
// the 1013's bus-to-RS485 page, table kind 4): a range of the commands' bus triggers with their remarks, the
// serial strings of the command chosen, each read from the converter only where the command table has not read
// it since the page was entered, and the openers of the trigger option, remark and string dialogs. The pages
// work on the converter chosen on the device page. Each page names its controls and its requests.

#include "devices/converter/cbus/zanConverterTypes.h"
#include "devices/converter/pages/unitSumSungConvertHost.h"

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

// The names of a page's controls, in the order the page lays them out.
struct TBusToSerialPageNames {
    const char* Page;
    const char* Caption;   // the page's tab, the same in both languages
    const char* CommandGroup;
    const char* CommandFromLabel;
    const char* CommandFrom;
    const char* CommandToLabel;
    const char* CommandTo;
    const char* ReadCommands;
    const char* CommandGrid;
    const char* StringGroup;
    const char* StringFromLabel;
    const char* StringFrom;
    const char* StringToLabel;
    const char* StringTo;
    const char* ReadStrings;
    const char* CommandLabel;
    const char* CommandValue;
    const char* StringGrid;
    const char* EditOption;
    const char* EditRemark;
    const char* EditStrings;
    const char* Close;
    const char* Refresh;
};

class TBusToSerialPage : public QWidget, public IConverterPage {
public:
    QGroupBox* CommandGroup = nullptr;
    QLabel* CommandFromLabel = nullptr;
    QLineEdit* CommandFrom = nullptr;
    QLabel* CommandToLabel = nullptr;
    QLineEdit* CommandTo = nullptr;
    QPushButton* ReadCommands = nullptr;
    TZanStringGrid* CommandGrid = nullptr;
    QGroupBox* StringGroup = nullptr;
    QLabel* StringFromLabel = nullptr;
    QLineEdit* StringFrom = nullptr;
    QLabel* StringToLabel = nullptr;
    QLineEdit* StringTo = nullptr;
    QPushButton* ReadStrings = nullptr;
    QLabel* CommandLabel = nullptr;
    QLabel* CommandValue = nullptr;   // the command whose strings are shown
    TZanStringGrid* StringGrid = nullptr;
    QPushButton* EditOption = nullptr;
    QPushButton* EditRemark = nullptr;
    QPushButton* EditStrings = nullptr;
    QPushButton* Close = nullptr;
    QAction* Refresh = nullptr;

    void SetCaptions();
    // The command numbers of the command grid's rows, in order.
    QList<int> CommandsShown() const;
    // IConverterPage
    void LayOutGrids(quint16 deviceType) override;
    // Entering the page forgets what was read of its table and reads the command range again.
    void EnterPage(const QString& deviceText) override;

    // The handlers.
    void ReadCommandsClick();
    void CommandGridSelectCell();
    void ReadStringsClick();
    void EditOptionClick();
    void EditRemarkClick();
    void EditStringsClick();
    void RefreshClick();

protected:
    TBusToSerialPage(IConverterEditorHost& host, QTabWidget* pages, const TBusToSerialPageNames& names,
                     quint8 page);

    // What differs between the two tables.
    virtual int LastCommand(quint16 deviceType) const = 0;
    virtual void ForgetReads(quint16 deviceType) = 0;
    virtual bool ReadTrigger(quint8 commandNo) = 0;
    virtual bool ReadRemark(quint8 commandNo) = 0;
    virtual bool ReadString(quint8 commandNo, quint8 stringNo) = 0;
    virtual TConverterTable Table() const = 0;
    // A string's row was chosen (the bus-to-RS232 page shows its number).
    virtual void StringChosen(int /*row*/) {}

    IConverterEditorHost& host_;

private:
    // Whether the window's converter has the page's table; with `show` the user is told why not (no converter
    // chosen, or a type without the table, whose page the window still shows).
    bool HasConverter(bool show) const;
    // The table's commands shown again from the command table, keeping the rows the grid shows.
    void ShowCommandsAgain();
    // Rows 1.. of the string grid: strings `from`.. of the command.
    void ShowStringsInGrid(int commandNo, int rowCount, int from);
    // The command grid holds a command (else frmQueControl/00624).
    bool HasCommands(const TZanStringGrid* grid) const;
    void ConnectHandlers();

    quint8 page_;
};
