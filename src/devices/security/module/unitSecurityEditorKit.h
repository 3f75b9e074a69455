#pragma once
// What both security module editors ("frmsecurityModule" for the 3055, "frmNewSecu" for the newer modules) do
// alike as hosts of their pages: the device lists, the main window's entry, the busy guard over the tab bar, the
// pages' target grids the control-target editor copies, and that editor opened on one of them.

#include "devices/security/module/unitSecurityModuleHost.h"
#include "mainwindow/zanTargetEditorLinks.h"

#include <QList>
#include <map>
#include <vector>

class QComboBox;
class QTabWidget;
class TSecurityDevicePage;
class TZanStringGrid;

// Every list filled with the security modules of the project (area 9), none chosen; a list that cannot be read
// stays as it is.
void FillSecurityDeviceLists(const std::vector<QComboBox*>& lists);

// The main window's entry on the device page: the address and model shown, the module's item chosen in the list
// and read.
void ChooseSecurityModule(TSecurityDevicePage* page, quint8 subNetID, quint8 deviceID, const QString& model);

// The control-target editor, modal over `caller`, on a page's list: nothing without a module in the list's device
// item or without the modify right. The editor writes what changed itself.
void OpenSecurityTargetEditor(QWidget* caller, const TSecurityTargetList& list);

// The pages' target grids by list, as the control-target editor reads and hands back their rows.
class TSecurityTargetGrids {
public:
    void Register(TTargetCallerGrid list, TZanStringGrid* grid);
    // No rows for a list no page registered.
    TTargetGridRows Rows(TTargetCallerGrid list) const;
    void Take(TTargetCallerGrid list, const TTargetGridRows& rows, const QList<int>& columns);

private:
    std::map<TTargetCallerGrid, TZanStringGrid*> grids_;
};

// The holds of the pages' waits: the tab bar is off from the first hold until the last one is released, so no
// page change starts under a wait.
class TSecurityTabsBusy {
public:
    void Enter(QTabWidget* pages);
    void Leave(QTabWidget* pages);
    bool IsBusy() const { return depth_ > 0; }

private:
    int depth_ = 0;
};
