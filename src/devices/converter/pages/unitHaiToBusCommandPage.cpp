/*
 * Serves both the units page and the scenes page; category_ decides the control names, the highest
 * number and the way a target is shown. Choosing a device or pressing read fills strgrdCommands
 * with numbers, command texts and remarks, and the current row's target is then read into
 * strgrdTarget. Edited remarks are written at once, while targets are changed in the separate
 * target editor. The reads share RecBuf; reading_ holds back target reads while the list fills,
 * and targetShownFor_ tells which number the target grid belongs to, -1 for none.
 */
#include "devices/converter/pages/unitHaiToBusCommandPage.h"

#include "devices/converter/eib/zanHaiCmRequests.h"
#include "devices/converter/eib/zanHaiCmRows.h"
#include "devices/converter/pages/zanPageRefreshAction.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridCellDelegate.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetDisplay.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int HaiNumberCol = 1;
constexpr int HaiCommandCol = 2;
constexpr int HaiRemarkCol = 3;
constexpr int HaiRemarkChars = 20;
// The target of a 0x0239 answer in RecBuf: the target address, then [category, number, 0, type, sub-net,
// device, parameter 1, parameter 2, run time high, run time low].
constexpr int HaiTargetTypeAt = 5;
// Follows from the layout above: two address bytes, then category at 2, number at 3, type at 5,
// sub-net at 6, device at 7, parameters at 8 and 9, and run time at 10 and 11.
constexpr int HaiTargetLastAt = 11;

// The layout files' names of the two pages' controls.
struct THaiPageNames {
    const char* Page;
    const char* Group;
    const char* Device;
    const char* From;
    const char* To;
    const char* Read;
    const char* Commands;
    const char* NumberLabel;
    const char* NumberValue;
    const char* CommandLabel;
    const char* CommandValue;
    const char* Target;
    const char* EditTarget;
    const char* Close;
};

// The entries are matched to the fields of THaiPageNames by position. All are plain strings, so a
// swapped pair would compile and give two controls each other's name.
constexpr THaiPageNames HaiUnitNames{"tabsheetKeyFun", "grpSelDeviceInConfig", "cboDeviceInConfig", "editFrmCMD",
                                     "editToCMD", "bitbtnOKInCMD", "strgrdCMD", "lblCurCMDID", "lblCurCMDIDValue",
                                     "lblCMDMode", "lblCMDModeValue", "strgrdObject", "btnEditKeyFun",
                                     "bitbtnCloseInConfig"};
constexpr THaiPageNames HaiSceneNames{"tabRs232To485", "grpSelDevHai2bus", "cboDevHai2bus", "editRs232FrmCMD",
                                      "editRs232ToCMD", "bitbtnReadRs232CMD", "strgrdRs232", "Label1", "Label3",
                                      "Label2", "Label4", "strGrdRs232Obj", "btnEditRs232Obj", "bitbtnCloseRs232"};

// Shows the unit's target as the units page does: type 4 (a timed target) when the type byte is set, else type 3.
void ShowHaiUnitTarget(TZanStringGrid* grid)
{
    const bool timed = RecBuf[HaiTargetTypeAt] != 0;
    // High byte first: 1 and 44 give 300 seconds, shown as 5:0. Seconds below ten get no leading
    // zero, so 65 is shown as 1:5.
    const int seconds = RecBuf[10] * 256 + RecBuf[11];
    grid->SetCells(1, 1, QStringLiteral("1"));
    grid->SetCells(2, 1, QString::number(RecBuf[6]));
    grid->SetCells(3, 1, QString::number(RecBuf[7]));
    grid->SetCells(4, 1, GetGroupMemberTypeNoteFrmGroupMemberType(timed ? 4 : 3));
    grid->SetCells(5, 1, QString::number(RecBuf[8]));
    grid->SetCells(6, 1, QString::number(RecBuf[9]));
    grid->SetCells(7, 1, QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60));
}

} // namespace

// The callback given to rows_ drops everything that depends on the listed rows: the target shown,
// its number and the kept remarks. Otherwise another device's target or remarks would be taken for
// this one's. It uses grids created in the body, so rows_ must not clear before then.
THaiCommandPage::THaiCommandPage(IEIBEditorHost& host, QTabWidget* pages, quint8 category)
    : QWidget(pages), host_(host), category_(category), rows_([this](int rowCount) {
          ClearGridCells(strgrdCommands);
          strgrdCommands->SetRowCount(rowCount);
          ClearGridCells(strgrdTarget);
          targetShownFor_ = -1;
          keptRemarks_.clear();
      })
{
    const THaiPageNames& names = category == HaiScenes ? HaiSceneNames : HaiUnitNames;
    setObjectName(QLatin1String(names.Page));
    pages->addTab(this, QString());
    grpSelDevice = NewControl<QGroupBox>(names.Group, this);
    cboDevice = NewControl<QComboBox>(names.Device, grpSelDevice);
    lblFrm = NewControl<QLabel>(category == HaiScenes ? "lblRs232Frm" : "lblFrmCMD", grpSelDevice);
    editFrm = NewControl<QLineEdit>(names.From, grpSelDevice);
    lblTo = NewControl<QLabel>(category == HaiScenes ? "lblRs232To" : "lblToCMD", grpSelDevice);
    editTo = NewControl<QLineEdit>(names.To, grpSelDevice);
    ReadsLeaveAlone({editFrm, editTo});   // the range the page reads
    bitbtnRead = NewControl<QPushButton>(names.Read, grpSelDevice);
    strgrdCommands = NewControl<TZanStringGrid>(names.Commands, this);
    lblNumber = NewControl<QLabel>(names.NumberLabel, this);
    lblNumberValue = NewControl<QLabel>(names.NumberValue, this);
    lblCommand = NewControl<QLabel>(names.CommandLabel, this);
    lblCommandValue = NewControl<QLabel>(names.CommandValue, this);
    strgrdTarget = NewControl<TZanStringGrid>(names.Target, this);
    btnEditTarget = NewControl<QPushButton>(names.EditTarget, this);
    bitbtnClose = NewCloseButton(host.Window(), this, names.Close);
    pomnuitemRefresh = NewRefreshAction(this, strgrdCommands);

    editFrm->setText(category == HaiScenes ? QStringLiteral("0") : QStringLiteral("1"));
    editTo->setText(QStringLiteral("5"));
    editFrm->setMaxLength(3);
    editTo->setMaxLength(3);

    strgrdCommands->SetFixedRows(1);
    strgrdCommands->SetFixedCols(1);
    strgrdCommands->SetColCount(4);
    strgrdCommands->SetRowCount(2);
    strgrdCommands->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the remark of a row with a number is typed into; it needs the right to change the converter.
    auto* editors = new TGridCellDelegate(strgrdCommands);
    editors->SetTextColumn(HaiRemarkCol, HaiRemarkChars);
    editors->MayEdit = [this](int col, int row) {
        return col == HaiRemarkCol && !strgrdCommands->Cells(HaiNumberCol, row).isEmpty() && CanModify();
    };
    // There is no save button for remarks: finishing an edit sends it.
    editors->Edited = [this](int col, int row) {
        if (col == HaiRemarkCol)
            RemarkEdited(row);
    };
    strgrdCommands->setItemDelegate(editors);
    strgrdCommands->SetEditing(true);

    strgrdTarget->SetFixedRows(1);
    strgrdTarget->SetFixedCols(1);
    strgrdTarget->SetColCount(8);
    strgrdTarget->SetRowCount(2);
    strgrdTarget->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdTarget->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(cboDevice, &QComboBox::activated, this, [this] { cboDeviceClick(); });
    connect(editFrm, &QLineEdit::editingFinished, this, [this] { ValidateRange(); });
    connect(editTo, &QLineEdit::editingFinished, this, [this] { ValidateRange(); });
    connect(editTo, &QLineEdit::returnPressed, this, [this] { bitbtnRead->click(); });
    connect(bitbtnRead, &QPushButton::clicked, this, [this] { bitbtnReadClick(); });
    // Filling the list can move the current cell; reading_ stops that from asking for targets
    // between the remark reads. A move within the same row changes no number and is ignored.
    connect(strgrdCommands, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow && !reading_)
            ShowCurrentTarget();
    });
    connect(pomnuitemRefresh, &QAction::triggered, this, [this] { cboDeviceClick(); });
    connect(btnEditTarget, &QPushButton::clicked, this, [this] { btnEditTargetClick(); });
    connect(strgrdTarget, &QTableWidget::cellDoubleClicked, this, [this] { btnEditTargetClick(); });
}

void THaiCommandPage::SetCaptions()
{
    pomnuitemRefresh->setText(GetLanguageText("public", "99830"));
    const QStringList commandTitles = {GetLanguageText("frmHaiToBus", "00010"), GetLanguageText("frmHaiToBus", "00011"),
                                       GetLanguageText("frmHaiToBus", "00012")};
    for (int col = 1; col <= commandTitles.size(); ++col)
        strgrdCommands->SetCells(col, 0, commandTitles[col - 1]);
    const QStringList targetTitles = {
        GetLanguageText("frmSensorTouchPoint", "03312"), GetLanguageText("frmSensorTouchPoint", "03313"),
        GetLanguageText("frmSensorTouchPoint", "03314"), GetLanguageText("frmSensorTouchPoint", "03315"),
        GetLanguageText("frmSensorTouchPoint", "03316"), GetLanguageText("frmSensorTouchPoint", "03317"),
        GetLanguageText("frmSensorTouchPoint", "03319")};
    for (int col = 1; col <= targetTitles.size(); ++col)
        strgrdTarget->SetCells(col, 0, targetTitles[col - 1]);
}

void THaiCommandPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LayOutGrids();
}

// One share for each column after the fixed one, adding up to 1 per grid. Widening must follow, or
// sharing the width would undo it.
void THaiCommandPage::LayOutGrids()
{
    LayOutGridColumns(strgrdCommands, {0.15, 0.25, 0.6});
    LayOutGridColumns(strgrdTarget, {0.10, 0.11, 0.11, 0.20, 0.13, 0.13, 0.22});
    WidenColumnsToCaptions(strgrdCommands);
    WidenColumnsToCaptions(strgrdTarget);
}

int THaiCommandPage::TopNumber() const
{
    return category_ == HaiScenes ? HaiTopScene : HaiTopUnit;
}

// Splits text such as 1-20-M into sub-net 1, device 20 and model M. Parts that are missing or no
// numbers become -1, and values above 255 are refused before they are narrowed to a byte. The
// model is kept for the device type lookup and the target editor.
std::optional<THaiCommandPage::TChosenDevice> THaiCommandPage::ChosenDevice() const
{
    const QString text = cboDevice->currentText().trimmed();
    const int subNetID = StrToIntDef(GetSubString(text, 1, QStringLiteral("-")), -1);
    const int deviceID = StrToIntDef(GetSubString(text, 2, QStringLiteral("-")), -1);
    if (text.isEmpty() || subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return std::nullopt;
    return TChosenDevice{quint8(subNetID), quint8(deviceID), GetSubString(text, 3, QStringLiteral("-"), true)};
}

void THaiCommandPage::ValidateRange()
{
    // A number outside the page's range is put right to the first one; nothing is read of it.
    for (QLineEdit* edit : {editFrm, editTo}) {
        const int value = StrToIntDef(edit->text().trimmed(), 0);
        if (value < 1 || value > TopNumber()) {
            edit->setText(QStringLiteral("1"));
            edit->selectAll();
        }
    }
}

// Returns without reading when the list already shows this device or does not hold it. Setting the
// index from code does not emit activated, so cboDeviceClick is called directly.
void THaiCommandPage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboDevice->currentText().trimmed().compare(deviceText, Qt::CaseInsensitive) == 0)
        return;
    const int index = cboDevice->findText(deviceText, Qt::MatchFixedString);
    if (index < 0)
        return;
    cboDevice->setCurrentIndex(index);
    cboDeviceClick();
}

void THaiCommandPage::cboDeviceClick()
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    if (!device)
        return;
    host_.TakeDevice(cboDevice->currentText().trimmed());
    rows_.Choose(cboDevice->currentText().trimmed(), 2);
    TCachedQuery query;
    // Kept for btnEditTargetClick, which passes it to the target editor. A plain read does not
    // look it up again, so it has to be renewed whenever the device changes.
    deviceType_ = GetDeviceTypeFrmModelOnQuery(query, device->SubNetID, device->DeviceID, device->Model, true);
    cboDevice->setEnabled(false);
    ValidateRange();
    bitbtnReadClick();
    cboDevice->setEnabled(true);
}

// Reads the remarks of the range one number at a time, then the target of the current row. A
// second call during a read returns at once. A failed answer or a standard exception ends the
// loop, yet the lines after the try block still release the page.
void THaiCommandPage::bitbtnReadClick()
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    if (!device || reading_)
        return;
    ValidateRange();
    const int from = editFrm->text().toInt();
    const int to = editTo->text().toInt();
    if (to < from) {
        ShowMessageBox(GetLanguageText("other", "00540"), host_.Caption());
        editTo->setFocus();
        editTo->selectAll();
        return;
    }
    const TEIBBusy busy(host_);
    const TWaitCursor hourglass;
    bitbtnRead->setEnabled(false);
    reading_ = true;
    TGauge* gauge = host_.Gauge();
    try {
        rows_.BeginRead(cboDevice->currentText().trimmed(), to - from + 2);
        ShowGauge(gauge, true);
        for (int number = from; number <= to; ++number) {
            if (!ReadHaiRemark(device->SubNetID, device->DeviceID, category_, quint8(number), host_.Caption()))
                break;   // the rows shown so far stay
            rows_.TakeRow();
            const int row = number - from + 1;
            strgrdCommands->SetCells(HaiNumberCol, row, QString::number(number));
            strgrdCommands->SetCells(HaiCommandCol, row, HaiCommandText(category_, number));
            // The remark as the converter holds it; RemarkEdited compares against it to tell a
            // real change.
            keptRemarks_[number] = GetBufferRemark(RecBuf, 2, HaiRemarkChars);
            strgrdCommands->SetCells(HaiRemarkCol, row, keptRemarks_[number]);
            // Share of rows done: the second of five shows 40.
            if (gauge)
                gauge->SetProgress(row * 100 / (to - from + 1));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmHaiToBus.bitbtnReadClick)"));
    }
    // Has to be false before ShowCurrentTarget, which returns while a read runs.
    reading_ = false;
    ShowGauge(gauge, false);
    bitbtnRead->setEnabled(true);
    if (strgrdCommands->Row() < 1)
        strgrdCommands->SetRow(1);
    // SetRow above may already have shown this target through currentCellChanged; the check of
    // targetShownFor_ then keeps it from being read twice.
    ShowCurrentTarget();
}

// Reached from row changes and from the end of a read. Skips rows without a number, which hold no
// answer, and a number whose target is already shown.
void THaiCommandPage::ShowCurrentTarget()
{
    const int row = strgrdCommands->Row();
    const QString number = strgrdCommands->Cells(HaiNumberCol, row);
    if (row < 1 || number.isEmpty() || reading_ || number.toInt() == targetShownFor_)
        return;
    lblNumberValue->setText(number);
    lblCommandValue->setText(strgrdCommands->Cells(HaiCommandCol, row));
    ShowTarget(number.toInt());
}

void THaiCommandPage::ShowTarget(int number)
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    if (!device)
        return;
    const TEIBBusy busy(host_);
    // Emptied before the request, so a failed read leaves a blank grid and -1, and
    // btnEditTargetClick then refuses to open the editor.
    ClearGridCells(strgrdTarget);
    targetShownFor_ = -1;
    if (!ReadHaiTarget(device->SubNetID, device->DeviceID, category_, quint8(number), host_.Caption()))
        return;
    targetShownFor_ = number;
    // A scene's answer goes through the general target display. For a unit the type byte only
    // tells timed from untimed, so ShowHaiUnitTarget translates it first.
    if (category_ == HaiScenes)
        ShowTargetInGrid(RecBuf, HaiTargetLastAt, 1, strgrdTarget, true);
    else
        ShowHaiUnitTarget(strgrdTarget);
}

// Writes the remark to the converter if it differs from the last one known there. The typed text
// is trimmed before comparing, so spaces typed around it are not sent.
void THaiCommandPage::RemarkEdited(int row)
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    const QString number = strgrdCommands->Cells(HaiNumberCol, row);
    if (!device || number.isEmpty() || !CanModify())
        return;
    const QString remark = strgrdCommands->Cells(HaiRemarkCol, row).trimmed();
    if (keptRemarks_[number.toInt()] == remark)
        return;
    if (!HaiCmRemarkFits(remark)) {
        ShowMessageBox(GetLanguageText("frmRS232To485", "00100"), host_.Caption());
        return;   // the typed remark stays shown, not written
    }
    const TEIBBusy busy(host_);
    const TWaitCursor hourglass;
    // The kept remark follows once the write has succeeded. After a failure it stays old, so
    // confirming the same text again sends it again.
    if (ModifyHaiRemark(device->SubNetID, device->DeviceID, category_, quint8(number.toInt()), remark, host_.Caption()))
        keptRemarks_[number.toInt()] = remark;
}

void THaiCommandPage::btnEditTargetClick()
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    const QString number = strgrdCommands->Cells(HaiNumberCol, strgrdCommands->Row());
    // The editor works on the rows of strgrdTarget, so it opens only when they belong to the
    // current number.
    if (!device || number.isEmpty() || targetShownFor_ != number.toInt())
        return;
    const TWaitCursor hourglass;
    btnEditTarget->setEnabled(false);
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    entry.ModelText = device->Model;
    entry.SubNetID = device->SubNetID;
    entry.DeviceID = device->DeviceID;
    entry.DeviceType = deviceType_;
    entry.KeyNo = quint8(number.toInt());
    // KeyNo alone could be unit 5 or scene 5; category_ tells them apart.
    entry.Page = category_;
    // The owner passed is the HAI window, through whose TargetGridRows and TakeTargetGridRows the
    // editor reads and returns the rows.
    OpenTargetEditor(host_.Window(), entry);
    btnEditTarget->setEnabled(true);
}
