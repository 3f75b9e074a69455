/*
 * Reads a range of air conditioners from a converter into a grid and writes the edited rows back.
 * Choosing a device, the refresh action and the enter button all end in bitbtnEnterClick, which
 * asks for settings and then the remark of each number and fills one row from them. Saving runs
 * the other way: RowSettings turns each numbered row into a TCMSettings before the first write is
 * sent. The number column ties both ways together, as a row without a number was not read and is
 * skipped by the save. While reading_ is set, neither another read nor a save starts.
 */
#include "devices/converter/pages/unitCM2ZanMapPage.h"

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
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int CMNumberCol = 1;
constexpr int CMEnableCol = 2;
constexpr int CMRemarkCol = 3;
constexpr int CMAddress1Col = 4;
constexpr int CMAddress2Col = 5;
constexpr int CMFirstOptionCol = 6;
// With eight option boxes behind column 5 the boxes fill columns 6 to 13, which makes 14 columns
// counting the fixed column 0. The captions in SetCaptions and the shares in LayOutGrids are lists
// of 13 and must change together with this.
constexpr int CMColumns = CMFirstOptionCol + CMOptionBoxes;
constexpr int CMRemarkChars = 20;
constexpr int CMAddressChars = 3;
// The remark of a 0x0245 answer in RecBuf, behind the number.
constexpr int CMRemarkAt = 1;

// The enable column shows this text, its list offers it and RowSettings compares against it, so
// all of them have to take it from here.
QString CMOffText()
{
    return GetLanguageText("frmCopyHoliday", "00011");
}

QString CMOnText()
{
    return GetLanguageText("frmCopyHoliday", "00012");
}

} // namespace

// The grid does not exist yet when rows_ gets its callback in the initialiser list; strgrdCMD is
// still null there. The callback may therefore run only after the body has created the grid.
TCM2ZanMapPage::TCM2ZanMapPage(IEIBEditorHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host), rows_([this](int rowCount) {
          ClearGridCells(strgrdCMD);
          strgrdCMD->SetRowCount(rowCount);
      })
{
    setObjectName(QStringLiteral("tabsheetKeyFun"));
    pages->addTab(this, QString());
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", grpSelDeviceInConfig);
    lblFrmQue = NewControl<QLabel>("lblFrmQue", grpSelDeviceInConfig);
    editFrmQue = NewControl<QLineEdit>("editFrmQue", grpSelDeviceInConfig);
    lblToQue = NewControl<QLabel>("lblToQue", grpSelDeviceInConfig);
    editToQue = NewControl<QLineEdit>("editToQue", grpSelDeviceInConfig);
    ReadsLeaveAlone({editFrmQue, editToQue});   // the range the page reads
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpSelDeviceInConfig);
    strgrdCMD = NewControl<TZanStringGrid>("strgrdCMD", this);
    lblCMDMode = NewControl<QLabel>("lblCMDMode", this);
    lblCMDModeValue = NewControl<QLabel>("lblCMDModeValue", this);
    lblCurCMDID = NewControl<QLabel>("lblCurCMDID", this);
    lblCurCMDIDValue = NewControl<QLabel>("lblCurCMDIDValue", this);
    btnEditKeyFun = NewControl<QPushButton>("btnEditKeyFun", this);
    bitbtnCloseInConfig = NewCloseButton(host.Window(), this, "bitbtnCloseInConfig");
    pomnuitemRefresh = NewRefreshAction(this, strgrdCMD);
    // The default range is 1 to 3, so the first device chosen costs three settings and three
    // remark requests rather than a pass over every unit.
    editFrmQue->setText(QStringLiteral("1"));
    editToQue->setText(QStringLiteral("3"));
    // Two characters still let in 0 and 17 to 99; the real limit is kept by ValidateRange.
    editFrmQue->setMaxLength(2);
    editToQue->setMaxLength(2);

    strgrdCMD->SetFixedRows(1);
    strgrdCMD->SetFixedCols(1);
    strgrdCMD->SetColCount(CMColumns);
    strgrdCMD->SetRowCount(2);
    strgrdCMD->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* editors = new TGridCellDelegate(strgrdCMD);
    editors->SetListColumn(CMEnableCol, [] { return QStringList{CMOffText(), CMOnText()}; });
    editors->SetTextColumn(CMRemarkCol, CMRemarkChars);
    editors->SetTextColumn(CMAddress1Col, CMAddressChars);
    editors->SetTextColumn(CMAddress2Col, CMAddressChars);
    // Only enable, remark and the two addresses (columns 2 to 5) open an editor, and only in a row
    // that was read. The option columns are left out because their boxes are ticked through the
    // item's check state.
    editors->MayEdit = [this](int col, int row) {
        return col >= CMEnableCol && col <= CMAddress2Col && !strgrdCMD->Cells(CMNumberCol, row).isEmpty();
    };
    strgrdCMD->setItemDelegate(editors);
    strgrdCMD->SetEditing(true);

    // activated comes only from a choice by the user, not from setCurrentIndex, which is why Enter
    // has to call the handler itself.
    connect(cboDeviceInConfig, &QComboBox::activated, this, [this] { cboDeviceInConfigClick(); });
    connect(editFrmQue, &QLineEdit::editingFinished, this, [this] { ValidateRange(); });
    connect(editToQue, &QLineEdit::editingFinished, this, [this] { ValidateRange(); });
    // click() does nothing on a disabled button, so Return cannot start a second read while one is
    // running.
    connect(editToQue, &QLineEdit::returnPressed, this, [this] { bitbtnEnter->click(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(strgrdCMD, &QTableWidget::currentCellChanged, this, [this] { strgrdCMDSelectCell(); });
    connect(pomnuitemRefresh, &QAction::triggered, this, [this] { cboDeviceInConfigClick(); });
    connect(btnEditKeyFun, &QPushButton::clicked, this, [this] { btnEditKeyFunClick(); });
}

void TCM2ZanMapPage::SetCaptions()
{
    pomnuitemRefresh->setText(GetLanguageText("public", "99830"));
    const QStringList titles = {
        GetLanguageText("frmCM2Zan", "00000"), GetLanguageText("frmCM2Zan", "00001"),
        GetLanguageText("frmCM2Zan", "00002"), GetLanguageText("frmCM2Zan", "00003"),
        GetLanguageText("frmCM2Zan", "00004"), GetLanguageText("frmCM2Zan", "00005"),
        GetLanguageText("frmCM2Zan", "00006"), GetLanguageText("frmCM2Zan", "00007"),
        GetLanguageText("frmCM2Zan", "00008"), GetLanguageText("frmCM2Zan", "00009"),
        GetLanguageText("frmCM2Zan", "00010"), GetLanguageText("frmCM2Zan", "00011"),
        GetLanguageText("frmCM2Zan", "00012")};
    // Column 0 has no caption, hence the shift by one: column 1 takes titles[0] and column 13
    // takes titles[12].
    for (int col = 1; col < CMColumns; ++col)
        strgrdCMD->SetCells(col, 0, titles[col - 1]);
}

void TCM2ZanMapPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LayOutGrids();
}

void TCM2ZanMapPage::LayOutGrids()
{
    LayOutGridColumns(strgrdCMD,
                      {0.06, 0.06, 0.14, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075});
    // This has to come after the shares are laid out, which would otherwise set the widened
    // columns back.
    WidenColumnsToCaptions(strgrdCMD);
}

std::optional<TCM2ZanMapPage::TChosenDevice> TCM2ZanMapPage::ChosenDevice() const
{
    // The list text starts with subnet and device number, as in "1-20-Name", which gives 1 and 20.
    // A part that is missing or no number becomes -1 and so fails the same test as one above 255.
    // The test must stay before the casts, because quint8(256) would turn into 0 and address
    // another device.
    const QString text = cboDeviceInConfig->currentText().trimmed();
    const int subNetID = StrToIntDef(GetSubString(text, 1, QStringLiteral("-")), -1);
    const int deviceID = StrToIntDef(GetSubString(text, 2, QStringLiteral("-")), -1);
    if (text.isEmpty() || subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return std::nullopt;
    return TChosenDevice{quint8(subNetID), quint8(deviceID)};
}

void TCM2ZanMapPage::ValidateRange()
{
    for (QLineEdit* edit : {editFrmQue, editToQue}) {
        // Text that is no number becomes 0 and falls under the same test as a number out of range.
        // Each edit is judged alone, so 5 to 3 passes here and is refused in bitbtnEnterClick.
        const int value = StrToIntDef(edit->text().trimmed(), 0);
        if (value < 1 || value > CMTopUnit) {
            edit->setText(QStringLiteral("1"));
            edit->selectAll();
        }
    }
}

void TCM2ZanMapPage::Enter(const QString& deviceText)
{
    // A device already shown is not read again, so values typed into the grid survive a change of
    // tabs. A device the list does not hold leaves the page as it is.
    if (deviceText.isEmpty()
        || cboDeviceInConfig->currentText().trimmed().compare(deviceText, Qt::CaseInsensitive) == 0)
        return;
    const int index = cboDeviceInConfig->findText(deviceText, Qt::MatchFixedString);
    if (index < 0)
        return;
    cboDeviceInConfig->setCurrentIndex(index);
    cboDeviceInConfigClick();
}

void TCM2ZanMapPage::cboDeviceInConfigClick()
{
    if (!ChosenDevice())
        return;
    // The window learns of the choice here, so that its other page can open on the same device.
    host_.TakeDevice(cboDeviceInConfig->currentText().trimmed());
    rows_.Choose(cboDeviceInConfig->currentText().trimmed(), 2);
    // The list is locked during the read so that the device named above the grid stays the one its
    // rows come from.
    cboDeviceInConfig->setEnabled(false);
    ValidateRange();
    bitbtnEnterClick();
    cboDeviceInConfig->setEnabled(true);
}

bool TCM2ZanMapPage::IsOptionTicked(int col, int row) const
{
    // Cells takes grid coordinates while item takes those of the table widget, so row and column
    // have to be translated first. A cell without an item counts as not ticked.
    const QTableWidgetItem* item = strgrdCMD->item(strgrdCMD->TableRow(row), strgrdCMD->TableCol(col));
    return item && item->checkState() == Qt::Checked;
}

void TCM2ZanMapPage::SetOptionTicked(int col, int row, bool ticked)
{
    // The empty text comes first so that the cell has an item to carry the box. The flags leave
    // out ItemIsEditable, so the cell can be ticked but not typed into.
    strgrdCMD->SetCells(col, row, QString());
    if (QTableWidgetItem* item = strgrdCMD->item(strgrdCMD->TableRow(row), strgrdCMD->TableCol(col))) {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void TCM2ZanMapPage::ShowSettingsRow(int row, const TCMSettings& settings)
{
    strgrdCMD->SetCells(CMEnableCol, row, settings.Enabled ? CMOnText() : CMOffText());
    strgrdCMD->SetCells(CMAddress1Col, row, QString::number(settings.Address1));
    strgrdCMD->SetCells(CMAddress2Col, row, QString::number(settings.Address2));
    // Box k stands in column 6 + k, the order in which RowSettings collects the ticks again. Both
    // loops must keep the same order, or a save would swap options.
    const TCMOptionBoxes boxes = CMOptionBoxesOf(settings);
    for (int k = 0; k < CMOptionBoxes; ++k)
        SetOptionTicked(CMFirstOptionCol + k, row, boxes[std::size_t(k)]);
}

void TCM2ZanMapPage::bitbtnEnterClick()
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    if (!device || reading_)
        return;
    ValidateRange();
    const int from = editFrmQue->text().toInt();
    const int to = editToQue->text().toInt();
    if (to < from) {
        ShowMessageBox(GetLanguageText("other", "00540"), host_.Caption());
        editToQue->setFocus();
        editToQue->selectAll();
        return;
    }
    const TEIBBusy busy(host_);
    const TWaitCursor hourglass;
    bitbtnEnter->setEnabled(false);
    reading_ = true;
    try {
        // The row count is the range plus the caption row: 3 to 5 gives 5 - 3 + 2 = 4 rows.
        rows_.BeginRead(cboDeviceInConfig->currentText().trimmed(), to - from + 2);
        for (int number = from; number <= to; ++number) {
            // A failed request ends the loop but keeps the rows filled so far. The rows behind
            // them stay without a number.
            if (!ReadCMSettings(device->SubNetID, device->DeviceID, quint8(number), host_.Caption()))
                break;
            // The settings must be copied out now, because the answer to the remark request
            // arrives in the same RecBuf.
            const TCMSettings settings = CMSettingsFromRecBuf();
            if (!ReadCMRemark(device->SubNetID, device->DeviceID, quint8(number), host_.Caption()))
                break;
            // A row counts as read (and is written back) only with both its settings and its remark.
            rows_.TakeRow();
            // Rows follow the position in the range and not the unit number: in a read from 3 to
            // 8, unit 5 lands in row 3.
            const int row = number - from + 1;
            ShowSettingsRow(row, settings);
            strgrdCMD->SetCells(CMRemarkCol, row, GetBufferRemark(RecBuf, CMRemarkAt, CMRemarkChars));
            // The number goes in last because it marks the row as read for editing, selecting and
            // saving. If an earlier step throws, the row stays unmarked.
            strgrdCMD->SetCells(CMNumberCol, row, QString::number(number));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmCM2Zan.bitbtnEnterClick)"));
    }
    reading_ = false;
    bitbtnEnter->setEnabled(true);
    // The current cell may not have moved during the read, and then no signal comes, so the labels
    // are brought up to date directly.
    strgrdCMDSelectCell();
}

void TCM2ZanMapPage::strgrdCMDSelectCell()
{
    const int row = strgrdCMD->Row();
    // On the caption row or an unread row the labels keep what they showed before.
    if (row < 1 || strgrdCMD->Cells(CMNumberCol, row).isEmpty())
        return;
    lblCMDModeValue->setText(strgrdCMD->Cells(CMNumberCol, row));
    lblCurCMDIDValue->setText(strgrdCMD->Cells(CMAddress1Col, row));
}

std::optional<TCMSettings> TCM2ZanMapPage::RowSettings(int row, quint8 number)
{
    const auto select = [this, row](int col) {
        strgrdCMD->setCurrentCell(strgrdCMD->TableRow(row), strgrdCMD->TableCol(col));
    };
    // The first value that does not pass ends the check with its cell selected, so the user meets
    // one problem at a time.
    if (!HaiCmRemarkFits(strgrdCMD->Cells(CMRemarkCol, row).trimmed())) {
        ShowMessageBox(GetLanguageText("frmRS232To485", "00100"), host_.Caption());
        select(CMRemarkCol);
        return std::nullopt;
    }
    for (int col : {CMAddress1Col, CMAddress2Col}) {
        // The limit of 0 to 255 is what lets the casts below keep the value; 256 is refused here
        // instead of being sent as 0.
        if (!IsNumeric(strgrdCMD->Cells(col, row).trimmed(), true, 0, 255, true)) {
            select(col);
            return std::nullopt;
        }
    }
    TCMSettings settings{
        .Number = number,
        .Enabled = strgrdCMD->Cells(CMEnableCol, row).compare(CMOffText(), Qt::CaseInsensitive) != 0,
        .Address1 = quint8(strgrdCMD->Cells(CMAddress1Col, row).trimmed().toInt()),
        .Address2 = quint8(strgrdCMD->Cells(CMAddress2Col, row).trimmed().toInt())};
    TCMOptionBoxes boxes{};
    for (int k = 0; k < CMOptionBoxes; ++k)
        boxes[std::size_t(k)] = IsOptionTicked(CMFirstOptionCol + k, row);
    SetCMOptions(settings, boxes);
    return settings;
}

void TCM2ZanMapPage::btnEditKeyFunClick()
{
    const std::optional<TChosenDevice> device = ChosenDevice();
    if (!device || reading_ || !CanModify())
        return;
    // Every row read is checked before anything is sent; each goes to the air conditioner it was read from.
    std::vector<TCMSettings> rows;
    // Kept in step with rows: remarks[i] belongs to rows[i], so both must be filled in the same
    // pass.
    std::vector<QString> remarks;
    for (int row = 1; row < strgrdCMD->RowCount(); ++row) {
        // An empty number cell gives 0 and is passed over, which leaves out the rows a broken read
        // did not reach.
        const int number = StrToIntDef(strgrdCMD->Cells(CMNumberCol, row), 0);
        if (number < 1 || number > CMTopUnit)
            continue;
        const std::optional<TCMSettings> settings = RowSettings(row, quint8(number));
        if (!settings)
            return;
        rows.push_back(*settings);
        remarks.push_back(strgrdCMD->Cells(CMRemarkCol, row).trimmed());
    }
    const TEIBBusy busy(host_);
    const TWaitCursor hourglass;
    btnEditKeyFun->setEnabled(false);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // If the remark is not accepted, the settings of that unit are not sent and the loop ends.
        // Units written before it keep their new values, as nothing is rolled back.
        if (!ModifyCMRemark(device->SubNetID, device->DeviceID, rows[i].Number, remarks[i], host_.Caption())
            || !ModifyCMSettings(device->SubNetID, device->DeviceID, rows[i], host_.Caption()))
            break;
    }
    btnEditKeyFun->setEnabled(true);
}
