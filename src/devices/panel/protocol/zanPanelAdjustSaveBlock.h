#pragma once
// The adjust-save settings of a panel's keys (0xE134/0xE136) and the key state block that goes with them
// (0xE130/0xE132), as the adjust-save dialog reads and writes them. An adjust-save byte holds the state-save code
// (a tmpStateSaveInfo row) in its low nibble and, on the full-setting models, the enable flag (a defValid row) in
// its high nibble; the state byte of the same key names its defValid1 row.
//
// Block lengths: 16 bytes (four pages of four keys) on 77-88, 245-248, 149, 604 and 605; 17 on the wireless panel
// 59, which keeps eight keys a page and no state block; one byte a key of a page on every other model. Type 286
// has the adjust-save block only.

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <optional>

// Models whose adjust-save byte carries the enable nibble.
bool IsFullAdjustSaveModel(quint16 deviceType);
// Whether the model keeps a key state block beside the adjust-save block (read and written with it).
bool HasAdjustSaveStateBlock(quint16 deviceType);
// Whether the model shows the use column (the state block's value): full-setting models with a state block.
bool ShowsAdjustSaveUse(quint16 deviceType);

struct TAdjustSaveLengths {
    int AdjustSave = 0;
    int State = 0;   // 0: the model has no state block
};
TAdjustSaveLengths AdjustSaveBlockLengths(quint16 deviceType, int keysPerPage);

// Byte of key `key` (1-based) of `page` (1-based) in both blocks.
int AdjustSaveByteIndex(quint16 deviceType, int page, int key);
// Whether every key of the page has its byte inside the blocks the model keeps.
bool IsPageInAdjustSaveBlocks(quint16 deviceType, int page, int keysPerPage);

// What a key's row shows: the codes as list positions. Models other than 59 show any non-zero nibble as 1 (their
// lists have two entries); 59 shows the nibbles as they are.
struct TAdjustSaveKey {
    int Code = 0;
    int Enable = 0;
    int Use = 0;
};
TAdjustSaveKey ShownAdjustSaveKey(quint16 deviceType, quint8 adjustSaveByte, quint8 stateByte);

// The adjust-save byte of a code and an enable flag: the enable in the high nibble on full-setting models, the
// plain code on the others.
quint8 AdjustSaveByte(quint16 deviceType, int code, int enable);

// A row's values as its lists name them; nullopt where the cell names no list item, so that the byte (or nibble)
// is written as the panel reported it instead of a made-up value.
struct TAdjustSaveRow {
    std::optional<int> Code;
    std::optional<int> Enable;
    std::optional<int> Use;
};
struct TAdjustSaveBlocks {
    QByteArray AdjustSave;
    QByteArray State;
};
// The blocks to write: the blocks as read with the page's keys (row 1 first) replaced. Nothing when a key's byte
// lies outside a block.
std::optional<TAdjustSaveBlocks> BuildAdjustSaveBlocks(quint16 deviceType, int page, const TAdjustSaveBlocks& read,
                                                       const QList<TAdjustSaveRow>& rows);
