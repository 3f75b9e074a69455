#pragma once
// The HVAC page of the panel editor ("tabAirFun"): the panel's HVAC settings and objects. The controls the
// window's rules show, hide and enable by the panel's type are here; the page's reading and writing come with
// the HVAC page's own work.

#include "devices/panel/unitPanelPage.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;

class TPanelAirPage final : public TPanelPage {
public:
    TPanelAirPage(IPanelEditorHost& host, QTabWidget* pages);

    void SetCaptions() override;
    // Options, HVAC number and control type, temperature range by type; the panel's HVAC objects of an earlier
    // panel forgotten (tmpAirObjInfo emptied) for the types that have HVAC objects.
    void ApplyDeviceType(quint16 deviceType) override;
    // The window's rules around an operation: the state box shown, the remote-control box and its save button
    // hidden unless the key page's rule shows them for the panel's type.
    void SetControlsEnabled(int page, quint16 deviceType);

    QPushButton* btnAirOption;
    QGroupBox* gbAirOption;
    QCheckBox* chAirStateInBase;
    QCheckBox* chbRemoteControl;
    QCheckBox* chbRunMode;
    QPushButton* btnsaveset;
    QLabel* lbACNo;
    QLineEdit* edtACNo;
    QLabel* lbcontrolType;
    QComboBox* cbocontrolType;
    QGroupBox* gbMoreInfo;
    QPushButton* btnReadACBmp;
    QPushButton* Button1;
    QLabel* lblTbTem;
    QSlider* TbTem;
    QMenu* pomnuAir;
    QAction* pomnuitemRefreshAir;
};
