// The enables of a day's modes (0xD06D) and the timer editor's monitor: the running mode of a channel (0xD06F)
// and the values of a sensor group (0xD071).
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerModelLimits.h"
#include "devices/timer/protocol/zanTimerReplyFrame.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/database/zanPublicConnection.h"

#include <algorithm>

namespace {

constexpr quint16 RailTimerType = 108;
// A sensor word of 65535 carries no reading: MonitorSensorGroup shows the text other/00022 in its
// place instead of the number.
constexpr quint16 NoSensorValue = 65535;

// The tree's node images.
constexpr int ImageOn = 1;
constexpr int ImageOff = 2;
// A mode node with this image keeps it while the mode's enable bit is 0, and changes to ImageOn
// once the bit is 1.
constexpr int ImageKept = 7;
constexpr int ImageGroupMet = 1;
constexpr int ImageGroupNotMet = 2;

ITimerEditorLink* TimerEditor()
{
    return FindOpenWindowAs<ITimerEditorLink>(TimerEditorFormName);
}

// Byte p(4 + mode) holds one mode: bit 0 is its enable, and bit g says whether sensor group g is
// valid. For example 0x0B (binary 1011) stores the mode enabled with groups 1 and 3 valid and
// groups 2 and 4 not. The first row that fails ends the work with false, so the caller leaves the
// reply unseen.
bool StoreModeEnables(const TTimerReply& r, qint64 dIndex)
{
    return RunInTransaction([&] {
        for (int mode = 0; mode < TimerModesPerDay; ++mode) {
            const quint8 bits = r.P(4 + mode);
            TTimerColumns key{{"DIndex", dIndex}, {"ChannelIndex", r.P(0)}, {"SeasonIndex", r.P(2)},
                              {"DayType", r.P(1)}, {"DayDtl", r.P(3)}, {"Mode", mode}};
            if (!StoreTimerRow(QStringLiteral("tmpDayMode"), key, {{"IsEnable", bits & 1}, {"IsHadUpdateEnable", 1}}))
                return false;
            // The mode's own row must be stored before this column joins the key, as tmpDayMode is
            // keyed without it. The loop then overwrites this last entry for each group rather
            // than building the key again.
            key.push_back({"SensorGroupIndex", 0});
            for (int group = 1; group <= TimerSensorGroupsPerMode; ++group) {
                key.back().Value = group;
                if (!StoreTimerRow(QStringLiteral("tmpSensorGroup"), key, {{"SensorValid", (bits >> group) & 1}}))
                    return false;
            }
        }
        return true;
    });
}

// "<day type>  <number>" of the channel's last run status, as the rail timer shows its working day.
QString RunStatusDayText(qint64 dIndex)
{
    TCachedQuery query;
    // These defaults stand when the query fails or finds no row, and give the plain working-day
    // caption without a number.
    int dayType = TimerDayType::WorkingDay;
    int weekID = 0;
    int feastID = 0;
    // The row is looked up under the same TimerRunStatusChannel that ShowCurChannelRunningStatus
    // files it under, so the text is as recent as the last run status stored for that channel.
    if (RunStatement(query,
                     QStringLiteral("select DayType, WeekID, FeastID from tmpCurChannelRuningStatus where DIndex=? "
                                    "and ChannelIndex=?"),
                     {dIndex, TimerRunStatusChannel})
        && query.next()) {
        dayType = query.value(0).toInt();
        weekID = query.value(1).toInt();
        feastID = query.value(2).toInt();
    }
    if (dayType == TimerDayType::RestDay)
        return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04737")) + QStringLiteral("  ") + QString::number(weekID);
    if (dayType == TimerDayType::Holiday)
        return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04738")) + QStringLiteral("  ") + QString::number(feastID);
    return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04736"));
}

// The caller passes TimerRunStatusSeason, which is taken from a reply without a range check, so a
// season above 3 has to be handled here and gives an empty text.
QString SeasonText(quint8 season)
{
    switch (season) {
    case 0: return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04799"));
    case 1: return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04800"));
    case 2: return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04801"));
    case 3: return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04802"));
    default: return QString();
    }
}

// Rest days and holidays are counted from 0 in the frame and from 1 on screen: a rest day with p5
// = 2 is shown as number 3. The rest day lies in p5, the holiday in p4.
QString MonitorRootText(const TTimerReply& r, quint8 dayType)
{
    if (dayType == TimerDayType::RestDay)
        return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04737")) + QString::number(r.P(5) + 1);
    if (dayType == TimerDayType::Holiday)
        return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04738")) + QString::number(r.P(4) + 1);
    // For the rail timer a working day in this frame is not the last word: the text comes from the
    // stored run status, which may name a rest day or a holiday. Without a device index the plain
    // working-day caption takes its place.
    if (dayType == TimerDayType::WorkingDay && r.SourceType() == RailTimerType) {
        const auto dIndex = r.DIndex();
        const QString day = dIndex ? RunStatusDayText(*dIndex)
                                   : GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04736"));
        return SeasonText(TimerRunStatusSeason) + QStringLiteral("  ") + day;
    }
    return GetLanguageText(QStringLiteral("frmTimer"), QStringLiteral("04736"));
}

// The sensor group a child line names: the digit 1..4 after its first "(S" (the monitor page writes
// "<caption><g>(S<g>)"); 0 when none.
int SensorGroupOfLine(const QString& text)
{
    // In "Dry(S3)" the mark is found at 3 and the digit is read at 5, giving group 3.
    const int open = text.indexOf(QLatin1String("(S"));
    // A text that ends right after "(S" has no character left to read.
    if (open < 0 || open + 2 >= text.size())
        return 0;
    // digitValue gives -1 for a character that is no digit, which the range test below turns into
    // 0.
    const int group = text.at(open + 2).digitValue();
    return group >= 1 && group <= TimerSensorGroupsPerMode ? group : 0;
}

// Two counters run side by side: `mode` picks the byte in the frame, `node` the line in the tree.
// A mode missing from the tree is skipped without advancing `node`, so with modes 0 and 2 present,
// p8 (mode 2) sets node 1.
void ShowModeImages(ITimerEditorLink& editor, const TTimerReply& r)
{
    int node = 0;
    for (int mode = 0; mode < TimerModesPerDay; ++mode) {
        if (!editor.IsMonitorModePresent(mode))
            continue;
        const quint8 bits = r.P(6 + mode);
        if (bits & 1)
            editor.SetMonitorModeNodeImage(node, ImageOn);
        else if (editor.MonitorModeNodeImage(node) != ImageKept)
            editor.SetMonitorModeNodeImage(node, ImageOff);
        const QStringList children = editor.MonitorModeChildTexts(node);
        // The last two children are never treated as sensor groups, so five children leave the
        // first three to look at and fewer than three leave none. A child that names no group
        // keeps its image.
        if (children.size() >= 3)
            for (int child = 0; child < children.size() - 2; ++child)
                if (const int group = SensorGroupOfLine(children.at(child)))
                    editor.SetMonitorModeChildImage(node, child, (bits >> group) & 1 ? ImageGroupMet : ImageGroupNotMet);
        ++node;
    }
}

// True means that the reply answers its request, not that the tree was drawn: drawing happens just
// for a refresh whose running day is the one already recorded.
bool MonitorModeStatus(const TTimerReply& r)
{
    ITimerEditorLink* editor = TimerEditor();
    if (!editor || !editor->IsMonitorPageCurrent() || !editor->HasMonitorDeviceAndChannel()
        || editor->IsMonitorChannelOff() || !r.Has(17))
        return false;
    const quint8 channel = r.P(0);
    // The channel must be the one the editor shows now, so a reply for another channel cannot
    // change the recorded day or the images.
    if (channel >= TimerChannelCount || channel != editor->MonitorChannel())
        return false;
    TimerMonitorChannel = channel;
    const quint8 dayType = r.P(2);
    const quint8 runningDay = dayType == TimerDayType::RestDay ? r.P(5) : dayType == TimerDayType::Holiday ? r.P(4) : 0;
    // For this context the running day is recorded for later refreshes to compare with, and the
    // tree is left alone.
    if (r.Context == TimerMonitorChosenContext) {
        TimerMonitorDayType = dayType;
        TimerMonitorDayDtl = runningDay;
        return true;
    }
    if (r.Context != TimerMonitorRefreshContext)
        return false;
    // A new running day is recorded and flagged, and nothing is drawn from this frame. The next
    // refresh that reports the same day passes this test and draws.
    if (dayType != TimerMonitorDayType || runningDay != TimerMonitorDayDtl) {
        TimerMonitorDayType = dayType;
        TimerMonitorDayDtl = runningDay;
        TimerMonitorChanged = true;
        return true;
    }
    editor->SetMonitorChannelImage(channel, r.P(1) == 1 ? 0 : 1);
    editor->SetMonitorRootText(MonitorRootText(r, dayType));
    ShowModeImages(*editor, r);
    return true;
}

// The reply must echo the channel, mode and sensor group the editor currently shows; otherwise it
// is ignored and stays unseen.
bool MonitorSensorGroup(const TTimerReply& r)
{
    ITimerEditorLink* editor = TimerEditor();
    if (!editor || !r.Has(3) || r.P(0) != editor->MonitorChannel() || r.P(1) != editor->MonitorMode()
        || r.P(2) != editor->MonitorSensorGroup())
        return false;
    // Sensor i (from 1) lies in p(4i)..p(4i+3): as many as the frame carries.
    const int announced = r.P(3);
    int count = announced;
    // Steps back to the last sensor whose four bytes all arrived. With 3 announced and a frame
    // ending at p12, p15 is missing but p11 is there, so 2 are shown.
    while (count > 0 && !r.Has(4 * count + 3))
        --count;
    // With no complete sensor the request still counts as answered, and the editor's list is not
    // touched.
    if (count == 0)
        return true;
    std::vector<TTimerMonitorSensorLine> lines;
    for (int i = 1; i <= count; ++i) {
        const quint16 value = r.Word(4 * i + 2);
        lines.push_back({QString::number(r.P(4 * i)), QString::number(r.P(4 * i + 1)),
                         value == NoSensorValue ? GetLanguageText(QStringLiteral("other"), QStringLiteral("00022"))
                                                : QString::number(value)});
    }
    // The relation follows the last sensor announced: a frame cut short has none.
    const int relationAt = 4 * announced + 4;
    // The position is worked out from the announced number, not the trimmed one: for 2 sensors it
    // is p12. A single sensor has nothing to be related to and gets no such line.
    if (announced > 1 && r.Has(relationAt))
        lines.push_back({GetLanguageText(QStringLiteral("other"), QStringLiteral("00090")),
                         GetSensorRelationNoteFrmSensorRelation(r.P(relationAt)), QString()});
    editor->ShowMonitorSensors(lines);
    return true;
}

} // namespace

// Seen when every mode's enable and sensor-group flags were stored.
// Only a day the model has: channel p0, day type p1, season p2, day p3.
void ShowDayModeEnable(const TTimerReply& r)
{
    if (!r.Has(15) || !IsTimerChannelOf(r.SourceType(), r.P(0)) || !IsTimerDayType(r.P(1)) || !IsTimerSeason(r.P(2))
        || !IsTimerDayOf(r.SourceType(), r.P(3)))
        return;
    const auto dIndex = r.DIndex();
    if (!dIndex)
        return;
    // These are the values MonitorModeStatus compares a refresh with. They are set before the rows
    // are stored, and so hold even if storing fails.
    if (r.Context == TimerAllModeEnableContext) {
        TimerMonitorChannel = r.P(0);
        TimerMonitorDayType = r.P(1);
        TimerMonitorDayDtl = r.P(3);
    }
    if (StoreModeEnables(r, *dIndex))
        r.Seen();
}

void ShowMonitorModeStatus(const TTimerReply& r)
{
    if (MonitorModeStatus(r))
        r.Seen();
}

void ShowMonitorSensorGroup(const TTimerReply& r)
{
    if (MonitorSensorGroup(r))
        r.Seen();
}
