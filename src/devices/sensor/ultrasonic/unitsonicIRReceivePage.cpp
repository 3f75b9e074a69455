// The ultrasonic sensor's IR receiver page: its controls, the key page, a key's targets and the receive switch.
// The dialogs it opens are in unitsonicIRReceiveDialogs.cpp.

#include "devices/sensor/ultrasonic/unitsonicIRReceivePage.h"

#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetDisplay.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace {

constexpr quint16 WriteSwitchStatus = 0xE01C;
constexpr quint16 ReadKeyModes = 0x1672;
constexpr quint16 ReadKeyTarget = 0x1676;
constexpr quint16 ReadKeyRemark = 0x167A;
constexpr quint8 SwitchOff = 0;
// Modes up to this one control a single target.
constexpr int HighestSingleTargetMode = 3;
// The gauge shows for a longer list.
constexpr int GaugeTargets = 10;
// Column 0 has no title, and columns 1 to 7 take titles [0] to [6] in SetCaptions. Changing this
// number means changing the widths in LayOutGrids as well.
constexpr int TargetCols = 8;

// Builds the data of a request. Each value is cut to one byte, so 11 goes out as 0x0B but 256
// would go out as 0; callers must keep key, target and switch numbers within 0 to 255.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace

// keyModes is the window's own table, not a copy made here: the reply to the key-mode request
// lands there, and ReadKeyPage reads it right after the request. The signals are connected last,
// so filling the controls while the page is built starts no handler.
TUltrasonicIRReceivePage::TUltrasonicIRReceivePage(ISensorsHEditorHost& host, TUltrasonicKeyModes& keyModes,
                                                   TGauge* gauge, QTabWidget* pages)
    : host_(host), keyModes_(keyModes), gauge_(gauge)
{
    AddSensorsHPage(pages, this, "tabReceive");
    lblDeviceInReceiver = NewControl<QLabel>("lblDeviceInReceiver", this);
    cboDeviceInReceiver = NewControl<QComboBox>("cboDeviceInReceiver", this);
    lblPage = NewControl<QLabel>("lblPage", this);
    cboPage = NewControl<QComboBox>("cboPage", this);
    MarkChoosesNoSetting(cboPage);
    for (int page = 1; page <= Pages; ++page)
        cboPage->addItem(QString::number(page));
    // The first page is chosen from the start, matching the "1" put on spbtnPage below, so CurPage
    // is valid before the user has touched anything.
    cboPage->setCurrentIndex(0);
    spbtnPrePage = NewControl<QToolButton>("spbtnPrePage", this);
    spbtnPrePage->setArrowType(Qt::LeftArrow);
    spbtnPage = NewControl<QToolButton>("spbtnPage", this);
    spbtnPage->setText(QStringLiteral("1"));
    // It only shows the page number.
    spbtnPage->setFocusPolicy(Qt::NoFocus);
    spbtnNextPage = NewControl<QToolButton>("spbtnNextPage", this);
    spbtnNextPage->setArrowType(Qt::RightArrow);
    chbIRRev = NewControl<QCheckBox>("chbIRRev", this);

    grpKeyInReceiver = NewControl<QGroupBox>("grpKeyInReceiver", this);
    strgrdRemoterKey = NewControl<TZanStringGrid>("strgrdRemoterKey", grpKeyInReceiver);
    strgrdRemoterKey->SetColCount(ColMode + 1);
    strgrdRemoterKey->SetRowCount(2);
    strgrdRemoterKey->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdRemoterKey->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdRemoterKey->SetEditing(false);
    lblCurKeyInReceiver = NewControl<QLabel>("lblCurKeyInReceiver", grpKeyInReceiver);
    lblCurKeyValueInReceiver = NewControl<QLabel>("lblCurKeyValueInReceiver", grpKeyInReceiver);
    bitbtnEditKeyRemarkInReceiver = NewControl<QPushButton>("bitbtnEditKeyRemarkInReceiver", grpKeyInReceiver);
    bitbtnSetModeNew = NewControl<QPushButton>("bitbtnSetModeNew", grpKeyInReceiver);

    grpObjectInReceiver = NewControl<QGroupBox>("grpObjectInReceiver", this);
    lblFrmObject = NewControl<QLabel>("lblFrmObject", grpObjectInReceiver);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpObjectInReceiver);
    editFrmObject->setMaxLength(2);
    editFrmObject->setText(QStringLiteral("1"));
    lblToObject = NewControl<QLabel>("lblToObject", grpObjectInReceiver);
    editToObject = NewControl<QLineEdit>("editToObject", grpObjectInReceiver);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    editToObject->setMaxLength(2);
    editToObject->setText(QStringLiteral("1"));
    bitbtnOKInReceiver = NewControl<QPushButton>("bitbtnOKInReceiver", grpObjectInReceiver);
    strgrdObject = NewControl<TZanStringGrid>("strgrdObject", grpObjectInReceiver);
    strgrdObject->SetColCount(TargetCols);
    strgrdObject->SetRowCount(2);
    strgrdObject->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdObject->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdObject->SetEditing(false);
    bitbtnEditObjectInReceiver = NewControl<QPushButton>("bitbtnEditObjectInReceiver", grpObjectInReceiver);
    bitbtnCloseInReceiver = NewCloseButton(host_.Window(), this, "bitbtnCloseInReceiver");

    // A combo box emits activated only when the user picks an entry, not on setCurrentIndex. Code
    // that moves the page itself must therefore call the click handler, as GoToPage does.
    connect(cboDeviceInReceiver, &QComboBox::activated, this, [this] { cboDeviceInReceiverClick(); });
    connect(cboPage, &QComboBox::activated, this, [this] { cboPageClick(); });
    connect(spbtnPrePage, &QToolButton::clicked, this, [this] { spbtnPrePageClick(); });
    connect(spbtnNextPage, &QToolButton::clicked, this, [this] { spbtnNextPageClick(); });
    // Only the user's click writes the switch; showing the state read does not.
    connect(chbIRRev, &QCheckBox::clicked, this, [this] { chbIRRevClick(); });
    // The signal also comes when only the column changes, and the row test keeps that from reading
    // the key's targets again. It comes for row changes made by code too, which is why ReadKeyPage
    // blocks the grid's signals around them.
    connect(strgrdRemoterKey, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (row != previousRow)
            strgrdRemoterKeySelectCell(strgrdRemoterKey->GridRow(row));
    });
    connect(strgrdRemoterKey, &QTableWidget::cellDoubleClicked, this,
            [this] { bitbtnEditKeyRemarkInReceiverClick(); });
    connect(bitbtnOKInReceiver, &QPushButton::clicked, this, [this] { bitbtnOKInReceiverClick(); });
    connect(bitbtnEditKeyRemarkInReceiver, &QPushButton::clicked, this,
            [this] { bitbtnEditKeyRemarkInReceiverClick(); });
    connect(bitbtnSetModeNew, &QPushButton::clicked, this, [this] { bitbtnSetModeNewClick(); });
    connect(bitbtnEditObjectInReceiver, &QPushButton::clicked, this, [this] { bitbtnEditObjectInReceiverClick(); });
    connect(strgrdObject, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditObjectInReceiverClick(); });
}

void TUltrasonicIRReceivePage::SetCaptions()
{
    strgrdRemoterKey->SetCells(ColKey, 0, GetLanguageText("frmRemoteSender", "00044"));
    strgrdRemoterKey->SetCells(ColRemark, 0, GetLanguageText("frmRemoteSender", "00045"));
    strgrdRemoterKey->SetCells(ColMode, 0, GetLanguageText("frmRemoteSender", "00068"));
    const QStringList targetTitles = TargetGridTitles();
    for (int col = 1; col < TargetCols; ++col)
        strgrdObject->SetCells(col, 0, targetTitles[col - 1]);
}

void TUltrasonicIRReceivePage::LayOutGrids()
{
    // One width for each titled column: three for the keys, seven for the targets. An added column
    // needs its own entry here.
    LayOutGridColumns(strgrdRemoterKey, {0.23, 0.5, 0.23});
    LayOutGridColumns(strgrdObject, {0.08, 0.11, 0.12, 0.14, 0.17, 0.17, 0.19});
}

void TUltrasonicIRReceivePage::ApplyRights()
{
    // Disabling the buttons is not enough, since a double click on either grid calls the same
    // handlers directly; those handlers check CanModify again themselves.
    const bool mayModify = CanModify();
    for (QWidget* control : std::initializer_list<QWidget*>{chbIRRev, bitbtnEditKeyRemarkInReceiver, bitbtnSetModeNew,
                                                            bitbtnEditObjectInReceiver})
        control->setEnabled(mayModify);
}

void TUltrasonicIRReceivePage::ClearPage()
{
    // Only the cells go. The page chosen, the target range and the key number in the label stay as
    // they were.
    ClearGridCells(strgrdRemoterKey);
    ClearGridCells(strgrdObject);
}

// ---- Pages and keys ---------------------------------------------------------------------------------------------

bool TUltrasonicIRReceivePage::HasDevice() const
{
    // The empty test comes first because an empty combo box would otherwise match a window that
    // has no device yet.
    return !host_.DevText().isEmpty()
           && cboDeviceInReceiver->currentText().trimmed().compare(host_.DevText(), Qt::CaseInsensitive) == 0;
}

int TUltrasonicIRReceivePage::CurPage() const
{
    // Counts from 1. With no page chosen the index is -1 and this gives 0, so the handlers test
    // the index before they use the page.
    return cboPage->currentIndex() + 1;
}

// Turns a key of the page shown into the sensor's running key number. With eight keys a page, key
// 3 on page 2 is (2 - 1) * 8 + 3 = 11; on page 1 both numbers are the same.
int TUltrasonicIRReceivePage::WireKeyNo(int key) const
{
    return (CurPage() - 1) * UltrasonicKeysPerPage + key;
}

int TUltrasonicIRReceivePage::SelectedKey() const
{
    // The label is the page's record of the selected key. Empty text, text that is no number and a
    // number outside the page all give 0, which callers take as no key selected.
    const int key = StrToIntDef(lblCurKeyValueInReceiver->text().trimmed(), 0);
    return key >= 1 && key <= UltrasonicKeysPerPage ? key : 0;
}

QString TUltrasonicIRReceivePage::ModeText(int mode) const
{
    TCachedQuery query;
    return GetNoteFrmID(query, QStringLiteral("defKeyMode"), mode);
}

// Works back from the text shown in the row, not from keyModes_, so texts put in by the key-mode
// dialog count at once. The text must be one that defKeyMode holds for the mode to be found.
int TUltrasonicIRReceivePage::ModeOfRow(int row) const
{
    TCachedQuery query;
    return GetIDFrmNote(query, QStringLiteral("defKeyMode"), strgrdRemoterKey->Cells(ColMode, row).trimmed());
}

void TUltrasonicIRReceivePage::cboDeviceInReceiverClick()
{
    if (cboPage->currentIndex() < 0)
        return;
    // The key page is read only from within the choosing, so that the request goes to the device
    // just picked.
    ChooseSensorsHDevice(host_, cboDeviceInReceiver, [this] { ReadKeyPage(); });
}

void TUltrasonicIRReceivePage::ReadKeyPageAsActionOf(QWidget* control)
{
    if (!HasDevice())
        return;
    RunSensorsHAction(host_, control, [this] { ReadKeyPage(); });
}

// Reads in a fixed order: switch state, key modes, the remarks key by key, then the targets of the
// selected key. Each request must be answered before the next line uses its result. The first
// failure ends the sequence with false and leaves on screen what had been read until then.
bool TUltrasonicIRReceivePage::ReadKeyPage()
{
    ClearGridCells(strgrdRemoterKey);
    // Cleared so that a state left from an earlier read cannot be shown as this sensor's.
    UniversalSwitchStatus = 0;
    if (!SensorsHRequest(host_, ReadSwitchStatus, Bytes({ReceiveSwitchNo}), QString()))
        return false;
    // Any state but off counts as on; showing it writes nothing.
    chbIRRev->setChecked(UniversalSwitchStatus != SwitchOff);

    // Changing the row count can move the current cell, which would start reading a key's targets
    // in the middle of this sequence.
    strgrdRemoterKey->blockSignals(true);
    strgrdRemoterKey->SetRowCount(UltrasonicKeysPerPage + 1);
    strgrdRemoterKey->blockSignals(false);
    // One request without data brings the modes into the window's table; the loop below picks out
    // the keys of this page.
    if (!SensorsHRequest(host_, ReadKeyModes, {}, bitbtnSetModeNew->text()))
        return false;
    for (int row = 1; row <= UltrasonicKeysPerPage; ++row) {
        strgrdRemoterKey->SetCells(ColKey, row, QString::number(row));
        // The table starts at 0 and wire keys at 1: with eight keys a page, row 1 of page 2 is
        // wire key 9 and sits at [8].
        strgrdRemoterKey->SetCells(ColMode, row, ModeText(keyModes_[std::size_t(WireKeyNo(row) - 1)]));
    }
    // The reply unit puts each remark into its row through the window.
    for (int key = 1; key <= UltrasonicKeysPerPage; ++key)
        if (!SensorsHRequest(host_, ReadKeyRemark, Bytes({WireKeyNo(key)}), bitbtnEditKeyRemarkInReceiver->text()))
            return false;
    // The row shown is selected as if it were clicked.
    const int row = std::clamp(strgrdRemoterKey->Row(), 1, UltrasonicKeysPerPage);
    // With signals on, this move would select the key through the grid's handler and then again by
    // the call below, reading its targets twice. SelectKey reports no result, so a failed target
    // read does not make the page read fail.
    strgrdRemoterKey->blockSignals(true);
    strgrdRemoterKey->SetRow(row);
    strgrdRemoterKey->blockSignals(false);
    SelectKey(row);
    return true;
}

void TUltrasonicIRReceivePage::ShowKeyRemark(int row, const QString& remark)
{
    // Row 0 holds the titles and must not be overwritten; a remark for a row the grid does not
    // have is dropped.
    if (row >= 1 && row < strgrdRemoterKey->RowCount())
        strgrdRemoterKey->SetCells(ColRemark, row, remark);
}

void TUltrasonicIRReceivePage::GoToPage(int index)
{
    // The arrow buttons rely on this test: going back from the first page asks for index -1 and
    // going on from the last asks for Pages, and both do nothing.
    if (index < 0 || index >= Pages || index == cboPage->currentIndex())
        return;
    cboPage->setCurrentIndex(index);
    cboPageClick();
}

void TUltrasonicIRReceivePage::cboPageClick()
{
    if (cboPage->currentIndex() < 0)
        return;
    // Set before the read, so the number follows the combo box even when no device is chosen and
    // nothing is read.
    spbtnPage->setText(QString::number(CurPage()));
    ReadKeyPageAsActionOf(cboPage);
}

void TUltrasonicIRReceivePage::spbtnPrePageClick()
{
    GoToPage(cboPage->currentIndex() - 1);
}

void TUltrasonicIRReceivePage::spbtnNextPageClick()
{
    GoToPage(cboPage->currentIndex() + 1);
}

void TUltrasonicIRReceivePage::strgrdRemoterKeySelectCell(int row)
{
    if (row < 1 || !HasDevice())
        return;
    // No control is handed over to be disabled, because SelectKey locks the key grid itself while
    // it waits.
    RunSensorsHAction(host_, nullptr, [this, row] { SelectKey(row); });
}

void TUltrasonicIRReceivePage::SelectKey(int row)
{
    if (row < 1 || row >= strgrdRemoterKey->RowCount())
        return;
    // Must come before ReadTargets, which learns the key from this label. A row without a key
    // number makes SelectedKey 0, and the selection ends here.
    lblCurKeyValueInReceiver->setText(strgrdRemoterKey->Cells(ColKey, row));
    if (SelectedKey() == 0)
        return;
    // Keeps the user from moving to another key while this one's targets are still coming in. It
    // is enabled again at the end whether or not the read succeeded.
    strgrdRemoterKey->setEnabled(false);
    bitbtnOKInReceiver->setEnabled(true);
    ClearGridCells(strgrdObject);
    // Mode 3 still means one target, so the range is forced to 1 to 1 and locked; from mode 4 on
    // the fields open and keep the range they had.
    const bool manyTargets = ModeOfRow(row) > HighestSingleTargetMode;
    if (!manyTargets) {
        editFrmObject->setText(QStringLiteral("1"));
        editToObject->setText(QStringLiteral("1"));
    }
    editFrmObject->setEnabled(manyTargets);
    editToObject->setEnabled(manyTargets);
    ReadTargets();
    strgrdRemoterKey->setEnabled(true);
}

// ---- Targets ---------------------------------------------------------------------------------------------------

void TUltrasonicIRReceivePage::bitbtnOKInReceiverClick()
{
    if (!HasDevice() || SelectedKey() == 0)
        return;
    RunSensorsHAction(host_, bitbtnOKInReceiver, [this] { ReadTargets(); });
}

bool TUltrasonicIRReceivePage::ReadTargets()
{
    const TSensorsHBusy busy(host_, bitbtnOKInReceiver);
    ClearGridCells(strgrdObject);
    const std::optional<std::pair<int, int>> range = SensorsHBlockRange(editFrmObject, editToObject, TargetSlots);
    // Not usable until the next test has passed: with no key selected it would give the last key
    // of the page before, such as 8 on page 2.
    const int key = WireKeyNo(SelectedKey());
    if (!range || SelectedKey() == 0)
        return false;
    const auto [from, to] = *range;
    // Both ends are included: slots 3 to 5 make 3 targets and 4 grid rows with the title row.
    const int count = to - from + 1;
    strgrdObject->SetRowCount(count + 1);
    const bool showGauge = count > GaugeTargets;
    if (showGauge) {
        gauge_->setMaximum(100);
        gauge_->SetProgress(0);
        ShowGauge(gauge_, true);
    }
    std::vector<quint8> records;
    bool read = true;
    for (int target = from; target <= to; ++target) {
        // Emptied before each request, so the previous target's reply cannot pass for this one.
        // Key and target are at least 1 here, so a buffer still at zero fails the echo test.
        RecBuf.fill(0);
        read = SensorsHRequest(host_, ReadKeyTarget, Bytes({key, target}), grpObjectInReceiver->title());
        if (!read)
            break;
        // A reply about another key or target leaves the slot empty.
        const bool echoed = RecBuf[0] == key && RecBuf[1] == target;
        // The record follows the two echoed bytes. A slot without a matching reply gets zeros
        // rather than nothing, which keeps the later targets in their own rows.
        for (int i = 0; i < SensorTargetBytes; ++i)
            records.push_back(echoed ? RecBuf[std::size_t(2 + i)] : quint8(0));
        // Whole-number steps: 12 targets move the gauge by 8 each and end at 96, so it need not
        // reach 100 before it is hidden.
        if (showGauge)
            gauge_->SetProgress(gauge_->Progress() + 100 / count);
    }
    ShowGauge(gauge_, false);
    // After a broken-off read the targets that did arrive are still shown. If slots 3 to 5 were
    // asked for and the third request failed, shown is 2 and the numbering starts at 3, while the
    // result is false.
    const int shown = int(records.size()) / SensorTargetBytes;
    if (shown > 0)
        ShowTargetsInGrid(strgrdObject, records, shown - 1, 1, from);
    return read;
}

TTargetGridRows TUltrasonicIRReceivePage::TargetRows() const
{
    return GridRowTexts(strgrdObject);
}

void TUltrasonicIRReceivePage::TakeTargetRows(const TTargetGridRows& rows, const QList<int>& columns)
{
    TakeGridRowTexts(strgrdObject, rows, columns);
}

// ---- The receive switch ----------------------------------------------------------------------------------------

void TUltrasonicIRReceivePage::chbIRRevClick()
{
    // The box has already changed when clicked arrives, so this is the state wanted, and its
    // opposite is the state to go back to.
    const bool on = chbIRRev->isChecked();
    if (!CanModify() || !HasDevice()) {
        // setChecked does not emit clicked, so putting the box back does not call this handler
        // again.
        chbIRRev->setChecked(!on);
        return;
    }
    RunSensorsHAction(host_, chbIRRev, [this, on] {
        CurSwitchNo = ReceiveSwitchNo;
        // A write the sensor did not confirm leaves the box as the sensor has it.
        if (!SensorsHRequest(host_, WriteSwitchStatus, Bytes({ReceiveSwitchNo, on ? UniversalSwitchOn : SwitchOff}),
                             QString()))
            chbIRRev->setChecked(!on);
    });
}
