/*
 * Shows and saves two lines of defence for one area of a security module, and lists the targets of
 * the line picked by radio button. The constructor builds both lines from one name table, and
 * their settings travel as two five-byte groups, read from the shared RecBuf and sent as one
 * ten-byte record. Choosing an area, refreshing or entering the page runs cboAreaNoadvancedChange,
 * while a click on a line's radio button runs ReadDefenceTargets with its own request. The
 * requests need both a module and an area; without either the handlers return without doing
 * anything.
 */
#include "devices/security/newer/pages/unitNewSecuDefencePage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/newer/pages/unitNewSecuEditRules.h"
#include "devices/security/newer/pages/unitNewSecuTargetGrid.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr quint16 DefenceTargetRead = 0x0270;
constexpr quint8 DefenceList = 6;
constexpr quint8 DefenceSettingsKind = 1;   // ReadSecurityByCmd1b: 0x0120
constexpr int SettingsPerLine = 5;          // on, minutes, modes, panic on, panic seconds

// Object names of one line's controls. They are spelled irregularly ("Night" but "night1"), so
// they are listed and cannot be formed from the line number.
struct TLineNames {
    const char* Box;
    const char* Defence;
    const char* MinutesLabel;
    const char* Minutes;
    // The order is the bit order of the modes byte: the box at position n is read from and written
    // to bit n, so reordering the names would change what each box means to the module.
    std::array<const char*, TNewSecuDefencePage::Modes> Modes;
    const char* Panic;
    const char* Seconds;
    const char* Targets;
};

// The row position is the line index used throughout the page; index 0 becomes level 1 and index 1
// level 2 in target requests.
constexpr std::array<TLineNames, TNewSecuDefencePage::Lines> LineNames{
    TLineNames{"grpNineDefence", "chbnineDefence", "lblnineTime1", "editnineTime1",
               {"vacation", "Night", "Away", "Day"}, "chbNinePanic", "editnineTime2", "rbtnNineDefence"},
    TLineNames{"grpTenDefence", "chbTenDefence", "lblTenTime1", "editTenTime1", {"vacation1", "night1", "away1", "Day1"},
               "chbTenPanic", "editTenTime2", "rbtnTenDefence"}};

} // namespace

// basicAreas belongs to another page and is read at each Enter, so it must stay alive for as long
// as this page can be entered.
TNewSecuDefencePage::TNewSecuDefencePage(ISecurityModuleHost& host, QTabWidget* pages, const QComboBox* basicAreas)
    : TNewSecuPage(host, pages, "TabSheet7"), basicAreas_(basicAreas)
{
    grpDeviceInadvanced = NewControl<QGroupBox>("grpDeviceInadvanced", this);
    NewControl<QLabel>("lblDeviceInadvanced", grpDeviceInadvanced);
    cboDeviceInadvanced = NewControl<QComboBox>("cboDeviceInadvanced", grpDeviceInadvanced);
    cboDeviceInadvanced->setEnabled(false);   // set by the page change only
    grpAreaAdvanced = NewControl<QGroupBox>("grpAreaAdvanced", this);
    NewControl<QLabel>("lblAreaNoadvanced", grpAreaAdvanced);
    cboAreaNoadvanced = NewSecurityAreaCombo("cboAreaNoadvanced", grpAreaAdvanced, false);

    grpTargetsAdvanced = NewControl<QGroupBox>("grpTargetsAdvanced", this);
    MarkChoosesNoSetting(grpTargetsAdvanced);   // its options: the line whose targets the page reads
    for (int line = 0; line < Lines; ++line) {
        const TLineNames& names = LineNames[std::size_t(line)];
        TDefenceLine& l = Line[std::size_t(line)];
        l.Box = NewControl<QGroupBox>(names.Box, this);
        l.Defence = NewControl<QCheckBox>(names.Defence, l.Box);
        NewControl<QLabel>(names.MinutesLabel, l.Box);
        l.Minutes = NewSecuRuledEdit(names.Minutes, l.Box, TNewSecuEdit::DefenceMinutes, QStringLiteral("0"));
        for (int mode = 0; mode < Modes; ++mode)
            l.ModeBoxes[std::size_t(mode)] = NewControl<QCheckBox>(names.Modes[std::size_t(mode)], l.Box);
        l.Panic = NewControl<QCheckBox>(names.Panic, l.Box);
        l.PanicSeconds = NewSecuRuledEdit(names.Seconds, l.Box, TNewSecuEdit::PanicSeconds, QStringLiteral("0"));
        l.Targets = NewControl<QRadioButton>(names.Targets, grpTargetsAdvanced);
        connect(l.Defence, &QCheckBox::clicked, this, [this, line] { DefenceClick(line); });
        connect(l.Panic, &QCheckBox::clicked, this, [this, line] { PanicClick(line); });
        connect(l.Targets, &QRadioButton::clicked, this, [this, line] { ReadDefenceTargets(line); });
        // Both boxes start unchecked, so these calls disable the edits and mode boxes that depend
        // on them. They are called directly because clicked fires for the user's clicks, not for
        // setChecked.
        DefenceClick(line);
        PanicClick(line);
    }
    NewControl<QLabel>("lblAdvancedFrom", grpTargetsAdvanced);
    editAdvancedFrom = NewSecuRuledEdit("editAdvancedFrom", grpTargetsAdvanced, TNewSecuEdit::TargetRange,
                                        QStringLiteral("1"));
    NewControl<QLabel>("lblAdvancedTo", grpTargetsAdvanced);
    editAdvancedTo = NewSecuRuledEdit("editAdvancedTo", grpTargetsAdvanced, TNewSecuEdit::TargetRange,
                                      QStringLiteral("10"));
    asgCD6 = NewControl<TZanStringGrid>("asgCD6", grpTargetsAdvanced);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList6, asgCD6);
    btnRefreshAdvanced = NewControl<QPushButton>("btnRefreshAdvanced", this);
    btnSaveAdvanced = NewControl<QPushButton>("btnSaveAdvanced", this);

    // activated fires only when the user picks an item, so code that sets the area, as Enter does,
    // has to start the read itself.
    connect(cboAreaNoadvanced, &QComboBox::activated, this, [this] { cboAreaNoadvancedChange(); });
    connect(btnRefreshAdvanced, &QPushButton::clicked, this, [this] { cboAreaNoadvancedChange(); });
    connect(btnSaveAdvanced, &QPushButton::clicked, this, [this] { btnSaveAdvancedClick(); });
    connect(asgCD6, &QTableWidget::cellDoubleClicked, this, [this] { asgCD6DblClick(); });
}

void TNewSecuDefencePage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmNewSecu", "00007"));
    InitSecurityTargetGrid(asgCD6);
}

void TNewSecuDefencePage::SetControlsEnabled(bool enabled)
{
    btnRefreshAdvanced->setEnabled(enabled);
    // Saving also needs the right to modify; reading and the target grid do not.
    btnSaveAdvanced->setEnabled(enabled && CanModify());
    asgCD6->setEnabled(enabled);
}

void TNewSecuDefencePage::Enter()
{
    // The area of the area page when it has one; else the page's own, area 1 the first time.
    const QString area = basicAreas_->currentText().trimmed();
    if (!area.isEmpty())
        ChooseSecurityAreaText(cboAreaNoadvanced, area);
    ChooseFirstSecurityAreaIfNone(cboAreaNoadvanced);
    cboAreaNoadvancedChange();
}

std::optional<int> TNewSecuDefencePage::ChosenLine() const
{
    // The radio buttons share one parent, so Qt lets at most one be checked and the first match is
    // the only one. None is checked until the first read or click.
    for (int line = 0; line < Lines; ++line)
        if (Line[std::size_t(line)].Targets->isChecked())
            return line;
    return std::nullopt;
}

void TNewSecuDefencePage::DefenceClick(int line)
{
    TDefenceLine& l = Line[std::size_t(line)];
    const bool on = l.Defence->isChecked();
    l.Minutes->setEnabled(on);
    for (QCheckBox* mode : l.ModeBoxes)
        mode->setEnabled(on);
}

void TNewSecuDefencePage::PanicClick(int line)
{
    TDefenceLine& l = Line[std::size_t(line)];
    l.PanicSeconds->setEnabled(l.Panic->isChecked());
}

void TNewSecuDefencePage::cboAreaNoadvancedChange()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInadvanced);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoadvanced);
    if (!module || !area)
        return;
    {
        // The enclosing braces end the hourglass and the busy guard before ReadDefenceTargets
        // further down takes a busy guard of its own.
        const TWaitCursor hourglass;
        const TSecurityHostBusy busy(host_);
        for (TDefenceLine& l : Line) {
            l.Defence->setChecked(false);
            for (QCheckBox* mode : l.ModeBoxes)
                mode->setChecked(false);
            l.Minutes->setText(QStringLiteral("0"));
            l.PanicSeconds->setText(QStringLiteral("0"));
        }
        NewSecuAreaNo = *area;
        // RecBuf is shared by the requests, so it is cleared first: bytes the answer does not fill
        // then read as 0 and not as leftovers of an earlier answer.
        RecBuf.fill(0);
        if (ReadSecurityByCmd1b(module->SubNetID, module->DeviceID, *area, DefenceSettingsKind)) {
            for (int line = 0; line < Lines; ++line) {
                TDefenceLine& l = Line[std::size_t(line)];
                // The answer has no leading area byte here: the first line takes bytes 0 to 4 and
                // the second 5 to 9, so the second line's modes are in byte 7.
                const int at = line * SettingsPerLine;
                l.Defence->setChecked(RecBuf[at] == 1);
                l.Minutes->setText(QString::number(RecBuf[at + 1]));
                // The shift binds tighter than the mask, so each pass tests one bit. A modes byte
                // of 5 (binary 0101) checks vacation and away; bits 4 to 7 are ignored.
                for (int mode = 0; mode < Modes; ++mode)
                    l.ModeBoxes[std::size_t(mode)]->setChecked((RecBuf[at + 2] >> mode & 1) != 0);
                l.Panic->setChecked(RecBuf[at + 3] == 1);
                l.PanicSeconds->setText(QString::number(RecBuf[at + 4]));
            }
        }
    }
    if (!ChosenLine()) {
        Line[0].Targets->setChecked(true);
        ReadDefenceTargets(0);
        return;
    }
    // setChecked above did not emit clicked, so the enabled state of the dependent controls is
    // brought in line with the values just read.
    for (int line = 0; line < Lines; ++line) {
        DefenceClick(line);
        PanicClick(line);
    }
}

void TNewSecuDefencePage::ReadDefenceTargets(int line)
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInadvanced);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoadvanced);
    if (!module || !area)
        return;
    // Text that fails the 1 to 32 check counts as 1 for this read, and the edit itself is not
    // changed here. The two ends are not compared, so From may be larger than To.
    const int from = NewSecuEditText(TNewSecuEdit::TargetRange, editAdvancedFrom->text().trimmed()).toInt();
    const int to = NewSecuEditText(TNewSecuEdit::TargetRange, editAdvancedTo->text().trimmed()).toInt();
    const quint8 level = quint8(line + 1);
    const TSecurityHostBusy busy(host_);
    // The request starts with the area and the level: area 3 and the second line give the bytes 3,
    // 2.
    const QByteArray head = QByteArray(1, char(*area)) + char(level);
    ReadNewSecuTargetGrid(asgCD6, *area, from, to, NewSecuLongListTargets,
                          NewSecuOperationTargetRead(module->SubNetID, module->DeviceID, DefenceTargetRead, head,
                                                     host_.Caption()),
                          host_.Caption());
}

void TNewSecuDefencePage::btnSaveAdvancedClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInadvanced);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoadvanced);
    // The right is checked again here because this method is public and can be called without the
    // button, whose enabled state also depends on it.
    if (!module || !area || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnSaveAdvanced);
    NewSecuAreaNo = *area;
    // Ten bytes are Lines times SettingsPerLine; another line or another byte per line needs a
    // larger array, or the indexes below run past its end.
    TBytes<10> data{};
    for (int line = 0; line < Lines; ++line) {
        const TDefenceLine& l = Line[std::size_t(line)];
        const std::size_t at = std::size_t(line * SettingsPerLine);
        // Built up from the boxes alone: vacation and day give 1 + 8 = 9. Boxes that are disabled
        // because the defence is off still count if checked, so the choice of modes survives
        // switching a line off.
        quint8 modes = 0;
        for (int mode = 0; mode < Modes; ++mode)
            if (l.ModeBoxes[std::size_t(mode)]->isChecked())
                modes |= quint8(1 << mode);
        data[at] = l.Defence->isChecked() ? 1 : 0;
        data[at + 1] = NewSecuEditByte(TNewSecuEdit::DefenceMinutes, l.Minutes->text());
        data[at + 2] = modes;
        data[at + 3] = l.Panic->isChecked() ? 1 : 0;
        data[at + 4] = NewSecuEditByte(TNewSecuEdit::PanicSeconds, l.PanicSeconds->text());
    }
    // The area goes as an argument, not inside the data, which matches the layout read back from
    // RecBuf.
    ModifySecurity0122(module->SubNetID, module->DeviceID, *area, data);
}

void TNewSecuDefencePage::asgCD6DblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoadvanced);
    if (!area || cboDeviceInadvanced->currentText().trimmed().isEmpty())
        return;
    const std::optional<int> line = ChosenLine();
    // Mode carries the level, 1 or 2, or 0 when no line is chosen. qMax keeps a negative row from
    // wrapping in the unsigned field, where -1 would become 65535.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInadvanced->currentText(),
                               .ListNo = DefenceList,
                               .Area = *area,
                               .Mode = quint8(line ? *line + 1 : 0),
                               .RowToSelect = quint16(qMax(0, asgCD6->Row()))});
}
