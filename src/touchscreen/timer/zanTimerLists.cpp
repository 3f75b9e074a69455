/*
 * Fills the combo boxes of groups and modes and reads the number back from an item's text. Both
 * refills block the list's signals, so its handlers do not run while it is emptied and rebuilt.
 * The group list restores its choice by position, the numbered list by number.
 */
#include "touchscreen/timer/zanTimerLists.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "touchscreen/timer/zanTimerDayRules.h"
#include "touchscreen/timer/zanTimerDayStore.h"
#include "ui/controls/zanComboHelpers.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVariant>

namespace {

// The list again from the select of (number, remark); a failed read leaves it empty.
void RefillTimerList(QComboBox* list, const QString& sql, bool keepChoice)
{
    // Taken before clear(), which resets the index to -1.
    const int chosen = list->currentIndex();
    const QSignalBlocker quiet(list);
    list->clear();
    TCachedQuery query;
    if (RunStatement(query, sql, {}))
        while (query.next())
            list->addItem(query.value(0).toString() + QLatin1Char('-') + query.value(1).toString());
    // Set even when nothing was chosen, since adding to an empty combo box selects its first item.
    // Index 4 in a list that now has 3 items becomes -1.
    list->setCurrentIndex(keepChoice && chosen < list->count() ? chosen : -1);
}

} // namespace

void FillTimerGroupList(QComboBox* list)
{
    RefillTimerList(list, QStringLiteral("select GroupID,Remark from tblGraphicsGroup order by GroupID"),
                    true);
}

void RefillNumberedTimerList(QComboBox* list, const QList<TTimerListItem>& items)
{
    const QSignalBlocker quiet(list);
    const QString chosen = list->currentText();
    list->clear();
    for (const TTimerListItem& item : items)
        list->addItem(ListItemText(item.Number, item.Remark));
    list->setCurrentIndex(chosen.isEmpty() ? -1 : GetItemIndexIncboCtrl(list, chosen, false, 1));
}

int TimerListNumber(const QString& itemText)
{
    // Unlike ListItemNumber, this sets no lower bound of 1.
    return StrToIntDef(GetSubString(itemText, 1, QStringLiteral("-")), -1);
}
