/*
 * Lists, renames, uploads, deletes and test-sends the IR codes in the sensor's slots. The handlers
 * that change or test something check the modify right and the device, then run their requests
 * inside RunSensorsHAction; the helpers send requests one after another and give up at the first
 * that fails. Reply data is not returned but picked up from shared state (CodeCount,
 * NextCodeIndex, RecBuf, KeyRemarkText) right after a successful request. CodeIndex must be set
 * before each request about a slot. lblCurKeyValue stores the selected slot, and the grid's state
 * column records which slots hold a code.
 */
#include "devices/sensor/ultrasonic/unitsonicIRSendPage.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "devices/sensor/ultrasonic/zanUltrasonicIRCodes.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace {

constexpr quint16 ReadCodeCount = 0x168A;
constexpr quint16 ReadCodeIndexesOp = 0x168C;
constexpr quint16 ReadCodeRemark = 0x168E;
constexpr quint16 WriteCodeRemark = 0x1690;
// An upload is one start request followed by one request per packet, in that order; see
// UploadCode.
constexpr quint16 WriteCodeStart = 0x1692;
constexpr quint16 WriteCodePacket = 0x1694;
constexpr quint16 ReadCodeSpace = 0x1696;
constexpr quint16 ClearAllCodes = 0x1698;
constexpr quint16 DeleteCode = 0x169A;
constexpr quint16 TestSendCode = 0x169C;
// Clearing every slot takes the sensor a while: each try waits this much longer.
constexpr int ClearAllExtraWaitMs = 8000;
constexpr int PauseBetweenHalvesMs = 100;

// With this range a device choice sends at most ten remark requests: five slots, two halves each.
constexpr int DefaultFrom = 1;
constexpr int DefaultTo = 5;

const QString LearnerFormName = QStringLiteral("frmRemote");

} // namespace

// Child controls are created before the signals are connected, and FillLibraryLists comes last
// because it fills cboDeviceForRemote and cboCode.
TUltrasonicIRSendPage::TUltrasonicIRSendPage(ISensorsHEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabIRsend");
    lblDeviceInKey = NewControl<QLabel>("lblDeviceInKey", this);
    cboDeviceInKey = NewControl<QComboBox>("cboDeviceInKey", this);
    lblSpace = NewControl<QLabel>("lblSpace", this);
    lbReadCPuvalue = NewControl<QLabel>("lbReadCPuvalue", this);
    bibtnSpace = NewControl<QPushButton>("bibtnSpace", this);
    lblFrmKey = NewControl<QLabel>("lblFrmKey", this);
    editFrmKey = NewControl<QLineEdit>("editFrmKey", this);
    // Three characters are enough for the highest slot, 200.
    editFrmKey->setMaxLength(3);
    editFrmKey->setText(QString::number(DefaultFrom));
    lblToKey = NewControl<QLabel>("lblToKey", this);
    editToKey = NewControl<QLineEdit>("editToKey", this);
    ReadsLeaveAlone({editFrmKey, editToKey});   // the range the page reads
    editToKey->setMaxLength(3);
    editToKey->setText(QString::number(DefaultTo));
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", this);

    strgrdKey = NewControl<TZanStringGrid>("strgrdKey", this);
    // Four columns: a narrow column 0, then number, remark and state. Row 0 carries the titles, so
    // slots start at row 1.
    strgrdKey->SetColCount(ColState + 1);
    strgrdKey->SetRowCount(2);
    strgrdKey->SetColWidths(0, 12);
    strgrdKey->SetColWidths(ColNumber, 70);
    strgrdKey->SetColWidths(ColRemark, 260);
    strgrdKey->SetColWidths(ColState, 150);
    strgrdKey->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdKey->setSelectionMode(QAbstractItemView::SingleSelection);

    lblCurKey = NewControl<QLabel>("lblCurKey", this);
    lblCurKeyValue = NewControl<QLabel>("lblCurKeyValue", this);
    // "0" stands for no selection; SelectedSlot rejects it because slots start at 1.
    lblCurKeyValue->setText(QStringLiteral("0"));
    BitBtn13 = NewControl<QPushButton>("BitBtn13", this);
    bitbtnDeleteKey = NewControl<QPushButton>("bitbtnDeleteKey", this);
    bibtnEditAllkey = NewControl<QPushButton>("bibtnEditAllkey", this);
    bitbtnCloseInKey = NewCloseButton(host_.Window(), this, "bitbtnCloseInKey");

    grpLibrary = NewControl<QGroupBox>("grpLibrary", this);
    lblDeviceForRemote = NewControl<QLabel>("lblDeviceForRemote", grpLibrary);
    cboDeviceForRemote = NewControl<QComboBox>("cboDeviceForRemote", grpLibrary);
    lblCode = NewControl<QLabel>("lblCode", grpLibrary);
    cboCode = NewControl<QComboBox>("cboCode", grpLibrary);
    ReadsLeaveAlone({cboDeviceForRemote, cboCode});   // the library's codes to upload, no setting a read brings
    bitbtnUploadCode = NewControl<QPushButton>("bitbtnUploadCode", grpLibrary);
    bitbtnLearnCode = NewControl<QPushButton>("bitbtnLearnCode", grpLibrary);

    grpTestSend = NewControl<QGroupBox>("grpTestSend", this);

    MarkChoosesNoSetting(grpTestSend);
    rdobtnPressKeyWay1 = NewControl<QRadioButton>("rdobtnPressKeyWay1", grpTestSend);
    rdobtnPressKeyWay2 = NewControl<QRadioButton>("rdobtnPressKeyWay2", grpTestSend);
    rdobtnPressKeyWay3 = NewControl<QRadioButton>("rdobtnPressKeyWay3", grpTestSend);
    // One way has to be checked from the start; this one is sent as 0 by bitbtnSendClick.
    rdobtnPressKeyWay1->setChecked(true);
    bitbtnSend = NewControl<QPushButton>("bitbtnSend", grpTestSend);
    statxtCurStatus = NewControl<QLabel>("statxtCurStatus", grpTestSend);

    // QComboBox::activated fires only for a choice by the user, so code that sets an index must
    // call the click method itself.
    connect(cboDeviceInKey, &QComboBox::activated, this, [this] { cboDeviceInKeyClick(); });
    connect(bibtnSpace, &QPushButton::clicked, this, [this] { bibtnSpaceClick(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(bibtnEditAllkey, &QPushButton::clicked, this, [this] { bibtnEditAllkeyClick(); });
    connect(bitbtnDeleteKey, &QPushButton::clicked, this, [this] { bitbtnDeleteKeyClick(); });
    connect(BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });
    connect(bitbtnUploadCode, &QPushButton::clicked, this, [this] { bitbtnUploadCodeClick(); });
    connect(bitbtnSend, &QPushButton::clicked, this, [this] { bitbtnSendClick(); });
    connect(bitbtnLearnCode, &QPushButton::clicked, this, [this] { bitbtnLearnCodeClick(); });
    connect(cboDeviceForRemote, &QComboBox::activated, this, [this] { cboDeviceForRemoteClick(); });
    // Fires for mouse, keyboard and code alike. The signal passes row before column while the
    // handler takes column first, and both are converted from table to grid indexes.
    connect(strgrdKey, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        strgrdKeySelectCell(strgrdKey->GridCol(column), strgrdKey->GridRow(row));
    });
    FillLibraryLists();
}

void TUltrasonicIRSendPage::SetCaptions()
{
    strgrdKey->SetCells(ColNumber, 0, GetLanguageText("frmUltrasonic", "00020"));
    strgrdKey->SetCells(ColRemark, 0, GetLanguageText("frmUltrasonic", "00021"));
    strgrdKey->SetCells(ColState, 0, GetLanguageText("frmUltrasonic", "00022"));
}

// Reading the space, reading the range and opening the learner stay enabled, as they write nothing
// to the sensor from here. The write handlers test CanModify again, so they do not depend on this
// having been called.
void TUltrasonicIRSendPage::ApplyRights()
{
    const bool mayModify = CanModify();
    for (QPushButton* button : {BitBtn13, bitbtnDeleteKey, bibtnEditAllkey, bitbtnUploadCode, bitbtnSend})
        button->setEnabled(mayModify);
}

void TUltrasonicIRSendPage::ClearPage()
{
    // Two rows are the minimum: the titles and one blank line. Row 1 survives the shrinking, so
    // its cells are emptied by hand.
    strgrdKey->SetRowCount(2);
    for (int col = ColNumber; col <= ColState; ++col)
        strgrdKey->SetCells(col, 1, QString());
    lblCurKeyValue->setText(QStringLiteral("0"));
    lbReadCPuvalue->clear();
    statxtCurStatus->clear();
}

// Besides being shown, this text is compared with the state column by strgrdKeySelectCell and
// BitBtn13Click to tell whether a slot is occupied. It therefore has to differ from EmptyText and
// match what ShowSlotState wrote.
QString TUltrasonicIRSendPage::HoldsCodeText() const
{
    return GetLanguageText("frmRemoteSender", "00051");
}

QString TUltrasonicIRSendPage::EmptyText() const
{
    return GetLanguageText("frmRemoteSender", "00060");
}

// ---- What the replies hand on -----------------------------------------------------------------------------------

void TUltrasonicIRSendPage::SetCodeCount(quint8 codeCount, quint8 nextCodeIndex)
{
    // ReadCodeIndexes uses both values right after its count request: the count sizes the list and
    // the index starts the first chunk.
    CodeCount = codeCount;
    NextCodeIndex = nextCodeIndex;
}

void TUltrasonicIRSendPage::ShowCodeSpace(const QString& text)
{
    lbReadCPuvalue->setText(text);
}

// ---- The library ------------------------------------------------------------------------------------------------

void TUltrasonicIRSendPage::FillLibraryLists()
{
    // The choice is remembered by equipment ID, not by position, so it survives a refill that
    // moves the entries.
    const QVariant shown = cboDeviceForRemote->currentData();
    cboDeviceForRemote->clear();
    for (const TIRLibraryEntry& equipment : IRLibraryEquipment())
        cboDeviceForRemote->addItem(equipment.Remark, equipment.ID);
    const int again = shown.isValid() ? cboDeviceForRemote->findData(shown) : -1;
    // Falls back to the first entry when the former one is gone, and to -1 when the library is
    // empty.
    cboDeviceForRemote->setCurrentIndex(again >= 0 ? again : (cboDeviceForRemote->count() > 0 ? 0 : -1));
    // Setting the index in code does not emit activated, so the codes of the equipment are loaded
    // by a direct call.
    cboDeviceForRemoteClick();
}

void TUltrasonicIRSendPage::cboDeviceForRemoteClick()
{
    cboCode->clear();
    if (cboDeviceForRemote->currentIndex() < 0)
        return;
    // The text joins ID and remark, for example "7-Off", and UploadCode splits it at the dash
    // again. The ID itself is kept as item data.
    for (const TIRLibraryEntry& code : IRLibraryCodes(cboDeviceForRemote->currentData().toInt()))
        cboCode->addItem(QStringLiteral("%1-%2").arg(code.ID).arg(code.Remark), code.ID);
    if (cboCode->count() > 0)
        cboCode->setCurrentIndex(0);
}

// ---- Device, range and requests ---------------------------------------------------------------------------------

bool TUltrasonicIRSendPage::HasDevice() const
{
    const QString shown = cboDeviceInKey->currentText().trimmed();
    // A device counts only while the list still shows the one the host works with; text typed or
    // left over from another choice fails the comparison.
    return !shown.isEmpty() && shown.compare(host_.DevText(), Qt::CaseInsensitive) == 0;
}

int TUltrasonicIRSendPage::SelectedSlot(bool sayWhy) const
{
    // The label is the store of the selection; text that is not a number counts as 0, no slot.
    const int slot = StrToIntDef(lblCurKeyValue->text(), 0);
    if (slot >= 1 && slot <= UltrasonicCodeSlots)
        return slot;
    if (sayWhy)
        ShowMessageBox(GetLanguageText("frmUltrasonic", "00023"), host_.Window()->windowTitle());
    return 0;
}

void TUltrasonicIRSendPage::ValidateRange()
{
    for (QLineEdit* edit : {editFrmKey, editToKey}) {
        // Each field is checked alone, so a start above the end passes; ReadCodeList then lists
        // nothing.
        if (IsNumericInRange(edit->text(), true, 1, UltrasonicCodeSlots, false))
            continue;
        edit->setText(QStringLiteral("1"));
        edit->selectAll();
    }
}

int TUltrasonicIRSendPage::RangeValue(const QLineEdit* edit) const
{
    // Keeps the value usable without ValidateRange: "250" becomes 200 and unreadable text becomes
    // 1.
    return std::clamp(StrToIntDef(edit->text().trimmed(), 1), 1, UltrasonicCodeSlots);
}

bool TUltrasonicIRSendPage::Request(quint16 op, const QByteArray& payload, int extraTimeoutMs)
{
    // Callers read the reply state as soon as this returns true, so true has to mean that the
    // reply was already taken in.
    return SensorsHRequest(host_, op, payload, host_.Window()->windowTitle(), extraTimeoutMs);
}

void TUltrasonicIRSendPage::cboDeviceInKeyClick()
{
    ChooseSensorsHDevice(host_, cboDeviceInKey, [this] {
        // A failed space read does not stop the list. The range is corrected before the list is
        // read, so the fields show the range the grid gets.
        ReadSpace();
        ValidateRange();
        ReadCodeList();
    });
}

bool TUltrasonicIRSendPage::ReadSpace()
{
    // Shown until ShowCodeSpace delivers the reply, so a failed read does not leave the previous
    // figure standing.
    lbReadCPuvalue->setText(QStringLiteral("0"));
    return Request(ReadCodeSpace, {});
}

void TUltrasonicIRSendPage::bibtnSpaceClick()
{
    if (!HasDevice())
        return;
    RunSensorsHAction(host_, bibtnSpace, [&] { ReadSpace(); });
}

void TUltrasonicIRSendPage::bitbtnEnterClick()
{
    if (!HasDevice())
        return;
    ValidateRange();
    RunSensorsHAction(host_, bitbtnEnter, [&] { ReadCodeList(); });
}

bool TUltrasonicIRSendPage::ReadCodeIndexes()
{
    // Emptied first, so a failed count request leaves no indexes of an earlier read.
    CodeIndexList.clear();
    if (!Request(ReadCodeCount, {}))
        return false;
    const std::vector<int> chunks = UltrasonicCodeListChunks(CodeCount);
    // The zeros are placeholders, but 0 is also the index of slot 1. The list may therefore be
    // used only after a true result, and ReadCodeList stops on false.
    CodeIndexList.assign(std::size_t(std::min<int>(CodeCount, UltrasonicCodeSlots)), 0);
    std::size_t at = 0;
    for (const int size : chunks) {
        if (!Request(ReadCodeIndexesOp, QByteArray() + char(NextCodeIndex) + char(size)))
            return false;
        // RecBuf holds the reply from its start index on: start, count, the indexes, the next start.
        for (int i = 0; i < size && at < CodeIndexList.size(); ++i)
            CodeIndexList[at++] = RecBuf[std::size_t(2 + i)];
        // The sensor's reply says where the next chunk starts. For a chunk of 11 the indexes are
        // in bytes 2 to 12 and the next start is in byte 13.
        NextCodeIndex = RecBuf[std::size_t(2 + size)];
    }
    return true;
}

bool TUltrasonicIRSendPage::ReadCodeList()
{
    strgrdKey->SetRowCount(2);
    for (int col = ColNumber; col <= ColState; ++col)
        strgrdKey->SetCells(col, 1, QString());
    if (!ReadCodeIndexes())
        return false;
    const int from = RangeValue(editFrmKey);
    const int to = RangeValue(editToKey);
    // One row per slot plus the titles: 1 to 5 gives 6 rows. A range of 9 to 5 gives -2, raised to
    // 2, and the loop below does not run.
    strgrdKey->SetRowCount(std::max(2, to - from + 2));
    bool ok = true;
    for (int slot = from; slot <= to && ok; ++slot) {
        const int row = slot - from + 1;
        strgrdKey->SetCells(ColNumber, row, QString::number(slot));
        const quint8 index = quint8(slot - 1);
        // An empty slot is settled from the index list alone and costs no request.
        if (std::find(CodeIndexList.begin(), CodeIndexList.end(), index) == CodeIndexList.end()) {
            ShowSlotState(row, false, QString());
            continue;
        }
        // Set before the requests, because the reply must carry this index.
        CodeIndex = index;
        // KeyRemarkText is used only after both halves, 0 and 1, have arrived.
        ok = RunSensorsHSteps({[&] { return Request(ReadCodeRemark, QByteArray() + char(index) + char(0)); },
                               [&] { return Request(ReadCodeRemark, QByteArray() + char(index) + char(1)); }},
                              PauseBetweenHalvesMs);
        if (ok)
            ShowSlotState(row, true, KeyRemarkText);
    }
    // Called directly because the current cell may not have changed, in which case no signal comes
    // and lblCurKeyValue would keep the old slot. It also runs after a failed remark.
    strgrdKeySelectCell(std::max(strgrdKey->Col(), ColNumber), 1);
    return ok;
}

void TUltrasonicIRSendPage::ShowSlotState(int row, bool holdsCode, const QString& remark)
{
    strgrdKey->SetCells(ColRemark, row, remark);
    strgrdKey->SetCells(ColState, row, holdsCode ? HoldsCodeText() : EmptyText());
}

int TUltrasonicIRSendPage::RowOfSlot(int slot) const
{
    // The row depends on the range last read, so the number column is searched: with 10 to 20
    // listed, slot 12 is in row 3.
    for (int row = 1; row < strgrdKey->RowCount(); ++row)
        if (StrToIntDef(strgrdKey->Cells(ColNumber, row), 0) == slot)
            return row;
    return -1;
}

void TUltrasonicIRSendPage::strgrdKeySelectCell(int col, int row)
{
    // Drops the title row and the -1 that Qt reports when there is no current cell.
    if (row < 1 || row >= strgrdKey->RowCount())
        return;
    const int slot = StrToIntDef(strgrdKey->Cells(ColNumber, row), 0);
    // A blank row yields 0, which clears the selection.
    lblCurKeyValue->setText(QString::number(slot >= 1 && slot <= UltrasonicCodeSlots ? slot : 0));
    // Only the remark of a slot that holds a code is edited; the whole row is selected elsewhere.
    const bool editsRemark = col == ColRemark && strgrdKey->Cells(ColState, row) == HoldsCodeText();
    strgrdKey->SetEditing(editsRemark);
    strgrdKey->setSelectionBehavior(col == ColRemark ? QAbstractItemView::SelectItems
                                                     : QAbstractItemView::SelectRows);
}

// ---- Writes -----------------------------------------------------------------------------------------------------

void TUltrasonicIRSendPage::bibtnEditAllkeyClick()
{
    if (!CanModify() || !HasDevice())
        return;
    RunSensorsHAction(host_, bibtnEditAllkey, [&] {
        // The list is read again only after a confirmed clearing; otherwise the grid keeps its
        // rows.
        if (Request(ClearAllCodes, {}, ClearAllExtraWaitMs))
            ReadCodeList();
    });
}

void TUltrasonicIRSendPage::bitbtnDeleteKeyClick()
{
    if (!CanModify() || !HasDevice())
        return;
    const int slot = SelectedSlot(true);
    if (slot == 0)
        return;
    // The lambda refers to the local slot, so the action has to run before this handler returns.
    RunSensorsHAction(host_, bitbtnDeleteKey, [&] {
        CodeIndex = quint8(slot - 1);
        // Only the grid row is updated. CodeIndexList keeps the deleted index until the next
        // ReadCodeIndexes.
        if (Request(DeleteCode, QByteArray(1, char(CodeIndex))))
            ShowSlotState(RowOfSlot(slot), false, QString());
    });
}

bool TUltrasonicIRSendPage::WriteRemark(int slot, const QString& remark)
{
    // Converted once, so both halves are cut from the same 20 bytes.
    const QByteArray remark20 = UltrasonicCodeRemarkBytes20(remark);
    CodeIndex = quint8(slot - 1);
    return RunSensorsHSteps(
        {[&] { return Request(WriteCodeRemark, UltrasonicCodeRemarkPayload(CodeIndex, 0, remark20)); },
         [&] { return Request(WriteCodeRemark, UltrasonicCodeRemarkPayload(CodeIndex, 1, remark20)); }},
        PauseBetweenHalvesMs);
}

void TUltrasonicIRSendPage::BitBtn13Click()
{
    if (!CanModify() || !HasDevice())
        return;
    RunSensorsHAction(host_, BitBtn13, [&] {
        // Writes the remark of every listed slot that holds a code, changed or not. The first
        // failure ends the run, and remarks written before it stay written.
        for (int row = 1; row < strgrdKey->RowCount(); ++row) {
            if (strgrdKey->Cells(ColState, row) != HoldsCodeText())
                continue;
            const int slot = StrToIntDef(strgrdKey->Cells(ColNumber, row), 0);
            if (slot < 1 || slot > UltrasonicCodeSlots)
                continue;
            if (!WriteRemark(slot, strgrdKey->Cells(ColRemark, row)))
                return;
        }
    });
}

void TUltrasonicIRSendPage::bitbtnUploadCodeClick()
{
    if (!CanModify() || !HasDevice() || cboDeviceForRemote->currentIndex() < 0 || cboCode->currentIndex() < 0)
        return;
    // The slot of the grid's current row is the one written to.
    const int rowSlot = StrToIntDef(strgrdKey->Cells(ColNumber, strgrdKey->Row()), 0);
    // If the current row has no valid slot number, the slot selected earlier stays in force.
    if (rowSlot >= 1 && rowSlot <= UltrasonicCodeSlots)
        lblCurKeyValue->setText(QString::number(rowSlot));
    const int slot = SelectedSlot(true);
    if (slot == 0)
        return;
    RunSensorsHAction(host_, bitbtnUploadCode, [&] { UploadCode(slot); });
}

bool TUltrasonicIRSendPage::UploadCode(int slot)
{
    const std::optional<TIRLibraryCode> stored =
        IRLibraryCodeOf(cboCode->currentData().toInt(), cboDeviceForRemote->currentData().toInt());
    if (!stored)
        return false;
    TIRCodeProblem problem = TIRCodeProblem::None;
    const std::optional<TUltrasonicIRCode> code = ParseUltrasonicIRCode(stored->Code, stored->QtyPack, &problem);
    // Parsing comes before the first request, so an unusable code leaves the slot untouched.
    if (!code) {
        ShowMessageBox(problem == TIRCodeProblem::Empty ? GetLanguageText("frmRemoteSender", "00049")
                                                        : GetLanguageText("frmUltrasonic", "00024"),
                       host_.Window()->windowTitle());
        return false;
    }
    CodeIndex = quint8(slot - 1);
    if (!Request(WriteCodeStart, UltrasonicCodeStartPayload(CodeIndex, *code)))
        return false;
    for (std::size_t k = 0; k < code->Packets.size(); ++k) {
        // From here CodeIndex is the packet number, counted from 1, since the packet replies carry
        // that instead of the slot index; three packets use 1, 2 and 3. WriteRemark sets it back
        // to the slot. A failure here leaves remark and grid row as they were.
        CodeIndex = quint8(k + 1);
        if (!Request(WriteCodePacket, code->Packets[k]))
            return false;
    }
    // The part after the ID is the code's name: "7-Off" under equipment "TV" gives the remark
    // "TV_Off".
    const QString codeName = GetSubString(cboCode->currentText(), 2, QStringLiteral("-"), true);
    const QString remark = cboDeviceForRemote->currentText() + QLatin1Char('_') + codeName;
    if (!WriteRemark(slot, remark))
        return false;
    // The remark goes through the 20-byte form and back, so the grid shows what was sent, not the
    // longer text it may come from.
    ShowSlotState(RowOfSlot(slot), true, BusBytesToText(UltrasonicCodeRemarkBytes20(remark)).trimmed());
    // The new code changes the space taken, so the figure is read again, and that read decides the
    // result.
    return ReadSpace();
}

void TUltrasonicIRSendPage::bitbtnSendClick()
{
    if (!CanModify() || !HasDevice())
        return;
    const int slot = SelectedSlot(true);
    if (slot == 0)
        return;
    RunSensorsHAction(host_, bitbtnSend, [&] {
        // The three ways are sent as 0, 1 and 2. Slot 5 with the second way gives the payload
        // bytes 4 and 1.
        const quint8 way = rdobtnPressKeyWay3->isChecked() ? 2 : rdobtnPressKeyWay2->isChecked() ? 1 : 0;
        CodeIndex = quint8(slot - 1);
        if (Request(TestSendCode, QByteArray() + char(CodeIndex) + char(way)))
            statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00054"));
    });
}

void TUltrasonicIRSendPage::bitbtnLearnCodeClick()
{
    // Needs neither a device nor the modify right. The library lists are not refilled here;
    // FillLibraryLists does that.
    OpenMenuWindow({.FormName = LearnerFormName, .Mode = TWindowOpenMode::ReusedModal, .ShowNormal = true},
                   host_.Window());
}
