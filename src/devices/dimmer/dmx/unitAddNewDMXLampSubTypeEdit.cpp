// Page 2 of the sub-type dialog: a stored sub-type of the current lamp type shown, changed or deleted.

#include "devices/dimmer/dmx/unitAddNewDMXLampSubType.h"

#include "devices/dimmer/dmx/unitDMXCellEditors.h"
#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"
#include "mainwindow/tools/zanBusToolHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

// Builds the controls of page 2. EditChannels comes last because its constructor sets up the count
// box and the grid made just above it. The two lambdas fetch the bad-count message and the window
// title when a message is shown, so they follow a later change of language or caption.
void TfrmAddNewDMXLampSubType::CreatePage2()
{
    grpSelLampSubTypeInEdit = NewControl<QGroupBox>("grpSelLampSubTypeInEdit", TabSheet2);
    lblLampSubTypeInEdit = NewControl<QLabel>("lblLampSubTypeInEdit", grpSelLampSubTypeInEdit);
    cboSubTypeInEdit = NewControl<TDropDownCombo>("cboSubTypeInEdit", grpSelLampSubTypeInEdit);
    bitbtnDeleteSubType = NewDialogButton("bitbtnDeleteSubType", grpSelLampSubTypeInEdit);
    grpModifyLampSubTypeRemark = NewControl<QGroupBox>("grpModifyLampSubTypeRemark", TabSheet2);
    lblLampSubTypeRemarkInEdit = NewControl<QLabel>("lblLampSubTypeRemarkInEdit", grpModifyLampSubTypeRemark);
    editSubTypeRemarkInEdit = NewControl<QLineEdit>("editSubTypeRemarkInEdit", grpModifyLampSubTypeRemark);
    editSubTypeRemarkInEdit->setMaxLength(20);
    grpModifyQtyChannel = NewControl<QGroupBox>("grpModifyQtyChannel", TabSheet2);
    lblQtyChannelInEdit = NewControl<QLabel>("lblQtyChannelInEdit", grpModifyQtyChannel);
    editQtyChnsInEdit = NewControl<QLineEdit>("editQtyChnsInEdit", grpModifyQtyChannel);
    grpModifyChannelProperty = NewControl<QGroupBox>("grpModifyChannelProperty", TabSheet2);
    strgrdChnsInEdit = NewControl<TZanStringGrid>("strgrdChnsInEdit", grpModifyChannelProperty);
    bitbtnAddNewChnsPropertyInEdit = NewDialogButton("bitbtnAddNewChnsPropertyInEdit", grpModifyChannelProperty);
    bitbtnModify = NewDialogButton("bitbtnModify", TabSheet2);
    bitbtnCloseInEdit = NewDialogButton("bitbtnCloseInEdit", TabSheet2);
    EditChannels = new TDMXChannelGrid(
        editQtyChnsInEdit, strgrdChnsInEdit, "editChangeLevelInEdit", "cboDMXPropertyInEdit", 0.30,
        [] { return GetLanguageText("frmAddNewDMXLampSubType", "04127"); }, [this] { return windowTitle(); });
}

// Leaves the page blank but keeps the number of grid rows. EditChannels->Clear() empties the count
// box with its signals blocked, so CountChange does not run here.
void TfrmAddNewDMXLampSubType::ClearEditPage()
{
    editSubTypeRemarkInEdit->clear();
    EditChannels->Clear();
}

void TfrmAddNewDMXLampSubType::cboSubTypeInEditClick()
{
    // The page keeps the sub-type it shows: changing and deleting act on this one.
    editedSubType_ = ChosenSubType(cboSubTypeInEdit);
    // Cleared before the lookup result is tested, so a name that matches no sub-type leaves an
    // empty page instead of the previous sub-type's data. The emptied count box also matters
    // below: setText only emits textChanged when the text differs, so two sub-types with equal
    // counts would otherwise not lay out the rows again.
    ClearEditPage();
    if (!editedSubType_)
        return;
    const int lampType = DMXLampSubTypeState().CurLampType;
    const std::optional<TDMXSubType> subType = ReadSubType(lampType, *editedSubType_);
    if (!subType)
        return;
    editSubTypeRemarkInEdit->setText(subType->Name);
    editQtyChnsInEdit->setText(QString::number(subType->QtyChns));   // lays out the rows
    // Must follow the count, since ShowChannels fills only rows that exist. A count of 4 gives
    // five grid rows with the header, and a fifth stored channel would be dropped.
    EditChannels->ShowChannels(ReadSubTypeChannels(lampType, *editedSubType_));
}

// Checks the input in page order and stops at the first problem with its message; the permission
// question and the write come only after everything typed has passed.
void TfrmAddNewDMXLampSubType::bitbtnModifyClick()
{
    bitbtnModify->setEnabled(false);
    // Enables the button again on whichever return ends the method.
    const auto enable = qScopeGuard([this] { bitbtnModify->setEnabled(true); });
    if (!editedSubType_ || cboSubTypeInEdit->currentText().isEmpty())
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04129"));
    const int lampType = DMXLampSubTypeState().CurLampType;
    const QString name = editSubTypeRemarkInEdit->text().trimmed();
    if (name.isEmpty())
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04125"));
    if (IsSubTypeNameTaken(name, *editedSubType_))
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04130"));
    // A valid count also means the grid matches it, because CountChange lays out the rows whenever
    // the box's text changes. So *count and Rows() agree when they are stored together below.
    const std::optional<int> count = EditChannels->Count();
    if (!count)
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04127"));
    if (IsQtyChnsTaken(lampType, *count, *editedSubType_))
        return Say(WithFirstPercent(GetLanguageText("frmAddNewDMXLampSubType", "04131"), QString::number(*count)));
    // The result is 0 when every row has a property, which skips the message. Otherwise it is the
    // row and thus the channel number: with rows 1 and 2 filled and row 3 empty, the message names
    // 3.
    if (const int row = EditChannels->FirstRowWithoutProperty())
        return Say(WithFirstPercent(GetLanguageText("frmAddNewDMXLampSubType", "04128"), QString::number(row)));
    if (!MayModifyDevices(windowTitle()))
        return;
    if (!ModifySubType(lampType, *editedSubType_, name, *count, EditChannels->Rows()))
        return;
    // The name may have changed, so the lists are filled again. editedSubType_ stays set, and a
    // further change acts on the same sub-type.
    FillSubTypeLists(true);
    Say(GetLanguageText("frmAddNewDMXLampSubType", "04132"));
}

void TfrmAddNewDMXLampSubType::bitbtnDeleteSubTypeClick()
{
    if (!editedSubType_ || cboSubTypeInEdit->currentText().isEmpty())
        return Say(GetLanguageText("frmAddNewDMXLampSubType", "04136"));
    const int lampType = DMXLampSubTypeState().CurLampType;
    if (!MayModifyDevices(windowTitle()))
        return;
    // A sub-type that has materials gets a different question from one without.
    const QString question = SubTypeHasMaterials(lampType, *editedSubType_)
                                 ? GetLanguageText("frmAddNewDMXLampSubType", "04137")
                                 : GetLanguageText("frmAddNewDMXLampSubType", "04138");
    // Evaluated left to right: a "no" skips the deletion, and a failed deletion leaves lists,
    // choices and pages as they were.
    if (!AskYesNo(this, question, windowTitle()) || !DeleteSubType(lampType, *editedSubType_))
        return;
    FillSubTypeLists(false);
    // Page 3 may have been showing the sub-type just deleted, so both choices are dropped along
    // with both pages' contents. A code left here would let later clicks act on a sub-type that is
    // gone.
    editedSubType_.reset();
    startAddrSubType_.reset();
    ClearEditPage();
    ClearStartAddrPage();
    DMXLampSubTypeState().IsLibraryChanged = true;
}
