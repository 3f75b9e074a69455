/*
 * Decides when a grid is emptied: at once when the source changes, and again when the first row of
 * a read arrives.
 */
#include "devices/converter/pages/zanKeptGridRows.h"

#include <utility>

TKeptGridRows::TKeptGridRows(std::function<void(int rowCount)> empty) : empty_(std::move(empty)) {}

void TKeptGridRows::Choose(const QString& source, int rowCount)
{
    if (known_ && source == source_)
        return;
    pendingRows_ = 0;
    empty_(rowCount);
    source_ = source;
    known_ = true;
}

void TKeptGridRows::BeginRead(const QString& source, int rowCount)
{
    Choose(source, rowCount);
    pendingRows_ = rowCount;
}

void TKeptGridRows::TakeRow()
{
    if (pendingRows_ < 1)
        return;
    // Zeroed before the call, so later rows of the read empty nothing.
    empty_(std::exchange(pendingRows_, 0));
}

void TKeptGridRows::Forget(int rowCount)
{
    known_ = false;
    pendingRows_ = 0;
    empty_(rowCount);
}
