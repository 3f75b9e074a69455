#pragma once
// The key state block of a panel (0xE130/0xE132): one byte a key naming its defValid1 row. Large and HVAC-page
// panels keep 16 bytes, the others one a key of a page; a page's keys start 4 bytes after the previous page's.

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// A page's keys start this many bytes after the previous page's (in the adjust-save block alike, but on 59).
inline constexpr int KeysBetweenPages = 4;

int StateBlockLength(quint16 deviceType, int keysPerPage);
// Byte of key `row` (1-based) of `page` (1-based).
int StateByteIndex(int page, int row);
// Whether every key of the page has its byte inside a block of `blockLength` bytes.
bool IsPageInStateBlock(int page, int keysPerPage, int blockLength);
// The block to write: `read` with the page's bytes replaced by the positions of `names` (row 1 first) in
// `choices`, a name not in the list as the list's length; a null name keeps the byte as read (a row not edited
// whose state the list does not name is not overwritten). Nothing when a row's byte lies outside the block.
std::optional<QByteArray> BuildStateBlock(const QByteArray& read, int page, const QStringList& names,
                                          const QStringList& choices);
