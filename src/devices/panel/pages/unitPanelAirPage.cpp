// The HVAC page: its controls, the window's type rules of them and the field rules that keep the boxes
// consistent while the user edits. Reading is in unitPanelAirRead.cpp, writing in unitPanelAirWrite.cpp.

#include "devices/panel/pages/unitPanelAirPage.h"

#include "devices/panel/pages/zanPanelAirControls.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace {

constexpr int ObjectGridColumns = 8;
constexpr int FixedFanSpeed = 3;   // the one speed of ModeOfFixedSpeed

// The types with an HVAC page whose options show.
bool HasAirOptions(quint16 type)
{
    return IsPanelTypeOf(type, {75, 77, 78, 82, 83}) || IsHVACPanelType(type);
}

QLineEdit* NewByteBox(const char* name, QWidget* parent)
{
    auto* box = NewControl<QLineEdit>(name, parent);
    box->setMaxLength(3);
    return box;
}

} // namespace

bool IsNewAirModel(quint16 deviceType)
{
    return IsPanelTypeOf(deviceType, {78, 79, 82, 83, 84, 86, 87, 88, 149, 604, 605});
}

TPanelAirPage::TPanelAirPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabAirFun")
{
    lblCurSubNetID = NewControl<QLabel>("lblCurSubNetID", this);
    lblCurSubNetIDValue = NewControl<QLabel>("lblCurSubNetIDValue", this);
    lblCurDeviceID = NewControl<QLabel>("lblCurDeviceID", this);
    lblCurDeviceIDValue = NewControl<QLabel>("lblCurDeviceIDValue", this);
    lblCurModel = NewControl<QLabel>("lblCurModel", this);
    lblCurModelValue = NewControl<QLabel>("lblCurModelValue", this);
    lblCurRemark = NewControl<QLabel>("lblCurRemark", this);
    lblCurRemarkValue = NewControl<QLabel>("lblCurRemarkValue", this);

    gbBase = NewControl<QGroupBox>("gbBase", this);
    chAirStateInBase = NewControl<QCheckBox>("chAirStateInBase", gbBase);
    lblBaseSubNetID = NewControl<QLabel>("lblBaseSubNetID", gbBase);
    editSubNetID = NewByteBox("editSubNetID", gbBase);
    lblBaseDeviceID = NewControl<QLabel>("lblBaseDeviceID", gbBase);
    editDeviceID = NewByteBox("editDeviceID", gbBase);
    lblTbTem = NewControl<QLabel>("lblTbTem", gbBase);
    TbTem = NewControl<QSlider>("TbTem", gbBase);
    TbTem->setOrientation(Qt::Horizontal);
    TbTem->setRange(5, 15);
    editGive = NewControl<QLineEdit>("editGive", gbBase);
    editGive->setReadOnly(true);
    lbACNo = NewControl<QLabel>("lbACNo", gbBase);
    edtACNo = NewByteBox("edtACNo", gbBase);
    lbcontrolType = NewControl<QLabel>("lbcontrolType", gbBase);
    cbocontrolType = NewControl<QComboBox>("cbocontrolType", gbBase);
    cbocontrolType->addItems({QStringLiteral("OLD"), QStringLiteral("NEW")});
    cbocontrolType->setCurrentIndex(-1);
    btnSignINBase = NewControl<QPushButton>("btnSignINBase", gbBase);

    gbMode = NewControl<QGroupBox>("gbMode", this);
    chkAirOnOff = NewControl<QCheckBox>("chkAirOnOff", gbMode);
    chkLocal = NewControl<QCheckBox>("chkLocal", gbMode);
    lblCool = NewControl<QLabel>("lblCool", gbMode);
    barCoolTEM = NewTemperatureBar("barCoolTEM", gbMode);
    lblCoolTEM = NewControl<QLabel>("lblCoolTEM", gbMode);
    lblOne = NewControl<QLabel>("lblOne", gbMode);
    lblHeat = NewControl<QLabel>("lblHeat", gbMode);
    barHeat = NewTemperatureBar("barHeat", gbMode);
    lblHeatTEM = NewControl<QLabel>("lblHeatTEM", gbMode);
    lblUnit2 = NewControl<QLabel>("lblUnit2", gbMode);
    lbAuto = NewControl<QLabel>("lbAuto", gbMode);
    BarAuto = NewTemperatureBar("BarAuto", gbMode);
    lbAutoTemp = NewControl<QLabel>("lbAutoTemp", gbMode);
    lblUnit3 = NewControl<QLabel>("lblUnit3", gbMode);
    lbdry = NewControl<QLabel>("lbdry", gbMode);
    barDry = NewTemperatureBar("barDry", gbMode);
    lbDryTemp = NewControl<QLabel>("lbDryTemp", gbMode);
    lblUnit4 = NewControl<QLabel>("lblUnit4", gbMode);
    lblAirMode = NewControl<QLabel>("lblAirMode", gbMode);
    cboAirMode = NewControl<QComboBox>("cboAirMode", gbMode);
    lblWindSpeed = NewControl<QLabel>("lblWindSpeed", gbMode);
    cboWindSpeed = NewControl<QComboBox>("cboWindSpeed", gbMode);
    chbWind = NewControl<QCheckBox>("chbWind", gbMode);
    lblCurTemTitle = NewControl<QLabel>("lblCurTemTitle", gbMode);
    lblCurTem = NewControl<QLabel>("lblCurTem", gbMode);
    lblTemValue2 = NewControl<QLabel>("lblTemValue2", gbMode);
    lblTwo = NewControl<QLabel>("lblTwo", gbMode);
    lblRealMode = NewControl<QLabel>("lblRealMode", gbMode);
    lblRealModeValue = NewControl<QLabel>("lblRealModeValue", gbMode);
    btnSignINMode = NewControl<QPushButton>("btnSignINMode", gbMode);
    for (QWidget* hidden : std::initializer_list<QWidget*>{barDry, lbDryTemp, lbdry, lblUnit4, chbWind})
        hidden->hide();
    BarAuto->setValue(4);
    barDry->setValue(4);

    gbBorad = NewControl<QGroupBox>("gbBorad", this);
    cbBoradFun = NewControl<QCheckBox>("cbBoradFun", gbBorad);
    lblBoradSubNetID = NewControl<QLabel>("lblBoradSubNetID", gbBorad);
    editBoradSubNetID = NewByteBox("editBoradSubNetID", gbBorad);
    lblBroadDeviceID = NewControl<QLabel>("lblBroadDeviceID", gbBorad);
    editBroadDeviceID = NewByteBox("editBroadDeviceID", gbBorad);
    btnSaveBorad = NewControl<QPushButton>("btnSaveBorad", gbBorad);

    gbMoreInfo = NewControl<QGroupBox>("gbMoreInfo", this);
    lblMoreNo = NewControl<QLabel>("lblMoreNo", gbMoreInfo);
    cbMoreNo = NewControl<QComboBox>("cbMoreNo", gbMoreInfo);
    MarkChoosesNoSetting(cbMoreNo);
    chConnState = NewControl<QCheckBox>("chConnState", gbMoreInfo);
    lblConnSubNetID = NewControl<QLabel>("lblConnSubNetID", gbMoreInfo);
    editConnSubNetID = NewByteBox("editConnSubNetID", gbMoreInfo);
    lblConnDeviceID = NewControl<QLabel>("lblConnDeviceID", gbMoreInfo);
    editConnDeviceID = NewByteBox("editConnDeviceID", gbMoreInfo);
    btnConnSaveInfo = NewControl<QPushButton>("btnConnSaveInfo", gbMoreInfo);
    chRouteState = NewControl<QCheckBox>("chRouteState", gbMoreInfo);
    btnSave = NewControl<QPushButton>("btnSave", gbMoreInfo);

    gbObjects = NewControl<QGroupBox>("gbObjects", this);
    lblAirType = NewControl<QLabel>("lblAirType", gbObjects);
    cboAirType = NewControl<QComboBox>("cboAirType", gbObjects);
    MarkChoosesNoSetting(cboAirType);   // the kind of objects the grid reads
    btnReadObjInfo = NewControl<QPushButton>("btnReadObjInfo", gbObjects);
    strgrd = NewControl<TZanStringGrid>("strgrd", gbObjects);
    strgrd->SetColCount(ObjectGridColumns);
    strgrd->SetFixedCols(1);
    strgrd->SetFixedRows(1);
    strgrd->SetRowCount(2);
    strgrd->setSelectionBehavior(QAbstractItemView::SelectRows);

    btnAirOption = NewControl<QPushButton>("btnAirOption", this);
    gbAirOption = NewControl<QGroupBox>("gbAirOption", this);
    chbRemoteControl = NewControl<QCheckBox>("chbRemoteControl", gbAirOption);
    chbRunMode = NewControl<QCheckBox>("chbRunMode", gbAirOption);
    btnsaveset = NewControl<QPushButton>("btnsaveset", gbAirOption);
    btnReadACBmp = NewControl<QPushButton>("btnReadACBmp", this);
    Button1 = NewControl<QPushButton>("Button1", this);
    bitbtnCloseInAir = NewCloseButton(host_.Window(), this, "bitbtnCloseInAir");
    Button1->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{chbRemoteControl, chbRunMode, btnsaveset})
        control->hide();
    pomnuitemRefreshAir = NewPopupMenuItem(this, pomnuAir, "pomnuAir", "pomnuitemRefreshAir");
    EnableAirModeCtrls(false);

    connect(pomnuitemRefreshAir, &QAction::triggered, this, [this] { popMenuReClick(); });
    connect(cboAirType, &QComboBox::activated, this, [this] { cboAirTypeChange(); });
    connect(btnReadObjInfo, &QPushButton::clicked, this, [this] { btnReadObjInfoClick(); });
    connect(strgrd, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cboAirType->currentIndex() >= 0)
            btnReadObjInfoClick();
    });
    connect(btnSignINBase, &QPushButton::clicked, this, [this] { btnSignINBaseClick(); });
    connect(btnSignINMode, &QPushButton::clicked, this, [this] { btnSignINModeClick(); });
    connect(btnSaveBorad, &QPushButton::clicked, this, [this] { btnSaveBoradClick(); });
    connect(btnConnSaveInfo, &QPushButton::clicked, this, [this] { btnConnSaveInfoClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnsaveset, &QPushButton::clicked, this, [this] { btnsavesetClick(); });
    connect(btnAirOption, &QPushButton::clicked, this, [this] { btnAirOptionClick(); });
    connect(btnReadACBmp, &QPushButton::clicked, this, [this] { btnReadACBmpClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cbMoreNo, &QComboBox::activated, this, [this] { ShowAirConnState(); });
    connect(cbBoradFun, &QCheckBox::clicked, this, [this] { btnSaveBorad->setEnabled(true); });
    connect(chRouteState, &QCheckBox::toggled, this, [](bool on) { AirConnSetting = on ? 1 : 0; });
    connect(TbTem, &QSlider::valueChanged, this, [this](int position) { ShowAirGiveOffset(position); });
    connect(barCoolTEM, &QSlider::valueChanged, this, [this](int t) { lblCoolTEM->setText(QString::number(t)); });
    connect(barHeat, &QSlider::valueChanged, this, [this](int t) { lblHeatTEM->setText(QString::number(t)); });
    connect(BarAuto, &QSlider::valueChanged, this, [this](int t) { lbAutoTemp->setText(QString::number(t)); });
    connect(barDry, &QSlider::valueChanged, this, [this](int t) { lbDryTemp->setText(QString::number(t)); });
    connect(edtACNo, &QLineEdit::textEdited, this, [this] { edtACNoChange(); });
    connect(cbocontrolType, &QComboBox::activated, this, [this] { cbocontrolTypeChange(); });
    connect(chbRunMode, &QCheckBox::clicked, this, [this] { chbRunModeClick(); });
    connect(cboAirMode, &QComboBox::activated, this, [this] { cboAirModeChange(); });
    for (QLineEdit* box : {editSubNetID, editDeviceID, editBoradSubNetID, editBroadDeviceID, editConnSubNetID,
                           editConnDeviceID})
        connect(box, &QLineEdit::textEdited, this, [this, box] { editSubNetIDChange(box); });
}

void TPanelAirPage::SetCaptions()
{
    pomnuitemRefreshAir->setText(GetLanguageText("frmNewAirSet", "00058"));
    const QStringList titles = {QString(),
                                GetLanguageText("frmNewAirSet", "00000"),
                                GetLanguageText("frmNewAirSet", "00001"),
                                GetLanguageText("frmNewAirSet", "00002"),
                                GetLanguageText("frmNewAirSet", "00003"),
                                GetLanguageText("frmSensorTouchPoint", "03316"),
                                GetLanguageText("frmSensorTouchPoint", "03317"),
                                GetLanguageText("frmSensorTouchPoint", "03319")};
    for (int col = 0; col < ObjectGridColumns; ++col)
        strgrd->SetCells(col, 0, titles[col]);
}

void TPanelAirPage::LayOutObjectGrid()
{
    // The fixed column names the rows (a mode, a fan speed, a temperature): as wide as its longest name. The
    // addresses and parameters take what the number and kind leave, each at least as wide as its title: where the
    // page is too narrow for every title whole (English on the design's screen), the grid scrolls sideways.
    constexpr int NarrowestRowNames = 16;
    const QHeaderView* rowNames = strgrd->verticalHeader();
    int fixedColWidth = NarrowestRowNames;
    for (int row = 0; row < rowNames->count(); ++row)
        fixedColWidth = std::max(fixedColWidth, HeaderCaptionWidth(rowNames, row));
    LayOutGridColumns(strgrd, {0.07, 0.14, 0.14, 0.13, 0.173, 0.173, 0.173}, fixedColWidth);
    WidenColumnsToCaptions(strgrd);
}

void TPanelAirPage::ApplyDeviceType(quint16 deviceType)
{
    TbTem->setRange(deviceType == 149 ? 2 : 5, deviceType == 149 ? 18 : 15);
    const bool options = HasAirOptions(deviceType);
    btnAirOption->setVisible(options);
    gbAirOption->setVisible(options);
    // The options group and the picture button keep the places the layout file gives them, in the right column
    // beside the mode group, on the voice panels as on every other panel with options.
    const bool voicePanel = deviceType == 78 || deviceType == 83;
    Button1->setVisible(voicePanel);
    chAirStateInBase->setEnabled(!voicePanel && deviceType != 87);
    gbMoreInfo->setVisible(!IsPanelTypeOf(deviceType, {87, 604, 605}));
    const bool acNumber = IsPanelTypeOf(deviceType, {86, 87, 88, 149});
    lbACNo->setVisible(acNumber);
    edtACNo->setVisible(acNumber);
    lbcontrolType->setVisible(acNumber && deviceType != 88);
    cbocontrolType->setVisible(acNumber && deviceType != 88);
    AirExtraFanSpeedAdded = false;
    if (deviceType != 0)
        FillAirListsFromDB(deviceType);
    // The HVAC objects of the panel shown before are not this panel's.
    if (options)
        ExecSQL(QStringLiteral("delete from tmpAirObjInfo"));
}

void TPanelAirPage::SetControlsEnabled(int page, quint16 deviceType)
{
    chAirStateInBase->show();
    chbRemoteControl->hide();
    btnsaveset->hide();
    if (page != PanelKeyPage)
        return;
    if (deviceType == 78 || deviceType == 83) {
        gbMoreInfo->hide();
        btnReadACBmp->hide();
    }
    if (IsPanelTypeOf(deviceType, {78, 79, 82, 83, 84, 85, 86, 87, 88, 149, 604, 605})) {
        chbRemoteControl->show();
        btnsaveset->show();
        chbRunMode->setVisible(IsPanelTypeOf(deviceType, {79, 84, 86, 87, 88, 149}));
    }
}

void TPanelAirPage::Enter()
{
    TPanelWindowState& state = host_.State();
    state.PanelDIndex = WorkingDIndexOfPanel(state);
    const bool shown = !state.PanelDIndex.isEmpty();
    lblCurSubNetIDValue->setText(shown ? QString::number(state.PanelSubNetID) : QString());
    lblCurDeviceIDValue->setText(shown ? QString::number(state.PanelDeviceID) : QString());
    lblCurModelValue->setText(shown ? state.PanelModel : QString());
    lblCurRemarkValue->setText(shown ? host_.DeviceRemarkText() : QString());
    if (shown)
        ReadAirPage();
}

// ---- Field rules ------------------------------------------------------------------------------------------------

void TPanelAirPage::ShowAirGiveOffset(int position)
{
    editGive->setText(QString::number(position - 10));
}

void TPanelAirPage::ClearAirBaseCtrls()
{
    for (QCheckBox* box : {chAirStateInBase, cbBoradFun, chConnState})
        box->setChecked(false);
    for (QLineEdit* box : {editSubNetID, editDeviceID, editGive, editBoradSubNetID, editBroadDeviceID, edtACNo,
                           editConnSubNetID, editConnDeviceID})
        box->clear();
    cbocontrolType->setCurrentIndex(-1);
}

void TPanelAirPage::EnableAirModeCtrls(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             btnSignINMode, cboAirMode, cboWindSpeed, chkAirOnOff, barCoolTEM, barHeat, BarAuto, btnSaveBorad,
             cbBoradFun, editBoradSubNetID, editBroadDeviceID, cbMoreNo, chConnState, editConnSubNetID,
             editConnDeviceID, btnConnSaveInfo, cboAirType, btnReadObjInfo, strgrd})
        control->setEnabled(on);
}

void TPanelAirPage::edtACNoChange()
{
    const QString text = edtACNo->text().trimmed();
    if (text.isEmpty() || IsNumericOrNA(text, true, 1, 128, true))
        return;
    edtACNo->setText(QStringLiteral("1"));
    edtACNo->selectAll();
    edtACNo->setFocus();
}

void TPanelAirPage::cbocontrolTypeChange()
{
    const bool old = cbocontrolType->currentIndex() == 0;
    if (old)
        edtACNo->setText(QStringLiteral("1"));
    edtACNo->setEnabled(!old);
}

void TPanelAirPage::chbRunModeClick()
{
    chbRemoteControl->setEnabled(chbRunMode->isChecked());
}

void TPanelAirPage::editSubNetIDChange(QLineEdit* box)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty() || IsNumeric(text, true, 1, 255, false))
        return;
    box->setText(QStringLiteral("1"));
    box->selectAll();
    box->setFocus();
}

QString TPanelAirPage::ModeNote(int id) const
{
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("tmpAirControlMode1"), quint8(id), note);
    return note.trimmed();
}

QString TPanelAirPage::WindNote(int id) const
{
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("tmpAirControlMode2"), quint8(id), note);
    return note.trimmed();
}

bool TPanelAirPage::ShowsModeOfFixedSpeed() const
{
    return !cboAirMode->currentText().isEmpty() && cboAirMode->currentText() == ModeNote(ModeOfFixedSpeed);
}

void TPanelAirPage::cboAirModeChange()
{
    if (!IsLongHVACPanel(host_.State().DeviceType))
        return;
    const QString fixedSpeed = WindNote(FixedFanSpeed);
    if (!ShowsModeOfFixedSpeed()) {
        if (AirExtraFanSpeedAdded) {
            const int added = cboWindSpeed->findText(fixedSpeed);
            if (added >= 0)
                cboWindSpeed->removeItem(added);
            AirExtraFanSpeedAdded = false;
        }
        const int speed = AirSignInMode[2] & 0x0F;
        cboWindSpeed->setCurrentIndex(speed < cboWindSpeed->count() ? speed : -1);
        cboWindSpeed->setEnabled(true);
        return;
    }
    int index = cboWindSpeed->findText(fixedSpeed);
    if (index < 0) {
        cboWindSpeed->addItem(fixedSpeed);
        index = cboWindSpeed->count() - 1;
        AirExtraFanSpeedAdded = true;
    }
    cboWindSpeed->setCurrentIndex(index);
    cboWindSpeed->setEnabled(false);
}
