/*
 * Decodes control targets from device bytes and writes them as readable text into one grid row
 * each. The three Show functions for the grid each read their own byte layout into a TTarget, and
 * WriteTarget turns that into columns 1 to 7, choosing texts and units by the target's kind. Panel
 * and audio targets go on to their own helpers, and the audio texts can also be had without a
 * grid. Names of modes and states come from database tables read through the shared PublicQuery
 * objects, unit texts from the language texts.
 */
#include "ui/deviceviews/zanTargetDisplay.h"

#include "foundation/catalogue/zanConst.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "ui/grids/zanStringGrid.h"

namespace {

// Target kinds (codes of defGroupMemberType) that show their parameters in their own way.
enum TTargetKind : int {
    KindScene = 0,
    KindSequence = 1,
    KindUniversalSwitch = 2,
    KindSingleChannel = 4,
    KindBroadcastScene = 5,
    KindBroadcastChannel = 6,
    KindCurtain = 7,
    KindSwitchControl = 10,
    KindIRControl = 12,
    KindGPRSControl = 13,
    KindPanelControl = 14,
    KindSecurity = 17,
    KindAudio = 18,
};

// Reply targets (one target from a reply, one record of a list reply) and the records of a target array are
// shown by slightly different rules; the layout says which.
enum class TTargetLayout { Reply, Array };

// The common form of all byte layouts, so that WriteTarget need not know where a value stood. A
// reply's two time bytes are joined in Third and Fourth stays 0; an array record keeps them apart.
struct TTarget {
    int Kind = 0;
    int SubNetID = 0;
    int DeviceID = 0;
    int First = 0;
    int Second = 0;
    int Third = 0;                // array: third parameter; reply: run time in seconds
    int Fourth = 0;               // array only
};

// A reply's seconds are split into minutes and seconds, while an array record already holds the
// two parts. Neither is padded: 125 seconds in a reply and the bytes 2 and 5 in an array both give
// "2:5" before the unit.
QString RunTimeText(const TTarget& target, TTargetLayout layout)
{
    const QString time = layout == TTargetLayout::Reply
                             ? QStringLiteral("%1:%2").arg(target.Third / 60).arg(target.Third % 60)
                             : QStringLiteral("%1:%2").arg(target.Third).arg(target.Fourth);
    return ValueWithUnit(time, GetLanguageText("frmQueControl", "00646"));
}

// The value itself is not converted; its size alone decides the letter. With a limit of 57, 56
// reads "56C" and 57 reads "57F".
QString Temperature(int value, int fahrenheitFrom)
{
    return ValueWithUnit(QString::number(value) + (value < fahrenheitFrom ? "C" : "F"),
                         GetLanguageText("frmPanel", "03357"));
}

// Entry n (from 1) of a caption table of the active language; empty outside the table.
QString Entry(const QStringList& chinese, const QStringList& english, int n)
{
    const QStringList& texts = ByLanguage(chinese, english);
    return n >= 1 && n <= texts.size() ? texts[n - 1] : QString();
}

// Column 6 (and for some control types column 7) of an HVAC control of a panel; the control type is the ID of
// the type's note.
void ShowPanelControl(TZanStringGrid* grid, int row, const TTarget& target, TTargetLayout layout)
{
    // The type is found by way of its note, so that the name shown in column 5 and the branch
    // taken below rest on the same table entry.
    const QString typeNote = GetNoteFrmID(PublicQuery2, QStringLiteral("tmpAirControlTypeForPanelControl"), target.First);
    grid->SetCells(5, row, typeNote);
    const int type = GetIDFrmNote(PublicQuery2, QStringLiteral("tmpAirControlTypeForPanelControl"), typeNote);
    const bool array = layout == TTargetLayout::Array;
    const int second = target.Second;
    QString text;
    if (type == 0) {
        text = QStringLiteral("N/A");
    } else if (type == 4 || (!array && type == 8)) {
        // The limit depends on the layout: a second parameter of 60 for type 4 reads "60C" in an
        // array record and "60F" in a reply. Type 8 comes here only for a reply; in an array it is
        // handled further down with the limit 39.
        text = Temperature(second, array ? 64 : 57);
    } else if (type == 5) {
        text = ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlMode2"), second),
                             GetLanguageText("frmPanel", "03355"));
    } else if (type == 6) {
        text = ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlMode1"), second),
                             GetLanguageText("frmPanel", "03356"));
    } else if (type == 7 || (array && (type == 8 || type == 19))) {
        text = Temperature(second, 39);
    } else if (type == 9 || type == 10) {
        text = QString::number(second);
    } else if (array && (type == 13 || type == 14)) {
        text = ValueWithUnit(second, GetLanguageText("frmQueControl", "00647"));
    } else if (array && type >= 15 && type <= 18) {
        text = QString::number(second);
        // These types also use the third parameter: 1 looks up entry 1 of defValid, any other
        // value entry 0. The note replaces the "N/A" that WriteTarget put into column 7.
        grid->SetCells(7, row, GetNoteFrmID(PublicQuery2, QStringLiteral("defValid"), target.Third == 1 ? 1 : 0));
    } else if (array && type == 21) {
        text = GetNoteFrmID(PublicQuery1, QStringLiteral("tmpThMode"), second);
    } else if (type <= (array ? 21 : 11)) {
        // On/off controls store ON as 1 as well as 255.
        text = ValueWithUnit(
            GetNoteFrmID(PublicQuery1, QStringLiteral("defUniversalSwitchStatus"), second == 1 ? 255 : second),
            GetLanguageText("public", "99844"));
    } else {
        // Reached for types above 11 in a reply and above 21 in an array. Column 5 already shows
        // the type's note, and column 6 stays empty because WriteTarget cleared it before the
        // call.
        return;
    }
    grid->SetCells(6, row, text);
}

// Columns 5 to 7 of an audio target.
void ShowAudioTarget(TZanStringGrid* grid, int row, const TTarget& target)
{
    const TAudioTargetTexts texts = AudioTargetTexts(target.First, target.Second, target.Third, target.Fourth);
    grid->SetCells(5, row, texts.Function);
    grid->SetCells(6, row, texts.Option);
    // Without a value column 7 keeps the "N/A" written by WriteTarget.
    if (texts.Value)
        grid->SetCells(7, row, *texts.Value);
}

// Fills the columns common to all kinds first, then lets the kind replace the defaults. The panel
// kind, and the audio kind in an array, write their own cells and return early, because the two
// writes at the end would put the plain numbers back over their texts.
void WriteTarget(TZanStringGrid* grid, int row, int number, const TTarget& target, TTargetLayout layout)
{
    const bool array = layout == TTargetLayout::Array;
    const int first = target.First;
    const int second = target.Second;
    grid->SetCells(1, row, QString::number(number));
    grid->SetCells(2, row, QString::number(target.SubNetID));
    grid->SetCells(3, row, QString::number(target.DeviceID));
    grid->SetCells(4, row, GetGroupMemberTypeNoteFrmGroupMemberType(static_cast<quint8>(target.Kind)));
    // Written before the switch, since just some kinds have something to show here and overwrite
    // it.
    grid->SetCells(7, row, QStringLiteral("N/A"));

    // Plain numbers are the default, so a kind without a case of its own still shows both
    // parameters.
    QString column5 = QString::number(first);
    QString column6 = QString::number(second);
    switch (target.Kind) {
    case KindScene:
        column5 = ValueWithUnit(first, GetLanguageText("public", "99840"));
        column6 = ValueWithUnit(second, GetLanguageText("public", "99841"));
        break;
    case KindSequence:
        column5 = ValueWithUnit(first, GetLanguageText("public", "99840"));
        column6 = ValueWithUnit(second, GetLanguageText("public", "99842"));
        break;
    case KindSwitchControl:
        // A reply of this kind keeps the plain numbers; an array record is shown like a universal
        // switch.
        if (!array)
            break;
        [[fallthrough]];
    case KindUniversalSwitch:
        column5 = ValueWithUnit(first, GetLanguageText("public", "99843"));
        column6 = ValueWithUnit(GetUniversalSwitchStatusNoteFrmID(static_cast<quint8>(second)),
                                GetLanguageText("public", "99844"));
        break;
    case KindSingleChannel:
        column5 = ValueWithUnit(first, GetLanguageText("public", "99912"));
        column6 = ValueWithUnit(second, GetLanguageText("frmQueControl", "00647"));
        grid->SetCells(7, row, RunTimeText(target, layout));
        break;
    case KindBroadcastScene:
        // A broadcast goes to no single area or channel, so a fixed text stands here and the first
        // parameter is not shown.
        column5 = GetLanguageText("public", "99919");
        column6 = ValueWithUnit(second, GetLanguageText("public", "99841"));
        break;
    case KindBroadcastChannel:
        column5 = GetLanguageText("public", "99920");
        column6 = ValueWithUnit(second, GetLanguageText("frmQueControl", "00647"));
        grid->SetCells(7, row, RunTimeText(target, layout));
        break;
    case KindCurtain:
        column5 = ValueWithUnit(first, GetLanguageText("public", "99843"));
        column6 = ValueWithUnit(
            GetNoteFrmID(array ? PublicQuery1 : PublicQuery2, QStringLiteral("defCurtainStatus"), second),
            GetLanguageText("public", "99844"));
        break;
    case KindIRControl:
        // In an array just the first parameter gets a unit and column 6 keeps the plain number; in
        // a reply both get one, from other texts.
        if (array) {
            column5 = ValueWithUnit(first, GetLanguageText("public", "99930"));
        } else {
            column5 = ValueWithUnit(first, GetLanguageText("frmPanel", "03350"));
            column6 = ValueWithUnit(second, GetLanguageText("frmPanel", "03351"));
        }
        break;
    case KindGPRSControl:
        column5 = GetNoteFrmID(array ? PublicQuery1 : PublicQuery4, QStringLiteral("tmpAirControlGPRS"), first);
        column6 = ValueWithUnit(second, GetLanguageText("frmPanel", "03359"));
        break;
    case KindPanelControl:
        // Cleared first because ShowPanelControl may return without writing column 6, which would
        // leave the text of the row's previous target standing.
        grid->SetCells(6, row, QString());
        ShowPanelControl(grid, row, target, layout);
        return;
    case KindSecurity:
        column5 = ValueWithUnit(first, GetLanguageText("public", "99840"));
        // The stored mode counts one higher than the table's IDs: a second parameter of 1 looks up
        // ID 0.
        column6 = GetNoteFrmID(PublicQuery1, QStringLiteral("defModeForSecurityModule"), second - 1);
        break;
    case KindAudio:
        // A reply shows both audio parameters as plain numbers, with "N/A" in column 7.
        if (!array)
            break;
        grid->SetCells(5, row, QString());
        grid->SetCells(6, row, QString());
        ShowAudioTarget(grid, row, target);
        return;
    default:
        break;
    }
    grid->SetCells(5, row, column5);
    grid->SetCells(6, row, column6);
}

} // namespace

// The first parameter chooses both the function's name and the table in which the second is looked
// up. Value stays unset unless a case fills it, which differs from an empty text: a caller can
// keep its own default for the former.
TAudioTargetTexts AudioTargetTexts(int first, int second, int third, int fourth)
{
    TAudioTargetTexts texts;
    texts.Function = Entry(AudioControlKindChn, AudioControlKindEng, first);
    switch (first) {
    case 1:
        texts.Option = Entry(AudioSourceChn, AudioSourceEng, second);
        break;
    case 2:
        texts.Option = Entry(AudioPlayModeChn, AudioPlayModeEng, second);
        break;
    case 3:
        texts.Option = Entry(AudioListCmdChn, AudioListCmdEng, second);
        // The list commands with a value differ by language. For third 2 and fourth 5, command 3
        // gives "2" under language type 0 and "2:5" under the others; command 6 has a value under
        // type 0 only.
        if (LanguageType == 0 && (second == 3 || second == 6))
            texts.Value = QString::number(third);
        else if (LanguageType != 0 && second == 3)
            texts.Value = QStringLiteral("%1:%2").arg(third).arg(fourth);
        break;
    case 4:
        texts.Option = Entry(AudioPlayCmdChn, AudioPlayCmdEng, second);
        break;
    case 5:
        texts.Option = Entry(AudioSoundKindChn, AudioSoundKindEng, second);
        if (second == 1) {
            // The volume runs from 0 (79 on the device) up.
            const QString volume = third == 3 ? QString::number(79 - fourth)
                                              : Entry(AudioSoundStepChn, AudioSoundStepEng, third);
            // A third parameter of 3 means a volume set outright, counted down from 79: a fourth
            // of 79 shows 0 and a fourth of 59 shows 20. Other third parameters are looked up as a
            // step.
            texts.Value = (LanguageType == 0 ? QStringLiteral("音量：") : QStringLiteral("Voice: ")) + volume;
        } else if (second == 2 || second == 3) {
            texts.Value = Entry(AudioSoundStepChn, AudioSoundStepEng, third);
        }
        break;
    case 6:
        texts.Option = QString::number(second) + GetLanguageText("frmtuvaudio", "00001");
        // The number spans two bytes, high byte first: 1 and 44 give 300.
        texts.Value = QString::number(third * 256 + fourth) + GetLanguageText("frmtuvaudio", "00002");
        break;
    default:
        break;
    }
    return texts;
}

void ShowTargetInGrid(std::span<const quint8> bytes, int lastIndex, int firstNumber, TZanStringGrid* grid,
                      bool zeroBased)
{
    // Both limits count: lastIndex tells how far the reply's data is valid, the span how far it
    // may be read, and byte 11 is the last one used.
    if (!grid || lastIndex < 11 || bytes.size() < 12)
        return;
    TTarget target;
    target.Kind = bytes[5];
    target.SubNetID = bytes[6];
    target.DeviceID = bytes[7];
    target.First = bytes[8];
    target.Second = bytes[9];
    // High byte first: 1 and 44 make 300 seconds, which RunTimeText shows as "5:0".
    target.Third = bytes[10] * 256 + bytes[11];
    const int number = bytes[4];
    // With firstNumber 1, target 3 goes to row 3 and shows 3; with zeroBased it goes to row 4 and
    // shows 4, so target 0 lands on row 1 below the titles.
    const int row = zeroBased ? number - firstNumber + 2 : number - firstNumber + 1;
    WriteTarget(grid, row, zeroBased ? number + 1 : number, target, TTargetLayout::Reply);
}

void ShowTargetsInGrid(TZanStringGrid* grid, std::span<const quint8> records, int lastIndex, int firstRow,
                       int firstNumber)
{
    if (!grid)
        return;
    // Whole records only: 20 bytes give 2 records and the 6 bytes left over are not read. The loop
    // stops at this count or after lastIndex, whichever comes first, so a negative lastIndex
    // writes nothing.
    const int available = static_cast<int>(records.size() / 7);
    for (int i = 0; i <= lastIndex && i < available; ++i) {
        const std::span<const quint8> record = records.subspan(static_cast<std::size_t>(i) * 7, 7);
        TTarget target;
        target.Kind = record[0];
        target.SubNetID = record[1];
        target.DeviceID = record[2];
        target.First = record[3];
        target.Second = record[4];
        target.Third = record[5];
        target.Fourth = record[6];
        // A firstNumber of 0 means none was given. With firstRow 1 and firstNumber 5, the third
        // record goes to row 3 and shows 7; without a first number it shows 3.
        WriteTarget(grid, firstRow + i, firstNumber != 0 ? firstNumber + i : i + 1, target, TTargetLayout::Array);
    }
}

void ShowTargetInGridRow(TZanStringGrid* grid, std::span<const quint8> record, quint8 firstNumber)
{
    if (!grid || record.size() < 10)
        return;
    TTarget target;
    target.SubNetID = record[3];
    target.DeviceID = record[4];
    target.First = record[5];
    target.Second = record[6];
    target.Third = record[7] * 256 + record[8];
    target.Kind = record[9];
    // The cast wraps the row into 0 to 255, so a list whose numbers run past 255 stays in
    // sequence: number 2 after a firstNumber of 250 gives -247, which becomes row 9.
    const int row = static_cast<quint8>(record[2] - firstNumber + 1);
    WriteTarget(grid, row, record[2] + 1, target, TTargetLayout::Reply);
}
