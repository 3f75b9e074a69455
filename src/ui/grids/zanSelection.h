#pragma once
// Byte and word selections: fixed arrays in which 0 marks an empty slot (holiday numbers, logic numbers, ...),
// shown in list boxes and moved between an "available" and a "chosen" list. A selection is passed as a span:
// its entries 0..high are the span's entries.

#include <QtGlobal>
#include <span>

class QListWidget;

// Clears the list and adds one line "n:<frmBackData/00029>:value" per non-zero entry, n counting from 1.
void FillListBoxFromBytes(QListWidget* list, std::span<const quint8> selection);
// The same for words with the text frmBackData/00018.
void FillListBoxFromWords(QListWidget* list, std::span<const quint16> selection);

// Moves the entry of every selected list line (line i shows source entry i) behind the target's non-zero
// entries and empties it in the source; then both are sorted and compacted. An entry that finds no free
// slot in the target stays in the source.
void MoveSelectedBytes(std::span<quint8> source, std::span<quint8> target, const QListWidget* list);
void MoveSelectedWords(std::span<quint16> source, std::span<quint16> target, const QListWidget* list);

void SortBytesAsc(std::span<quint8> selection);
void SortWordsAsc(std::span<quint16> selection);
// Non-zero entries to the front in their order, the rest 0.
void CompactBytes(std::span<quint8> selection);
void CompactWords(std::span<quint16> selection);
// Keeps the first occurrence of each non-zero value, in order, at the front; the rest 0.
void RemoveDuplicateWords(std::span<quint16> selection);
int CountNonZeroBytes(std::span<const quint8> selection);
int CountNonZeroWords(std::span<const quint16> selection);
bool ContainsWord(quint16 value, std::span<const quint16> selection);
bool HasByteOne(std::span<const quint8> selection);
void ZeroBytes(std::span<quint8> buffer);
void ZeroByteArray(std::span<quint8> selection);
void ZeroWordArray(std::span<quint16> selection);
