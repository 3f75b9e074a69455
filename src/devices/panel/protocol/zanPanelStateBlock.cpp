/*
 * Locates each key's byte in a panel's state block and builds the block to write back.
 * BuildStateBlock checks the page through IsPageInStateBlock before it changes a copy of the bytes
 * read, and both find their bytes through StateByteIndex.
 */
#include "devices/panel/protocol/zanPanelStateBlock.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int LongStateBlockBytes = 16;

} // namespace

int StateBlockLength(quint16 deviceType, int keysPerPage)
{
    static constexpr quint16 longTypes[] = {77, 78, 79, 84, 88, 604};
    if (std::find(std::begin(longTypes), std::end(longTypes), deviceType) != std::end(longTypes))
        return LongStateBlockBytes;
    return std::max(keysPerPage, 0);
}

int StateByteIndex(int page, int row)
{
    // Page 2, row 3 gives 1 * 4 + 3 - 1 = 6.
    return (page - 1) * KeysBetweenPages + row - 1;
}

bool IsPageInStateBlock(int page, int keysPerPage, int blockLength)
{
    // Offsets rise with the row, so if the last key's byte fits, the whole page does.
    return page >= 1 && keysPerPage >= 1 && StateByteIndex(page, keysPerPage) < blockLength;
}

std::optional<QByteArray> BuildStateBlock(const QByteArray& read, int page, const QStringList& names,
                                          const QStringList& choices)
{
    if (!names.isEmpty() && !IsPageInStateBlock(page, int(names.size()), int(read.size())))
        return std::nullopt;
    QByteArray block = read;
    for (int row = 1; row <= names.size(); ++row) {
        // Only a null name is skipped; an empty one is looked up like the others.
        if (names.at(row - 1).isNull())
            continue;
        const qsizetype position = choices.indexOf(names.at(row - 1).trimmed());
        block[StateByteIndex(page, row)] = char(quint8(position < 0 ? choices.size() : position));
    }
    return block;
}
