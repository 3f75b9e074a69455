/*
 * Decodes replies that carry one byte per channel into grid texts and tmpChns columns. Limits,
 * maximum levels and delays go through ShowThenStore, which takes the texts straight from the
 * frame and saves afterwards. Load types and change attributes are saved first, because their
 * texts come from joining the stored codes with a definition table. SaveChnsInfo does the writing
 * for both ways: it finds the column in KindColumns and the value through ByteOf and StoredValue.
 * Exceptions in the Show functions end in an error box, those in SaveChnsInfo in a plain false.
 */
#include "devices/dimmer/protocol/unitRecQueChnsInfo.h"

#include "devices/dimmer/pages/unitQueContextTable.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanFormRegistry.h"

#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int MaxTurnOnDelayTenths = 250;
constexpr int MaxPowerOnDelaySeconds = 60;

// Ties a kind to the tmpChns column of its value and to the flag column that is set with it. A new
// kind needs a row in KindColumns, or SaveChnsInfo refuses it.
struct TKindColumn {
    TChnsInfoKind Kind;
    const char* Column;
    const char* Flag;
};
constexpr TKindColumn KindColumns[] = {
    {TChnsInfoKind::Remark, "Remark", "IsHadUpdatedChnsName"},
    {TChnsInfoKind::LoadType, "QtyLoadType", "IsHadUpdatedLoadType"},
    {TChnsInfoKind::LowLimit, "QtyLowLimit", "IsHadUpdatedLowLimit"},
    {TChnsInfoKind::HighLimit, "QtyHighLimit", "IsHadUpdatedHighLimit"},
    {TChnsInfoKind::MaxLevel, "QtyMaxLevel", "IsHadUpdatedMaxLevel"},
    {TChnsInfoKind::TurnOnDelayTime, "QtyTurnOnDelayTime", "IsHadUpdatedTurnOnDelayTime"},
    {TChnsInfoKind::PowerOnDelayTime, "QtyPowerOnDelayTime", "IsHadUpdatedPowerOnDelayTime"},
    {TChnsInfoKind::ChangeAttribute, "QtyChnsChangeAttribute", "IsHadUpdatedChangeAttribute"},
    {TChnsInfoKind::FadeRate, "QtyFadeRate", "IsHadUpdatedFadeRate"},
    {TChnsInfoKind::SysFail, "QtySysFail", "IsHadUpdatedSysFail"},
    {TChnsInfoKind::PowerOn, "QtyPowerOn", "IsHadUpdatedPowerOn"},
};

// Null for a kind without a row; otherwise the pointer leads into the constant table and stays
// valid.
const TKindColumn* ColumnOf(TChnsInfoKind kind)
{
    for (const TKindColumn& column : KindColumns)
        if (column.Kind == kind)
            return &column;
    return nullptr;
}

// The payload byte that holds channel S's value of the kind.
int ByteOf(TChnsInfoKind kind, const TQueFrame& f, int channel)
{
    // Channel 5's load type is in byte 4, or in byte 6 of a long frame; its lower limit is in byte
    // 5 or 7.
    const int longOffset = f.IsLong() ? 2 : 0;
    switch (kind) {
    case TChnsInfoKind::LoadType:
    case TChnsInfoKind::MaxLevel:
        return channel - 1 + longOffset;
    case TChnsInfoKind::LowLimit:
    case TChnsInfoKind::HighLimit:
        // One byte further than the maximum levels, because the selector that ShowChnsLimit reads
        // comes before the values.
        return channel + longOffset;
    case TChnsInfoKind::TurnOnDelayTime:
    case TChnsInfoKind::PowerOnDelayTime:
        // The hotel module's delay tables begin with the table number.
        return f.IsHotel() ? channel : channel - 1;
    case TChnsInfoKind::ChangeAttribute:
        return channel + 1;
    default:
        return channel;
    }
}

// Whether the frame carries the values of all the sender's channels.
bool CarriesChannels(TChnsInfoKind kind, const TQueFrame& f)
{
    // The byte number rises with the channel, so testing the last channel covers the others: a
    // short limit reply for 6 channels must reach byte 6. A module without channels passes, and
    // the loops over 1..MaxValue then do nothing.
    return f.MaxValue() <= 0 || f.Has(ByteOf(kind, f, f.MaxValue()));
}

// Both the grid text and the stored value go through here, so they agree: codes 0 and 16 become
// 15, 7 stays 7.
int FadeIndex(int value)
{
    return value == 0 || value > MaxFadeIndex ? MaxFadeIndex : value;
}

// Brings the raw byte into the range and unit of its column. A level byte of 130 is stored as 100,
// but as 130 on the 512-channel models; a turn-on byte of 37 becomes 3.7 seconds; a change
// attribute of 8 becomes 1. Load types are kept as they come.
QVariant StoredValue(TChnsInfoKind kind, const TQueFrame& f, int channel)
{
    const int value = f.B(ByteOf(kind, f, channel));
    const bool hotelNonRelay = f.IsHotel() && !IsHotelRelayChannel(channel);
    switch (kind) {
    case TChnsInfoKind::LowLimit:
    case TChnsInfoKind::HighLimit:
    case TChnsInfoKind::MaxLevel:
        return f.Is512() ? value : std::min(value, MaxPercent);
    case TChnsInfoKind::TurnOnDelayTime:
        return hotelNonRelay ? 0.0 : std::min(value, MaxTurnOnDelayTenths) / 10.0;
    case TChnsInfoKind::PowerOnDelayTime:
        return hotelNonRelay ? 0 : std::min(value, MaxPowerOnDelaySeconds);
    case TChnsInfoKind::ChangeAttribute:
        return value != 0 ? 1 : 0;
    case TChnsInfoKind::FadeRate:
        return FadeIndex(value);
    case TChnsInfoKind::SysFail:
    case TChnsInfoKind::PowerOn:
        return std::min(value, MaxPercent);
    default:
        return value;
    }
}

// A level as the channel grid shows it: the 512-channel models by ChnsShowStyle, the others at most 100 and,
// where asked, "N/A" on the hotel module's relay and curtain channels.
QString LevelText(const TQueFrame& f, int channel, int value, bool hotelNotApplicable)
{
    // Tested first, so neither the cap of 100 nor the "N/A" rule touches the values of these
    // models.
    if (f.Is512())
        return Level512Text(value, ChnsShowStyle);
    if (hotelNotApplicable && f.IsHotel() && !IsHotelLevelChannel(channel))
        return NotApplicableText();
    return QString::number(std::min(value, MaxPercent));
}

// The zone that the channel page shows: its device and channels in grid row order.
struct TChnsPage {
    QVariant Device;
    int Zone = 0;
    std::vector<int> Channels;
};

// Takes the module and zone from the editor as it stands at the moment of the call. The device
// text is split at its dashes; the first two parts must be there, while the third is passed on
// unchecked. A closed editor, an incomplete device text or no zone gives nothing, so callers have
// to test the result.
std::optional<TChnsPage> ChannelPageOf(const IQueControlLink* editor)
{
    if (!editor)
        return std::nullopt;
    const QString device = editor->ShownDevice(TQuePage::Channel);
    const QString subNetID = GetSubString(device, 1, QStringLiteral("-"));
    const QString deviceID = GetSubString(device, 2, QStringLiteral("-"));
    const std::optional<int> zone = editor->ShownZone(TQuePage::Channel);
    if (subNetID.isEmpty() || deviceID.isEmpty() || !zone)
        return std::nullopt;
    TChnsPage page;
    page.Device = TmpDeviceIndex(subNetID, deviceID, GetSubString(device, 3, QStringLiteral("-")));
    page.Zone = *zone;
    page.Channels = ZoneChannels(page.Device, page.Zone);
    return page;
}

// The text of each channel's stored code in the definition table, in grid row order.
std::vector<QString> StoredNotes(const TChnsPage& page, const char* codeColumn, const char* table, const char* key)
{
    std::vector<QString> notes;
    // The left join keeps a row for a channel whose code has no definition, with an empty text, so
    // the list stays in step with the grid rows; an inner join would shift the later texts up.
    // Column and table names cannot be bound as parameters and are put in by arg, while device and
    // zone are bound.
    const QString sql = QStringLiteral("select d.%1 from tmpChns c left join %2 d on d.%3=c.%4 "
                                       "where c.DIndex=? and c.ZoneIndex=? order by c.ChnsIndex")
                            .arg(LanguageNoteColumn(), QString::fromLatin1(table), QString::fromLatin1(key),
                                 QString::fromLatin1(codeColumn));
    for (const QVariantList& row : ReadQueRows(sql, {page.Device, page.Zone}))
        notes.push_back(row.value(0).toString().trimmed());
    return notes;
}

// Replaces empty texts in their places, so that number and order still match the grid rows.
std::vector<QString> WithFallback(std::vector<QString> notes, const QString& fallback)
{
    for (QString& note : notes)
        if (note.isEmpty())
            note = fallback;
    return notes;
}

// The text of each of the module's channels: Texts[n - 1] channel n's.
TChannelAttributeResult AttributeResult(TChnsInfoKind kind, const TQueFrame& f,
                                        const std::function<QString(int channel)>& text)
{
    TChannelAttributeResult result{kind, f.SubNetID(), f.DeviceID(), {}};
    for (int channel = 1; channel <= f.MaxValue(); ++channel)
        result.Texts.push_back(text(channel));
    return result;
}

// The text of each of the module's channels' stored code in the definition table (`fallback` where it has
// none), after the frame's values were stored.
TChannelAttributeResult StoredNotesResult(TChnsInfoKind kind, const TQueFrame& f, const char* codeColumn,
                                          const char* table, const char* key, const QString& fallback)
{
    const QString sql = QStringLiteral("select c.ChnsIndex, d.%1 from tmpChns c left join %2 d on d.%3=c.%4 "
                                       "where c.DIndex=? order by c.ChnsIndex")
                            .arg(LanguageNoteColumn(), QString::fromLatin1(table), QString::fromLatin1(key),
                                 QString::fromLatin1(codeColumn));
    TChannelAttributeResult result{kind, f.SubNetID(), f.DeviceID(), {}};
    for (const QVariantList& row : ReadQueRows(sql, {f.Device()})) {
        const int channel = row.value(0).toInt();
        // The index is channel - 1, so a number below 1 has no place in Texts.
        if (channel < 1)
            continue;
        // The stored channel numbers may have gaps. With rows 1, 2 and 5 the list grows from 2 to
        // 5, and channels 3 and 4 keep the fallback.
        if (int(result.Texts.size()) < channel)
            result.Texts.resize(std::size_t(channel), fallback);
        const QString note = row.value(1).toString().trimmed();
        result.Texts[std::size_t(channel - 1)] = note.isEmpty() ? fallback : note;
    }
    return result;
}

// The display context hands the values to the page the context table names (text gets the channel and the
// editor's device area), then the values are stored; a display context whose editor is closed stores nothing;
// any other context only stores them.
void ShowThenStore(std::span<const quint8> frame, quint16 context, quint16 displayContext, TChnsInfoKind kind,
                   const std::function<QString(const TQueFrame& f, int channel, int editorArea)>& text)
{
    const TQueFrame f(frame);
    // Checked before anything is shown, so no part of a reply that is too short reaches the grid
    // or the table.
    if (!CarriesChannels(kind, f))
        return;
    if (context == displayContext) {
        const IQueControlLink* editor = FindQueControlByArea(f.Area());
        if (!editor)
            return;
        const int area = editor->CurDeviceArea();
        // Delivery comes before saving and does not depend on it: a device without tmpChns rows
        // still has its values handed to the page, although SaveChnsInfo then returns false.
        DeliverQueResult(f.Area(), context, AttributeResult(kind, f, [&](int channel) {
                             return text(f, channel, area);
                         }));
    }
    SaveChnsInfo(kind, frame);
}

} // namespace

bool SaveChnsInfo(TChnsInfoKind kind, std::span<const quint8> frame, const QString& remark, quint16 channel)
{
    try {
        const TQueFrame f(frame);
        const TKindColumn* column = ColumnOf(kind);
        // A remark comes as an argument and not from the value bytes, so the length check is left
        // out; the frame then only names the device.
        if (!column || (kind != TChnsInfoKind::Remark && !CarriesChannels(kind, f)))
            return false;
        const QVariant device = f.Device();
        if (device.isNull())
            return false;
        // An SQL update that matches no row is not an error, so a device without rows has to be
        // found out beforehand. One missing channel among existing rows goes unreported.
        if (!HasRows(QStringLiteral("select ChnsIndex from tmpChns where DIndex=? limit 1"), {device}))
            return false;
        // Value and flag change in one statement, so a row cannot get one without the other.
        const QString sql = QStringLiteral("update tmpChns set %1=?, %2=1 where DIndex=? and ChnsIndex=?")
                                .arg(QString::fromLatin1(column->Column), QString::fromLatin1(column->Flag));
        return RunInTransaction([&] {
            if (kind == TChnsInfoKind::Remark)
                return ExecSQL(sql, {remark, device, channel});
            // The first update that fails ends the loop and hands false to RunInTransaction.
            for (int s = 1; s <= f.MaxValue(); ++s)
                if (!ExecSQL(sql, {StoredValue(kind, f, s), device, s}))
                    return false;
            return true;
        });
    } catch (...) {
        // Database errors raised here look the same as a short frame: callers get false and show
        // no error box for them.
        return false;
    }
}

// Contexts 50 and 54 both read the texts back from the table, so the save has to come first.
// Context 50 delivers the module's channels, context 54 only those of the zone on the channel
// page.
void ShowChnsLoadType(std::span<const quint8> frame, quint16 context)
{
    try {
        if (context == 310) {
            SaveChnsInfo(TChnsInfoKind::LoadType, frame);
            return;
        }
        if (context != 50 && context != 54)
            return;
        const TQueFrame f(frame);
        // The text of load type 0 also stands in for a code that has no definition or a blank one.
        const QString untyped = GetLoadTypeNoteFrmLoadType(0);
        if (context == 50) {
            if (!IsQueEditorOpen(f.Area()) || !SaveChnsInfo(TChnsInfoKind::LoadType, frame))
                return;
            DeliverQueResult(f.Area(), context, StoredNotesResult(TChnsInfoKind::LoadType, f, "QtyLoadType",
                                                                  "defChnsLoadType", "LoadType", untyped));
            return;
        }
        IQueControlLink* editor = FindQueControlByArea(f.Area());
        const std::optional<TChnsPage> page = ChannelPageOf(editor);
        // The order of the two tests matters: the save runs even when no zone is shown, so context
        // 54 stores the values with the editor closed, while context 50 does not.
        if (!SaveChnsInfo(TChnsInfoKind::LoadType, frame) || !page)
            return;
        if (auto* window = FindFormAs<IChannelDialogView>(EditChnsLoadTypeFormName))
            window->ShowLoadTypes(
                WithFallback(StoredNotes(*page, "QtyLoadType", "defChnsLoadType", "LoadType"), untyped));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowChnsLoadType)"));
    }
}

void ShowChnsLimit(std::span<const quint8> frame, quint16 context)
{
    // The position is the selector: 0 picks lower limits, 2 fade rates, 4 power-on levels. Another
    // order would store values in the wrong column and upset the selector <= 1 test below.
    static constexpr TChnsInfoKind Kinds[] = {TChnsInfoKind::LowLimit, TChnsInfoKind::HighLimit,
                                              TChnsInfoKind::FadeRate, TChnsInfoKind::SysFail, TChnsInfoKind::PowerOn};
    try {
        const TQueFrame f(frame);
        const int selectorByte = f.IsLong() ? 2 : 0;
        const int selector = f.B(selectorByte);
        if (!f.Has(selectorByte) || selector >= int(std::size(Kinds)))
            return;
        ShowThenStore(frame, context, 50, Kinds[selector],
                      [selector](const TQueFrame& f, int channel, int area) {
                          // In area 7 channel 3 is read from byte 5, elsewhere from byte 3.
                          const int value = f.B(channel + (area == 7 ? 2 : 0));
                          if (Kinds[selector] == TChnsInfoKind::FadeRate)
                              return GetFadeRateFrmX(FadeIndex(value));
                          // Only the two limits, selectors 0 and 1, ask for "N/A" on hotel
                          // channels without a level; the system-failure and power-on levels are
                          // shown as numbers there too.
                          return LevelText(f, channel, value, selector <= 1);
                      });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowChnsLimit)"));
    }
}

void ShowChnsMaxLevel(std::span<const quint8> frame, quint16 context)
{
    try {
        ShowThenStore(frame, context, 50, TChnsInfoKind::MaxLevel, [](const TQueFrame& f, int channel, int area) {
            // No selector comes before these values: channel 1 is in byte 0, or in byte 2 in area
            // 7.
            return LevelText(f, channel, f.B(channel + (area == 7 ? 1 : -1)), true);
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowChnsMaxLevel)"));
    }
}

namespace {

// A delay of the hotel module's relay channels 3..6 (none on its other channels), else of every channel.
QString DelayText(const TQueFrame& f, TChnsInfoKind kind, int channel, const std::function<QString(int)>& text)
{
    if (f.IsHotel() && !IsHotelRelayChannel(channel))
        return NotApplicableText();
    // Goes through ByteOf as the saving does, so both use the same byte: channel 3 is in byte 3 on
    // the hotel module and in byte 2 on others.
    return text(f.B(ByteOf(kind, f, channel)));
}

} // namespace

void ShowChnsTurnOnDelayTime(std::span<const quint8> frame, quint16 context)
{
    try {
        ShowThenStore(frame, context, 59, TChnsInfoKind::TurnOnDelayTime, [](const TQueFrame& f, int channel, int) {
            return DelayText(f, TChnsInfoKind::TurnOnDelayTime, channel, [](int tenths) {
                // The byte counts tenths of a second: 37 is shown as 3.7, the same value that
                // StoredValue writes.
                return OneDecimalText(std::min(tenths, MaxTurnOnDelayTenths) / 10.0);
            });
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowChnsTurnOnDelayTime)"));
    }
}

// Whole seconds: a byte of 90 is shown and stored as 60. Hotel channels outside the relays show
// "N/A", while 0 is stored for them.
void ShowChnsPowerOnDelayTime(std::span<const quint8> frame, quint16 context)
{
    try {
        ShowThenStore(frame, context, 62, TChnsInfoKind::PowerOnDelayTime, [](const TQueFrame& f, int channel, int) {
            return DelayText(f, TChnsInfoKind::PowerOnDelayTime, channel, [](int seconds) {
                return QString::number(std::min(seconds, MaxPowerOnDelaySeconds));
            });
        });
    } catch (const std::exception& e) {
        // This display has no tag of its own: the error box shows the message alone.
        ShowErrorBox(e, QString());
    }
}

void ShowChnsChangeInfo(std::span<const quint8> frame, quint16 context)
{
    try {
        if (context != 66)
            return;
        const TQueFrame f(frame);
        // Nothing is delivered when the save fails, since the texts would then describe older
        // codes.
        if (!IsQueEditorOpen(f.Area()) || !SaveChnsInfo(TChnsInfoKind::ChangeAttribute, frame))
            return;
        // Non-zero bytes were stored as 1, so the texts are those of ID 0 and 1; a channel without
        // a definition gets an empty one.
        DeliverQueResult(f.Area(), context, StoredNotesResult(TChnsInfoKind::ChangeAttribute, f,
                                                              "QtyChnsChangeAttribute", "defChnsChange", "ID",
                                                              QString()));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowChnsChangeInfo)"));
    }
}
