/*
 * Gives tabbed device editors their common steps for filling device lists, turning entries into
 * device types and switching pages. ShowModelPages changes the tabs with signals blocked and
 * returns whether another page is now current, which lets the caller run the page change later
 * through EnterShownPage. TTabsBusyCount keeps the tab bar disabled across nested waits.
 */
#include "ui/deviceviews/zanEditorDeviceLists.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

void FillAreaDeviceLists(const QList<QComboBox*>& lists, quint8 deviceArea)
{
    if (!PublicConnection.isOpen())
        return;
    try {
        for (QComboBox* list : lists) {
            TCachedQuery query;
            FillDeviceComboByAreaOnQuery(query, list, deviceArea, QString());
            // Qt makes the first item current when it is added to an empty combo; this takes that
            // choice back.
            list->setCurrentIndex(-1);
        }
    } catch (...) {
        // A list that cannot be read stays as it is.
    }
}

void ChooseDeviceItem(QComboBox* devices, quint8 subNetID, quint8 deviceID, const QString& model)
{
    devices->setCurrentIndex(
        GetItemIndexIncboCtrl(devices, QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model), true, 0));
}

quint16 ListedDeviceType(const QString& item)
{
    const QStringList fields = item.trimmed().split(QLatin1Char('-'));
    if (fields.size() < 3)
        return 0;
    bool subNetNumber = false;
    bool deviceNumber = false;
    const int subNetID = fields[0].trimmed().toInt(&subNetNumber);
    const int deviceID = fields[1].trimmed().toInt(&deviceNumber);
    // Checked before the narrowing below, where 256 would wrap to 0 and name another device.
    if (!subNetNumber || !deviceNumber || subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return 0;
    // A model may contain dashes itself: "1-25-AB-2" splits into four fields, and joining from the
    // third restores "AB-2".
    return GetDeviceTypeFrmModel(fields.mid(2).join(QLatin1Char('-')), quint8(subNetID), quint8(deviceID), true);
}

bool ShowModelPages(QTabWidget& pages, const QList<std::pair<QWidget*, bool>>& shown)
{
    // Remembered before any tab is hidden, since hiding the current one makes Qt move to another.
    QWidget* before = pages.currentWidget();
    const QSignalBlocker quiet(&pages);
    for (const auto& [page, visible] : shown)
        pages.setTabVisible(pages.indexOf(page), visible);
    if (!before || IsShownPage(before))
        return false;
    // If no tab is both visible and enabled, the page Qt moved to stays current.
    for (int index = 0; index < pages.count(); ++index)
        if (pages.isTabVisible(index) && pages.isTabEnabled(index)) {
            pages.setCurrentIndex(index);
            break;
        }
    return pages.currentWidget() != before;
}

void EnterShownPage(QTabWidget& pages)
{
    emit pages.currentChanged(pages.currentIndex());
}

bool IsShownPage(const QWidget* page)
{
    // A page lies in the page control's stack of pages.
    QWidget* stack = page ? page->parentWidget() : nullptr;
    auto* pages = stack && qobject_cast<QStackedWidget*>(stack) ? qobject_cast<QTabWidget*>(stack->parentWidget())
                                                                : nullptr;
    // A widget outside a tab control has no tab that could be hidden, so it counts as shown.
    if (!pages)
        return true;
    const int index = pages->indexOf(page);
    return index >= 0 && pages->isTabVisible(index);
}

void TTabsBusyCount::Enter(QTabWidget* pages)
{
    if (depth_++ == 0)
        pages->tabBar()->setEnabled(false);
}

void TTabsBusyCount::Leave(QTabWidget* pages)
{
    // A Leave without an Enter changes nothing. The control is not stored, so the outermost Enter
    // and the last Leave must be given the same one.
    if (depth_ > 0 && --depth_ == 0)
        pages->tabBar()->setEnabled(true);
}
