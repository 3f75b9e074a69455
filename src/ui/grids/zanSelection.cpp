/*
 * Fills list boxes from fixed-size arrays and moves, sorts, compacts and counts their entries,
 * with 0 as the empty slot. The byte and word functions share templates where both exist. List
 * lines and array entries correspond only while a selection is compacted, which is the state a
 * move leaves both sides in.
 */
#include "ui/grids/zanSelection.h"

#include "foundation/text/zanLanguage.h"

#include <QListWidget>
#include <algorithm>

namespace {

template <typename T>
void Compact(std::span<T> selection)
{
    // The stable partition keeps the order of the entries: {0, 5, 0, 3} becomes {5, 3, 0, 0}.
    const auto end = std::stable_partition(selection.begin(), selection.end(), [](T v) { return v != 0; });
    std::fill(end, selection.end(), T(0));
}

template <typename T>
int CountNonZero(std::span<const T> selection)
{
    return int(std::count_if(selection.begin(), selection.end(), [](T v) { return v != 0; }));
}

template <typename T>
void FillList(QListWidget* list, std::span<const T> selection, const QString& label)
{
    if (!list)
        return;
    list->clear();
    int n = 0;
    for (const T value : selection)
        if (value != 0)
            list->addItem(QString::number(++n) + ":" + label + ":" + QString::number(value));
}

template <typename T>
void MoveSelected(std::span<T> source, std::span<T> target, const QListWidget* list)
{
    if (!list)
        return;
    for (int line = 0; line < list->count() && line < int(source.size()); ++line) {
        if (!list->item(line)->isSelected() || source[line] == 0)
            continue;
        // The count is the first free slot only while the target's entries stand at the front: {4,
        // 6, 0, 0} gives slot 2. T is spelled out because it cannot be deduced through the
        // conversion to a span of const.
        const int slot = CountNonZero<T>(target);
        if (slot >= int(target.size()))
            break; // the target is full: what is left stays in the source
        target[slot] = source[line];
        source[line] = 0;
    }
    // Sorting brings the zeros to the front, so compacting must follow: {5, 0, 3} becomes {0, 3,
    // 5}, then {3, 5, 0}.
    for (std::span<T> selection : {source, target}) {
        std::sort(selection.begin(), selection.end());
        Compact(selection);
    }
}

} // namespace

void FillListBoxFromBytes(QListWidget* list, std::span<const quint8> selection)
{
    FillList(list, selection, GetLanguageText("frmBackData", "00029"));
}

void FillListBoxFromWords(QListWidget* list, std::span<const quint16> selection)
{
    FillList(list, selection, GetLanguageText("frmBackData", "00018"));
}

void MoveSelectedBytes(std::span<quint8> source, std::span<quint8> target, const QListWidget* list)
{
    MoveSelected(source, target, list);
}

void MoveSelectedWords(std::span<quint16> source, std::span<quint16> target, const QListWidget* list)
{
    MoveSelected(source, target, list);
}

void SortBytesAsc(std::span<quint8> selection)
{
    // Empty slots sort as the value 0 and so end up before the entries.
    std::sort(selection.begin(), selection.end());
}

void SortWordsAsc(std::span<quint16> selection)
{
    std::sort(selection.begin(), selection.end());
}

void CompactBytes(std::span<quint8> selection)
{
    Compact(selection);
}

void CompactWords(std::span<quint16> selection)
{
    Compact(selection);
}

void RemoveDuplicateWords(std::span<quint16> selection)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < selection.size(); ++i) {
        const quint16 value = selection[i];
        // The search covers only the values kept so far, and kept never passes i, so no unread
        // entry is overwritten: {4, 4, 0, 7} becomes {4, 7, 0, 0}.
        if (value != 0 && std::find(selection.begin(), selection.begin() + kept, value) == selection.begin() + kept)
            selection[kept++] = value;
    }
    std::fill(selection.begin() + kept, selection.end(), quint16(0));
}

int CountNonZeroBytes(std::span<const quint8> selection)
{
    return CountNonZero(selection);
}

int CountNonZeroWords(std::span<const quint16> selection)
{
    return CountNonZero(selection);
}

bool ContainsWord(quint16 value, std::span<const quint16> selection)
{
    // Asking for 0 tells whether there is an empty slot.
    return std::find(selection.begin(), selection.end(), value) != selection.end();
}

bool HasByteOne(std::span<const quint8> selection)
{
    return std::find(selection.begin(), selection.end(), quint8(1)) != selection.end();
}

void ZeroBytes(std::span<quint8> buffer)
{
    std::fill(buffer.begin(), buffer.end(), quint8(0));
}

void ZeroByteArray(std::span<quint8> selection)
{
    ZeroBytes(selection);
}

void ZeroWordArray(std::span<quint16> selection)
{
    std::fill(selection.begin(), selection.end(), quint16(0));
}
