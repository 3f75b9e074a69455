#pragma once
// The thermostat, music, basic-settings and radio pages of the panel editor. Each is a class of its own holding
// the controls that the window's rules reach (its device list, the boxes its type shows or hides, its inner
// sheets); the pages' own reading and writing come with their work.

#include "devices/panel/unitPanelPage.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class TGauge;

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

// "TabMusic": the panel's music state and zones.
class TPanelMusicPage final : public TPanelPage {
public:
    TPanelMusicPage(IPanelEditorHost& host, QTabWidget* pages);
    void SetCaptions() override;
    // Type 87 keeps the music switch as the panel sets it.
    void ApplyDeviceType(quint16 deviceType) override;

    QGroupBox* grpMusicState;
    QRadioButton* RbtnOpen;
    QRadioButton* RbtnClose;
    QMenu* pomnuMusic;
    QAction* pomnuitemRefreshMusic;
};

// "tabBasicSetting": the inner page control pageOption with the shown pages, time, test, doorbell, panel
// pictures and hotel card sheets.
class TPanelBasicPage final : public TPanelPage {
public:
    TPanelBasicPage(IPanelEditorHost& host, QTabWidget* pages);
    void SetCaptions() override;
    // The panel-picture sheet only for 87, 604 and 605.
    void ApplyDeviceType(quint16 deviceType) override;
    void SetSheetVisible(QWidget* sheet, bool visible);
    bool IsSheetShown(const QWidget* sheet) const;
    // The sheets take the room of the inner page control before it is first shown (its controls lie inside).
    void FitSheets();

    QTabWidget* pageOption;
    QWidget* tabShowPage;
    QGroupBox* gbpanelpage;
    QCheckBox* chbPage1;
    QCheckBox* chbPage2;
    QCheckBox* chbPage3;
    QCheckBox* chbPage4;
    QCheckBox* chbPage5;
    QCheckBox* chbPage6;
    QWidget* tabTime;
    QWidget* tabTest;
    QWidget* tabDoorbell;
    QWidget* tabPanelPic;
    QWidget* tabhotelCard;
    // The progress of a picture sent to the panel.
    TGauge* gaProSendPic;
};

// "tabRadio": the radio channels of the voice panel 274.
class TPanelRadioPage final : public TPanelPage {
public:
    TPanelRadioPage(IPanelEditorHost& host, QTabWidget* pages);
    void SetCaptions() override;
    // Type 274 lists the chosen panel in the page's device list.
    void ApplyDeviceType(quint16 deviceType) override;

    QLabel* lblDeviceInRadio;
    QComboBox* cboDeviceInRadio;
    QMenu* pomnuRadio;
    QAction* pomnuitemRefreshRadio;
};
