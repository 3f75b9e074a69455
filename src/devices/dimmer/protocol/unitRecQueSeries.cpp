/*
 * Takes the reply frames about a zone's sequences apart and passes the values on to an open page
 * or dialog, to tmpSeries and tmpStep, or to both. A Show function drops a frame that is too
 * short, reads its fields through TQueFrame, and lets the context of the pending read pick the
 * receiver. The Save functions look up the device's row number and upsert on the table's key, so
 * status, mode and remark can arrive in any order and still fill one tmpSeries row. ShowSeries
 * must set CurFrameDeviceType before SaveSeriesModeAndSteps runs, because that function reads the
 * type from there and not from a parameter.
 */
#include "devices/dimmer/protocol/unitRecQueSeries.h"

#include "devices/dimmer/pages/unitQueContextTable.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "comm/transport/zanCommState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "devices/dimmer/protocol/zanDimmerReplyLinks.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/database/zanWorkTable.h"

#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

// Outside area 7 a step names its scene in one byte, so values of 100..255 can arrive; ShowStep
// turns them into scene 0.
constexpr int MaxOldLayoutScene = 99;

// The editor when its sequence page shows the zone.
IQueControlLink* SeriesPageOf(const TQueFrame& f, int zone)
{
    // A reply that comes in after the page has moved to another zone gets nullptr here. Both
    // callers then return before their store, so such a reply is neither shown nor kept.
    IQueControlLink* editor = FindQueControlByArea(f.Area());
    return editor && editor->ShownZone(TQuePage::Series) == zone ? editor : nullptr;
}

bool KeepsSequences(quint16 deviceType)
{
    // The relay types are left to IsRelaySeriesType, so a new relay type does not belong in this
    // list. A type found in neither place has its mode and step count dropped by
    // SaveSeriesModeAndSteps without a message.
    static constexpr quint16 Types[] = {7, 9, 13, 15, 16, 20, 21, 27, 30, 32, 600, 601, 602};
    return IsRelaySeriesType(deviceType) || std::find(std::begin(Types), std::end(Types), deviceType) != std::end(Types);
}

TQueColumns SeriesKey(const QVariant& device, quint8 zone, quint8 sequence)
{
    // Shared by the status, mode and remark writers. UpsertText names exactly these columns in its
    // conflict clause, so the table's unique key has to consist of the same three.
    return {{"DIndex", device}, {"ZoneIndex", zone}, {"SeriesIndex", sequence}};
}

} // namespace

// ---- Status of the sequence places ---------------------------------------------------------------------------

bool SaveSeriesStatus(quint8 subNetID, quint8 deviceID, quint8 zone, const std::vector<quint8>& bits)
{
    try {
        // Looked up before the transaction starts: a device without a row ends here with false and
        // nothing written.
        const QVariant device = TmpDeviceIndex(subNetID, deviceID);
        if (device.isNull())
            return false;
        return RunInTransaction([&] {
            // Bit i belongs to sequence i + 1. The first upsert that fails returns false, which
            // rolls back the places already written, so the zone never keeps half a status. The
            // cast holds because the count comes from one byte, at most 255.
            for (std::size_t i = 0; i < bits.size(); ++i)
                if (!UpsertQueRow("tmpSeries", SeriesKey(device, zone, quint8(i + 1)),
                                  {{"SeriesStatus", bits[i]},
                                   {"SeriesStatusNote", GetSeriesNoteFrmStatus(bits[i])},
                                   {"IsQueCtrl", 1}}))
                    return false;
            return true;
        });
    } catch (...) {
        return false;
    }
}

void ShowSeriesStatus(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const int places = f.B(1);
        // The status bits are rounded up to whole bytes: 10 places need (10 + 7) / 8 = 2 bytes, so
        // the last index required is 3. With 0 places the count byte alone is enough.
        if (!f.Has(1) || (places > 0 && !f.Has(1 + (places + 7) / 8)))
            return;
        const quint8 zone = f.B(0);
        std::vector<quint8> bits;
        // Place 10 has i = 9, which is bit 1 of byte 2 + 1 = 3.
        for (int i = 0; i < places; ++i)
            bits.push_back(quint8(f.B(2 + i / 8) >> (i % 8) & 1));
        const int used = int(std::count(bits.begin(), bits.end(), SeriesStatusInUse));
        // This asks just for an open editor of the sender's area, whatever zone it shows; case 139
        // is stricter and compares the zone too.
        const bool editorOpen = FindQueControlByArea(f.Area()) != nullptr;
        // With no places nothing is written, and rows already stored for the zone stay as they
        // are.
        const auto store = [&] {
            if (places > 0)
                SaveSeriesStatus(f.SubNetID(), f.DeviceID(), zone, bits);
        };
        switch (context) {
        case 139: {
            IQueControlLink* editor = SeriesPageOf(f, zone);
            if (!editor)
                return;
            editor->SetSeriesListed(quint8(places));
            // The page gets sequence numbers counted from 1, not bit positions: bits 1, 0, 1
            // become InUse 1 and 3.
            TSeriesStatusResult status{zone, places, {}, GetSeriesNoteFrmStatus(SeriesStatusInUse)};
            for (int i = 0; i < places; ++i)
                if (bits[std::size_t(i)] == SeriesStatusInUse)
                    status.InUse.push_back(i + 1);
            DeliverQueResult(f.Area(), context, status);
            store();
            return;
        }
        case 140:
            if (auto* dialog = FindFormAs<IAddNewSeriesLink>(AddNewSeriesFormName); dialog && editorOpen)
                dialog->SetSeriesCounts(used, places - used);
            return;
        case 142:
        case 144:
            if (auto* dialog = FindFormAs<IDeleteSeriesLink>(QStringLiteral("frmDeleteSeries")); dialog && editorOpen) {
                // The dialog's index counts from 0, so with 8 places index 7 is the last one. An
                // index beyond the reply's places reads as status 0 and is not the last.
                const int index = dialog->SeriesIndex();
                if (context == 142)
                    dialog->SetSeriesStatus(index < places ? bits[std::size_t(index)] : 0);
                else
                    dialog->SetIsLastSeries(index + 1 == places);
            }
            return;
        case 143:
            if (auto* dialog = FindFormAs<IFreeRoomSeriesLink>(QStringLiteral("frmFreeRoomSeries"));
                dialog && editorOpen) {
                const int index = dialog->SeriesIndex();
                // Released needs proof from the reply: the place must be covered by it and its bit
                // must not be in use. An index beyond the places therefore answers false.
                dialog->SetIsReleased(index < places && bits[std::size_t(index)] != SeriesStatusInUse);
            }
            return;
        case 145:
            if (auto* dialog = FindFormAs<IDBToNetSeriesLink>(DBToNetFormName)) {
                dialog->SetSeriesPlaces(quint8(places));
                // With 0 places the dialog learns the count but its bits are not replaced.
                if (places > 0)
                    dialog->SetSeriesStatus(bits);
            }
            return;
        // Listed so that it does not reach the default branch, which would overwrite
        // SeqStatusBytes and store the status.
        case 146:
            return;
        case 148:
            if (auto* dialog = FindFormAs<ICopyQueLink>(QStringLiteral("frmCopyQue")))
                dialog->SetSeriesPlaces(quint8(places));
            return;
        default:
            // Bits and count change together so that they keep matching; a reply with 0 places
            // leaves the previous pair standing.
            if (places > 0) {
                SeqStatusBytes = bits;
                SeqStatusByte = quint8(places);
            }
            store();
            return;
        }
    } catch (...) {
        // The status display shows no error: the page reads the status again.
    }
}

void ShowSeriesLeftCountRoom(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        if (!f.Has(0))
            return;
        const int count = f.B(0);
        // The count is not kept anywhere: if the dialog has been closed, or the context is another
        // one, it is dropped.
        if (context == 138) {
            if (auto* dialog = FindFormAs<IAddNewSeriesLink>(AddNewSeriesFormName))
                dialog->SetFreePlaces(count);
        } else if (context == 141) {
            if (auto* dialog = FindFormAs<IResumeSeriesLink>(ResumeSeriesFormName))
                dialog->SetFreePlaces(count);
        }
    } catch (...) {
    }
}

// ---- Mode and steps ------------------------------------------------------------------------------------------

void SaveSeriesModeAndSteps(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, const QString& modeText,
                            const QString& repeatText, int totalSteps, const QString& statusText, quint8 status,
                            quint8 mode)
{
    // Tests the type left by the last mode reply, not one looked up for this address. A caller
    // other than ShowSeries has to set CurFrameDeviceType first.
    if (!KeepsSequences(CurFrameDeviceType))
        return;
    const QVariant device = TmpDeviceIndex(subNetID, deviceID);
    if (device.isNull())
        return;
    // IsHadUpdatedSeriesName is insert-only: a new row gets 1, while a row that exists keeps its
    // flag, since this reply says nothing about the remark.
    UpsertQueRow("tmpSeries", SeriesKey(device, zone, sequence),
                 {{"ModeNote", modeText},
                  {"QtyTotalStep", totalSteps},
                  {"QtyRunTimes", repeatText},
                  {"Mode", mode},
                  {"SeriesStatusNote", statusText},
                  {"SeriesStatus", status},
                  {"IsHadUpdatedModeAndTotalStep", 1},
                  {"IsQueCtrl", 1}},
                 {{"IsHadUpdatedSeriesName", 1}});
}

void ShowSeries(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        if (!f.Has(4))
            return;
        // Has to come before store() runs, because SaveSeriesModeAndSteps decides by this value
        // whether the sequence is kept.
        CurFrameDeviceType = f.DeviceType();
        const quint8 zone = f.B(0);
        const quint8 sequence = f.B(1);
        const quint8 mode = f.B(2);
        // The step count is cut to the limit, not refused: on type 15 outside area 7 a byte of 20
        // becomes 12. The result still fits the quint8 that the step dialog takes.
        const int steps = std::min<int>(f.B(3), SequenceStepLimit(quint8(f.Area()), f.DeviceType(), f.MaxValue()));
        // For 0 it is this text, not the number, that is also stored in QtyRunTimes.
        const QString repeatText = f.B(4) == 0 ? GetLanguageText("public", "99829") : QString::number(f.B(4));
        const QString modeText = GetSeriesModeNoteFrmSeriesMode(mode);
        // No status is read from this frame; a sequence that reports its mode counts as in use,
        // and storing it sets SeriesStatus to 1.
        const QString statusText = GetSeriesNoteFrmStatus(SeriesStatusInUse);
        const auto store = [&] {
            SaveSeriesModeAndSteps(f.SubNetID(), f.DeviceID(), zone, sequence, modeText, repeatText, steps, statusText,
                                   SeriesStatusInUse, mode);
        };
        switch (context) {
        case 133: {
            IQueControlLink* editor = SeriesPageOf(f, zone);
            if (!editor)
                return;
            // CurGridRow is read when the reply arrives, so the values go to the row that is
            // current at that moment.
            DeliverQueResult(f.Area(), context,
                             TSeriesModeResult{editor->CurGridRow(), IsRelaySeriesType(f.DeviceType()), modeText,
                                               repeatText, QString::number(steps), statusText});
            store();
            return;
        }
        case 137:
            if (auto* dialog = FindFormAs<IEditStepLink>(QStringLiteral("frmEditStep")))
                dialog->SetModeAndTotalSteps(mode, quint8(steps));
            return;
        default:
            store();
            return;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowSeries)"));
    }
}

void SaveStepOfSeries(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, quint8 step, int scene,
                      int minutes, int seconds, int tenths)
{
    const QVariant device = TmpDeviceIndex(subNetID, deviceID);
    if (device.isNull())
        return;
    // The step number is part of the key, so reading a step again overwrites its row instead of
    // adding one.
    UpsertQueRow("tmpStep",
                 {{"DIndex", device}, {"ZoneIndex", zone}, {"SeriesIndex", sequence}, {"StepIndex", step}},
                 {{"QueIndex", scene},
                  {"QtyIntervalMinute", minutes},
                  {"QtyIntervalSecond", seconds},
                  {"QtyIntervalTenthSecond", tenths}});
}

void ShowStep(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const bool area7 = f.Area() == 7;
        // The interval is the last field of both layouts: bytes 5-6 on area 7, bytes 4-5
        // elsewhere. Having its second byte means the earlier fields are there as well.
        if (!f.Has(area7 ? 6 : 5))
            return;
        const quint8 zone = f.B(0);
        const quint8 sequence = f.B(1);
        const quint8 step = f.B(2);
        int scene = area7 ? f.W(3) : f.B(3);
        // A scene out of range keeps its step and interval and loses just the scene number:
        // outside area 7 byte 99 stays 99 and 120 becomes 0.
        if (scene > (area7 ? GetMaxQueNum(7, f.DeviceType(), quint16(f.MaxValue())) : MaxOldLayoutScene))
            scene = 0;
        const int tenths = area7 ? f.W(5) : f.W(4);
        // For example, 653 tenths become 1 minute, 5 seconds and 3 tenths.
        TQueTime interval = QueTimeOfTenths(tenths);
        // The relay modules never run a step of no seconds.
        if (IsRelaySeriesType(f.DeviceType()) && tenths <= MaxQueTimeTenths && interval.Second == 0)
            interval.Second = 1;
        // The page gets scene and interval without a store; other contexts store the same adjusted
        // values.
        if (context == 134) {
            DeliverQueResult(f.Area(), context, TSeriesStepResult{step, scene, QueTimeText(interval, true)});
            return;
        }
        SaveStepOfSeries(f.SubNetID(), f.DeviceID(), zone, sequence, step, scene, interval.Minute, interval.Second,
                         interval.Tenth);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowStep)"));
    }
}

// ---- Remarks and the zone of the sequences -------------------------------------------------------------------

void SaveSeriesRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, const QString& remark)
{
    const QVariant device = TmpDeviceIndex(subNetID, deviceID);
    if (device.isNull())
        return;
    // Unlike the mode reply, this one sets IsHadUpdatedSeriesName on an existing row too, because
    // the remark has now been read.
    UpsertQueRow("tmpSeries", SeriesKey(device, zone, sequence),
                 {{"Remark", remark}, {"IsHadUpdatedSeriesName", 1}, {"IsQueCtrl", 1}});
}

void ShowSeriesRemark(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const std::optional<QString> remark = f.Remark(2);
        // Tests whether a remark was delivered, not whether it has text: an empty remark goes on
        // and can replace a stored one.
        if (!remark)
            return;
        const quint8 zone = f.B(0);
        const quint8 sequence = f.B(1);
        const auto store = [&] { SaveSeriesRemark(f.SubNetID(), f.DeviceID(), zone, sequence, *remark); };
        switch (context) {
        case 130: {
            const IQueControlLink* editor = FindQueControlByArea(f.Area());
            // Row 0 gets no result. The store below does not depend on the editor, so a remark is
            // kept even when the page is gone.
            if (editor && editor->CurGridRow() != 0)
                DeliverQueResult(f.Area(), context, TSeriesRemarkResult{editor->CurGridRow(), sequence, *remark});
            // The types from 423 on (relay modules) keep their sequence remarks in the grid only.
            if (f.DeviceType() < 423)
                store();
            return;
        }
        case 131:
            if (auto* dialog = FindFormAs<IEditSeriesRemarkLink>(QStringLiteral("frmEditSeriesRemark")))
                dialog->SetSeriesRemark(*remark);
            return;
        // Listed so that these contexts do not fall into the default branch and store the remark.
        case 147:
        case 183:
            return;
        case 180:
            // Sequence 3 with the remark Hall reads 3-Hall. The remark is inserted last, so a
            // percent mark with a digit in it stays plain text.
            if (auto* panel = FindFormAs<IPanelKeyFunObjectLink>(PanelFormName))
                panel->ShowKeyFunObjectText(5, QStringLiteral("%1-%2").arg(sequence).arg(*remark));
            return;
        default:
            store();
            return;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowSeriesRemark)"));
    }
}

void SetZoneHasSeriesForKorvex(const QString& dIndex, quint8 zone)
{
    try {
        const QVariant device = DIndexParam(dIndex);
        RunInTransaction([&] {
            // The order matters: clearing after setting would wipe the new mark. If the second
            // update fails, the transaction brings the old marks back. A zone without a tmpZone
            // row leaves the device with no marked zone.
            return ExecSQL(QStringLiteral("update tmpZone set IsHadSeriesForKorvex=0 where DIndex=?"), {device}) &&
                   ExecSQL(QStringLiteral("update tmpZone set IsHadSeriesForKorvex=1 where DIndex=? and ZoneIndex=?"),
                           {device, zone});
        });
    } catch (...) {
    }
}
