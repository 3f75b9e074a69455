/*
 * Brings a row's three parameter cells into the form a kind's rule asks for, working on copies and
 * returning new cells. The kind's rule is looked up first, each value is then stripped of its
 * unit, checked and given the rule's unit.
 */
#include "devices/targets/protocol/zanTargetNormalise.h"

#include "foundation/database/zanTargetCells.h"

namespace {

QString NormalisedValue(const TParamRule& rule, const QString& cell, const TTargetParamLists& lists)
{
    const QString value = CellValue(cell);
    const std::optional<int> number = CellNumber(value);
    switch (rule.Cell) {
    case TParamCell::Number:
        if (value == NotApplicable)
            return value;
        // With Max below 0 any number passes; otherwise both limits are allowed, so 48 stays in a
        // 1..48 cell and 49 is reset.
        if (!number || (rule.Max >= 0 && (*number < rule.Min || *number > rule.Max)))
            return QString::fromLatin1(rule.Reset);
        return value;
    case TParamCell::OnOff:
        // A number counts as left over from another kind's cell, whereas any other text is kept
        // without comparing it with the list.
        return value.isEmpty() || number ? lists.OffNote : value;
    case TParamCell::OnOffOrNA:
        return value.isEmpty() || number || value == NotApplicable ? lists.OffNote : value;
    case TParamCell::Curtain:
        return value.isEmpty() || number ? lists.CurtainOpenNote : value;
    case TParamCell::Fixed:
        return cell;
    }
    return value;
}

} // namespace

TParamCells NormaliseTargetCells(TTargetCatalogue catalogue, quint8 code, const TParamCells& cells,
                                 const TTargetParamLists& lists, const QString& panelControlText)
{
    const TTargetKindRule& rule = KindRule(catalogue, code);
    TParamCells result{QString(), QString(), NotApplicable};
    // Must come before the parameter rules are used, since kinds without normalising carry only
    // placeholder rules.
    if (!rule.Normalised) {
        if (catalogue == TTargetCatalogue::GroupMember && code == 14)
            result.First = panelControlText;
        return result;
    }
    result.First = rule.First.Cell == TParamCell::Fixed
                       ? cells.First
                       : WithUnit(NormalisedValue(rule.First, cells.First, lists), rule.First.Unit);
    result.Second = WithUnit(NormalisedValue(rule.Second, cells.Second, lists), rule.Second.Unit);
    if (rule.Timed)
        result.Third = RunTimeText(ParseRunTime(cells.Third));
    return result;
}
