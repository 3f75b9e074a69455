// The row editors' handlers wired: change rules on every change of text or position (also when loading a row
// sets them, as the rules expect), list choices on the user's pick, exit rules when an editor loses the focus
// to another control of the window.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>

void TfrmEditGroupMember::ConnectCellEditors()
{
    // Qt tells of a new current row only after it moved; the choice commits into the row the editors were
    // loaded from (curRow_), so nothing of the old row is lost.
    connect(strgrdMember, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row >= 0 && row != previousRow)
            strgrdMemberSelectCell(strgrdMember->GridRow(row));
    });
    // A click on the row the editors left (after a save hid them) chooses it again.
    connect(strgrdMember, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (strgrdMember->GridRow(row) != curRow_ || !editSubNetID->isVisibleTo(this))
            strgrdMemberSelectCell(strgrdMember->GridRow(row));
    });

    connect(editSubNetID, &QLineEdit::textChanged, this, [this] { editSubNetIDChange(); });
    connect(editDeviceID, &QLineEdit::textChanged, this, [this] { editDeviceIDChange(); });
    connect(cboKind, &QComboBox::activated, this, [this] { cboKindChange(); });
    connect(editFirst, &QLineEdit::textChanged, this, [this] { editFirstChange(); });
    connect(editSecond, &QLineEdit::textChanged, this, [this] { editSecondChange(); });
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    connect(editBright, &QLineEdit::textChanged, this, [this] { editBrightChange(); });
    for (QSpinBox* spin : {spineditMinute, spineditSecond})
        connect(spin, &QSpinBox::valueChanged, this, [this] { spineditMinuteChange(); });
    connect(cboSwitchStatus, &QComboBox::activated, this, [this] { cboSwitchStatusChange(); });
    connect(cboCurtainStatus, &QComboBox::activated, this, [this] { cboCurtainStatusChange(); });
    connect(cboValid, &QComboBox::activated, this, [this] { cboValidChange(); });
    connect(cboPanelControl, &QComboBox::activated, this, [this] { cboPanelControlChange(); });
    connect(editGroupPos, &QLineEdit::textChanged, this, [this] { editGroupPosChange(); });
    connect(cboAudio, &QComboBox::activated, this, [this] { cboAudioChange(); });
    connect(cboPlayList, &QComboBox::activated, this, [this] { cboPlayListChange(); });
    connect(cboVoice, &QComboBox::activated, this, [this] { cboVoiceChange(); });

    // Any change of an editor outside loading is the user's edit of the row (NoteEditorChange).
    for (QWidget* editor : CellEditors()) {
        QList<QWidget*> parts = editor->findChildren<QWidget*>();
        parts.prepend(editor);
        for (QWidget* part : parts) {
            if (auto* edit = qobject_cast<QLineEdit*>(part))
                connect(edit, &QLineEdit::textChanged, this, [this] { NoteEditorChange(); });
            else if (auto* combo = qobject_cast<QComboBox*>(part))
                connect(combo, &QComboBox::currentIndexChanged, this, [this] { NoteEditorChange(); });
            else if (auto* slider = qobject_cast<QAbstractSlider*>(part))
                connect(slider, &QAbstractSlider::valueChanged, this, [this] { NoteEditorChange(); });
            else if (auto* spin = qobject_cast<QSpinBox*>(part))
                connect(spin, &QSpinBox::valueChanged, this, [this] { NoteEditorChange(); });
        }
    }

    // Exits: only of an editor that is shown (hiding an editor with the focus is no edit).
    const auto onExit = [this](QWidget* editor, QWidget* shown, std::function<void()> exit) {
        new TEditorExitFilter(editor, [this, shown, exit = std::move(exit)] {
            if (shown->isVisibleTo(this))
                exit();
        });
    };
    onExit(editSubNetID, editSubNetID, [this] { editSubNetIDExit(); });
    onExit(editDeviceID, editDeviceID, [this] { editDeviceIDExit(); });
    onExit(cboKind, cboKind, [this] { cboKindExit(); });
    onExit(editFirst, editFirst, [this] { editFirstExit(); });
    onExit(editSecond, editSecond, [this] { editSecondExit(); });
    onExit(scrbarBright, panBright, [this] { scrbarBrightExit(); });
    onExit(editBright, panBright, [this] { scrbarBrightExit(); });
    onExit(spineditMinute, panRunTime, [this] { spineditMinuteExit(); });
    onExit(spineditSecond, panRunTime, [this] { spineditMinuteExit(); });
    onExit(cboSwitchStatus, cboSwitchStatus, [this] { cboSwitchStatusExit(); });
    onExit(cboCurtainStatus, cboCurtainStatus, [this] { cboCurtainStatusExit(); });
    onExit(cboValid, cboValid, [this] { cboValidExit(); });
    onExit(cboPanelControl, cboPanelControl, [this] { cboPanelControlExit(); });
    onExit(cboAirControlFen, cboAirControlFen, [this] { cboAirControlFenExit(); });
    onExit(cboAirControlMode, cboAirControlMode, [this] { cboAirControlModeExit(); });
    onExit(cboAirControlTem, cboAirControlTem, [this] { cboAirControlTemExit(); });
    onExit(cboHeatingTEM, cboHeatingTEM, [this] { cboHeatingTEMExit(); });
    onExit(cboAirControlGPRS, cboAirControlGPRS, [this] { cboAirControlGPRSExit(); });
    onExit(cboThird, cboThird, [this] { cboThirdExit(); });
    onExit(editGroupPos, editGroupPos, [this] { editGroupPosExit(); });
    onExit(cboModeForSecurityModule, cboModeForSecurityModule, [this] { cboModeForSecurityModuleExit(); });
    onExit(cboTHMode, cboTHMode, [this] { cboTHModeExit(); });
    onExit(cboAudio, cboAudio, [this] { cboAudioExit(); });
    for (QComboBox* combo : {cboAudioSource, cboPlayMode, cboPlayList, cboPlayControl, cboVoice})
        onExit(combo, combo, [this, combo] { cboAudioSourceExit(combo); });
    for (QComboBox* combo : {cboVoiceUD, cboVoiceUD0})
        onExit(combo, combo, [this, combo] { cboVoiceUDExit(combo); });
}
