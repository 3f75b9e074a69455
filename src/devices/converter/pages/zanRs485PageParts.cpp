/*
 * Turns the text of a device list entry into a converter's address, model and working row, moves
 * the list to a given device, and gives a page its refresh command. A list without the wanted
 * device keeps its choice.
 */
#include "devices/converter/pages/zanRs485PageParts.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"

#include <QAction>
#include <QComboBox>
#include <QWidget>

std::optional<TRs485ListedConverter> Rs485ListedConverter(const QComboBox* list)
{
    const QString text = list->currentText().trimmed();
    // A field that is no number becomes -1 and fails the range check below: "1-20-ABC" gives
    // sub-net 1 and device 20, while "x-20-ABC" gives nothing.
    const int subNetID = StrToIntDef(GetSubString(text, 1, QStringLiteral("-")), -1);
    const int deviceID = StrToIntDef(GetSubString(text, 2, QStringLiteral("-")), -1);
    if (subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return std::nullopt;
    TRs485ListedConverter converter{quint8(subNetID), quint8(deviceID), GetSubString(text, 3, QStringLiteral("-"), true),
                                    QString()};
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(),
                                       converter.DIndex);
    if (converter.DIndex.isEmpty())
        return std::nullopt;
    return converter;
}

bool SelectRs485Device(QComboBox* list, const QString& deviceText)
{
    if (deviceText.isEmpty() || list->currentText().trimmed().compare(deviceText, Qt::CaseInsensitive) == 0)
        return false;
    // MatchFixedString ignores case unless MatchCaseSensitive is added, which agrees with the
    // comparison above.
    const int index = list->findText(deviceText, Qt::MatchFixedString);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

QAction* NewRs485RefreshAction(QWidget* page, const char* name)
{
    auto* refresh = new QAction(page);
    refresh->setObjectName(QLatin1String(name));
    refresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    refresh->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page->addAction(refresh);
    page->setContextMenuPolicy(Qt::ActionsContextMenu);
    return refresh;
}
