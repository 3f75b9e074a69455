// The ultrasonic sensor's logic page: its controls, their texts and lists, clearing, and what the window hands
// it (the status texts, the power-on delay, the control-target editor's rows).

#include "devices/sensor/ultrasonic/unitsonicLogicPage.h"

#include "devices/sensor/area30/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/unitSensorsHPageKit.h"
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
#include <QSpinBox>
#include <QTabWidget>

namespace {

constexpr int RemarkChars = 20;

QStringList Numbers(int first, int last)
{
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

} // namespace

TUltrasonicLogicPage::TUltrasonicLogicPage(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages)
    : host_(host), window_(window)
{
    AddSensorsHPage(pages, this, "tabLogic");
    BuildControls();
    BuildConditions();
    FillConditionLists();
    ConnectControls();
}

void TUltrasonicLogicPage::BuildControls()
{
    lblDevInLogic = NewControl<QLabel>("lblDevInLogic", this);
    cboDevInLogic = NewControl<QComboBox>("cboDevInLogic", this);

    grpLogicInfo = NewControl<QGroupBox>("grpLogicInfo", this);
    lblFrm = NewControl<QLabel>("lblFrm", grpLogicInfo);
    edtFrm = NewControl<QLineEdit>("edtFrm", grpLogicInfo);
    edtFrm->setText(QStringLiteral("1"));
    lblTo = NewControl<QLabel>("lblTo", grpLogicInfo);
    edtTo = NewControl<QLineEdit>("edtTo", grpLogicInfo);
    edtTo->setText(QStringLiteral("5"));
    btnReadInlogic = NewControl<QPushButton>("btnReadInlogic", grpLogicInfo);
    chbEable = NewControl<QCheckBox>("chbEable", grpLogicInfo);
    strgdLogicInfo = NewControl<TZanStringGrid>("strgdLogicInfo", grpLogicInfo);
    strgdLogicInfo->SetColCount(ColPowerOn + 1);
    strgdLogicInfo->SetRowCount(2);
    strgdLogicInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    strgdLogicInfo->SetEditing(true);
    cellEditors_ = new TGridCellDelegate(strgdLogicInfo);
    cellEditors_->SetTextColumn(ColRemark, RemarkChars);
    cellEditors_->SetListColumn(ColValid, [] { return SensorLogicValidTexts(); });
    cellEditors_->SetListColumn(ColPowerOn, [] { return UltrasonicPowerOnTexts(); });
    strgdLogicInfo->setItemDelegate(cellEditors_);
    Label3 = NewControl<QLabel>("Label3", grpLogicInfo);
    edtPonDelay = NewControl<QLineEdit>("edtPonDelay", grpLogicInfo);
    edtPonDelay->setMaxLength(3);

    grpstatusInLogic = NewControl<QGroupBox>("grpstatusInLogic", this);
    lbStatusInlogic = NewControl<QLabel>("lbStatusInlogic", grpstatusInLogic);
    lbStatusInlogic1 = NewControl<QLabel>("lbStatusInlogic1", grpstatusInLogic);
    lbStatusInlogic2 = NewControl<QLabel>("lbStatusInlogic2", grpstatusInLogic);
    for (QLabel* label : {lbStatusInlogic, lbStatusInlogic1, lbStatusInlogic2})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    strgridobject = NewControl<TZanStringGrid>("strgridobject", this);
    strgridobject->SetColCount(SensorsHTargetCols);
    strgridobject->SetRowCount(TargetSlots + 1);
    btnTargetInlogic = NewControl<QPushButton>("btnTargetInlogic", this);
    Button1 = NewControl<QPushButton>("Button1", this);
    btnSaveInLogic = NewControl<QPushButton>("btnSaveInLogic", this);
}

void TUltrasonicLogicPage::BuildConditions()
{
    grpsetInLogic = NewControl<QGroupBox>("grpsetInLogic", this);
    QWidget* box = grpsetInLogic;
    RagRelation = NewControl<QGroupBox>("RagRelation", box);
    // The two items share the group's width; the layout file places the group.
    for (std::size_t i = 0; i < RagRelationItems.size(); ++i)
        RagRelationItems[i] = new QRadioButton(i == 0 ? QStringLiteral("OR") : QStringLiteral("AND"), RagRelation);
    RagRelationItems[0]->setChecked(true);

    lbDelayTrue = NewControl<QLabel>("lbDelayTrue", box);
    speH = NewLogicSpinEdit("speH", box, LogicDelayMaxHours);
    speM = NewLogicSpinEdit("speM", box, 59);
    speS = NewLogicSpinEdit("speS", box, 59);
    lbDelayFalse = NewControl<QLabel>("lbDelayFalse", box);
    speh1 = NewLogicSpinEdit("speh1", box, LogicDelayMaxHours);
    spem1 = NewLogicSpinEdit("spem1", box, 59);
    spes1 = NewLogicSpinEdit("spes1", box, 59);

    for (int i = 0; i < UltrasonicConditions; ++i)
        chbLogic[std::size_t(i)] =
            NewControl<QCheckBox>(QStringLiteral("chbLogic%1").arg(i + 1).toLatin1().constData(), box);
    cbologic11 = NewControl<QComboBox>("cbologic11", box);
    lbTempTo = NewControl<QLabel>("lbTempTo", box);
    cbologic12 = NewControl<QComboBox>("cbologic12", box);
    cbologic21 = NewControl<QComboBox>("cbologic21", box);
    lbLuxTo = NewControl<QLabel>("lbLuxTo", box);
    cbologic22 = NewControl<QComboBox>("cbologic22", box);
    cbologic31 = NewControl<QComboBox>("cbologic31", box);
    cbologic41 = NewControl<QComboBox>("cbologic41", box);
    cbologic51 = NewControl<QComboBox>("cbologic51", box);
    cbologic61 = NewControl<QComboBox>("cbologic61", box);
    edtNo1Inlogic = NewControl<QLineEdit>("edtNo1Inlogic", box);
    cbologic71 = NewControl<QComboBox>("cbologic71", box);
    lbUVstatus1 = NewControl<QLabel>("lbUVstatus1", box);
    Label29 = NewControl<QLabel>("Label29", box);
    edtmark1Inlogic = NewControl<QLineEdit>("edtmark1Inlogic", box);
    chbUVswitch1 = NewControl<QCheckBox>("chbUVswitch1", box);
    edtUVdelay1 = NewControl<QLineEdit>("edtUVdelay1", box);
    edtNo2Inlogic = NewControl<QLineEdit>("edtNo2Inlogic", box);
    cbologic81 = NewControl<QComboBox>("cbologic81", box);
    lbUVstatus2 = NewControl<QLabel>("lbUVstatus2", box);
    Label30 = NewControl<QLabel>("Label30", box);
    edtmark2Inlogic = NewControl<QLineEdit>("edtmark2Inlogic", box);
    chbUVswitch2 = NewControl<QCheckBox>("chbUVswitch2", box);
    edtUVdelay2 = NewControl<QLineEdit>("edtUVdelay2", box);
    cbologic91 = NewControl<QComboBox>("cbologic91", box);
    cbologic92 = NewControl<QComboBox>("cbologic92", box);
    for (QLineEdit* number : {edtNo1Inlogic, edtNo2Inlogic})
        number->setMaxLength(3);
    for (QLineEdit* remark : {edtmark1Inlogic, edtmark2Inlogic})
        remark->setMaxLength(RemarkChars);
    for (QLineEdit* delay : {edtUVdelay1, edtUVdelay2})
        delay->setMaxLength(4);
}

void TUltrasonicLogicPage::ConnectControls()
{
    connect(cboDevInLogic, &QComboBox::activated, this, [this] { cboDevInLogicClick(); });
    connect(btnReadInlogic, &QPushButton::clicked, this, [this] { btnReadInlogicClick(); });
    connect(strgdLogicInfo, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow) {
                if (row != previousRow)
                    strgdLogicInfoSelectCell(strgdLogicInfo->GridCol(column), strgdLogicInfo->GridRow(row));
            });
    cellEditors_->Edited = [this](int col, int row) { CellEdited(col, row); };
    connect(chbEable, &QCheckBox::clicked, this, [this] { chbEableClick(); });
    connect(btnSaveInLogic, &QPushButton::clicked, this, [this] { btnSaveInLogicClick(); });
    connect(btnTargetInlogic, &QPushButton::clicked, this, [this] { btnTargetClick(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { btnTargetClick(true); });
    for (int i = 0; i < UltrasonicConditions; ++i)
        connect(chbLogic[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { chbLogicClick(i); });
    for (const int condition : {1, 2}) {
        const TSwitchControls c = SwitchControls(condition);
        connect(c.Number, &QLineEdit::textChanged, this, [this, condition] { SwitchNumberChange(condition); });
        new TEditorExitFilter(c.Number, [this, condition] { SwitchNumberExit(condition); });
        for (QWidget* editor : std::initializer_list<QWidget*>{c.Remark, c.AutoOff, c.Delay})
            new TEditorExitFilter(editor, [this, condition] { SwitchRecordExit(condition); });
    }
    new TEditorExitFilter(edtPonDelay, [this] { edtPonDelayExit(); });
}

void TUltrasonicLogicPage::FillConditionLists()
{
    const QStringList temperatures = Numbers(-UltrasonicTemperatureOffset,
                                             UltrasonicTemperatureItems - 1 - UltrasonicTemperatureOffset);
    for (QComboBox* list : {cbologic11, cbologic12})
        SetLogicListItems(list, temperatures);
    const QStringList brightness = Numbers(0, UltrasonicBrightnessMax);
    for (QComboBox* list : {cbologic21, cbologic22})
        SetLogicListItems(list, brightness);
    SetLogicListItems(cbologic91, Numbers(1, SensorLogicBlocks));
    for (QComboBox* list : ConditionLists())
        list->setCurrentIndex(-1);
}

void TUltrasonicLogicPage::SetCaptions()
{
    strgdLogicInfo->SetCells(ColBlock, 0, GetLanguageText("frmRemoteSender", "00072"));
    strgdLogicInfo->SetCells(ColRemark, 0, GetLanguageText("frmRemoteSender", "00081"));
    strgdLogicInfo->SetCells(ColValid, 0, GetLanguageText("frmRemoteSender", "00082"));
    strgdLogicInfo->SetCells(ColPowerOn, 0, GetLanguageText("frmRemoteSender", "00103"));
    SetSensorsHTargetTitles(strgridobject);
    SetLogicListItems(cbologic31, {GetLanguageText("frmDevice305", "00063"), GetLanguageText("frmDevice305", "00064")});
    SetLogicListItems(cbologic41, {GetLanguageText("frmDevice305", "00065"), GetLanguageText("frmDevice305", "00066")});
    for (QComboBox* list : {cbologic51, cbologic61})
        SetLogicListItems(list, {GetLanguageText("frmDevice305", "00003"), GetLanguageText("frmDevice305", "00002")});
    for (QComboBox* list : {cbologic71, cbologic81})
        SetLogicListItems(list, {GetLanguageText("frmDevice305", "00005"), GetLanguageText("frmDevice305", "00004")});
    SetLogicListItems(cbologic92, {GetLanguageText("frmDevice305", "00067"), GetLanguageText("frmDevice305", "00068")});
}

void TUltrasonicLogicPage::LayOutGrids()
{
    // The parts fill each grid's width without a horizontal scroll bar and leave every title whole.
    LayOutGridColumns(strgdLogicInfo, {0.15, 0.32, 0.21, 0.32});
    LayOutSensorsHTargetGrid(strgridobject);
    // The relation's two items side by side below the group's title.
    const int half = RagRelation->width() / 2;
    for (std::size_t i = 0; i < RagRelationItems.size(); ++i)
        RagRelationItems[i]->setGeometry(8 + int(i) * half, RagRelation->height() / 2 - 4, half - 12, 22);
}

void TUltrasonicLogicPage::ApplyRights()
{
    btnSaveInLogic->setEnabled(CanModify());
}

void TUltrasonicLogicPage::ClearPage()
{
    for (int i = 0; i < int(UltrasonicCondition::BlockState); ++i)
        chbLogic[std::size_t(i)]->setChecked(false);
    for (QComboBox* list : ConditionLists())
        if (list != cbologic91 && list != cbologic92)
            list->setCurrentIndex(-1);
    strgdLogicInfo->SetRowCount(2);
    ClearGridCells(strgdLogicInfo);
}

std::vector<QComboBox*> TUltrasonicLogicPage::ConditionLists() const
{
    return {cbologic11, cbologic21, cbologic31, cbologic41, cbologic51, cbologic61,
            cbologic71, cbologic81, cbologic91, cbologic12, cbologic22, cbologic92};
}

TUltrasonicLogicPage::TSwitchControls TUltrasonicLogicPage::SwitchControls(int condition) const
{
    if (condition == 1)
        return {edtNo1Inlogic, edtmark1Inlogic, chbUVswitch1, edtUVdelay1, lbUVstatus1};
    return {edtNo2Inlogic, edtmark2Inlogic, chbUVswitch2, edtUVdelay2, lbUVstatus2};
}

std::vector<QWidget*> TUltrasonicLogicPage::ConditionControls(int condition) const
{
    switch (UltrasonicCondition(condition)) {
    case UltrasonicCondition::Temperature: return {cbologic11, cbologic12};
    case UltrasonicCondition::Brightness: return {cbologic21, cbologic22};
    case UltrasonicCondition::IRSensor: return {cbologic31};
    case UltrasonicCondition::Ultrasonic: return {cbologic41};
    case UltrasonicCondition::DryContact1: return {cbologic51};
    case UltrasonicCondition::DryContact2: return {cbologic61};
    case UltrasonicCondition::Switch1: return {cbologic71, edtNo1Inlogic, edtmark1Inlogic, chbUVswitch1, edtUVdelay1};
    case UltrasonicCondition::Switch2: return {cbologic81, edtNo2Inlogic, edtmark2Inlogic, chbUVswitch2, edtUVdelay2};
    case UltrasonicCondition::BlockState: return {cbologic91, cbologic92};
    }
    return {};
}

// ---- What the window hands the page ---------------------------------------------------------------------------

void TUltrasonicLogicPage::ShowStatusTexts(const QString& first, const QString& second, const QString& third)
{
    lbStatusInlogic->setText(first);
    lbStatusInlogic1->setText(second);
    lbStatusInlogic2->setText(third);
}

void TUltrasonicLogicPage::ShowPowerOnDelay(int seconds)
{
    edtPonDelay->setText(QString::number(seconds));
}
