/*
 * Checks a typed range of target numbers, turns a refusal into its message, and finds the query
 * model behind a table view.
 */
#include "devices/panel/pages/unitPanelTargetGrids.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanStringGrid.h"

#include <QSqlQueryModel>
#include <QTableView>

TTargetRangeCheck CheckTargetRange(const QString& fromText, const QString& toText, int last)
{
    const auto valid = [last](const QString& text) {
        const std::optional<int> number = TextToInt(text.trimmed());
        return text.trimmed() == QStringLiteral("N/A") || (number && *number >= 1 && *number <= last);
    };
    if (!valid(fromText))
        return TTargetRangeCheck::BadFirst;
    if (!valid(toText))
        return TTargetRangeCheck::BadLast;
    // Both ends passed on their own here, so an end without a number is "N/A". With last 8,
    // "9".."3" is BadFirst, "5".."N/A" is NotComparable, "7".."3" is Reversed and "3".."3" is
    // Valid.
    const std::optional<int> from = TextToInt(fromText.trimmed());
    const std::optional<int> to = TextToInt(toText.trimmed());
    if (!from || !to)
        return TTargetRangeCheck::NotComparable;
    return *to < *from ? TTargetRangeCheck::Reversed : TTargetRangeCheck::Valid;
}

QString TargetRangeMessage(TTargetRangeCheck check, int last)
{
    switch (check) {
    case TTargetRangeCheck::BadFirst: return GetLanguageText("frmPanel", "03316").replace('%', QString::number(last));
    case TTargetRangeCheck::BadLast: return GetLanguageText("frmPanel", "03317").replace('%', QString::number(last));
    case TTargetRangeCheck::Reversed: return GetLanguageText("frmPanel", "03318");
    default: return {};
    }
}

QSqlQueryModel* QueryModelOf(QTableView* view)
{
    // Null when the view has no model or one of another type; the view itself must not be null.
    return qobject_cast<QSqlQueryModel*>(view->model());
}
