#pragma once
// The rows a converter page's grid shows and what they were read from (the converter, and the zone or unit that
// names them). A new read of the same rows replaces them only once its first row arrives, so that a read the
// converter does not answer leaves the rows shown, as everywhere in the program. Rows of anything else are emptied
// as soon as it is chosen: no row is shown, edited or written back under a converter it was not read from.

#include <QString>
#include <functional>

class TKeptGridRows {
public:
    // `empty` empties the grid to that many rows (the titles' row included), with whatever the page keeps of the
    // rows shown (marks, remarks, the target shown for a row).
    explicit TKeptGridRows(std::function<void(int rowCount)> empty);

    // What the page now shows rows of: the rows of anything else are emptied to `rowCount` rows.
    void Choose(const QString& source, int rowCount);
    // A read of `rowCount` rows of `source` begins; the rows shown stay until its first row.
    void BeginRead(const QString& source, int rowCount);
    // Before each row of the read is shown: the first empties the rows shown before.
    void TakeRow();
    // Empties the rows now (the page shows another table); the next read starts afresh.
    void Forget(int rowCount);

private:
    std::function<void(int)> empty_;
    QString source_;
    bool known_ = false;      // source_ names what the rows shown were read from
    int pendingRows_ = 0;     // the running read's rows, while none of them arrived
};
