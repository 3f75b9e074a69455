#pragma once
// The group page of the RS232/RS485 converter window ("tabsheetGroup"): the converter's groups (from the working
// table, or read from the converter), the on-only switches of the selected group with their On command, the
// refresh that reads the groups again and the button that opens the switch groups dialog for the converter.

#include "devices/converter/pages/unitRS232To485Host.h"
#include "devices/converter/pages/zanRs485PageParts.h"

#include <QString>
#include <QWidget>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TRs485GroupPage final : public QWidget {
public:
    TRs485GroupPage(IRs485EditorHost& host, QTabWidget* pages);

    QGroupBox* grpSelDeviceInGroup;
    QComboBox* cboDeviceInGroup;
    QTableWidget* strgrdGroup;
    QTableWidget* strgrdSwitchInfoOfCurGroup;
    QPushButton* btnEditGroup;
    QPushButton* btnCloseInGroup;
    QAction* mnuitemRefreshInGroup;

    void SetCaptions();
    // The grids' columns share their widths by the parts each column has, none narrower than its caption: they
    // end where the grid does, with no sideways scrolling. Run once the layout has sized the grids, and again
    // whenever captions or rows change.
    void FitColumns();
    // The page entered: the window's current device chosen and read when the list shows another.
    void Enter(const QString& deviceText);
    void cboDeviceInGroupClick();
    // The switches of the group in the grid's current row.
    void strgrdGroupSelectCell();
    void btnEditGroupClick();
    void mnuitemRefreshInGroupClick();
    // Whether the list shows a converter with a working row.
    bool HasDevice() const { return ChosenDevice(false).has_value(); }

private:
    // The converter the list shows with its working row; nothing (after saying so when `show`) without one.
    std::optional<TRs485ListedConverter> ChosenDevice(bool show) const;
    void FillGroups(const QString& dIndex);

    IRs485EditorHost& host_;
};
