#pragma once
// What every page of the panel editor shares: it is a tab of the window's page control under its old object
// name, reaches the window only through IPanelEditorHost, and answers the window's rules with its own controls.
// The device page is the shared device-information page with these hooks (IPanelPage).
// A page's own work (reading, showing, writing) lives in its class; the window calls these hooks only.

#include "devices/panel/pages/unitPanelEditorHost.h"

#include <QWidget>
#include <optional>

class QAction;
class QMenu;
class QTabWidget;

// The hooks the window calls on each of its pages.
class IPanelPage {
public:
    virtual ~IPanelPage() = default;
    // The texts of the language file (at creation and after a language switch).
    virtual void SetCaptions() {}
    // The panel's type chose the pages: the page shows and hides its own controls for it.
    virtual void ApplyDeviceType(quint16 /*deviceType*/) {}
    // The page was entered (the page change); the panel of the window is in the host's state.
    virtual void Enter() {}
};

class TPanelPage : public QWidget, public IPanelPage {
public:
    TPanelPage(IPanelEditorHost& host, QTabWidget* pages, const char* name);

protected:
    IPanelEditorHost& host_;
};

// The panel of a device list's item "SubNetID-DeviceID-Model" (the model is the rest of the text, so it may
// hold "-"); nothing for a text whose address fields are not bytes.
struct TPanelDeviceText {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
};
std::optional<TPanelDeviceText> ParsePanelDeviceText(const QString& text);
QString PanelDeviceItem(quint8 subNetID, quint8 deviceID, const QString& model);
// A popup menu of one item for a page or one of its sheets (the refresh items), shown on the holder's right click.
QAction* NewPopupMenuItem(QWidget* holder, QMenu*& menu, const char* menuName, const char* itemName);
// The tmpDevice DIndex of the window's panel; empty when the working table has no row of it.
QString WorkingDIndexOfPanel(const TPanelWindowState& state);
// The byte a shown text gives (a box, a label, a grid cell): its number held to 0..255, 0 for no number.
quint8 ShownByte(const QString& text);
