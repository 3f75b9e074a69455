/*
 * Shows a range of an EIB converter's table as grid rows, reading from the bus the entries that
 * EIBTable does not yet hold. Choosing a converter sets deviceType_, on which the grid's columns,
 * the highest table number and the texts of a row depend, then empties the table and starts the
 * read. The OK button reads through the same method but reuses the entries already loaded. Refresh
 * drops the loaded marks and goes through the converter's choice again. EIBTable is not a member
 * of the page and does not tell which converter its entries came from, so a change of converter
 * must reset it.
 */
#include "devices/converter/pages/unitEIBTablePage.h"

#include "devices/converter/dialogs/unitEditEIBEntry.h"
#include "devices/converter/eib/zanEibRowTexts.h"
#include "devices/converter/eib/zanEibTable.h"
#include "devices/converter/eib/zanEibTableRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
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

constexpr quint16 EIBReadContext = 1503;
// More rows than this are read with the gauge shown.
constexpr int EIBRowsWithoutGauge = 10;

// The number a range field holds; "N/A" is none.
std::optional<int> RangeNumber(const QLineEdit* edit, int top, bool show)
{
    const QString text = edit->text().trimmed();
    // N/A is sorted out before the check that also takes N/A, because toInt would turn it into 0.
    // IsNumeric is called here for its message alone; its result is not used.
    if (text == QLatin1String("N/A")) {
        IsNumeric(text, true, 1, top, show);
        return std::nullopt;
    }
    if (!IsNumericOrNA(text, true, 1, top, show))
        return std::nullopt;
    return text.toInt();
}

void SelectField(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

} // namespace

TEIBTablePage::TEIBTablePage(IEIBEditorHost& host, QTabWidget* pages)
    : QWidget(pages), host_(host), rows_([this](int rowCount) {
          // The grid and the label are created later in the constructor, so rows_ must not run
          // this before then. The label is cleared too, since it repeats a number from the rows
          // that go away.
          ClearGridCells(strgrdEIB);
          strgrdEIB->SetRowCount(rowCount);
          lblCurEIBTableIDValue->clear();
      })
{
    setObjectName(QStringLiteral("tabsheetConfig"));
    pages->addTab(this, QString());
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", grpSelDeviceInConfig);
    lblFrm = NewControl<QLabel>("lblFrm", grpSelDeviceInConfig);
    editFrm = NewControl<QLineEdit>("editFrm", grpSelDeviceInConfig);
    lblTo = NewControl<QLabel>("lblTo", grpSelDeviceInConfig);
    editTo = NewControl<QLineEdit>("editTo", grpSelDeviceInConfig);
    ReadsLeaveAlone({editFrm, editTo});   // the range the page reads
    bitbtnOK = NewControl<QPushButton>("bitbtnOK", grpSelDeviceInConfig);
    strgrdEIB = NewControl<TZanStringGrid>("strgrdEIB", this);
    lblCurEIBTableID = NewControl<QLabel>("lblCurEIBTableID", this);
    lblCurEIBTableIDValue = NewControl<QLabel>("lblCurEIBTableIDValue", this);
    bitbtnEditEIB = NewControl<QPushButton>("bitbtnEditEIB", this);
    bitbtnCloseInConfig = NewCloseButton(host.Window(), this, "bitbtnCloseInConfig");
    pomnuitemModifyEIB = new QAction(this);
    pomnuitemModifyEIB->setObjectName(QStringLiteral("pomnuitemModifyEIB"));
    pomnuitemRefreshInConfig = new QAction(this);
    pomnuitemRefreshInConfig->setObjectName(QStringLiteral("pomnuitemRefreshInConfig"));
    pomnuitemRefreshInConfig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // The shortcut works while the focus is in the widget that holds the action or in one of its
    // children.
    pomnuitemRefreshInConfig->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    strgrdEIB->addAction(pomnuitemModifyEIB);
    strgrdEIB->addAction(pomnuitemRefreshInConfig);
    // With this policy the grid's context menu is built from the actions added to it, so their
    // order above is the menu's order.
    strgrdEIB->setContextMenuPolicy(Qt::ActionsContextMenu);
    strgrdEIB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strgrdEIB->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdEIB->setSelectionMode(QAbstractItemView::SingleSelection);
    // Also added to the page itself, so that Ctrl+R works from the range fields and the device
    // list and not just from the grid.
    addAction(pomnuitemRefreshInConfig);
    editFrm->setText(QStringLiteral("1"));
    editTo->setText(QStringLiteral("1"));
    // Three characters hold both a number such as 254 and the text N/A.
    editFrm->setMaxLength(3);
    editTo->setMaxLength(3);
    LayOutGrid(EIB1000Type);

    connect(cboDeviceInConfig, &QComboBox::activated, this, [this] { cboDeviceInConfigClick(); });
    connect(editFrm, &QLineEdit::textEdited, this, [this] { RangeEdited(editFrm); });
    connect(editTo, &QLineEdit::textEdited, this, [this] { RangeEdited(editTo); });
    // Enter leads through the range: from the first field to the second, and from there to the
    // read.
    connect(editFrm, &QLineEdit::returnPressed, this, [this] { SelectField(editTo); });
    connect(editTo, &QLineEdit::returnPressed, this, [this] {
        bitbtnOK->setFocus();
        bitbtnOK->click();
    });
    connect(bitbtnOK, &QPushButton::clicked, this, [this] { bitbtnOKClick(); });
    connect(strgrdEIB, &QTableWidget::currentCellChanged, this, [this] { strgrdEIBSelectCell(); });
    connect(strgrdEIB, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditEIBClick(); });
    connect(bitbtnEditEIB, &QPushButton::clicked, this, [this] { bitbtnEditEIBClick(); });
    connect(pomnuitemModifyEIB, &QAction::triggered, this, [this] { bitbtnEditEIBClick(); });
    connect(pomnuitemRefreshInConfig, &QAction::triggered, this, [this] { pomnuitemRefreshInConfigClick(); });
}

void TEIBTablePage::SetCaptions()
{
    pomnuitemModifyEIB->setText(GetLanguageText("frmEIB", "00012"));
    pomnuitemRefreshInConfig->setText(GetLanguageText("public", "99830"));
    // A deviceType_ of 0 means no converter has been chosen yet; the grid then gets model 1000's
    // columns.
    LayOutGrid(deviceType_ ? deviceType_ : EIB1000Type);
}

void TEIBTablePage::LayOutGrid(quint16 deviceType)
{
    const bool model1000 = IsEIB1000(deviceType);
    // One more than the model's columns, because column 0 stays without a title. The title list
    // below holds eleven texts, so a model with more columns would read past its end.
    strgrdEIB->SetColCount(EIBGridColumns(deviceType) + 1);
    const QStringList titles = {
        GetLanguageText("frmEIB", "00003"),
        GetLanguageText("frmEIB", "00004"),
        GetLanguageText("frmEIB", "00005"),
        GetLanguageText("frmEIB", "00006"),
        GetLanguageText("frmEIB", "00007"),
        GetLanguageText("frmEIB", "00008"),
        GetLanguageText("frmEIB", "00009"),
        GetLanguageText("frmSensorTouchPoint", "03316"),
        GetLanguageText("frmSensorTouchPoint", "03317"),
        model1000 ? GetLanguageText("frmEditOverDayTable", "05272") : GetLanguageText("frmSensorTouchPoint", "03319"),
        GetLanguageText("frmEditOverDayTable", "05272"),
    };
    for (int col = 1; col < strgrdEIB->ColCount(); ++col)
        strgrdEIB->SetCells(col, 0, titles[col - 1]);
    // Model 1000 has ten columns and the other models eleven. The extra one comes tenth, so the
    // title that model 1000 shows in column 10 moves to column 11.
    if (model1000)
        LayOutGridColumns(strgrdEIB, {0.05, 0.082, 0.082, 0.082, 0.08, 0.08, 0.17, 0.08, 0.10, 0.08});
    else
        LayOutGridColumns(strgrdEIB, {0.05, 0.082, 0.082, 0.082, 0.08, 0.08, 0.17, 0.08, 0.10, 0.086, 0.085});
    // A caption wider than its part keeps its width: the grid scrolls sideways rather than cut it.
    WidenColumnsToCaptions(strgrdEIB);
}

int TEIBTablePage::TopTableNo() const
{
    // Also the upper limit of both range fields, so the same number can be valid for one model and
    // refused for another.
    return EIBEntryCount(deviceType_ ? deviceType_ : EIB1000Type);
}

void TEIBTablePage::RangeEdited(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    // An empty field is left alone while typing. Other text that fails the check gets its message
    // at once, but stays in the field, selected, for the user to overwrite.
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 1, TopTableNo(), true))
        SelectField(edit);
}

bool TEIBTablePage::IsValidTableRange(bool show)
{
    const std::optional<int> from = RangeNumber(editFrm, TopTableNo(), show);
    if (!from) {
        // The focus moves to the faulty field even when `show` is false; only the messages are
        // held back.
        SelectField(editFrm);
        return false;
    }
    const std::optional<int> to = RangeNumber(editTo, TopTableNo(), show);
    if (!to || *to < *from) {
        // A missing or unreadable number was already dealt with by RangeNumber, so this message is
        // for two good numbers in the wrong order, such as 20 to 5.
        if (to && show)
            ShowMessageBox(GetLanguageText("frmEIB", "00013"), host_.Caption());
        SelectField(editTo);
        return false;
    }
    return true;
}

std::optional<TEIBTablePage::TTableDevice> TEIBTablePage::ChosenDevice() const
{
    const QString text = cboDeviceInConfig->currentText().trimmed();
    const int subNetID = StrToIntDef(GetSubString(text, 1, QStringLiteral("-")), -1);
    const int deviceID = StrToIntDef(GetSubString(text, 2, QStringLiteral("-")), -1);
    // A part that is no number becomes -1 and fails here, so the casts below cannot cut a value
    // off.
    if (subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return std::nullopt;
    return TTableDevice{quint8(subNetID), quint8(deviceID), GetSubString(text, 3, QStringLiteral("-"), true)};
}

void TEIBTablePage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty()) {
        cboDeviceInConfig->setCurrentIndex(-1);
        return;
    }
    // Coming back to the page with the same converter keeps the rows shown and starts no new read.
    if (cboDeviceInConfig->currentText().trimmed().compare(deviceText, Qt::CaseInsensitive) == 0)
        return;
    const int index = cboDeviceInConfig->findText(deviceText, Qt::MatchFixedString);
    if (index < 0)
        return;
    cboDeviceInConfig->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the choice has to be carried out here.
    cboDeviceInConfigClick();
}

void TEIBTablePage::cboDeviceInConfigClick()
{
    const QString text = cboDeviceInConfig->currentText().trimmed();
    const std::optional<TTableDevice> device = ChosenDevice();
    if (text.isEmpty() || !device)
        return;
    host_.TakeDevice(text);
    TCachedQuery query;
    // Set before the steps below, since the caption, the columns and the range check all go by the
    // model.
    deviceType_ = GetDeviceTypeFrmModelOnQuery(query, device->SubNetID, device->DeviceID, device->Model, true);
    // The layout's caption names model 1000's range; the other models' is put in its place, and back.
    QString caption = lblFrm->text();
    // The blank after 254 is part of both replacements, so a change to another model and back
    // restores the caption exactly. Where the text looked for is absent, as between two models
    // other than 1000, the caption stays as it is.
    if (IsEIB1000(deviceType_))
        caption.replace(QStringLiteral("254 "), QStringLiteral("60"));
    else
        caption.replace(QStringLiteral("60"), QStringLiteral("254 "));
    lblFrm->setText(caption);
    LayOutGrid(deviceType_);
    // Done before the range check, so rows_ learns of the new converter even when no read follows.
    rows_.Choose(text, 2);
    if (!IsValidTableRange(false))
        return;
    // The read resets the table only when its size differs. Without this call, a second converter
    // of the same model would show the first one's loaded entries as its own.
    ResetEIBTable(deviceType_);
    bitbtnOK->setFocus();
    bitbtnOKClick();
}

void TEIBTablePage::ShowRow(int row, int tableNo)
{
    // Table numbers start at 1 and EIBTable at 0, so `tableNo` must lie between 1 and the table's
    // size. Table number 1 is shown from entry 0.
    const QStringList cells = EIBRowTexts(tableNo, EIBTable[std::size_t(tableNo - 1)], deviceType_);
    for (int col = 0; col < cells.size(); ++col)
        strgrdEIB->SetCells(col + 1, row, cells[col]);
}

void TEIBTablePage::bitbtnOKClick()
{
    const std::optional<TTableDevice> device = ChosenDevice();
    if (!IsComboChosen(cboDeviceInConfig, true) || !device || !IsValidTableRange(true))
        return;
    // Both texts have just passed the range check, so toInt cannot fail here.
    const int from = editFrm->text().trimmed().toInt();
    const int to = editTo->text().trimmed().toInt();
    // A table sized for another model (or not yet) is sized for this one, nothing loaded.
    if (int(EIBTable.size()) != EIBEntryCount(deviceType_))
        ResetEIBTable(deviceType_);
    const TEIBBusy busy(host_);
    const TWaitCursor hourglass;
    bitbtnOK->setEnabled(false);
    TGauge* gauge = host_.Gauge();
    try {
        // One row per table number and one for the titles: 1 to 60 gives 61 rows.
        rows_.BeginRead(cboDeviceInConfig->currentText().trimmed(), to - from + 2);
        const bool withGauge = to - from + 1 > EIBRowsWithoutGauge;
        if (withGauge) {
            host_.SetStatusText(GetLanguageText("frmEIB", "00014"));
            ShowGauge(gauge, true);
        }
        bool complete = true;
        for (int tableNo = from; tableNo <= to; ++tableNo) {
            const quint8 entryNo = quint8(tableNo - 1);
            // Loaded entries are shown without a request, so after reading 1 to 20 a range of 1 to
            // 30 asks the bus for the last ten only. ReadEIB has to fill EIBTable, because ShowRow
            // takes its texts from there.
            if (!EIBTable[entryNo].IsLoaded
                && !ReadEIB(device->SubNetID, device->DeviceID, entryNo, deviceType_, EIBReadContext)) {
                complete = false;   // the rows shown so far stay
                break;
            }
            // Taken once the entry is at hand and before its cells are written, since the callback
            // of rows_ clears the grid.
            rows_.TakeRow();
            ShowRow(tableNo - from + 1, tableNo);
            // The share of rows done, as a whole percent: the fifth of twenty rows gives 5 * 100 /
            // 20 = 25.
            if (withGauge && gauge)
                gauge->SetProgress((tableNo - from + 1) * 100 / (to - from + 1));
        }
        if (complete) {
            if (withGauge && gauge)
                gauge->SetProgress(100);
            host_.SetStatusText(GetLanguageText("frmEIB", "00015"));
            strgrdEIB->SetCol(1);
            // Called directly because no change is signalled when the current cell was already
            // there, and the label was cleared with the old rows.
            strgrdEIBSelectCell();
        } else if (withGauge) {
            // Only a read with the gauge has put its text in the status line, so a short one has
            // nothing to take away.
            host_.SetStatusText(QString());   // the read is over, stopped or failed: it reads no more
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(bitbtnOKClick)"));
    }
    // Reached after a caught exception too, so the gauge goes and the button comes back however
    // the read ended.
    ShowGauge(gauge, false);
    bitbtnOK->setEnabled(true);
}

void TEIBTablePage::strgrdEIBSelectCell()
{
    // Column 1 holds the table number, so the label follows the current row.
    lblCurEIBTableIDValue->setText(strgrdEIB->Cells(1, strgrdEIB->Row()));
}

void TEIBTablePage::bitbtnEditEIBClick()
{
    const std::optional<TTableDevice> device = ChosenDevice();
    if (!IsComboChosen(cboDeviceInConfig, true) || !device)
        return;
    // An empty first cell means that no row has been read, and the editor takes its values from
    // the grid.
    if (strgrdEIB->Cells(1, 1).trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmEIB", "00025"), host_.Caption());
        return;
    }
    // The callback holds references to local variables, so it must run before this method returns.
    RunFamilyDialog<IEditEIBEntry>(EditEIBFormName, host_.Window(), [&](IEditEIBEntry& entry) {
        return entry.ReceiveValueFrmSrcForm(device->SubNetID, device->DeviceID, deviceType_, device->Model, strgrdEIB);
    });
}

void TEIBTablePage::pomnuitemRefreshInConfigClick()
{
    // A disabled action does not answer its shortcut, so pressing Ctrl+R again during the read
    // starts no second refresh.
    pomnuitemRefreshInConfig->setEnabled(false);
    // The choice below resets the table only if the range is valid. Dropping the marks first makes
    // sure that, after an early return, the next OK still reads from the bus.
    for (TEIBEntry& entry : EIBTable)
        entry.IsLoaded = 0;
    cboDeviceInConfigClick();
    pomnuitemRefreshInConfig->setEnabled(true);
}
