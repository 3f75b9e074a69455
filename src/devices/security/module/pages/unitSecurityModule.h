#pragma once
// The basic security module editor ("frmsecurityModule", type 3055 of device area 9): a thin host over one class
// a page of pageQueControl, a TSecurityEditorWindow (the shared device, busy guard, replies and target grids). A
// page change remembers the device page's module, chooses it in the new page's list and opens that page with the
// area of the area page; the pages are known by kind, so a change reads the same in both languages.

#include "devices/security/module/pages/unitSecurityEditorWindow.h"

#include <vector>

class TSecurityPage;
class TSecurityAreaPage;
class TSecurityArmingPage;
class TSecurityDialPage;
class TSecurityAlarmPage;
class TSecurityVacationPage;
class TSecurityBypassPage;
class TSecurityAdvancedPage;
class TSecurityHistoryBox;

inline constexpr quint16 SecurityModuleType = 3055;

class TfrmsecurityModule final : public TSecurityEditorWindow {
public:
    explicit TfrmsecurityModule(QWidget* owner = nullptr);
    ~TfrmsecurityModule() override;

    // The main window's entry: the module's item is chosen in the device list and read; page 1 shown.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model);

    // The page change: the device remembered, the new page's module chosen, the page opened with the area.
    void pageQueControlChange(int index);

    TSecurityAreaPage* TabSheet1;
    TSecurityDialPage* TabSheet3;
    TSecurityArmingPage* TabSheet4;
    TSecurityAlarmPage* TabSheet5;
    TSecurityVacationPage* TabSheet6;
    TSecurityBypassPage* TabSheet2;
    TSecurityAdvancedPage* TabSheet7;
    TSecurityHistoryBox* grpHistory;   // on the device page

protected:
    void SetFormCaptions() override;

private:
    void FillDeviceLists();
    void AddPage(TSecurityPage* page);

    std::vector<TSecurityPage*> pages_;   // after the device page, in tab order
};

// The form factory and the editor of the 3055 in area 9 (the on-line list).
void RegisterSecurityModuleEditor();
