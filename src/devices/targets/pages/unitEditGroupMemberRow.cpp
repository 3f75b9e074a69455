// Choosing a target row: the editors committed into the row they were loaded from, laid over the new row and
// loaded from its cells by the row's kind, then the key-mode and valid-column rules.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/database/zanTargetCells.h"
#include "devices/targets/pages/zanTargetGridLayout.h"
#include "devices/targets/protocol/zanTargetsState.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QScopeGuard>
#include <algorithm>

namespace {

// A group member's kind loads like its key-function twin; 0 stands for the plain first and second edits.
quint8 KeyTwinOf(TTargetCatalogue catalogue, quint8 code)
{
    if (catalogue == TTargetCatalogue::KeyFunction)
        return code;
    switch (code) {
    case 2:
    case 10: return 88;
    case 4: return 89;
    case 5: return 100;
    case 6: return 101;
    case 7: return 92;
    case 12: return 93;
    case 13: return 94;
    case 14: return 95;
    case 17: return 17;
    default: return 0;
    }
}

// The item equal to the text; item 0 when none is.
void TakeExactOrFirst(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

} // namespace

void TfrmEditGroupMember::ShowOver(QWidget* editor, int col)
{
    PlaceOver(editor, col, EditorRow());
    editor->show();
    editor->raise();
}

int TfrmEditGroupMember::PanelControlItemOf(int row) const
{
    if (KindCodeOfText(strgrdMember->Cells(TargetCol::Kind, row).trimmed()) != 95)
        return 0;
    const int index = GetComboIndexOfText(cboPanelControl, strgrdMember->Cells(TargetCol::First, row).trimmed());
    return index < cboPanelControl->count() ? index : -1;
}

void TfrmEditGroupMember::strgrdMemberSelectCell(int row)
{
    if (IsLoadingTargets)
        return;
    if (row < 1 || row >= strgrdMember->RowCount()) {
        HideParamWidgets();
        return;
    }
    // A row without a target address is chosen as it is: the editors stay with the row they hold.
    if (strgrdMember->Cells(TargetCol::SubNet, row).trimmed().isEmpty())
        return;
    try {
        CommitCellEditors();
        LoadRowEditors(row);
    } catch (...) {
        // A handler that fails leaves the row as it was.
    }
}

void TfrmEditGroupMember::LoadRowEditors(int row)
{
    curRow_ = row;
    rowTouched_ = false;
    ClearStoredValueFlags();
    // What loading sets is the row as stored: it is shown, never checked into something else.
    loadingRow_ = true;
    const auto loaded = qScopeGuard([this] { loadingRow_ = false; });
    ShowOver(editSubNetID, TargetCol::SubNet);
    editSubNetID->setText(strgrdMember->Cells(TargetCol::SubNet, row).trimmed());
    ShowOver(editDeviceID, TargetCol::Device);
    editDeviceID->setText(strgrdMember->Cells(TargetCol::Device, row).trimmed());
    const QString kindText = strgrdMember->Cells(TargetCol::Kind, row).trimmed();
    ShowOver(cboKind, TargetCol::Kind);
    cboKind->setCurrentIndex(cboKind->findText(kindText, Qt::MatchExactly | Qt::MatchCaseSensitive));
    const quint8 code = KindCodeOfText(kindText);

    for (QWidget* editor : CellEditors())
        if (editor != editSubNetID && editor != editDeviceID && editor != cboKind)
            editor->hide();
    // A cell that holds no number where the kind needs one ends the loading there.
    if (!LoadKindEditors(code, row))
        return;
    ApplyKeyModeRule(row);
    if (HasValidColumn(state_.SourceDeviceType)) {
        ShowOver(cboValid, TargetCol::Valid);
        cboValid->setCurrentIndex(cboValid->findText(strgrdMember->Cells(TargetCol::Valid, row).trimmed(),
                                                     Qt::MatchFixedString));
    }
}

bool TfrmEditGroupMember::LoadKindEditors(quint8 code, int row)
{
    const auto value = [this, row](int col) { return CellValue(strgrdMember->Cells(col, row)); };
    const auto whole = [this, row](int col) { return strgrdMember->Cells(col, row).trimmed(); };
    const auto loadFirst = [&] {
        ShowOver(editFirst, TargetCol::First);
        editFirst->setText(value(TargetCol::First));
    };
    const auto loadSecond = [&] {
        ShowOver(editSecond, TargetCol::Second);
        editSecond->setText(value(TargetCol::Second));
    };
    // Brightness and run time; false when a cell holds no number.
    const auto loadBrightAndTime = [&]() -> bool {
        ShowOver(panBright, TargetCol::Second);
        ShowOver(panRunTime, TargetCol::Third);
        const std::optional<int> level = CellNumber(value(TargetCol::Second));
        if (!level)
            return false;
        if (*level < 0 || *level > 100)
            FlagStoredValue(editBright, QString::number(*level), 0, 100);
        scrbarBright->setValue(std::clamp(*level, 0, 100));
        editBright->setText(QString::number(*level));
        const QString time = value(TargetCol::Third) == NotApplicable ? QStringLiteral("0:0") : value(TargetCol::Third);
        bool minutesOk = false;
        bool secondsOk = false;
        const int minutes = time.section(':', 0, 0).trimmed().toInt(&minutesOk);
        const int seconds = time.section(':', 1, 1).trimmed().toInt(&secondsOk);
        if (!minutesOk || !secondsOk)
            return false;
        {
            // Both parts first, then the run time's rule once: half a run time is no run time to check.
            const QSignalBlocker quietMinutes(spineditMinute);
            const QSignalBlocker quietSeconds(spineditSecond);
            spineditMinute->setValue(minutes);
            spineditSecond->setValue(seconds);
        }
        spineditMinuteChange();
        return true;
    };

    switch (KeyTwinOf(Catalogue(), code)) {
    case 87:
    case 88:
        loadFirst();
        ShowOver(cboSwitchStatus, TargetCol::Second);
        TakeExactOrFirst(cboSwitchStatus, value(TargetCol::Second));
        break;
    case 89:
        loadFirst();
        return loadBrightAndTime();
    case 101:
        return loadBrightAndTime();
    case 92:
        loadFirst();
        ShowOver(cboCurtainStatus, TargetCol::Second);
        TakeExactOrFirst(cboCurtainStatus, value(TargetCol::Second));
        break;
    case 93: {
        loadFirst();
        loadSecond();
        ShowOver(cboThird, TargetCol::Third);
        // The send counts are listed in the order of their IDs: the note's own item.
        const int index = IndexInList(lists_.SentCounts, value(TargetCol::Third));
        cboThird->setCurrentIndex(index < cboThird->count() ? index : -1);
        break;
    }
    case 94:
        ShowOver(cboAirControlGPRS, TargetCol::First);
        cboAirControlGPRS->setCurrentIndex(cboAirControlGPRS->findText(whole(TargetCol::First), Qt::MatchFixedString));
        loadSecond();
        break;
    case 95:
        ShowOver(cboPanelControl, TargetCol::First);
        cboPanelControl->setCurrentIndex(cboPanelControl->findText(whole(TargetCol::First), Qt::MatchFixedString));
        ShowPanelControlValue(value(TargetCol::Second), cboPanelControl->currentIndex());
        break;
    case 96:
        loadFirst();
        loadSecond();
        ShowOver(editGroupPos, TargetCol::Third);
        editGroupPos->setText(value(TargetCol::Third));
        break;
    case 100:
        loadSecond();
        break;
    case 102:
        loadFirst();
        if (editFirst->text().isEmpty())
            editFirst->setText(QStringLiteral("1"));
        ShowOver(cboModeForSecurityModule, TargetCol::Second);
        TakeExactOrFirst(cboModeForSecurityModule, value(TargetCol::Second));
        break;
    case 17:
        ShowOver(cboModeForSecurityModule, TargetCol::Second);
        TakeExactOrFirst(cboModeForSecurityModule, value(TargetCol::Second));
        loadFirst();
        break;
    case 103:
        ShowOver(cboAudio, TargetCol::First);
        cboAudio->setCurrentIndex(cboAudio->findText(whole(TargetCol::First), Qt::MatchFixedString));
        ShowAudioValue(value(TargetCol::Second), cboAudio->currentIndex() + 1);
        break;
    default:
        loadFirst();
        loadSecond();
        break;
    }
    return true;
}

void TfrmEditGroupMember::ApplyKeyModeRule(int row)
{
    const auto hideValueEditors = [this] {
        for (QWidget* editor : {static_cast<QWidget*>(editSecond), static_cast<QWidget*>(cboSwitchStatus),
                                static_cast<QWidget*>(panBright), static_cast<QWidget*>(cboCurtainStatus)})
            editor->hide();
    };
    const quint16 type = state_.SourceDeviceType;
    if (Catalogue() == TTargetCatalogue::KeyFunction && (state_.KeyMode == 3 || state_.KeyMode == 5)) {
        const bool validPanel = type == 86 || (type >= 275 && type <= 281);
        if (validPanel && PanelControlItemOf(row) > 14)
            cboValid->hide();
        else
            hideValueEditors();
    }
    if (state_.KeyMode == 3 && type == 113)
        hideValueEditors();
}

bool TfrmEditGroupMember::IsCellEditorFocused() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    for (const QWidget* editor : CellEditors())
        if (editor->isVisibleTo(this) && (editor == focus || editor->isAncestorOf(focus)))
            return true;
    return false;
}

void TfrmEditGroupMember::EndCellEdit()
{
    // Loading the row again drops what was typed and leaves the row untouched, so the exit that the focus
    // moving to the grid runs writes nothing into it.
    if (curRow_ >= 1 && curRow_ < strgrdMember->RowCount())
        LoadRowEditors(curRow_);
    // With no row changed before, nothing is edited again: Save waits for the next change.
    const std::vector<quint8>& marks = state_.RowModified;
    if (std::none_of(marks.begin(), marks.end(), [](quint8 mark) { return mark != 0; }))
        bitbtnModifyDevice->setEnabled(false);
    strgrdMember->setFocus(Qt::OtherFocusReason);
}

void TfrmEditGroupMember::CommitCellEditors()
{
    // Every shown editor's exit, in the order the rows have always been committed.
    const std::pair<QWidget*, std::function<void()>> exits[] = {
        {editSubNetID, [this] { editSubNetIDExit(); }},
        {editDeviceID, [this] { editDeviceIDExit(); }},
        {cboKind, [this] { cboKindExit(); }},
        {editFirst, [this] { editFirstExit(); }},
        {editSecond, [this] { editSecondExit(); }},
        {panRunTime, [this] { spineditMinuteExit(); }},
        {panBright, [this] { scrbarBrightExit(); }},
        {cboSwitchStatus, [this] { cboSwitchStatusExit(); }},
        {cboCurtainStatus, [this] { cboCurtainStatusExit(); }},
        {cboValid, [this] { cboValidExit(); }},
        {cboTHMode, [this] { cboTHModeExit(); }},
        {cboThird, [this] { cboThirdExit(); }},
        {cboAirControlFen, [this] { cboAirControlFenExit(); }},
        {cboAirControlMode, [this] { cboAirControlModeExit(); }},
        {cboAirControlTem, [this] { cboAirControlTemExit(); }},
        {cboHeatingTEM, [this] { cboHeatingTEMExit(); }},
        {cboAirControlGPRS, [this] { cboAirControlGPRSExit(); }},
        {cboPanelControl, [this] { cboPanelControlExit(); }},
        {cboModeForSecurityModule, [this] { cboModeForSecurityModuleExit(); }},
        {editGroupPos, [this] { editGroupPosExit(); }},
        {cboAudio, [this] { cboAudioExit(); }},
        {cboAudioSource, [this] { cboAudioSourceExit(cboAudioSource); }},
        {cboPlayControl, [this] { cboAudioSourceExit(cboPlayControl); }},
        {cboPlayMode, [this] { cboAudioSourceExit(cboPlayMode); }},
        {cboPlayList, [this] { cboAudioSourceExit(cboPlayList); }},
        {cboVoice, [this] { cboAudioSourceExit(cboVoice); }},
        {cboVoiceUD, [this] { cboVoiceUDExit(cboVoiceUD); }},
        {cboVoiceUD0, [this] { cboVoiceUDExit(cboVoiceUD0); }},
    };
    for (const auto& [editor, exit] : exits)
        if (editor->isVisibleTo(this))
            exit();
}
