/*
 * Decides what the first and second parameters of a target row may hold, mostly from the row's
 * catalogue and its kind code. The functions keep no state of their own and need no order of
 * calls. Ranges and units belong to a code within its catalogue, whereas the hints take the code
 * alone and the brightness test starts from the kind's text.
 */
#include "devices/targets/protocol/zanTargetParamRules.h"

#include "foundation/catalogue/zanLookup.h"

namespace {

using enum TTargetText;

bool IsKey(TTargetCatalogue catalogue)
{
    return catalogue == TTargetCatalogue::KeyFunction;
}

QString Hint(TTargetText unit)
{
    return "(" + TargetText(unit) + ")";
}

} // namespace

std::optional<TParamRange> FirstParamRange(TTargetCatalogue catalogue, quint8 code, const TPlayListState& playList)
{
    // Each test picks its code list by catalogue: 85 gets 1..48 as a key function, 0 gets it in
    // the other catalogue. A code that matches no test ends in nullopt, which means unchecked, not
    // refused.
    const bool key = IsKey(catalogue);
    if (key ? IsIn(code, {85, 86}) : IsIn(code, {0, 1}))
        return TParamRange{1, 48};
    if (key ? code == 88 : code == 2)
        return TParamRange{1, 255};
    if (key ? code == 89 : code == 4)
        return TParamRange{1, 240};
    if (key && code == 92)
        return TParamRange{1, 99};
    // Zero is accepted while the list combo is hidden, and is then the reset text too. With the
    // combo shown the default reset "1" lies inside the range.
    if (key && IsIn(code, {93, 103}))
        return playList.Shown ? TParamRange{1, 255} : TParamRange{0, 255, "0"};
    if (key && code == 96)
        return TParamRange{1, 250};
    if (key ? code == 102 : code == 17)
        return TParamRange{1, 8};
    return std::nullopt;
}

std::optional<TParamRange> SecondParamRange(TTargetCatalogue catalogue, quint8 code, const TPlayListState& playList)
{
    const bool key = IsKey(catalogue);
    // Tested without the catalogue, unlike the tests below, so code 0 gives 0..255 in both.
    if (code == 0)
        return TParamRange{0, 255, "0"};
    if (key && code == 85)
        return TParamRange{0, 255, "0"};
    if (key ? code == 86 : code == 1)
        return TParamRange{0, 99, "0"};
    if (!key && code == 3)
        return TParamRange{0, 255, "0"};
    if (key && code == 93)
        return TParamRange{1, 255};
    // The last field is Message: code 13 reports a refused value, key code 94 has the message off.
    if (key ? code == 94 : code == 13)
        return TParamRange{1, 24, "1", !key};
    if (key && code == 95)
        return TParamRange{1, 255, "255", false};
    if (key && code == 96)
        return TParamRange{1, 250};
    if (key && code == 103) {
        if (!playList.Shown)
            return TParamRange{1, 999};
        // Item 2 allows 1..255; other items, the default -1 included, stop at 25.
        return playList.Item == 2 ? TParamRange{1, 255} : TParamRange{1, 25};
    }
    return std::nullopt;
}

TTargetText FirstParamUnit(TTargetCatalogue catalogue, quint8 code)
{
    const bool key = IsKey(catalogue);
    if (key ? IsIn(code, {85, 86, 102}) : IsIn(code, {0, 1, 17}))
        return Zone;
    if (key ? code == 88 : IsIn(code, {2, 7}))
        return Number;
    if (key ? code == 89 : code == 4)
        return Channel;
    if (key && code == 92)
        return CurtainNo;
    if (key ? IsIn(code, {93, 96}) : code == 12)
        return RemoteNo;
    return None;
}

TTargetText SecondParamUnit(TTargetCatalogue catalogue, quint8 code)
{
    const bool key = IsKey(catalogue);
    if (key ? IsIn(code, {85, 100}) : IsIn(code, {0, 5}))
        return Scene;
    if (key ? code == 86 : code == 1)
        return Sequence;
    if (key ? IsIn(code, {93, 96}) : code == 12)
        return KeyNumber;
    if (key ? code == 94 : code == 13)
        return Parameter;
    return None;
}

bool IsBrightnessKindText(const QString& kindText)
{
    // The text does not tell its catalogue, so it is looked up in both and a match in either is
    // enough.
    const int keyCode = GetKeyFunTypeFrmKeyFunTypeNote(kindText);
    const int groupCode = GetGroupMemberFrmGroupMemberNote(kindText);
    return keyCode == 89 || keyCode == 101 || groupCode == 4 || groupCode == 6;
}

TParamHints ParamHintsOf(quint8 code, bool panelControlShown, int panelControlItem, const QString& panelControlText)
{
    TParamHints hints;
    if (IsIn(code, {0, 1, 85, 86}))
        hints.First = Hint(Zone);
    else if (IsIn(code, {2, 10, 88}))
        hints.First = Hint(Number);
    else if (IsIn(code, {4, 89}))
        hints.First = Hint(Channel);
    else if (IsIn(code, {7, 92}))
        hints.First = Hint(CurtainNo);
    else if (IsIn(code, {12, 93, 96}))
        hints.First = Hint(RemoteNo);
    else if (code == 95)
        hints.First = panelControlText;

    // A separate chain from the one above, so code 96 gets a hint from each. For 14 and 95 the
    // combo decides: hidden gives the key number, item 4 the temperature, other items an empty
    // hint.
    if (IsIn(code, {0, 5, 85, 100}))
        hints.Second = Hint(Scene);
    else if (IsIn(code, {1, 86}))
        hints.Second = Hint(Sequence);
    else if (IsIn(code, {2, 88}))
        hints.Second = Hint(Status);
    else if (IsIn(code, {12, 93, 96}))
        hints.Second = Hint(KeyNumber);
    else if (IsIn(code, {13, 94}))
        hints.Second = Hint(Parameter);
    else if (code == 103)
        hints.Second = Hint(Group);
    else if (IsIn(code, {14, 95}))
        hints.Second = !panelControlShown ? Hint(KeyNumber) : panelControlItem == 4 ? Hint(Temperature) : QString();
    return hints;
}

int PanelControlMaximum(int controlItem)
{
    return controlItem == 15 ? 28 : controlItem == 16 ? 7 : 16;
}

QString PanelControlRangeMessage(int maximum)
{
    return QStringLiteral("当前的数据范围为1-") + QString::number(maximum) + QStringLiteral(",或者255，255表示全部");
}
