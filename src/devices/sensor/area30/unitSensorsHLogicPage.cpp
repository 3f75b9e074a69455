// The multi-function sensor's logic page: its controls, their texts and lists, clearing, and what the window hands
// it (the status texts, the control-target editor's rows).

#include "devices/sensor/area30/unitSensorsHLogicPage.h"

#include "devices/sensor/area30/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
#include "devices/sensor/area30/unitSensorsHSettingsPage.h"
#include "devices/sensor/area30/zanSensorHState.h"
#include "foundation/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanCellEditors.h"
#include "ui/zanForm.h"
#include "ui/zanGridCellDelegate.h"
#include "ui/zanGridHelpers.h"
#include "ui/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// One limit for the remark column of the grid and for the two switch remarks.
constexpr int RemarkChars = 20;

// The texts are added in rising order, so an item's index in the air list is the level itself.
QStringList AirLevelTexts()
{
    QStringList texts;
    for (int level = 0; level < MultiSensorAirLevels; ++level)
        texts << SensorsHAirLevelText(level);
    return texts;
}

} // namespace

// The order matters: the lists can be filled only once the controls exist, and the signals are
// connected last so that the starting texts and choices run no handlers.
TSensorsHLogicPage::TSensorsHLogicPage(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages)
    : host_(host), window_(window)
{
    AddSensorsHPage(pages, this, "tabLogic");
    BuildControls();
    BuildConditions();
    FillRangeLists();
    ConnectControls();
}

void TSensorsHLogicPage::BuildControls()
{
    lblDevInLogic = NewControl<QLabel>("lblDevInLogic", this);
    cboDevInLogic = NewControl<QComboBox>("cboDevInLogic", this);

    grpLogicInfo = NewControl<QGroupBox>("grpLogicInfo", this);
    lblFrm = NewControl<QLabel>("lblFrm", grpLogicInfo);
    edtFrm = NewControl<QLineEdit>("edtFrm", grpLogicInfo);
    edtFrm->setText(QStringLiteral("1"));
    lblTo = NewControl<QLabel>("lblTo", grpLogicInfo);
    edtTo = NewControl<QLineEdit>("edtTo", grpLogicInfo);
    // With the 1 above, the first device choice lists blocks 1..8 unless another range is typed.
    edtTo->setText(QStringLiteral("8"));
    for (QLineEdit* edit : {edtFrm, edtTo})
        edit->setMaxLength(2);
    btnReadInlogic = NewControl<QPushButton>("btnReadInlogic", grpLogicInfo);
    chbEable = NewControl<QCheckBox>("chbEable", grpLogicInfo);
    strgdLogicInfo = NewControl<TZanStringGrid>("strgdLogicInfo", grpLogicInfo);
    strgdLogicInfo->SetColCount(ColValid + 1);
    // The titles and one empty row, the same state ClearPage returns to.
    strgdLogicInfo->SetRowCount(2);
    strgdLogicInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    strgdLogicInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    cellEditors_ = new TGridCellDelegate(strgdLogicInfo);
    cellEditors_->SetTextColumn(ColRemark, RemarkChars);
    // Handed over as a function, so the texts are fetched when the delegate asks for them and not
    // while the page is being built.
    cellEditors_->SetListColumn(ColValid, [] { return SensorLogicValidTexts(); });
    // Blocks 25..32 are listed by number only: the device keeps no remark or flag of theirs.
    cellEditors_->MayEdit = [this](int, int row) { return BlockOfRow(row) != 0; };
    strgdLogicInfo->setItemDelegate(cellEditors_);

    grpstatusInLogic = NewControl<QGroupBox>("grpstatusInLogic", this);
    lbStatusInlogic = NewControl<QLabel>("lbStatusInlogic", grpstatusInLogic);
    lbStatusInlogic1 = NewControl<QLabel>("lbStatusInlogic1", grpstatusInLogic);
    for (QLabel* label : {lbStatusInlogic, lbStatusInlogic1})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    strgridobject = NewControl<TZanStringGrid>("strgridobject", this);
    strgridobject->SetColCount(SensorsHTargetCols);
    // One row more than there are slots, for the titles.
    strgridobject->SetRowCount(TargetSlots + 1);
    btnTargetInlogic = NewControl<QPushButton>("btnTargetInlogic", this);
    btnSaveInLogic = NewControl<QPushButton>("btnSaveInLogic", this);
}

void TSensorsHLogicPage::BuildConditions()
{
    grpsetInLogic = NewControl<QGroupBox>("grpsetInLogic", this);
    QWidget* box = grpsetInLogic;
    RagRelation = NewControl<QGroupBox>("RagRelation", box);
    const std::array<QString, MultiSensorRelations> relations{"OR", "AND", "NOR", "NAND"};
    // The items share the group's width; the layout file places the group.
    for (std::size_t i = 0; i < RagRelationItems.size(); ++i)
        RagRelationItems[i] = new QRadioButton(relations[i], RagRelation);
    // AND is the choice until a block is loaded. The items stand in the order OR 0, AND 1, NOR 2,
    // NAND 3, and as radio buttons of one parent they exclude each other.
    RagRelationItems[1]->setChecked(true);

    lbDelay = NewControl<QLabel>("lbDelay", box);
    speH = NewLogicSpinEdit("speH", box, LogicDelayMaxHours);
    speM = NewLogicSpinEdit("speM", box, 59);
    speS = NewLogicSpinEdit("speS", box, 59);

    // The object names count from 1 and the array from 0: chbLogic[0] is named "chbLogic1". The
    // array index is also the condition number that ConditionControls turns into a
    // MultiSensorCondition.
    for (int i = 0; i < MultiSensorConditions; ++i)
        chbLogic[std::size_t(i)] =
            NewControl<QCheckBox>(QStringLiteral("chbLogic%1").arg(i + 1).toLatin1().constData(), box);
    cbologic11 = NewControl<QComboBox>("cbologic11", box);
    lbTempTo = NewControl<QLabel>("lbTempTo", box);
    cbologic12 = NewControl<QComboBox>("cbologic12", box);
    cbologic21 = NewControl<QComboBox>("cbologic21", box);
    lbLuxTo = NewControl<QLabel>("lbLuxTo", box);
    cbologic22 = NewControl<QComboBox>("cbologic22", box);
    cbologic31 = NewControl<QComboBox>("cbologic31", box);
    lbHumTo = NewControl<QLabel>("lbHumTo", box);
    cbologic32 = NewControl<QComboBox>("cbologic32", box);
    cbologic41 = NewControl<QComboBox>("cbologic41", box);
    cbologic42 = NewControl<QComboBox>("cbologic42", box);
    // The air condition is a single level, not a range, so its second list stays hidden.
    // ConditionLists leaves it out, while ConditionControls still returns it with its partner.
    cbologic42->hide();
    cbologic51 = NewControl<QComboBox>("cbologic51", box);
    lbGasTo = NewControl<QLabel>("lbGasTo", box);
    cbologic52 = NewControl<QComboBox>("cbologic52", box);
    cbologic6 = NewControl<QComboBox>("cbologic6", box);
    cbologic7 = NewControl<QComboBox>("cbologic7", box);
    edtNo1Inlogic = NewControl<QLineEdit>("edtNo1Inlogic", box);
    cbologic8 = NewControl<QComboBox>("cbologic8", box);
    lbUVstatus1 = NewControl<QLabel>("lbUVstatus1", box);
    Label29 = NewControl<QLabel>("Label29", box);
    edtmark1Inlogic = NewControl<QLineEdit>("edtmark1Inlogic", box);
    edtNo2Inlogic = NewControl<QLineEdit>("edtNo2Inlogic", box);
    cbologic9 = NewControl<QComboBox>("cbologic9", box);
    lbUVstatus2 = NewControl<QLabel>("lbUVstatus2", box);
    Label30 = NewControl<QLabel>("Label30", box);
    edtmark2Inlogic = NewControl<QLineEdit>("edtmark2Inlogic", box);
    for (QLineEdit* number : {edtNo1Inlogic, edtNo2Inlogic}) {
        number->setMaxLength(2);
        // Set before ConnectControls runs, so this starting number does not reach
        // SwitchNumberChange.
        number->setText(QStringLiteral("1"));
    }
    for (QLineEdit* remark : {edtmark1Inlogic, edtmark2Inlogic})
        remark->setMaxLength(RemarkChars);
}

// The choice of signals decides which changes made by code run a handler. activated, clicked and
// textEdited answer only the user, whereas textChanged and currentCellChanged also follow changes
// made by the page itself, which must block them where that is not wanted.
void TSensorsHLogicPage::ConnectControls()
{
    connect(cboDevInLogic, &QComboBox::activated, this, [this] { cboDevInLogicClick(); });
    connect(btnReadInlogic, &QPushButton::clicked, this, [this] { btnReadInlogicClick(); });
    for (QLineEdit* edit : {edtFrm, edtTo})
        connect(edit, &QLineEdit::textEdited, this, [this] { SensorsHBlockRange(edtFrm, edtTo, MultiSensorBlocks); });
    connect(strgdLogicInfo, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow) {
                // The signal also comes when only the column changes, and reloading then would
                // throw away conditions not yet saved. Qt's indexes are turned into the grid's
                // own, in which row 0 holds the titles.
                if (row != previousRow)
                    strgdLogicInfoSelectCell(strgdLogicInfo->GridCol(column), strgdLogicInfo->GridRow(row));
            });
    cellEditors_->Edited = [this](int col, int row) { CellEdited(col, row); };
    connect(btnSaveInLogic, &QPushButton::clicked, this, [this] { btnSaveInLogicClick(); });
    connect(btnTargetInlogic, &QPushButton::clicked, this, [this] { btnTargetInlogicClick(); });
    // LoadBlock and ClearPage set these boxes with setChecked, which does not emit clicked, so
    // chbLogicClick runs only for the user.
    for (int i = 0; i < MultiSensorConditions; ++i)
        connect(chbLogic[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { chbLogicClick(i); });
    for (const int which : {1, 2}) {
        const TSwitchControls c = SwitchControls(which);
        // textChanged also answers setText, so a number put in by code is handled like a typed
        // one. ClearPage blocks the signal for that reason.
        connect(c.Number, &QLineEdit::textChanged, this, [this, which] { SwitchNumberChange(which); });
        new TEditorExitFilter(c.Number, [this, which] { SwitchNumberExit(which); });
        new TEditorExitFilter(c.Remark, [this, which] { SwitchRemarkExit(which); });
    }
}

// Fills the from and to lists of the four range conditions, both ends of a condition with the same
// items. The air, dry contact and switch lists hold language texts and are filled in SetCaptions.
void TSensorsHLogicPage::FillRangeLists()
{
    for (const MultiSensorCondition condition : {MultiSensorCondition::Temperature, MultiSensorCondition::Brightness,
                                                 MultiSensorCondition::Humidity, MultiSensorCondition::Gas}) {
        const auto [from, to] = RangeLists(condition);
        for (QComboBox* list : {from, to})
            SetLogicListItems(list, MultiSensorRangeItems(condition));
    }
    // An empty QComboBox selects its first item when items are added; -1 takes that back, so that
    // an unset condition shows no value.
    for (QComboBox* list : ConditionLists())
        list->setCurrentIndex(-1);
}

// Sets the texts that depend on the active language, so it has to run again after a change of
// language. Row 0 of the block grid holds the titles.
void TSensorsHLogicPage::SetCaptions()
{
    strgdLogicInfo->SetCells(ColBlock, 0, GetLanguageText("frmRemoteSender", "00072"));
    strgdLogicInfo->SetCells(ColRemark, 0, GetLanguageText("frmRemoteSender", "00081"));
    strgdLogicInfo->SetCells(ColValid, 0, GetLanguageText("frmRemoteSender", "00082"));
    SetSensorsHTargetTitles(strgridobject);
    SetLogicListItems(cbologic41, AirLevelTexts());
    for (QComboBox* list : {cbologic6, cbologic7})
        SetLogicListItems(list, {GetLanguageText("frmDevice305", "00003"), GetLanguageText("frmDevice305", "00002")});
    for (QComboBox* list : {cbologic8, cbologic9})
        SetLogicListItems(list, {GetLanguageText("frmDevice305", "00005"), GetLanguageText("frmDevice305", "00004")});
}

// Works from the present widths of the controls, so it must run after they have been placed and
// again whenever their size changes.
void TSensorsHLogicPage::LayOutGrids()
{
    // The parts fill each grid's width without a horizontal scroll bar and leave every title whole.
    LayOutGridColumns(strgdLogicInfo, {0.2, 0.5, 0.3});
    LayOutSensorsHTargetGrid(strgridobject);
    // The relation's four items side by side below the group's title.
    const int quarter = (RagRelation->width() - 8) / int(RagRelationItems.size());
    // A group 208 wide gives a quarter of (208 - 8) / 4 = 50, so the items start at 6, 56, 106 and
    // 156, each 48 wide. The division drops any remainder, which stays free at the right edge.
    for (std::size_t i = 0; i < RagRelationItems.size(); ++i)
        RagRelationItems[i]->setGeometry(6 + int(i) * quarter, RagRelation->height() / 2 - 4, quarter - 2, 22);
}

// Looking at blocks stays possible without the right; only saving, the targets and the editing of
// cells and remarks are locked. The save and target handlers check the right again themselves.
void TSensorsHLogicPage::ApplyRights()
{
    const bool mayModify = CanModify();
    btnSaveInLogic->setEnabled(mayModify);
    btnTargetInlogic->setEnabled(mayModify);
    strgdLogicInfo->SetEditing(mayModify);
    for (QLineEdit* remark : {edtmark1Inlogic, edtmark2Inlogic})
        remark->setReadOnly(!mayModify);
}

// Empties the controls without sending a request; the values in SensorLogics are left as they are.
void TSensorsHLogicPage::ClearPage()
{
    for (QLineEdit* number : {edtNo1Inlogic, edtNo2Inlogic}) {
        // Cleared, not chosen: no switch is read for it.
        const QSignalBlocker quiet(number);
        number->setText(QStringLiteral("0"));
    }
    for (QCheckBox* box : chbLogic)
        box->setChecked(false);
    for (QComboBox* list : ConditionLists())
        list->setCurrentIndex(-1);
    // Drops the listed blocks, leaving the title row and one empty row.
    strgdLogicInfo->SetRowCount(2);
    ClearGridCells(strgdLogicInfo);
}

// The thirteen lists that hold a choice, used wherever all are set to no choice. A new condition
// list must be added here, or it would keep the value of the block shown before.
std::vector<QComboBox*> TSensorsHLogicPage::ConditionLists() const
{
    return {cbologic11, cbologic12, cbologic21, cbologic22, cbologic31, cbologic32, cbologic41,
            cbologic51, cbologic52, cbologic6,  cbologic7,  cbologic8,  cbologic9};
}

// The first list is the lower end of the range, the second the upper. Any condition other than
// these four gives two null pointers, so a caller must pass one of them or check the result.
std::pair<QComboBox*, QComboBox*> TSensorsHLogicPage::RangeLists(MultiSensorCondition condition) const
{
    switch (condition) {
    case MultiSensorCondition::Temperature: return {cbologic11, cbologic12};
    case MultiSensorCondition::Brightness: return {cbologic21, cbologic22};
    case MultiSensorCondition::Humidity: return {cbologic31, cbologic32};
    case MultiSensorCondition::Gas: return {cbologic51, cbologic52};
    default: return {nullptr, nullptr};
    }
}

// Any number other than 1 gives the second switch; ConnectControls passes only 1 and 2.
TSensorsHLogicPage::TSwitchControls TSensorsHLogicPage::SwitchControls(int which) const
{
    if (which == 1)
        return {edtNo1Inlogic, edtmark1Inlogic, lbUVstatus1};
    return {edtNo2Inlogic, edtmark2Inlogic, lbUVstatus2};
}

// Takes the index of a box in chbLogic and gives the controls that belong to it: two lists for a
// range, one for a dry contact, and the state list with the number and remark edits for a switch.
// An index that matches no condition gives an empty list.
std::vector<QWidget*> TSensorsHLogicPage::ConditionControls(int condition) const
{
    switch (MultiSensorCondition(condition)) {
    case MultiSensorCondition::Temperature: return {cbologic11, cbologic12};
    case MultiSensorCondition::Brightness: return {cbologic21, cbologic22};
    case MultiSensorCondition::Humidity: return {cbologic31, cbologic32};
    case MultiSensorCondition::Air: return {cbologic41, cbologic42};
    case MultiSensorCondition::Gas: return {cbologic51, cbologic52};
    case MultiSensorCondition::DryContact1: return {cbologic6};
    case MultiSensorCondition::DryContact2: return {cbologic7};
    case MultiSensorCondition::Switch1: return {cbologic8, edtNo1Inlogic, edtmark1Inlogic};
    case MultiSensorCondition::Switch2: return {cbologic9, edtNo2Inlogic, edtmark2Inlogic};
    }
    return {};
}

// The bounds are checked before the bit is tested: block 0 would turn into a huge index, and
// test() throws for an index past the end. A number outside the range simply counts as unchanged.
bool TSensorsHLogicPage::IsRemarkChanged(int block) const
{
    return block >= 1 && block <= MultiSensorBlocks && remarkChanged_.test(std::size_t(block - 1));
}

// ---- What the window hands the page ---------------------------------------------------------------------------

void TSensorsHLogicPage::ShowStatusTexts(const QString& first, const QString& second)
{
    // The window hands over finished texts, so the page neither formats them nor asks the device
    // for anything here.
    lbStatusInlogic->setText(first);
    lbStatusInlogic1->setText(second);
}
