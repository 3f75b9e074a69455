/*
 * Holds what the editor's pages share: the base class that adds a page as a tab, and helpers for
 * device texts, shown bytes and one-item popup menus. ParsePanelDeviceText and PanelDeviceItem are
 * each other's reverse, so a change to the text format has to be made in both.
 */
#include "devices/panel/pages/unitPanelPage.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanContextMenu.h"

#include <QAction>
#include <QMenu>
#include <QSqlQuery>
#include <QTabWidget>
#include <algorithm>

TPanelPage::TPanelPage(IPanelEditorHost& host, QTabWidget* pages, const char* name) : host_(host)
{
    setObjectName(QLatin1String(name));
    // The tab starts without a title, and the tab widget takes over ownership of the page.
    pages->addTab(this, QString());
}

std::optional<TPanelDeviceText> ParsePanelDeviceText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const std::optional<int> subNetID = TextToInt(GetSubString(trimmed, 1, QStringLiteral("-")).trimmed());
    const std::optional<int> deviceID = TextToInt(GetSubString(trimmed, 2, QStringLiteral("-")).trimmed());
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    // The last argument takes the whole rest of the text: "1-20-AB-C" gives 1, 20 and "AB-C".
    return TPanelDeviceText{quint8(*subNetID), quint8(*deviceID), GetSubString(trimmed, 3, QStringLiteral("-"), true)};
}

QString PanelDeviceItem(quint8 subNetID, quint8 deviceID, const QString& model)
{
    // The model is inserted last, so a percent sign in it is not mistaken for a placeholder.
    return QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
}

QString WorkingDIndexOfPanel(const TPanelWindowState& state)
{
    TCachedQuery query;
    QString dIndex;
    GetDIndexFrmModel(query, state.PanelSubNetID, state.PanelDeviceID, state.PanelModel, true, dIndex);
    return dIndex;
}

quint8 ShownByte(const QString& text)
{
    // Clamped before the cast so nothing wraps: "300" gives 255 and "-4" gives 0.
    return quint8(std::clamp(TextToInt(text.trimmed()).value_or(0), 0, 255));
}

QAction* NewPopupMenuItem(QWidget* holder, QMenu*& menu, const char* menuName, const char* itemName)
{
    menu = new QMenu(holder);
    menu->setObjectName(QLatin1String(menuName));
    // The text stays empty until the page's SetCaptions sets it.
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(itemName));
    PopUpOnRightClick(holder, menu);
    return item;
}
