/*
 * Lets the user read and change the ten buttons of one unit at a time. Choosing a device or a
 * range fills asdButtons with unit numbers; moving to a row there reads that unit's remarks one by
 * one and then its settings in one answer, through the shared RecBuf, into asdBtnInfos. loading_
 * keeps grid changes made by the code from starting further reads. shownUnit_ is set when a unit
 * has been read whole and decides whether, and to which unit, the save button writes.
 */
#include "devices/converter/pages/unitHaiToBusButtonPage.h"

#include "devices/converter/eib/zanHaiCmRequests.h"
#include "devices/converter/eib/zanHaiCmRows.h"
#include "devices/converter/pages/zanPageRefreshAction.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridCellDelegate.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int HaiBtnNumberCol = 1;
constexpr int HaiBtnRemarkCol = 2;
constexpr int HaiBtnSubNetCol = 3;
constexpr int HaiBtnDeviceCol = 4;
constexpr int HaiBtnStateCol = 5;
constexpr int HaiBtnSwitchCol = 6;
constexpr int HaiBtnRemarkChars = 20;
constexpr int HaiBtnNumberChars = 3;
// A button's remark in RecBuf behind [3, unit, button]; its record of a 0x0239 answer at 5 x button - 1.
constexpr int HaiBtnRemarkAt = 3;

QString HaiButtonOffText()
{
    return GetLanguageText("frmEditRestDayNew", "05046");
}

// This text is put into the state cell, offered in its list and compared again on saving, so it
// must stay the same in all three places. A cell with other text is saved as off.
QString HaiButtonOnText()
{
    return GetLanguageText("frmNewAirSet", "00016");
}

} // namespace

// The clearing callback handed to rows_ also resets shownUnit_, so emptied rows cannot be saved
// over a unit. It uses asdBtnInfos, which is created in the body, so rows_ must not clear anything
// before that.
THaiButtonPage::THaiButtonPage(IEIBEditorHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host), rows_([this](int rowCount) {
          ClearGridCells(asdBtnInfos);
          asdBtnInfos->SetRowCount(rowCount);
          shownUnit_ = 0;
      })
{
    setObjectName(QStringLiteral("TabSheet1"));
    pages->addTab(this, QString());
    grpSelDevBtn = NewControl<QGroupBox>("grpSelDevBtn", this);
    cboDevBtn = NewControl<QComboBox>("cboDevBtn", grpSelDevBtn);
    lblUnitFrm = NewControl<QLabel>("lblUnitFrm", grpSelDevBtn);
    edtUnitFrm = NewControl<QLineEdit>("edtUnitFrm", grpSelDevBtn);
    lblUnitTo = NewControl<QLabel>("lblUnitTo", grpSelDevBtn);
    edtUnitTo = NewControl<QLineEdit>("edtUnitTo", grpSelDevBtn);
    ReadsLeaveAlone({edtUnitFrm, edtUnitTo});   // the range the page reads
    bibtnReadbtn = NewControl<QPushButton>("bibtnReadbtn", grpSelDevBtn);
    asdButtons = NewControl<TZanStringGrid>("asdButtons", this);
    asdBtnInfos = NewControl<TZanStringGrid>("asdBtnInfos", this);
    lblNote = NewControl<QLabel>("lblNote", this);
    chbSameCol = NewControl<QCheckBox>("chbSameCol", this);
    ReadsLeaveAlone(chbSameCol);   // how the grid is edited
    btnStatusSave = NewControl<QPushButton>("btnStatusSave", this);
    BitBtn1 = NewCloseButton(host.Window(), this, "BitBtn1");
    pomnuitemRefresh = NewRefreshAction(this, asdButtons);
    lblNote->setWordWrap(true);
    edtUnitFrm->setText(QStringLiteral("1"));
    edtUnitTo->setText(QStringLiteral("5"));
    edtUnitFrm->setMaxLength(3);
    edtUnitTo->setMaxLength(3);

    asdButtons->SetFixedRows(1);
    asdButtons->SetFixedCols(1);
    asdButtons->SetColCount(3);
    asdButtons->SetRowCount(2);
    asdButtons->setSelectionBehavior(QAbstractItemView::SelectRows);
    asdButtons->setSelectionMode(QAbstractItemView::SingleSelection);

    asdBtnInfos->SetFixedRows(1);
    asdBtnInfos->SetFixedCols(1);
    asdBtnInfos->SetColCount(8);
    asdBtnInfos->SetRowCount(HaiButtonsPerUnit + 1);
    asdBtnInfos->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* editors = new TGridCellDelegate(asdBtnInfos);
    editors->SetTextColumn(HaiBtnRemarkCol, HaiBtnRemarkChars);
    for (int col : {HaiBtnSubNetCol, HaiBtnDeviceCol, HaiBtnSwitchCol})
        editors->SetTextColumn(col, HaiBtnNumberChars);
    editors->SetListColumn(HaiBtnStateCol, [] { return QStringList{HaiButtonOffText(), HaiButtonOnText()}; });
    // A row gets its number when its remark has arrived, so an empty number cell marks a button
    // that was not read and may not be edited. The right to change the converter is asked for on
    // saving, not here.
    editors->MayEdit = [this](int col, int row) {
        return col >= HaiBtnRemarkCol && col <= HaiBtnSwitchCol && !asdBtnInfos->Cells(HaiBtnNumberCol, row).isEmpty();
    };
    asdBtnInfos->setItemDelegate(editors);
    asdBtnInfos->SetEditing(true);

    connect(cboDevBtn, &QComboBox::activated, this, [this] { cboDevBtnClick(); });
    connect(edtUnitFrm, &QLineEdit::editingFinished, this, [this] { ValidateRange(); });
    connect(edtUnitTo, &QLineEdit::editingFinished, this, [this] { ValidateRange(); });
    connect(edtUnitTo, &QLineEdit::returnPressed, this, [this] { bibtnReadbtn->click(); });
    connect(bibtnReadbtn, &QPushButton::clicked, this, [this] { bibtnReadbtnClick(); });
    // Moving sideways within a row reads nothing, and loading_ mutes the moves that refilling the
    // list causes.
    connect(asdButtons, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow && !loading_)
            asdButtonsClick();
    });
    connect(chbSameCol, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            CopyToSameColumn();
    });
    // If the tick found no cell fit for copying, the box stays ticked and the next cell moved to
    // is tried.
    connect(asdBtnInfos, &QTableWidget::currentCellChanged, this, [this] {
        if (chbSameCol->isChecked())
            CopyToSameColumn();
    });
    connect(pomnuitemRefresh, &QAction::triggered, this, [this] { cboDevBtnClick(); });
    connect(btnStatusSave, &QPushButton::clicked, this, [this] { btnStatusSaveClick(); });
}

void THaiButtonPage::SetCaptions()
{
    pomnuitemRefresh->setText(GetLanguageText("public", "99830"));
    const QStringList unitTitles = {GetLanguageText("frmHaiToBus", "00020"), GetLanguageText("frmHaiToBus", "00021")};
    for (int col = 1; col <= unitTitles.size(); ++col)
        asdButtons->SetCells(col, 0, unitTitles[col - 1]);
    const QStringList buttonTitles = {
        GetLanguageText("frmHaiToBus", "00022"), GetLanguageText("frmHaiToBus", "00012"),
        GetLanguageText("frmSensorTouchPoint", "03313"), GetLanguageText("frmSensorTouchPoint", "03314"),
        GetLanguageText("frmHaiToBus", "00023"), GetLanguageText("frmHaiToBus", "00024"),
        GetLanguageText("frmHaiToBus", "00025")};
    for (int col = 1; col <= buttonTitles.size(); ++col)
        asdBtnInfos->SetCells(col, 0, buttonTitles[col - 1]);
}

void THaiButtonPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LayOutGrids();
}

// The shares cover the columns after the fixed one and add up to 1 for each grid. Widening comes
// second, because sharing the width again afterwards would undo it.
void THaiButtonPage::LayOutGrids()
{
    LayOutGridColumns(asdButtons, {0.25, 0.75});
    LayOutGridColumns(asdBtnInfos, {0.08, 0.28, 0.12, 0.12, 0.14, 0.12, 0.14});
    WidenColumnsToCaptions(asdButtons);
    WidenColumnsToCaptions(asdBtnInfos);
}

// Takes sub-net and device from the first two parts of the text: 1-20-M gives 1 and 20. A missing
// or non-numeric part becomes -1 and fails the check. The limits are tested before narrowing,
// since 300 as a quint8 would silently turn into 44.
std::optional<THaiButtonPage::TChosenDevice> THaiButtonPage::ChosenDevice() const
{
    const QString text = cboDevBtn->currentText().trimmed();
    const int subNetID = StrToIntDef(GetSubString(text, 1, QStringLiteral("-")), -1);
    const int deviceID = StrToIntDef(GetSubString(text, 2, QStringLiteral("-")), -1);
    if (text.isEmpty() || subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return std::nullopt;
    return TChosenDevice{quint8(subNetID), quint8(deviceID)};
}

// Corrects each number by itself and leaves their order to bibtnReadbtnClick. From 3 with an empty
// To gives 3 and 1, which the read then refuses with a message.
void THaiButtonPage::ValidateRange()
{
    for (QLineEdit* edit : {edtUnitFrm, edtUnitTo}) {
        const int value = StrToIntDef(edit->text().trimmed(), 0);
        if (value < 1 || value > HaiTopUnit) {
            edit->setText(QStringLiteral("1"));
            edit->selectAll();
        }
    }
}

// Does nothing when the list already shows the device, so going back and forth between tabs does
// not read again. setCurrentIndex does not emit activated, hence the explicit cboDevBtnClick. A
// device that is not in the list leaves the page as it is.
void THaiButtonPage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboDevBtn->currentText().trimmed().compare(deviceText, Qt::CaseInsensitive) == 0)
        return;
    const int index = cboDevBtn->findText(deviceText, Qt::MatchFixedString);
    if (index < 0)
        return;
    cboDevBtn->setCurrentIndex(index);
    cboDevBtnClick();
}

void THaiButtonPage::cboDevBtnClick()
{
    if (!ChosenDevice())
        return;
    host_.TakeDevice(cboDevBtn->currentText().trimmed());
    rows_.Choose(cboDevBtn->currentText().trimmed(), HaiButtonsPerUnit + 1);
    cboDevBtn->setEnabled(false);
    ValidateRange();
    bibtnReadbtnClick();
    cboDevBtn->setEnabled(true);
}

void THaiButtonPage::bibtnReadbtnClick()
{
    if (!ChosenDevice())
        return;
    ValidateRange();
    const int from = edtUnitFrm->text().toInt();
    const int to = edtUnitTo->text().toInt();
    if (to < from) {
        ShowMessageBox(GetLanguageText("other", "00540"), host_.Caption());
        edtUnitTo->setFocus();
        edtUnitTo->selectAll();
        return;
    }
    loading_ = true;
    ClearGridCells(asdButtons);
    // One row for the titles plus both ends of the range: 3 to 7 gives 6 rows, with unit 3 in row
    // 1 and unit 7 in row 5.
    asdButtons->SetRowCount(to - from + 2);
    for (int unit = from; unit <= to; ++unit) {
        asdButtons->SetCells(1, unit - from + 1, QString::number(unit));
        asdButtons->SetCells(2, unit - from + 1, QString::number(unit) + QStringLiteral(" Button Tab/Press <->OFF/ON"));
    }
    asdButtons->SetRow(1);
    loading_ = false;
    asdButtonsClick();
}

void THaiButtonPage::asdButtonsClick()
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    const int unit = asdButtons->Cells(1, asdButtons->Row()).toInt();
    if (!device || unit < 1 || loading_)
        return;
    const TEIBBusy busy(host_);
    const TWaitCursor hourglass;
    loading_ = true;
    asdButtons->setEnabled(false);
    // The buttons of another unit are not left under this one; this unit's stay until its first answer.
    if (unit != rowsUnit_)
        rows_.Forget(HaiButtonsPerUnit + 1);
    rowsUnit_ = unit;
    rows_.BeginRead(cboDevBtn->currentText().trimmed(), HaiButtonsPerUnit + 1);
    TGauge* gauge = host_.Gauge();
    ShowGauge(gauge, true);
    bool complete = true;
    for (int button = 1; button <= HaiButtonsPerUnit && complete; ++button) {
        complete = ReadHaiButtonRemark(device->SubNetID, device->DeviceID, quint8(unit), quint8(button), host_.Caption());
        if (!complete)
            break;
        rows_.TakeRow();
        asdBtnInfos->SetCells(HaiBtnNumberCol, button, QString::number(button));
        asdBtnInfos->SetCells(HaiBtnRemarkCol, button, GetBufferRemark(RecBuf, HaiBtnRemarkAt, HaiBtnRemarkChars));
        // Divided by eleven steps, the last being the settings read, so the tenth remark shows 90.
        if (gauge)
            gauge->SetProgress(button * 100 / (HaiButtonsPerUnit + 1));
    }
    if (complete) {
        // Emptied so that bytes left from the last remark cannot pass for settings.
        RecBuf.fill(0);
        complete = ReadHaiButtons(device->SubNetID, device->DeviceID, quint8(unit), host_.Caption());
    }
    if (complete) {
        for (int i = 1; i <= HaiButtonsPerUnit; ++i) {
            // The index points one byte past the start of the record: button 1 has its state at 4,
            // sub-net at 5, device at 6 and switch at 7; button 2 starts at 9, button 10 at 49.
            const std::size_t at = std::size_t(5 * i);
            asdBtnInfos->SetCells(HaiBtnSubNetCol, i, QString::number(RecBuf[at]));
            asdBtnInfos->SetCells(HaiBtnDeviceCol, i, QString::number(RecBuf[at + 1]));
            asdBtnInfos->SetCells(HaiBtnSwitchCol, i, QString::number(RecBuf[at + 2]));
            asdBtnInfos->SetCells(HaiBtnStateCol, i, RecBuf[at - 1] != 0 ? HaiButtonOnText() : HaiButtonOffText());
        }
        // Set last, after the remarks and the settings are both in the grid; a read that broke off
        // does not get this far.
        shownUnit_ = unit;
    }
    ShowGauge(gauge, false);
    asdButtons->setEnabled(true);
    loading_ = false;
}

// Copies the current cell's text to its column in rows 1 to 10, skipping buttons that were not
// read. From row 4 the text also goes into row 1. When the cell does not qualify, the box stays
// ticked for another try.
void THaiButtonPage::CopyToSameColumn()
{
    const int col = asdBtnInfos->Col();
    const int row = asdBtnInfos->Row();
    // The first button's row and the button numbers are never copied over the others.
    if (col <= HaiBtnNumberCol || row <= 1)
        return;
    const QString text = asdBtnInfos->Cells(col, row);
    for (int r = 1; r <= HaiButtonsPerUnit; ++r)
        if (!asdBtnInfos->Cells(HaiBtnNumberCol, r).isEmpty())
            asdBtnInfos->SetCells(col, r, text);
    // One tick stands for one copy. Were the box left ticked, the next cell move could copy over
    // another column.
    const QSignalBlocker quiet(chbSameCol);
    chbSameCol->setChecked(false);
}

// Stops at the first bad cell, makes it the current one and returns false, so the user sees where
// to correct.
bool THaiButtonPage::CheckButtonRows()
{
    for (int row = 1; row <= HaiButtonsPerUnit; ++row) {
        if (!HaiCmRemarkFits(asdBtnInfos->Cells(HaiBtnRemarkCol, row).trimmed())) {
            ShowMessageBox(GetLanguageText("frmRS232To485", "00100"), host_.Caption());
            asdBtnInfos->setCurrentCell(asdBtnInfos->TableRow(row), asdBtnInfos->TableCol(HaiBtnRemarkCol));
            return false;
        }
        for (int col : {HaiBtnSubNetCol, HaiBtnDeviceCol, HaiBtnSwitchCol}) {
            if (!IsNumeric(asdBtnInfos->Cells(col, row).trimmed(), true, 0, 255, true)) {
                asdBtnInfos->setCurrentCell(asdBtnInfos->TableRow(row), asdBtnInfos->TableCol(col));
                return false;
            }
        }
    }
    return true;
}

// Writes to shownUnit_, the unit the cells came from, and not to the current row of asdButtons.
// Nothing happens while no unit is shown whole or the user may not change the converter.
void THaiButtonPage::btnStatusSaveClick()
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    if (!device || shownUnit_ < 1 || !CanModify())
        return;
    // Every row is checked before anything is sent, so the converter never gets half of a unit's buttons.
    if (!CheckButtonRows())
        return;
    const TEIBBusy busy(host_);
    const TWaitCursor hourglass;
    btnStatusSave->setEnabled(false);
    TGauge* gauge = host_.Gauge();
    ShowGauge(gauge, true);
    const quint8 unit = quint8(shownUnit_);
    bool written = true;
    THaiButtons buttons{};
    // Each pass writes one remark and collects that button's settings. A failed remark write ends
    // the loop, and the settings are then not sent.
    for (int i = 1; i <= HaiButtonsPerUnit && written; ++i) {
        written = ModifyHaiButtonRemark(device->SubNetID, device->DeviceID, unit, quint8(i),
                                        asdBtnInfos->Cells(HaiBtnRemarkCol, i).trimmed(), host_.Caption());
        // Rows count from 1 and the array from 0. CheckButtonRows has limited the numbers to 0 to
        // 255, so narrowing loses nothing.
        buttons[std::size_t(i - 1)] = {
            .Broadcast = asdBtnInfos->Cells(HaiBtnStateCol, i) == HaiButtonOnText(),
            .SubNetID = quint8(asdBtnInfos->Cells(HaiBtnSubNetCol, i).trimmed().toInt()),
            .DeviceID = quint8(asdBtnInfos->Cells(HaiBtnDeviceCol, i).trimmed().toInt()),
            .SwitchNo = quint8(asdBtnInfos->Cells(HaiBtnSwitchCol, i).trimmed().toInt())};
        if (gauge)
            gauge->SetProgress(i * 100 / (HaiButtonsPerUnit + 1));
    }
    if (written)
        ModifyHaiButtons(device->SubNetID, device->DeviceID, unit, buttons, host_.Caption());
    ShowGauge(gauge, false);
    btnStatusSave->setEnabled(true);
}
