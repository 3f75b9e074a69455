#pragma once
// One area page of the newer security module editor. The window knows its pages by their place among the tabs,
// brings each page's device list to the device page's module when the page is shown and reads the page then, or
// when its popup asks to refresh it.

#include "devices/security/module/pages/unitSecurityModuleHost.h"

#include <QWidget>

class QComboBox;
class QTabWidget;

class TNewSecuPage : public QWidget {
public:
    TNewSecuPage(ISecurityModuleHost& host, QTabWidget* pages, const char* tabName);

    // The page's own list of the area-9 modules.
    virtual QComboBox* DeviceCombo() const = 0;
    virtual void SetCaptions() = 0;
    virtual void SetControlsEnabled(bool enabled) = 0;
    // The page is shown: it reads what it shows for its area (none chosen: as the page decides).
    virtual void Enter() = 0;
    // The popup's refresh: the same read as the page's own Refresh button.
    virtual void Refresh() = 0;

protected:
    void SetTabCaption(const QString& caption);

    ISecurityModuleHost& host_;

private:
    QTabWidget* pages_;
};
