/*
 * Reads a module's wiring table from its reply and either stores it or passes the visible part to
 * the open dialog. LayoutOf turns the device area and channel count into a byte layout, and both
 * paths fetch channels through that layout. ShowChnsDistributeTable checks the context and the
 * open windows, then calls SaveChnsDistributeTable for the areas that store; the latter makes no
 * such checks and can be called on its own.
 */
#include "devices/dimmer/protocol/unitRecQueDistribute.h"

#include "devices/dimmer/pages/unitQueControlLink.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanFormRegistry.h"

#include <QWidget>
#include <QString>
#include <optional>

namespace {

constexpr int MaxStoredChannel = 512;
constexpr int BlockPositions = 64;
constexpr int Positions240 = 512; // the 240-channel model wires 512 outputs

// Where a module's table keeps the channel of output position p: `Width` bytes (high byte first) from byte
// Offset + Width * p, for positions 1..Positions.
struct TWiringLayout {
    int Positions = 0;
    int Width = 1;
    int Offset = 0;

    // Positions count from 1, so the offset is one width below the first entry: offset -1 puts
    // position 1 in byte 0, offset 0 in byte 1, and with two-byte entries offset 0 puts it in
    // bytes 2-3.
    int ByteOfPosition(int p) const { return Offset + Width * p; }
    // With 48 two-byte positions this is 0 + 96 + 1 = 97, the low byte of the last entry.
    int LastByte() const { return ByteOfPosition(Positions) + Width - 1; }
    int RawChannelAt(const TQueFrame& f, int p) const
    {
        return Width == 2 ? f.W(ByteOfPosition(p)) : f.B(ByteOfPosition(p));
    }
};

TWiringLayout LayoutOf(int deviceArea, int maxValue)
{
    if (deviceArea == 7)
        return maxValue == 240 ? TWiringLayout{Positions240, 1, 1} : TWiringLayout{maxValue, 2, 0};
    if (deviceArea == 23)
        return TWiringLayout{maxValue, 1, -1};
    // Byte 0 holds the block number, so the 64 channels sit in bytes 1..64.
    return TWiringLayout{BlockPositions, 1, 0};
}

// A channel number the table cannot hold is stored as no channel.
int StoredChannel(int channel)
{
    // 512 is kept and 513 becomes 0; only two-byte entries can get that high.
    return channel > MaxStoredChannel ? 0 : channel;
}

} // namespace

bool SaveChnsDistributeTable(quint8 subNetID, quint8 deviceID, std::span<const quint8> frame, int deviceArea,
                             int maxValue)
{
    try {
        const TQueFrame f(frame);
        const TWiringLayout layout = LayoutOf(deviceArea, maxValue);
        // Checked before anything is deleted, so a short frame leaves the stored table as it was.
        // A layout without positions has no last byte to ask for.
        if (layout.Positions > 0 && !f.Has(layout.LastByte()))
            return false;
        const QVariant device = TmpDeviceIndex(subNetID, deviceID);
        if (device.isNull())
            return false;
        const bool wholeTable = deviceArea == 7 || deviceArea == 23;
        // Block 2 gives 128, so its first entry is stored as position 129.
        const int first = wholeTable ? 0 : BlockPositions * f.B(0);
        return RunInTransaction([&] {
            // Clears positions that the new table no longer has. A block reply must not do this,
            // as it would wipe the other blocks' rows.
            if (wholeTable && !ExecSQL(QStringLiteral("delete from tmpChnsDistributeTable where DIndex=?"), {device}))
                return false;
            for (int p = 1; p <= layout.Positions; ++p)
                if (!UpsertQueRow("tmpChnsDistributeTable", {{"DIndex", device}, {"DimmerIndex", first + p}},
                                  {{"ChnsIndex", StoredChannel(layout.RawChannelAt(f, p))}}))
                    return false;
            return true;
        });
    } catch (...) {
        return false;
    }
}

void ShowChnsDistributeTable(std::span<const quint8> frame, quint16 context)
{
    try {
        if (context != 67)
            return;
        const TQueFrame f(frame);
        auto* dialog = FindFormAs<IWiringTableView>(EditChnsDistributeTableFormName);
        if (!FindQueControlByArea(f.Area()) || !dialog)
            return;
        if (f.Area() != 7) {
            SaveChnsDistributeTable(f.SubNetID(), f.DeviceID(), frame, f.Area(), f.MaxValue());
            return;
        }
        const TWiringLayout layout = LayoutOf(7, f.MaxValue());
        const auto [from, to] = dialog->ShownPositions();
        // The dialog supplies the range, so it is checked against the layout: from 1, both ends
        // included, and not past the last position the frame describes.
        if (!from || !to || *from < 1 || *to < *from || *to > layout.Positions || !f.Has(layout.LastByte()))
            return;
        std::vector<int> channels;
        // The dialog gets the numbers as sent, without the cut at 512 that storing applies.
        for (int p = *from; p <= *to; ++p)
            channels.push_back(layout.RawChannelAt(f, p));
        dialog->ShowWiring(*from, channels);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowChnsDistributeTable)"));
    }
}
