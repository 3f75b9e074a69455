// The editors only some kinds use: panel control with its value editors (ON/OFF, HVAC fan, mode and
// temperatures, numbers, level, valid, T/H mode), the GPRS item, the third parameter, the group position, the
// security mode and the audio category with its values; and the edits' hints.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/database/zanTargetCells.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace {

// The item equal to the text ignoring case; no item when none is.
void TakeIgnoringCase(QComboBox* combo, const QString& text)
{
    // findText gives -1 when nothing matches, and passing that on clears the choice, so an item
    // left from another row does not stay in the list.
    combo->setCurrentIndex(combo->findText(text.trimmed(), Qt::MatchFixedString));
}

// An empty list editor takes item 0 before its text is written.
QString TextOrFirst(QComboBox* combo)
{
    // A list without items is left alone, and the text returned is then empty.
    if (combo->currentIndex() < 0 && combo->count() > 0)
        combo->setCurrentIndex(0);
    return combo->currentText();
}

} // namespace

// ---- Panel control -----------------------------------------------------------------------------------------

void TfrmEditGroupMember::ShowPanelControlValue(const QString& value, int controlItem)
{
    const auto showCombo = [&](QComboBox* combo) {
        ShowOver(combo, TargetCol::Second);
        TakeIgnoringCase(combo, value);
    };
    // controlItem is the position in cboPanelControl and decides which editor serves the second
    // parameter. Item 0 and positions above 21 show none.
    switch (controlItem) {
    case 1:
    case 2:
    case 3:
    case 11:
    case 12:
    case 20:
        showCombo(cboSwitchStatus);
        break;
    // cboPanelControlChange deals with item 8 itself, so from there only item 4 gets here.
    case 4:
    case 8:
        showCombo(cboAirControlTem);
        break;
    case 5:
        showCombo(cboAirControlFen);
        break;
    case 6:
        showCombo(cboAirControlMode);
        break;
    case 7:
    case 19:
        showCombo(cboHeatingTEM);
        break;
    case 9:
    case 10:
        ShowOver(editSecond, TargetCol::Second);
        editSecond->setText(value);
        break;
    case 13:
    case 14: {
        ShowOver(panBright, TargetCol::Second);
        bool isNumber = false;
        const int level = value.toInt(&isNumber);
        // A text that is no number leaves the bar where it was, and a number outside the range is
        // clamped: 150 becomes 100.
        if (isNumber)
            scrbarBright->setValue(std::clamp(level, 0, 100));
        // Filled from the bar, not from the text, so both agree after clamping. It is written here
        // because the bar sends no signal when its value stays the same.
        editBright->setText(QString::number(scrbarBright->value()));
        break;
    }
    case 15:
    case 16:
    case 17:
    case 18: {
        // Items 15 to 18 have two parameters: a number in the second column and a valid choice in
        // the third.
        ShowOver(editSecond, TargetCol::Second);
        editSecond->setText(value);
        ShowOver(cboValid, TargetCol::Third);
        const int index = cboValid->findText(strgrdMember->Cells(TargetCol::Third, EditorRow()).trimmed(),
                                             Qt::MatchFixedString);
        // An unknown text falls back to the first item, and -1 is used only when the list is
        // empty.
        cboValid->setCurrentIndex(index >= 0 ? index : (cboValid->count() > 0 ? 0 : -1));
        break;
    }
    case 21:
        showCombo(cboTHMode);
        break;
    default:
        break;
    }
}

void TfrmEditGroupMember::cboPanelControlChange()
{
    const QString text = cboPanelControl->currentText();
    if (text.isEmpty())
        return;
    // Searching by text instead of taking the current index makes items of equal text, ignoring
    // case, count as the first of them.
    const int item = cboPanelControl->findText(text, Qt::MatchFixedString);
    // The editors share columns, so what the previous item showed has to go before the new one is
    // placed.
    for (QWidget* editor :
         std::initializer_list<QWidget*>{cboAirControlFen, cboAirControlMode, cboSwitchStatus, cboAirControlTem,
                                         cboHeatingTEM, panBright, editSecond, cboValid, cboTHMode})
        editor->hide();
    // Item 0 has no parameter. The cell is overwritten before its value is read below, and no
    // editor is shown for it.
    if (item == 0)
        strgrdMember->SetCells(TargetCol::Second, curRow_, NotApplicable);
    const QString value = CellValue(strgrdMember->Cells(TargetCol::Second, curRow_));
    // Picked by the user, item 8 is a heating temperature like 7 and 19.
    if (item == 8) {
        ShowOver(cboHeatingTEM, TargetCol::Second);
        TakeIgnoringCase(cboHeatingTEM, value);
    } else {
        ShowPanelControlValue(value, item);
    }
    // Key modes 3 and 5 take back part of what was just shown. Item 9 loses its number edit again,
    // item 5 keeps its fan list, and item 16 keeps the number but loses cboValid.
    if (state_.KeyMode == 3 || state_.KeyMode == 5) {
        if (item < 15) {
            editSecond->hide();
            cboSwitchStatus->hide();
            panBright->hide();
        } else {
            cboValid->hide();
        }
    }
}

// The exit handlers follow one pattern: they do nothing when there are no edit marks, hence no row
// to write, or when their editor is hidden, since its text then belongs to no cell. Otherwise the
// text goes through WriteCellIfChanged.
void TfrmEditGroupMember::cboPanelControlExit()
{
    if (state_.RowModified.empty() || !cboPanelControl->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::First, TextOrFirst(cboPanelControl));
}

void TfrmEditGroupMember::cboAirControlFenExit()
{
    if (state_.RowModified.empty() || !cboAirControlFen->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::Second, WithUnit(TextOrFirst(cboAirControlFen), TTargetText::FanSpeed));
}

void TfrmEditGroupMember::cboAirControlModeExit()
{
    if (state_.RowModified.empty() || !cboAirControlMode->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::Second, WithUnit(TextOrFirst(cboAirControlMode), TTargetText::HVACMode));
}

void TfrmEditGroupMember::cboAirControlTemExit()
{
    if (state_.RowModified.empty() || !cboAirControlTem->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::Second, WithUnit(TextOrFirst(cboAirControlTem), TTargetText::Temperature));
}

// Writes the same column with the same unit as cboAirControlTemExit. Only one of the two lists is
// shown at a time, and the visibility test keeps the hidden one from overwriting the cell.
void TfrmEditGroupMember::cboHeatingTEMExit()
{
    if (state_.RowModified.empty() || !cboHeatingTEM->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::Second, WithUnit(TextOrFirst(cboHeatingTEM), TTargetText::Temperature));
}

void TfrmEditGroupMember::cboTHModeExit()
{
    if (state_.RowModified.empty() || !cboTHMode->isVisibleTo(this))
        return;
    // Stored without a unit, so ShowPanelControlValue can find the item again by the cell's text.
    WriteCellIfChanged(TargetCol::Second, TextOrFirst(cboTHMode));
}

// ---- GPRS item, third parameter, group position, security mode --------------------------------------------

void TfrmEditGroupMember::cboAirControlGPRSExit()
{
    if (state_.RowModified.empty() || !cboAirControlGPRS->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::First, TextOrFirst(cboAirControlGPRS));
}

void TfrmEditGroupMember::cboThirdExit()
{
    // Here an empty choice leaves the cell as it is, whereas handlers using TextOrFirst would take
    // item 0.
    if (state_.RowModified.empty() || !cboThird->isVisibleTo(this) || cboThird->currentText().isEmpty())
        return;
    WriteCellIfChanged(TargetCol::Third, WithUnit(cboThird->currentText(), TTargetText::SendCount));
}

void TfrmEditGroupMember::editGroupPosChange()
{
    const QString text = editGroupPos->text().trimmed();
    // An empty text is let through so that the user can clear the edit and type anew; 0 or 251
    // turns into 1. setText fires this handler once more, and the 1 then passes, which ends the
    // chain.
    if (!text.isEmpty() && !IsNumeric(text, true, 1, 250, false))
        editGroupPos->setText(QStringLiteral("1"));
}

void TfrmEditGroupMember::editGroupPosExit()
{
    const QString text = editGroupPos->text().trimmed();
    if (state_.RowModified.empty() || !editGroupPos->isVisibleTo(this) || text.isEmpty())
        return;
    // The third column serves two uses: with the play list shown it holds the bare number,
    // otherwise the number with its group position unit.
    WriteCellIfChanged(TargetCol::Third,
                       cboPlayList->isVisibleTo(this) ? text : WithUnit(text, TTargetText::GroupPosition));
}

void TfrmEditGroupMember::cboModeForSecurityModuleExit()
{
    if (state_.RowModified.empty() || !cboModeForSecurityModule->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::Second, TextOrFirst(cboModeForSecurityModule));
}

// ---- Audio -------------------------------------------------------------------------------------------------

void TfrmEditGroupMember::ShowAudioValue(const QString& value, int category)
{
    // Categories count from 1 here but from 0 in cboAudioChange: category 3 here and index 2 there
    // both mean cboPlayList.
    QComboBox* const combos[] = {cboAudioSource, cboPlayMode, cboPlayList, cboPlayControl, cboVoice};
    if (category >= 1 && category <= 5) {
        QComboBox* combo = combos[category - 1];
        ShowOver(combo, TargetCol::Second);
        TakeIgnoringCase(combo, value);
        // The handlers are connected to activated, which Qt sends only for a user's pick. Setting
        // the index by code does not run them, so the editor of the third parameter is brought up
        // by hand.
        if (combo == cboPlayList)
            cboPlayListChange();
        else if (combo == cboVoice)
            cboVoiceChange();
    } else if (category == 6) {
        // The first column holds the category, so editFirst lies over the second column here and
        // editSecond over the third.
        ShowOver(editFirst, TargetCol::Second);
        editFirst->setText(value);
        ShowOver(editSecond, TargetCol::Third);
        editSecond->setText(CellValue(strgrdMember->Cells(TargetCol::Third, EditorRow())));
    }
}

void TfrmEditGroupMember::cboAudioChange()
{
    const int category = cboAudio->currentIndex();
    if (category < 0)
        return;
    for (QWidget* editor :
         std::initializer_list<QWidget*>{cboAudioSource, cboPlayControl, cboPlayMode, cboPlayList, cboVoice,
                                         cboVoiceUD, cboVoiceUD0, editGroupPos, panRunTime, editSecond, editFirst})
        editor->hide();
    // The old category's values do not fit the new one. The reset comes before cboPlayListChange
    // reads the third cell, so a list item that needs a number starts at 0. The second cell is
    // kept and looked up in the new list.
    strgrdMember->SetCells(TargetCol::Third, curRow_, NotApplicable);
    strgrdMember->SetCells(TargetCol::Valid, curRow_, NotApplicable);
    QComboBox* const combos[] = {cboAudioSource, cboPlayMode, cboPlayList, cboPlayControl, cboVoice};
    if (category <= 4) {
        QComboBox* combo = combos[category];
        ShowOver(combo, TargetCol::Second);
        TakeIgnoringCase(combo, strgrdMember->Cells(TargetCol::Second, curRow_));
        if (combo == cboPlayList)
            cboPlayListChange();
    } else {
        // A song: its number and its list, one each.
        ShowOver(editFirst, TargetCol::Second);
        editFirst->setText(QStringLiteral("1"));
        ShowOver(editSecond, TargetCol::Third);
        editSecond->setText(QStringLiteral("1"));
    }
}

void TfrmEditGroupMember::cboAudioExit()
{
    if (state_.RowModified.empty() || !cboAudio->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::First, TextOrFirst(cboAudio));
}

// Shared by the five audio value lists; the caller passes the list that lost the focus, and that
// one is tested and read.
void TfrmEditGroupMember::cboAudioSourceExit(QComboBox* sender)
{
    if (state_.RowModified.empty() || !sender->isVisibleTo(this))
        return;
    WriteCellIfChanged(TargetCol::Second, TextOrFirst(sender));
}

void TfrmEditGroupMember::cboPlayListChange()
{
    const int item = cboPlayList->currentIndex();
    if (item == 2 || item == 5) {
        // A list or channel number follows in column 7; "N/A" shows as 0 without a range message.
        ShowOver(editSecond, TargetCol::Third);
        const QString third = strgrdMember->Cells(TargetCol::Third, curRow_).trimmed();
        // Without the blocker this setText would run editSecondChange and NoteEditorChange, and
        // merely showing the number could count as an edit.
        const QSignalBlocker quiet(editSecond);
        editSecond->setText(third == NotApplicable ? QStringLiteral("0") : third);
    } else {
        editSecond->hide();
        // Other items take no number, so one left from an earlier choice is removed from the row.
        strgrdMember->SetCells(TargetCol::Third, curRow_, NotApplicable);
    }
}

void TfrmEditGroupMember::cboVoiceChange()
{
    cboVoiceUD->hide();
    cboVoiceUD0->hide();
    const int item = cboVoice->currentIndex();
    QComboBox* upDown = item == 0 ? cboVoiceUD0 : (item == 1 || item == 2) ? cboVoiceUD : nullptr;
    if (!upDown)
        return;
    // The match is exact here, case included. Without one the list has no choice, and
    // cboVoiceUDExit then leaves the cell alone because the text is empty.
    upDown->setCurrentIndex(upDown->findText(strgrdMember->Cells(TargetCol::Third, curRow_).trimmed(),
                                             Qt::MatchExactly | Qt::MatchCaseSensitive));
    ShowOver(upDown, TargetCol::Third);
}

void TfrmEditGroupMember::cboVoiceUDExit(QComboBox* sender)
{
    if (state_.RowModified.empty() || !sender->isVisibleTo(this) || sender->currentText().isEmpty())
        return;
    WriteCellIfChanged(TargetCol::Third, sender->currentText());
}

// ---- Hints -------------------------------------------------------------------------------------------------

void TfrmEditGroupMember::SetParamHints(quint8 code)
{
    // Visibility is passed along because a hidden cboPanelControl keeps its last choice, which
    // says nothing about the row now edited. Both hints are set each time, so an empty one clears
    // the old tooltip.
    const TParamHints hints = ParamHintsOf(code, cboPanelControl->isVisibleTo(this), cboPanelControl->currentIndex(),
                                           cboPanelControl->currentText());
    editFirst->setToolTip(hints.First);
    editSecond->setToolTip(hints.Second);
}
