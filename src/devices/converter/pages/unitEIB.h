#pragma once
// The EIB converter window ("frmEIB", device area 25): a thin host over its device page and table page. It keeps
// the device the pages share, the status bar with the table read's gauge, shows the physical address the
// converter answers while it is open, and refuses closing while a page waits for the device.

#include "devices/converter/pages/unitEIBHostForm.h"

class QTabWidget;
class TEIBDevicePage;
class TEIBTablePage;
class TWindowStatusBar;

inline constexpr char EIBFormName[] = "frmEIB";

class TfrmEIB final : public TEIBHostForm {
public:
    explicit TfrmEIB(QWidget* owner = nullptr);
    ~TfrmEIB() override;

    // From the on-line list with the converter, or from the menu with address 0, 0 and no model (none chosen).
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    void pagelChange(int index);

    QTabWidget* pagel;
    TEIBDevicePage* tabsheetDevice;
    TEIBTablePage* tabsheetConfig;
    TWindowStatusBar* stabar;

protected:
    void SetFormCaptions() override;
};

// The form factory, the editor of area 25 (the on-line list and the main menu) and the table dialog's caption.
void RegisterEibEditor();
