/*
 * Shows and edits the bypass settings of one area of a security module. Enter or a choice in the
 * area combo runs cboAreaNobypassChange, which reads the flag and the entries into the shared
 * SecurityBypass buffer and builds one list row per entry. A click on a row copies it into the
 * edit fields, and btnAddClick sends the fields back. The save compares with what the last read
 * left in SecurityBypass and takes the entry number from the row's position, so the buffer, the
 * list and the chosen area have to stay in step.
 */
#include "devices/security/module/pages/unitSecurityBypassPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int BypassFieldMax = 253;   // an entry's sub-net, device and switch number

// Numbered on from the shared status column, so the three number columns move along with it.
enum BypassListColumn { SubNetColumn = SecurityStatusColumn + 1, DeviceColumn, SwitchColumn };

} // namespace

TSecurityBypassPage::TSecurityBypassPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TSecurityPage(host, pages, "TabSheet2", TSecurityPageKind::Bypass)
{
    grpDeviceInbypass = NewControl<QGroupBox>("grpDeviceInbypass", this);
    NewControl<QLabel>("lblDeviceInbypass", grpDeviceInbypass);
    cboDeviceInbypass = NewControl<QComboBox>("cboDeviceInbypass", grpDeviceInbypass);
    cboDeviceInbypass->setEnabled(false);   // set by the page change only
    grpAreabypass = NewControl<QGroupBox>("grpAreabypass", this);
    NewControl<QLabel>("lblAreaNobypass", grpAreabypass);
    cboAreaNobypass = NewSecurityAreaCombo("cboAreaNobypass", grpAreabypass, false);
    chbBypassEnable = NewControl<QCheckBox>("chbBypassEnable", grpAreabypass);
    grpBypassList = NewControl<QGroupBox>("grpBypassList", this);
    listBypassSet = NewControl<QTreeWidget>("listBypassSet", grpBypassList);
    listBypassSet->setRootIsDecorated(false);
    listBypassSet->setColumnCount(4);
    listBypassSet->setSelectionBehavior(QAbstractItemView::SelectRows);
    Enable = NewControl<QCheckBox>("Enable", grpBypassList);
    NewControl<QLabel>("lblBypassSubNet", grpBypassList);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", grpBypassList);
    NewControl<QLabel>("lblBypassDevice", grpBypassList);
    editDevID = NewControl<QLineEdit>("editDevID", grpBypassList);
    NewControl<QLabel>("lblBypassSwitch", grpBypassList);
    editSwitchNo = NewControl<QLineEdit>("editSwitchNo", grpBypassList);
    btnAdd = NewControl<QPushButton>("btnAdd", grpBypassList);

    // activated is emitted for a choice by the user only, so Enter, which sets the area from code,
    // has to start the read itself.
    connect(cboAreaNobypass, &QComboBox::activated, this, [this] { cboAreaNobypassChange(); });
    connect(listBypassSet, &QTreeWidget::itemClicked, this, [this] { listBypassSetClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    // textEdited is emitted for typing but not for setText, so a row copied in by
    // listBypassSetClick is shown as it came, even when a byte lies outside 1 to 253. btnAddClick
    // checks the numbers again before sending.
    for (QLineEdit* edit : {editSubNetID, editDevID, editSwitchNo})
        connect(edit, &QLineEdit::textEdited, this,
                [edit] { CheckedSecurityNumber(edit, 1, BypassFieldMax, QStringLiteral("1")); });
}

void TSecurityBypassPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmsecurityModule", "00184"));
    listBypassSet->setHeaderLabels({GetLanguageText("frmsecurityModule", "00185"),
                                    GetLanguageText("frmsecurityModule", "00186"),
                                    GetLanguageText("frmsecurityModule", "00187"),
                                    GetLanguageText("frmsecurityModule", "00188")});
    KeepListColumnsFitted(listBypassSet, {0.2, 0.25, 0.25, 0.3});
}

void TSecurityBypassPage::SetControlsEnabled(bool enabled)
{
    // Reading another area needs no right to modify; only the save button depends on CanModify.
    cboAreaNobypass->setEnabled(enabled);
    btnAdd->setEnabled(enabled && CanModify());
}

void TSecurityBypassPage::Enter(const QString& areaText)
{
    ChooseSecurityAreaText(cboAreaNobypass, areaText);
    cboAreaNobypassChange();
}

void TSecurityBypassPage::cboAreaNobypassChange()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInbypass);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNobypass);
    if (!module || !area)
        return;
    // These three are local guard objects, so each return below, including the one after a failed
    // read, ends them.
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QComboBox> off(cboAreaNobypass);
    // Clearing also drops the current row. Until the user picks a new one, btnAddClick finds none
    // and can send only the flag.
    listBypassSet->clear();
    // Until the flag is read, the module's switch is not known: a Save then writes the one the installer set.
    SecurityBypass[SecurityBypassAreaAt] = 0;
    // The flag (entry 0) and the 40 entries come first: the list shows nothing of a read that failed.
    for (int entry = 0; entry <= SecurityBypassEntries; ++entry)
        if (!ReadSecurity012E(module->SubNetID, module->DeviceID, *area, quint8(entry)))
            return;
    // Any byte other than SecurityFlagOn counts as off, here and for the entries below.
    chbBypassEnable->setChecked(SecurityBypass[SecurityBypassFlagAt] == SecurityFlagOn);
    // Rows are appended in entry order, so entry 1 is row 0 and entry 40 is row 39. btnAddClick
    // turns the position back into the entry number, so the list must not be sorted or filtered.
    for (int entry = 1; entry <= SecurityBypassEntries; ++entry) {
        auto* row = new QTreeWidgetItem(listBypassSet);
        // An entry starts with its enable flag at offset 0, followed by sub-net, device and switch
        // number at offsets 1 to 3.
        row->setText(SubNetColumn, QString::number(SecurityBypass[SecurityBypassEntryAt(entry) + 1]));
        row->setText(DeviceColumn, QString::number(SecurityBypass[SecurityBypassEntryAt(entry) + 2]));
        row->setText(SwitchColumn, QString::number(SecurityBypass[SecurityBypassEntryAt(entry) + 3]));
        ShowSecurityRowEnabled(row, SecurityBypass[SecurityBypassEntryAt(entry)] == SecurityFlagOn);
    }
}

void TSecurityBypassPage::listBypassSetClick()
{
    // A click only copies the row into the fields; the row and SecurityBypass stay unchanged until
    // btnAddClick.
    const QTreeWidgetItem* row = listBypassSet->currentItem();
    if (!row)
        return;
    Enable->setChecked(IsSecurityRowEnabled(row));
    editSubNetID->setText(row->text(SubNetColumn));
    editDevID->setText(row->text(DeviceColumn));
    editSwitchNo->setText(row->text(SwitchColumn));
}

void TSecurityBypassPage::btnAddClick()
{
    // The address comes from the host's device text, while the read took it from
    // cboDeviceInbypass. Both have to name the same module for the comparison with SecurityBypass
    // below to mean anything.
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNobypass);
    if (!CanModify() || !module || !area)
        return;
    // No current row is a valid case: the flag can be saved without touching an entry.
    QTreeWidgetItem* row = listBypassSet->currentItem();
    std::optional<int> subNetID, deviceID, switchNo;
    if (row) {
        // Every number is checked before anything is sent: a value outside its byte's range goes nowhere.
        subNetID = CheckedSecurityNumber(editSubNetID, 1, BypassFieldMax, QStringLiteral("1"));
        // Each check runs only when the one before it passed, so the checks stop at the first bad
        // field.
        deviceID = subNetID ? CheckedSecurityNumber(editDevID, 1, BypassFieldMax, QStringLiteral("1")) : std::nullopt;
        switchNo =
            deviceID ? CheckedSecurityNumber(editSwitchNo, 1, BypassFieldMax, QStringLiteral("1")) : std::nullopt;
        // A value in switchNo implies values in subNetID and deviceID, which is what allows all
        // three to be dereferenced further down.
        if (!switchNo)
            return;
    }
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnAdd);
    const quint8 flag = SecurityFlagOf(chbBypassEnable->isChecked());
    // The flag goes out when it differs from the last one read or sent, or when the buffer belongs
    // to another area. After a successful flag write both compare equal, so a second save with the
    // same tick sends the entry alone.
    if (flag != SecurityBypass[SecurityBypassFlagAt] || *area != SecurityBypass[SecurityBypassAreaAt]) {
        const quint8 keptFlag = SecurityBypass[SecurityBypassFlagAt];
        const quint8 keptArea = SecurityBypass[SecurityBypassAreaAt];
        // The request is given the address, area and entry number but not the flag, so the new
        // values have to be in SecurityBypass before the call.
        SecurityBypass[SecurityBypassFlagAt] = flag;
        SecurityBypass[SecurityBypassAreaAt] = *area;
        if (!ModifySecurity0130(module->SubNetID, module->DeviceID, *area, 0, false)) {
            // The module keeps its switch: what it keeps stays noted, so that the next Save sends it again.
            SecurityBypass[SecurityBypassFlagAt] = keptFlag;
            SecurityBypass[SecurityBypassAreaAt] = keptArea;
            return;
        }
    }
    if (!row)
        return;
    // Turns the row position into the entry number: row 5 is entry 6. Entry 0 is the flag, hence
    // the added 1.
    const int entry = listBypassSet->indexOfTopLevelItem(row) + 1;
    SecurityBypass[SecurityBypassEntryAt(entry)] = SecurityFlagOf(Enable->isChecked());
    // The cast loses nothing, because the checks above limit the numbers to 1 to 253.
    SecurityBypass[SecurityBypassEntryAt(entry) + 1] = quint8(*subNetID);
    SecurityBypass[SecurityBypassEntryAt(entry) + 2] = quint8(*deviceID);
    SecurityBypass[SecurityBypassEntryAt(entry) + 3] = quint8(*switchNo);
    ShowSecurityRowEnabled(row, Enable->isChecked());
    // The row gets the parsed numbers rather than the typed text, the same values that went into
    // SecurityBypass.
    row->setText(SubNetColumn, QString::number(*subNetID));
    row->setText(DeviceColumn, QString::number(*deviceID));
    row->setText(SwitchColumn, QString::number(*switchNo));
    ModifySecurity0130(module->SubNetID, module->DeviceID, *area, quint8(entry), false);
}
