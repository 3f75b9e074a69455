// The shared logic page of the area-30 sensor editors (see unitSensorsHLogicPageBase.h): its controls, the device
// choice, the block list, loading a block, the condition boxes, the universal switch conditions, the save and the
// target lists.

#include "devices/sensor/area30/pages/unitSensorsHLogicPageBase.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "foundation/text/zanReadName.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanPublicVariant.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridCellDelegate.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "foundation/state/zanTransportState.h"
#include "ui/controls/zanSettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// One limit for the remark column of the block grid and for both switch remark edits.
constexpr int RemarkChars = 20;
constexpr int GaugeRows = 10;   // the gauge shows for a longer list

// The one-byte payload of the block and switch reads. Only the low eight bits survive, so the
// number must be at most 255.
QByteArray Byte(int value)
{
    return QByteArray(1, char(value));
}

} // namespace

TSensorsHLogicPageBase::TSensorsHLogicPageBase(ISensorsHEditorHost& host, ISensorsHLogicHost& window,
                                               QTabWidget* pages, const TSensorsHLogicShape& shape)
    : host_(host), window_(window), shape_(shape)
{
    // Only the tab page is made here. The derived constructor must call BuildPage, since the
    // building uses virtual methods that do not reach the derived class yet.
    AddSensorsHPage(pages, this, "tabLogic");
}

// The order matters: controls exist before they are filled, and filled before they are connected.
// The start texts of the number edits would otherwise already count as a change and ask for a
// switch.
void TSensorsHLogicPageBase::BuildPage()
{
    BuildControls();
    BuildConditions();
    FillConditionLists();
    // Filling a combo box can select its first item; a new page must show no condition values
    // until a block is loaded.
    for (QComboBox* list : ConditionLists())
        list->setCurrentIndex(-1);
    ConnectControls();
    ConnectOwnControls();
}

void TSensorsHLogicPageBase::BuildControls()
{
    lblDevInLogic = NewControl<QLabel>("lblDevInLogic", this);
    cboDevInLogic = NewControl<QComboBox>("cboDevInLogic", this);

    grpLogicInfo = NewControl<QGroupBox>("grpLogicInfo", this);
    lblFrm = NewControl<QLabel>("lblFrm", grpLogicInfo);
    edtFrm = NewControl<QLineEdit>("edtFrm", grpLogicInfo);
    edtFrm->setText(QStringLiteral("1"));
    lblTo = NewControl<QLabel>("lblTo", grpLogicInfo);
    edtTo = NewControl<QLineEdit>("edtTo", grpLogicInfo);
    ReadsLeaveAlone({edtFrm, edtTo});   // the range the page reads
    edtTo->setText(QLatin1String(shape_.LastListedText));
    // A length of 0 in the shape means the range edits keep their default limit.
    if (shape_.RangeMaxLength > 0)
        for (QLineEdit* edit : {edtFrm, edtTo})
            edit->setMaxLength(shape_.RangeMaxLength);
    btnReadInlogic = NewControl<QPushButton>("btnReadInlogic", grpLogicInfo);
    chbEable = NewControl<QCheckBox>("chbEable", grpLogicInfo);
    ReadsLeaveAlone(chbEable);   // how the grid is edited: every block at once, or the one chosen
    strgdLogicInfo = NewControl<TZanStringGrid>("strgdLogicInfo", grpLogicInfo);
    strgdLogicInfo->SetColCount(shape_.BlockColumns);
    // The titles and one empty row, the state ClearPage returns to.
    strgdLogicInfo->SetRowCount(2);
    strgdLogicInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    cellEditors_ = new TGridCellDelegate(strgdLogicInfo);
    cellEditors_->SetTextColumn(ColRemark, RemarkChars);
    // A function instead of a fixed list, so the texts are fetched when asked for and follow a
    // change of language.
    cellEditors_->SetListColumn(ColValid, [] { return SensorLogicValidTexts(); });
    // The derived page can still add its own rules to the delegate, such as which rows may be
    // edited, before the grid uses it.
    SetUpBlockGrid(cellEditors_);
    strgdLogicInfo->setItemDelegate(cellEditors_);
    AddBlockListControls(grpLogicInfo);

    grpstatusInLogic = NewControl<QGroupBox>("grpstatusInLogic", this);
    lbStatusInlogic = NewControl<QLabel>("lbStatusInlogic", grpstatusInLogic);
    lbStatusInlogic1 = NewControl<QLabel>("lbStatusInlogic1", grpstatusInLogic);
    // With two status labels the third pointer stays null, so each use of it is tested.
    if (shape_.StatusLabels > 2)
        lbStatusInlogic2 = NewControl<QLabel>("lbStatusInlogic2", grpstatusInLogic);
    for (QLabel* label : {lbStatusInlogic, lbStatusInlogic1, lbStatusInlogic2})
        if (label)
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    strgridobject = NewControl<TZanStringGrid>("strgridobject", this);
    strgridobject->SetColCount(SensorsHTargetCols);
    // One row per target and one for the titles.
    strgridobject->SetRowCount(shape_.TargetSlots + 1);
    btnTargetInlogic = NewControl<QPushButton>("btnTargetInlogic", this);
    // Only a shape that names this button has a second target list per block; without it Button1
    // stays null and is not connected.
    if (shape_.FalseTargetButton)
        Button1 = NewControl<QPushButton>(shape_.FalseTargetButton, this);
    btnSaveInLogic = NewControl<QPushButton>("btnSaveInLogic", this);
    bitbtnCloseInLogic = NewCloseButton(host_.Window(), this, "bitbtnCloseInLogic");
}

void TSensorsHLogicPageBase::BuildConditions()
{
    grpsetInLogic = NewControl<QGroupBox>("grpsetInLogic", this);
    QWidget* box = grpsetInLogic;
    RagRelation = NewControl<QGroupBox>("RagRelation", box);
    // The items share the group's width; the layout file places the group.
    for (const QString& relation : shape_.Relations)
        RagRelationItems.push_back(new QRadioButton(relation, RagRelation));
    // The index counts from 0 and must lie within Relations.
    RagRelationItems[std::size_t(shape_.CheckedRelation)]->setChecked(true);

    DelayLabel = NewControl<QLabel>(shape_.DelayLabel, box);
    // Minutes and seconds end at 59, so the three fields match what SplitLogicDelay gives and each
    // delay has one way of being shown.
    speH = NewLogicSpinEdit("speH", box, LogicDelayMaxHours);
    speM = NewLogicSpinEdit("speM", box, 59);
    speS = NewLogicSpinEdit("speS", box, 59);
    AddDelayControls(box);

    // The vector index counts from 0, the control names from 1: chbLogic[0] is "chbLogic1". The
    // index is also the condition number that ConditionControls takes.
    for (int i = 0; i < shape_.Conditions; ++i)
        chbLogic.push_back(NewControl<QCheckBox>(QStringLiteral("chbLogic%1").arg(i + 1).toLatin1().constData(), box));
    cbologic11 = NewControl<QComboBox>("cbologic11", box);
    lbTempTo = NewControl<QLabel>("lbTempTo", box);
    cbologic12 = NewControl<QComboBox>("cbologic12", box);
    cbologic21 = NewControl<QComboBox>("cbologic21", box);
    lbLuxTo = NewControl<QLabel>("lbLuxTo", box);
    cbologic22 = NewControl<QComboBox>("cbologic22", box);
    AddConditionControls(box);
}

// Creates the whole set of controls for switch 1 or 2 but returns only the list, which the derived
// page keeps under its own name. The other controls go into base members, where SwitchControls
// finds them.
QComboBox* TSensorsHLogicPageBase::AddSwitchCondition(int which, const char* listName, QWidget* box)
{
    const bool first = which == 1;
    // A reference to the member pointer itself, so the assignment below fills the member of the
    // chosen switch.
    QLineEdit*& number = first ? edtNo1Inlogic : edtNo2Inlogic;
    number = NewControl<QLineEdit>(first ? "edtNo1Inlogic" : "edtNo2Inlogic", box);
    auto* list = NewControl<QComboBox>(listName, box);
    (first ? lbUVstatus1 : lbUVstatus2) = NewControl<QLabel>(first ? "lbUVstatus1" : "lbUVstatus2", box);
    (first ? Label29 : Label30) = NewControl<QLabel>(first ? "Label29" : "Label30", box);
    QLineEdit*& remark = first ? edtmark1Inlogic : edtmark2Inlogic;
    remark = NewControl<QLineEdit>(first ? "edtmark1Inlogic" : "edtmark2Inlogic", box);
    number->setMaxLength(shape_.SwitchNumberLength);
    // Set before the edit's signals are connected, so this start number causes no read.
    if (shape_.FirstSwitchText)
        number->setText(QLatin1String(shape_.FirstSwitchText));
    remark->setMaxLength(RemarkChars);
    return list;
}

TSensorsHLogicPageBase::TSwitchControls TSensorsHLogicPageBase::SwitchControls(int which) const
{
    // Anything but 1 means the second switch. The pointers are usable only after
    // AddSwitchCondition has run for that switch.
    if (which == 1)
        return {edtNo1Inlogic, edtmark1Inlogic, lbUVstatus1};
    return {edtNo2Inlogic, edtmark2Inlogic, lbUVstatus2};
}

void TSensorsHLogicPageBase::ConnectControls()
{
    // activated comes only from a choice by the user, not from code that sets the list's index.
    connect(cboDevInLogic, &QComboBox::activated, this, [this] { cboDevInLogicClick(); });
    connect(btnReadInlogic, &QPushButton::clicked, this, [this] { btnReadInlogicClick(); });
    // The call is made for its side effect, putting a bad entry right at once; the range itself is
    // not needed here. textEdited is not sent for setText, so the correction does not call this
    // again.
    if (shape_.RangeCheckedWhileTyping)
        for (QLineEdit* edit : {edtFrm, edtTo})
            connect(edit, &QLineEdit::textEdited, this, [this] { SensorsHBlockRange(edtFrm, edtTo, shape_.Blocks); });
    connect(strgdLogicInfo, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow) {
                // Moving between the cells of one row is no new choice and must not load the block
                // again.
                if (row != previousRow)
                    strgdLogicInfoSelectCell(strgdLogicInfo->GridCol(column), strgdLogicInfo->GridRow(row));
            });
    cellEditors_->Edited = [this](int col, int row) { CellEdited(col, row); };
    connect(chbEable, &QCheckBox::clicked, this, [this] { chbEableClick(); });
    connect(btnSaveInLogic, &QPushButton::clicked, this, [this] { btnSaveInLogicClick(); });
    connect(btnTargetInlogic, &QPushButton::clicked, this, [this] { btnTargetClick(false); });
    if (Button1)
        connect(Button1, &QPushButton::clicked, this, [this] { btnTargetClick(true); });
    // clicked is not sent by setChecked. Code that changes a box must therefore call chbLogicClick
    // itself if the condition's controls are to follow.
    for (int i = 0; i < shape_.Conditions; ++i)
        connect(chbLogic[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { chbLogicClick(i); });
    for (const int which : {1, 2}) {
        QLineEdit* number = SwitchControls(which).Number;
        // textChanged, unlike textEdited, also reports a text set by code, so a number put into
        // the edit while a block is shown has its switch read as well. Code that wants no read
        // must block the edit's signals.
        connect(number, &QLineEdit::textChanged, this, [this, which] { SwitchNumberChange(which); });
        new TEditorExitFilter(number, [this, which] { SwitchNumberExit(which); });
    }
}

// ---- Texts, layout and clearing --------------------------------------------------------------------------------

void TSensorsHLogicPageBase::SetCaptions()
{
    // Only titles and list texts are set, so this can run again on a language change without
    // touching the listed blocks.
    strgdLogicInfo->SetCells(ColBlock, 0, GetLanguageText("frmRemoteSender", "00072"));
    strgdLogicInfo->SetCells(ColRemark, 0, GetLanguageText("frmRemoteSender", "00081"));
    strgdLogicInfo->SetCells(ColValid, 0, GetLanguageText("frmRemoteSender", "00082"));
    SetSensorsHTargetTitles(strgridobject);
    SetListTexts();
}

void TSensorsHLogicPageBase::LayOutGrids()
{
    // The parts fill each grid's width without a horizontal scroll bar and leave every title whole.
    LayOutGridColumns(strgdLogicInfo, shape_.BlockColumnParts);
    LayOutSensorsHTargetGrid(strgridobject);
    // The relation's items side by side below the group's title.
    const int share = (RagRelation->width() - shape_.RelationInset) / int(RagRelationItems.size());
    // Whole-number shares: a group 208 wide with an inset of 8 and four items gives 200 / 4 = 50
    // each. With a left edge of 6 and a trim of 2, the second item starts at 6 + 50 = 56 and is 48
    // wide.
    for (std::size_t i = 0; i < RagRelationItems.size(); ++i)
        RagRelationItems[i]->setGeometry(shape_.RelationLeft + int(i) * share, RagRelation->height() / 2 - 4,
                                         share - shape_.RelationTrim, 22);
}

// Returns the page to its state without listed blocks. It sends nothing and leaves the block data
// in SensorLogics alone.
void TSensorsHLogicPageBase::ClearPage()
{
    ClearOwnControls();
    for (int i = 0; i < shape_.Conditions; ++i)
        if (i != shape_.AlwaysThereCondition)
            chbLogic[std::size_t(i)]->setChecked(false);
    for (QComboBox* list : ClearedLists())
        list->setCurrentIndex(-1);
    // With only an empty row left, BlockOfRow gives 0, so neither the save nor the target button
    // has a block to work on.
    strgdLogicInfo->SetRowCount(2);
    ClearGridCells(strgdLogicInfo);
}

void TSensorsHLogicPageBase::ShowStatusTexts(const QString& first, const QString& second, const QString& third)
{
    lbStatusInlogic->setText(first);
    lbStatusInlogic1->setText(second);
    // A page with two labels drops the third text.
    if (lbStatusInlogic2)
        lbStatusInlogic2->setText(third);
}

// ---- Device and block list -----------------------------------------------------------------------------------

bool TSensorsHLogicPageBase::HasDevice() const
{
    return ShowsSensorsHDevice(host_, cboDevInLogic);
}

int TSensorsHLogicPageBase::BlockOfRow(int row) const
{
    return SensorsHBlockOfRow(strgdLogicInfo, ColBlock, row);
}

void TSensorsHLogicPageBase::cboDevInLogicClick()
{
    // Checked before the device is chosen, so a bad range stops the choice without a request. An
    // entry put right to "1" goes on if the range then holds.
    if (!SensorsHBlockRange(edtFrm, edtTo, shape_.Blocks))
        return;
    ChooseSensorsHDevice(host_, cboDevInLogic, [this] { ReadDeviceAndBlocks(); });
}

bool TSensorsHLogicPageBase::ReadDeviceAndBlocks()
{
    // The enables reach the settings page, whose boxes the condition boxes follow (through the window).
    return SensorsHRequest(host_, shape_.ReadLiveStatus, {}, window_.LiveStatusCaption())
           && SensorsHRequest(host_, shape_.ReadEnables, {}, window_.EnablesCaption()) && ReadBlockList();
}

void TSensorsHLogicPageBase::btnReadInlogicClick()
{
    // The list must still show the window's device, as the read uses the window's device and not
    // the list's text.
    if (!HasDevice() || !SensorsHBlockRange(edtFrm, edtTo, shape_.Blocks))
        return;
    RunSensorsHAction(host_, btnReadInlogic, [this] { ReadBlockList(); });
}

// Reads the flags, then lists the blocks one after another, then loads the current row's block.
// The result tells whether the list was read; whether the block's conditions were loaded too does
// not enter into it.
bool TSensorsHLogicPageBase::ReadBlockList()
{
    const std::optional<std::pair<int, int>> range = SensorsHBlockRange(edtFrm, edtTo, shape_.Blocks);
    if (!range || !ReadBlockFlags())
        return false;
    const auto [from, to] = *range;
    // Blocks 5..8 need 8 - 5 + 2 = 5 rows: the titles and four blocks.
    strgdLogicInfo->SetRowCount(to - from + 2);
    ClearGridCells(strgdLogicInfo);
    TGauge* gauge = window_.Gauge();
    // The title row counts here, so the gauge appears from ten blocks on: 1..9 gives 10 rows and
    // no gauge, 1..10 gives 11 rows.
    const bool showGauge = strgdLogicInfo->RowCount() > GaugeRows;
    if (showGauge) {
        gauge->setMaximum(strgdLogicInfo->RowCount() - 1);
        ShowGauge(gauge, true);
    }
    bool read = true;
    for (int block = from; block <= to; ++block) {
        // The first listed block goes to row 1 whatever its number: with a list from 5, block 7
        // goes to row 3.
        read = ListBlock(block - from + 1, block);
        // Leaves the loop instead of the method, so the gauge is hidden below after a failure too.
        // The rows already read stay in the grid.
        if (!read)
            break;
        if (showGauge)
            gauge->SetProgress(gauge->Progress() + 1);
    }
    ShowGauge(gauge, false);
    if (!read)
        return false;
    // The row shown is loaded as if it were clicked.
    const int row = std::max(strgdLogicInfo->Row(), 1);
    // Setting the row could report a new current cell and load the block, and the call below would
    // load it a second time. With the signals held back, the block is loaded once, also when the
    // row has not changed.
    strgdLogicInfo->blockSignals(true);
    strgdLogicInfo->SetRow(row);
    strgdLogicInfo->blockSignals(false);
    // strgdLogicInfoSelectCell refuses a column before ColBlock, so a grid without a current
    // column is given that one.
    strgdLogicInfoSelectCell(std::max(strgdLogicInfo->Col(), ColBlock), row);
    return true;
}

// The reply reaches the grid by way of SensorLogics, so the request must succeed before the cells
// are filled. The valid flag is not part of this request: it must have been read before.
bool TSensorsHLogicPageBase::ListBlockRemark(int row, int block)
{
    if (!SensorsHRequest(host_, shape_.ReadRemark, Byte(block), grpLogicInfo->title()))
        return false;
    const TSensorLogic& logic = SensorLogics[std::size_t(block)];
    strgdLogicInfo->SetCells(ColBlock, row, QString::number(block));
    strgdLogicInfo->SetCells(ColRemark, row, logic.Remark);
    strgdLogicInfo->SetCells(ColValid, row, SensorLogicValidText(logic.Valid));
    return true;
}

// Reached by a change of row and from ReadBlockList. Titles, empty rows and blocks that are only
// listed by number give block 0 and load nothing.
void TSensorsHLogicPageBase::strgdLogicInfoSelectCell(int col, int row)
{
    const int block = BlockOfRow(row);
    if (col < ColBlock || block == 0 || !HasDevice())
        return;
    RunSensorsHAction(host_, strgdLogicInfo, [this, block] { LoadBlock(block); });
}

void TSensorsHLogicPageBase::LoadBlock(int block)
{
    // The current block is set before the request, as replies and later steps refer to it.
    CurSensorLogicNo = quint8(block);
    // The old block's ticks and choices go before the read, so a failed read leaves the conditions
    // empty instead of showing another block's under the new row.
    for (QCheckBox* box : chbLogic)
        box->setChecked(false);
    for (QComboBox* list : ClearedLists())
        list->setCurrentIndex(-1);
    if (!SensorsHRequest(host_, shape_.ReadConditions, Byte(block), grpsetInLogic->title()))
        return;
    // The derived page shows the conditions, as each sensor stores them in its own form.
    ShowBlockConditions(block);
}

// ---- Condition boxes --------------------------------------------------------------------------------------------

void TSensorsHLogicPageBase::FollowSensorEnables()
{
    for (int i = 0; i < shape_.Conditions; ++i) {
        // Boxes count from 0 and sensors from 1: box 0 asks for sensor 1.
        const bool there = i == shape_.AlwaysThereCondition || window_.IsSensorEnabled(i + 1);
        chbLogic[std::size_t(i)]->setEnabled(there);
        // setEnabled sends no click, so the condition's own controls are brought into line by
        // hand. The tick stays, and the controls become usable again when the sensor is enabled.
        chbLogicClick(i);
    }
}

void TSensorsHLogicPageBase::chbLogicClick(int condition)
{
    QCheckBox* box = chbLogic[std::size_t(condition)];
    // A ticked box whose sensor is disabled does not count as used, so both states are tested.
    const bool used = box->isChecked() && box->isEnabled();
    for (QWidget* control : ConditionControls(condition))
        control->setEnabled(used);
}

// ---- Universal switch conditions ---------------------------------------------------------------------------------

void TSensorsHLogicPageBase::SwitchNumberChange(int which)
{
    // An empty edit is a number still being typed; nothing is read or corrected.
    const QString text = SwitchControls(which).Number->text().trimmed();
    if (text.isEmpty())
        return;
    SwitchNumberTyped(which);
    // A text that names no switch is put right when the edit is left.
    if (!IsNumericInRange(text, true, shape_.FirstSwitch, shape_.LastSwitch, false) || !HasDevice())
        return;
    // Each valid number on the way is read. With switches 1..99, typing 12 first reads switch 1
    // and then switch 12.
    const int number = StrToIntDef(text, shape_.FirstSwitch);
    RunSensorsHAction(host_, nullptr, [this, which, number] { ReadSwitch(which, number); });
}

// Two requests in turn: the switch's record, then its state. The record is shown as soon as it
// arrives, so it stays visible if the state cannot be read.
void TSensorsHLogicPageBase::ReadSwitch(int which, int number)
{
    const TSwitchControls c = SwitchControls(which);
    const QString switchCaption = chbLogic[std::size_t(shape_.SwitchCaptionBox)]->text() + QLatin1Char(' ');
    const QString text = which == 1 ? switchCaption + Label29->text() + QString::number(number)
                                    : switchCaption + Label30->text();
    // Emptied first, so nothing of an earlier reply can be shown as part of this switch's record.
    RecBuf.fill(0);
    if (!SensorsHRequest(host_, shape_.ReadSwitch, Byte(number), text))
        return;
    ShowSwitchRecord(which);
    if (!SensorsHRequest(host_, ReadSwitchStatus, Byte(number), text))
        return;
    c.Status->setText(UniversalSwitchStatusText(number, UniversalSwitchStatus));
}

// Correction waits until the edit is left, so that half-typed numbers are not replaced under the
// user's hands.
void TSensorsHLogicPageBase::SwitchNumberExit(int which)
{
    QLineEdit* number = SwitchControls(which).Number;
    if (IsNumericInRange(number->text(), true, shape_.FirstSwitch, shape_.LastSwitch, shape_.SwitchExitReports))
        return;
    // With switches 1..99, "0" becomes "1". The new text counts as a change, so SwitchNumberChange
    // then reads that switch.
    number->setText(QString::number(shape_.FirstSwitch));
    number->selectAll();
}

// ---- Saving and targets ------------------------------------------------------------------------------------------

void TSensorsHLogicPageBase::btnSaveInLogicClick()
{
    const int block = BlockOfRow(strgdLogicInfo->Row());
    // The right is checked here as well as on the button, and a row without an editable block has
    // nothing to save.
    if (!CanModify() || !HasDevice() || block == 0)
        return;
    // Set again from the row, since reading a target list also changes the current number, and for
    // a second list to one above the blocks.
    CurSensorLogicNo = quint8(block);
    // Checks and stores the typed conditions before the action starts, so refused input causes no
    // request at all.
    if (!TakeBlock(block))
        return;
    RunSensorsHAction(host_, btnSaveInLogic, [this, block] { SaveBlocks(block); });
}

void TSensorsHLogicPageBase::btnTargetClick(bool falseList)
{
    const int block = BlockOfRow(strgdLogicInfo->Row());
    // Whether opening the targets needs the modify right is the shape's choice; the device and the
    // block are always needed.
    if ((shape_.TargetsNeedModifyRight && !CanModify()) || !HasDevice() || block == 0)
        return;
    // A block's second list follows the device's first lists.
    const quint8 list = quint8(falseList ? block + SensorLogicBlocks : block);
    QPushButton* button = falseList ? Button1 : btnTargetInlogic;
    // Remembered before the action runs, because the editor opens within it.
    targetsOpenedBy_ = button;
    RunSensorsHAction(host_, button, [this, list, button] { ReadTargetsAndEdit(list, button->text()); });
}

// The caption is taken by value, as the shortcut mark is removed from it in place: "&Targets"
// becomes "Targets" in the copy while the button keeps its text.
void TSensorsHLogicPageBase::ReadTargetsAndEdit(quint8 list, QString caption)
{
    {
        // The targets are read for the target editor that opens on them: the read is named after the button, as a
        // dialog's opening read is, and so is its time-out.
        const TNamedRead read(caption.remove(QLatin1Char('&')), TWaitKind::DialogRead);
        // A failed target ends the method before the grid is touched, so the editor does not open
        // on a partly read list. The named read ends with this inner block and does not cover the
        // editor's own requests.
        if (!ReadSensorsHLogicTargets(host_, shape_.ReadTarget, list, shape_.TargetSlots, caption))
            return;
    }
    // The grid must be filled before the editor opens, as the editor takes its rows from there.
    ShowSensorsHLogicTargets(strgridobject, list, shape_.TargetSlots);
    OpenSensorsHTargetEditor(host_, list);
}
