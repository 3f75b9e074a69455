/*
 * Edits the four groups of one logic block and the two rules for running them, and gives access to
 * each group's remark and members. ReceiveValueFrmSrcForm fills the dialog from the block's image
 * in LogicImages; saving puts the numbers and rules back there, marks the logic table as modified
 * and sends nothing itself. A remark is different: it is written to the device at once by its
 * row's button, whether or not the block is saved. The row handlers take a row counted from 0 and
 * check its number through TypedGroup, or through ChosenGroup where 0 will not do.
 */
#include "devices/logic/dialogs/unitEditGropuFor1102.h"

#include "familylinks/zanLogicDialogLinks.h"
#include "devices/logic/pages/zanLogicControlledGroups.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboFill.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The highest group whose remark is read by button, and also the limit for typed numbers when the
// model gives none.
constexpr int MaxRemarkReadGroup = 500;
// The remark write and the member view take any group the remark map can hold.
constexpr int MaxAnyGroup = 1000;

// Puts a row control's name together from its number: "editGroup", 2 and "Remark" give
// editGroup2Remark.
QString Name(const char* stem, int k, const char* tail = "")
{
    return QString::fromLatin1(stem) + QString::number(k) + QString::fromLatin1(tail);
}

template <typename TControl>
TControl* NewRowControl(const QString& name, QWidget* parent)
{
    auto* control = new TControl(parent);
    control->setObjectName(name);
    return control;
}

} // namespace

TfrmEditGroupFor1102::TfrmEditGroupFor1102(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(EditGroupFor1102FormName))
{
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceInfo);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceInfo);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceInfo);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceInfo);
    lblModel = NewControl<QLabel>("lblModel", grpDeviceInfo);
    lblModelValue = NewControl<QLabel>("lblModelValue", grpDeviceInfo);
    lblDayType = NewControl<QLabel>("lblDayType", grpDeviceInfo);
    lblDayTypeValue = NewControl<QLabel>("lblDayTypeValue", grpDeviceInfo);
    grpGroups = NewControl<QGroupBox>("grpGroups", this);
    for (int k = 0; k < GroupRows; ++k) {
        // Rows count from 0 in the code and from 1 in the control names.
        const int n = k + 1;
        TGroupRow& row = rows_[std::size_t(k)];
        row.Caption = NewRowControl<QLabel>(Name("lblGroup", n), grpGroups);
        row.Group = NewRowControl<QLineEdit>(Name("editGroup", n), grpGroups);
        row.Remark = NewRowControl<QLineEdit>(Name("editGroup", n, "Remark"), grpGroups);
        // The hint labels are numbered one ahead of their rows: the first row's is lblNum2 and the
        // fourth's lblNum5.
        row.RangeHint = NewRowControl<QLabel>(Name("lblNum", n + 1), grpGroups);
        row.ReadRemark = NewRowControl<QPushButton>(Name("bitbtnReadGroup", n, "Remark"), grpGroups);
        row.ModifyRemark = NewRowControl<QPushButton>(Name("bitbtnModifyGroup", n, "Remark"), grpGroups);
        row.ViewMembers = NewRowControl<QPushButton>(Name("bitbtnViewGroupDtl", n), grpGroups);
    }
    lblGroupRoolMode = NewControl<QLabel>("lblGroupRoolMode", this);
    cboGroupRoolMode = NewControl<QComboBox>("cboGroupRoolMode", this);
    lblCurRoolGroup = NewControl<QLabel>("lblCurRoolGroup", this);
    cboCurRoolGroup = NewControl<QComboBox>("cboCurRoolGroup", this);
    bitbtnSave = NewDialogButton("bitbtnSave", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm();

    for (int k = 0; k < GroupRows; ++k) {
        const TGroupRow& row = rows_[std::size_t(k)];
        // Four digits are enough for the largest fixed limit, MaxAnyGroup with 1000.
        row.Group->setMaxLength(4);
        FitRemarkWhileTyping(row.Remark, RemarkBusBytes);
        // textEdited comes only from the user's typing, so the numbers set by
        // ReceiveValueFrmSrcForm and the 0 set by TypedGroup do not start the check again.
        connect(row.Group, &QLineEdit::textEdited, this, [this, k] { editGroupChange(k); });
        connect(row.ReadRemark, &QPushButton::clicked, this, [this, k] { bitbtnReadGroupRemarkClick(k); });
        connect(row.ModifyRemark, &QPushButton::clicked, this, [this, k] { bitbtnModifyGroupRemarkClick(k); });
        connect(row.ViewMembers, &QPushButton::clicked, this, [this, k] { bitbtnViewGroupDtlClick(k); });
    }
    // Unlike textEdited, this signal also comes when code changes the index, so filling the combo
    // may run the handler; it only enables or disables the other combo.
    connect(cboGroupRoolMode, &QComboBox::currentIndexChanged, this, [this] { cboGroupRoolModeChange(); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
}

TfrmEditGroupFor1102::~TfrmEditGroupFor1102() = default;

void TfrmEditGroupFor1102::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyLogicMode", "00045"));
}

void TfrmEditGroupFor1102::InitComboBoxes()
{
    const QString note = LanguageType == 1 ? QStringLiteral("NoteInEng") : QStringLiteral("NoteInChn");
    for (auto [combo, table] : {std::pair{cboGroupRoolMode, "tmpLogicRool"}, {cboCurRoolGroup, "tmpGroupStartRool"}}) {
        combo->clear();
        // The order by ID matters: a rule's place in the list is the number kept in the block, so
        // another order would show and save the wrong rule.
        cboAddItem(combo, QStringLiteral("select %1 as Remark from %2 order by ID").arg(note, QLatin1String(table)),
                   QStringLiteral("Remark"), QString(), QString(), false);
        combo->setCurrentIndex(-1);
    }
}

void TfrmEditGroupFor1102::ShowGroupRangeHints()
{
    const QString hint = deviceType_ == 1104 ? GetLanguageText("frmModifyLogicMode", "00043")
                                             : GetLanguageText("frmModifyLogicMode", "00038");
    for (const TGroupRow& row : rows_)
        row.RangeHint->setText(hint);
}

// The limit for numbers kept in the block: the model's own, or 500 when the type is not found or
// its model gives 0.
int TfrmEditGroupFor1102::MaxTypedGroup() const
{
    const TLogicModel* model = FindLogicModel(deviceType_);
    return model && model->MaxGroupNo ? model->MaxGroupNo : MaxRemarkReadGroup;
}

void TfrmEditGroupFor1102::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                                  quint16 deviceType, quint8 dayType, const QString& dayTypeText,
                                                  quint8 blockIndex)
{
    // Members read here go to the working table; what another group left there is not this one's.
    ClearTable(QStringLiteral("tmpLogicGroupFor1102"));
    // The rule lists come from the project database, which the entry's opener has open.
    InitComboBoxes();
    // Set before the hints are shown, since their text depends on the type.
    deviceType_ = deviceType;
    ShowGroupRangeHints();
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    model_ = model;
    lblSubNetIDValue->setText(QString::number(subNetID));
    lblDeviceIDValue->setText(QString::number(deviceID));
    lblModelValue->setText(model);
    // An index outside the blocks becomes -1. The dialog then shows an empty block and
    // bitbtnSaveClick refuses to save.
    block_ = blockIndex < LogicBlockCount ? blockIndex : -1;
    // The images are counted from 1, so block 0 is LogicImages[1]. This is a copy; the image
    // itself changes only on saving.
    const TLogicImageFor1102 block = block_ >= 0 ? LogicImages[std::size_t(block_ + 1)] : TLogicImageFor1102{};
    // A rule number beyond the end of the list is shown as no choice instead of being used as an
    // index.
    cboGroupRoolMode->setCurrentIndex(block.GroupLoopNumber < cboGroupRoolMode->count() ? block.GroupLoopNumber : -1);
    cboCurRoolGroup->setCurrentIndex(block.GroupNowRunNumber < cboCurRoolGroup->count() ? block.GroupNowRunNumber
                                                                                        : -1);
    // Called directly because the signal does not come when the index stays the same, for example
    // when it was -1 and remains -1.
    cboGroupRoolModeChange();
    const std::array<quint16, GroupRows> groups{block.Group1, block.Group2, block.Group3, block.Group4};
    for (int k = 0; k < GroupRows; ++k) {
        rows_[std::size_t(k)].Group->setText(QString::number(groups[std::size_t(k)]));
        rows_[std::size_t(k)].Remark->setText(ReadLogicGroupRemarkText(subNetID, deviceID, groups[std::size_t(k)]));
    }
    lblDayTypeValue->setText(dayTypeText);
    dayType_ = dayType;
}

// Returns the row's number if it lies in 0 to maximum. Otherwise it puts 0 in the field and
// selects it, so the next digit typed replaces it: with a maximum of 500, "501" becomes 0 and no
// value is returned.
std::optional<quint16> TfrmEditGroupFor1102::TypedGroup(int k, int maximum)
{
    QLineEdit* edit = rows_[std::size_t(k)].Group;
    if (IsNumericInRange(edit->text().trimmed(), true, 0, maximum, true))
        return quint16(edit->text().trimmed().toUInt());
    edit->setText(QStringLiteral("0"));
    edit->setFocus();
    edit->selectAll();
    return std::nullopt;
}

// For the actions that need a real group. A 0 is a valid entry for the block but names no group
// here, so it gets its own message; a number out of range was already dealt with by TypedGroup.
std::optional<quint16> TfrmEditGroupFor1102::ChosenGroup(int k, int maximum)
{
    const std::optional<quint16> group = TypedGroup(k, maximum);
    if (group && *group == 0) {
        ShowMessageBox(GetLanguageText("frmModifyLogicMode", "00006"), windowTitle());
        return std::nullopt;
    }
    return group;
}

void TfrmEditGroupFor1102::editGroupChange(int k)
{
    // An empty field is let through while typing, so the user can clear it before entering a new
    // number.
    if (!rows_[std::size_t(k)].Group->text().isEmpty())
        TypedGroup(k, MaxTypedGroup());
}

void TfrmEditGroupFor1102::bitbtnReadGroupRemarkClick(int k)
{
    const TGroupRow& row = rows_[std::size_t(k)];
    // Cleared before the check, so a refused number does not stand beside the remark of the group
    // shown earlier.
    row.Remark->clear();
    const std::optional<quint16> group = ChosenGroup(k, MaxRemarkReadGroup);
    if (!group)
        return;
    // The button stays disabled until the function returns, so a second click cannot start the
    // same read again.
    const TDisabledWhile busy(row.ReadRemark);
    const TWaitCursor wait;
    row.Remark->setText(ReadLogicGroupRemarkText(subNetID_, deviceID_, *group));
}

bool TfrmEditGroupFor1102::bitbtnModifyGroupRemarkClick(int k)
{
    const TGroupRow& row = rows_[std::size_t(k)];
    if (!CanModify())
        return false;
    const std::optional<quint16> group = ChosenGroup(k, MaxAnyGroup);
    if (!group)
        return false;
    const TDisabledWhile busy(row.ModifyRemark);
    const TWaitCursor wait;
    // Taken once before the request, so the text sent and the text kept in LogicGroupRemarks come
    // from the same input.
    const QString remark = row.Remark->text();
    // The remark the drawing names is the device's: kept only once the device took it.
    if (!ModifyLogicGroupRemark(subNetID_, deviceID_, *group, remark))
        return false;
    LogicGroupRemarks[*group] = remark.trimmed();
    ShowMessageBox(GetLanguageText("frmModifyLogicMode", "00007"), windowTitle());
    return true;
}

bool TfrmEditGroupFor1102::bitbtnViewGroupDtlClick(int k)
{
    // Members can be viewed for groups up to 1000, beyond the 500 at which reading a remark by
    // button stops.
    const std::optional<quint16> group = ChosenGroup(k, MaxAnyGroup);
    if (!group)
        return false;
    const TDisabledWhile busy(rows_[std::size_t(k)].ViewMembers);
    const TWaitCursor wait;
    // The member dialog is reached by its form name and entry interface, so this file does not
    // depend on its class.
    return RunFamilyDialog<IEditMainObjEntry>(EditMainObjFormName, this, [&](IEditMainObjEntry& entry) {
        entry.ReceiveValueFrmSrcForm(subNetID_, deviceID_, 0, model_, deviceType_, *group, spare_);
        return true;
    });
}

void TfrmEditGroupFor1102::cboGroupRoolModeChange()
{
    // The first run rule starts no group by rule: its start rule means nothing.
    cboCurRoolGroup->setEnabled(cboGroupRoolMode->currentIndex() != 0);
}

// Puts the dialog's values into the block's image. All four numbers are checked before the image
// is touched, so a bad number in the third row leaves the block as it was. A 0 is accepted in any
// row.
bool TfrmEditGroupFor1102::bitbtnSaveClick()
{
    if (!CanModify() || block_ < 0)
        return false;
    const TDisabledWhile busy(bitbtnSave);
    const TWaitCursor wait;
    std::array<quint16, GroupRows> groups{};
    for (int k = 0; k < GroupRows; ++k) {
        const std::optional<quint16> group = TypedGroup(k, MaxTypedGroup());
        if (!group)
            return false;
        groups[std::size_t(k)] = *group;
    }
    TLogicImageFor1102& block = LogicImages[std::size_t(block_ + 1)];
    block.Group1 = groups[0];
    block.Group2 = groups[1];
    block.Group3 = groups[2];
    block.Group4 = groups[3];
    // No choice is index -1, which a plain cast to quint8 would turn into 255; it is kept as rule
    // 0 instead.
    block.GroupLoopNumber = quint8(std::max(0, cboGroupRoolMode->currentIndex()));
    block.GroupNowRunNumber = quint8(std::max(0, cboCurRoolGroup->currentIndex()));
    // Only the image in memory has changed, so the table is marked as modified.
    IsLogicTableModified = 1;
    ShowMessageBox(GetLanguageText("frmModifyLogicMode", "00036"), windowTitle());
    return true;
}

// QDialog brings accept, reject and the window's close button through here, so the working table
// is emptied whichever way the dialog ends.
void TfrmEditGroupFor1102::done(int result)
{
    ClearTable(QStringLiteral("tmpLogicGroupFor1102"));
    QDialog::done(result);
}

// Lets the dialog be created by its form name, with the owner given by the opener.
void RegisterEditGroupFor1102Form()
{
    RegisterFormFactory(QString::fromLatin1(EditGroupFor1102FormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditGroupFor1102(owner); });
}
