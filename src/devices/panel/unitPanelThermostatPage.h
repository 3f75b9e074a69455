#pragma once
// The thermostat page of the panel editor: the controls that the window's rules reach (its device list); the
// page's own reading and writing come with its work.

#include "devices/panel/unitPanelPage.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;

// "tabTh": the floor-heating panels (type 149) of the window's area.
class TPanelThermostatPage final : public TPanelPage {
public:
    TPanelThermostatPage(IPanelEditorHost& host, QTabWidget* pages);
    void SetCaptions() override;
    // The thermostat panels of the working tables (type 149 of the window's area).
    void FillDeviceList();

    QLabel* lblDevInth;
    QComboBox* cboDevInth;
    QMenu* pomnuTh;
    QAction* pomnuitemRefreshTh;
};
