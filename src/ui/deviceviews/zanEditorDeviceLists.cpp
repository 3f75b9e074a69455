#include "ui/deviceviews/zanEditorDeviceLists.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"

#include <QComboBox>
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

void TTabsBusyCount::Enter(QTabWidget* pages)
{
    if (depth_++ == 0)
        pages->tabBar()->setEnabled(false);
}

void TTabsBusyCount::Leave(QTabWidget* pages)
{
    if (depth_ > 0 && --depth_ == 0)
        pages->tabBar()->setEnabled(true);
}
