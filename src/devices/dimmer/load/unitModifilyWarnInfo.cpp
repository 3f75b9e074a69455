/*
 * Edits the warning settings of a module's circuits in three dialogs that share one class, where
 * mode_ decides which columns and editors exist. ReceiveValueFrmSrcForm copies the cells of the
 * open monitor window; selecting a row lays the editors over its cells, and the change and exit
 * handlers write their contents back to the grid. Save packs the grid into bytes and sends them,
 * and after success the cells return to the monitor. curRow_ ties the editors to a row, with 0 for
 * none.
 */
#include "devices/dimmer/load/unitModifilyWarnInfo.h"

#include "devices/dimmer/load/unitModifilyHuilu.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueWarn.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanDigitKeys.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <cmath>

namespace {

constexpr double LimitAmperes = 20.0;
// The ID in tmpWarnState that sets a circuit's bit in the mask; any other ID leaves it clear.
constexpr int WarnStateOn = 1;

quint8 WarnStateID(const QString& note)
{
    TCachedQuery query;
    return GetIDFrmNote(query, QStringLiteral("tmpWarnState"), note);
}

// A limit cell as one byte of tenths of an ampere.
char TenthsByte(const QString& cell)
{
    // "4.5" becomes 45, and 4.26 is rounded to 43. Text that is not a number becomes 0. The clamp
    // comes before the narrowing, since 256 would otherwise wrap around to 0.
    return char(quint8(std::clamp(std::lround(cell.trimmed().toDouble() * 10), 0L, 255L)));
}

} // namespace

// Packs one bit per circuit with the lowest circuits in the last byte. With two bytes, circuit 1
// is bit 0 of byte 1, and circuit 10 (i = 9) is bit 1 of byte 0, so these two together give 02 01.
// Circuits that do not fit into byteCount bytes are left out.
QByteArray CircuitWarnBits(const std::vector<bool>& warned, int byteCount)
{
    QByteArray bits(byteCount, '\0');
    for (std::size_t i = 0; i < warned.size(); ++i) {
        const int byte = byteCount - 1 - int(i / 8);
        if (warned[i] && byte >= 0)
            bits[byte] = char(quint8(bits[byte]) | (1 << (i % 8)));
    }
    return bits;
}

// The filter is a child of the edit and is destroyed with it, so the caller need not keep the
// pointer.
TDecimalKeyFilter::TDecimalKeyFilter(QLineEdit* edit, std::function<QString()> message)
    : QObject(edit), edit_(edit), message_(std::move(message))
{
    edit->installEventFilter(this);
}

bool TDecimalKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys that type nothing (arrows, shift, Esc, Tab, Enter, ...) are not key presses of a character.
    if (!TypesACharacter(key) || text == QStringLiteral(".") || text.at(0).isDigit())
        return false;
    ShowMessageBox(message_());
    // Replaces the whole entry, not just the key. Because setText emits textChanged, a ticked
    // synchronising box can carry this 0 into every row.
    edit_->setText(QStringLiteral("0"));
    // True swallows the key, so the edit does not insert it after the 0.
    return true;
}

TfrmModifilyWarnInfo::TfrmModifilyWarnInfo(QWidget* owner, const QString& formName, int mode)
    : TZanFormOf<QDialog>(owner, formName), TCircuitDeviceHeader(this), mode_(mode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    gbWarnInfo = NewControl<QGroupBox>("gbWarnInfo", this);
    strgrdMaxMin = NewControl<TZanStringGrid>("strgrdMaxMin", gbWarnInfo);
    strgrdMaxMin->SetEditing(false);
    strgrdMaxMin->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdMaxMin->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdMaxMin->SetColCount(StateCol() + 1);
    strgrdMaxMin->SetRowCount(2);
    // The editors are children of the viewport, which lets them lie on top of the cells.
    cboWarnState = NewControl<QComboBox>("cboWarnState", strgrdMaxMin->viewport());
    // Later code tests the editor pointers for null to learn which limits this mode has.
    if (mode_ >= 2)
        editMaxEle = NewControl<QLineEdit>("editMaxEle", strgrdMaxMin->viewport());
    if (mode_ == 3)
        editMinEle = NewControl<QLineEdit>("editMinEle", strgrdMaxMin->viewport());
    cbkSycSwitch = NewControl<QCheckBox>("cbkSycSwitch", gbWarnInfo);
    if (mode_ >= 2)
        cbkSycMaxEle = NewControl<QCheckBox>("cbkSycMaxEle", gbWarnInfo);
    if (mode_ == 3)
        cbkSycMinEle = NewControl<QCheckBox>("cbkSycMinEle", gbWarnInfo);
    btnModifilyInfo = NewDialogButton("btnModifilyInfo", this);
    btnExit = NewDialogButton("btnExit", this);

    CreateForm();
    Quietly([this] {
        // Silently: a project without the table lists nothing.
        for (const QVariantList& row :
             ReadQueRows(QStringLiteral("select %1 as Remark from tmpWarnState order by ID").arg(LanguageNoteColumn()), {}))
            cboWarnState->addItem(row.value(0).toString());
    });
    Quietly([this] {
        if (mode_ == 1)
            LayOutGridColumns(strgrdMaxMin, {0.15, 0.28});
        else if (mode_ == 2)
            LayOutGridColumns(strgrdMaxMin, {0.15, 0.25, 0.28});
        else
            LayOutGridColumns(strgrdMaxMin, {0.15, 0.3, 0.25, 0.28});
    });
    HideEditors();

    connect(strgrdMaxMin, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdMaxMinSelectCell(strgrdMaxMin->GridRow(row)); });
    // currentCellChanged stays silent when the cell that is already current is clicked; this
    // connection covers that case.
    connect(strgrdMaxMin, &QTableWidget::cellClicked, this,
            [this](int row) { strgrdMaxMinSelectCell(strgrdMaxMin->GridRow(row)); });
    connect(cboWarnState, &QComboBox::activated, this, [this] { cboWarnStateChange(); });
    new TEditorExitFilter(cboWarnState, [this] { cboWarnStateExit(); });
    // An editor that the mode lacks still takes its turn, so col advances and the second pair gets
    // MinCol. This relies on MinCol being MaxCol + 1.
    const std::pair<QLineEdit*, QCheckBox*> limits[] = {{editMaxEle, cbkSycMaxEle}, {editMinEle, cbkSycMinEle}};
    int col = MaxCol;
    for (const auto& [edit, sync] : limits) {
        if (edit) {
            new TDecimalKeyFilter(edit, [] { return GetLanguageText("frmModifilyWarnInfoOne", "00022"); });
            // Captured by value, since the array and the loop variables are gone by the time the
            // signal arrives.
            connect(edit, &QLineEdit::textChanged, this,
                    [this, edit = edit, sync = sync, col] { editLimitChange(edit, sync, col); });
            new TEditorExitFilter(edit, [this, edit = edit, col] { editLimitExit(edit, col); });
        }
        ++col;
    }
    connect(btnModifilyInfo, &QPushButton::clicked, this, [this] { btnModifilyInfoClick(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExitClick(); });
}

void TfrmModifilyWarnInfo::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifilyWarnInfoOne", "00000"));
    strgrdMaxMin->SetCells(CircuitCol, 0, GetLanguageText("frmModifilyWarnInfoOne", "00018"));
    if (mode_ >= 2)
        strgrdMaxMin->SetCells(MaxCol, 0, GetLanguageText("frmModifilyWarnInfoOne", "00019"));
    if (mode_ == 3)
        strgrdMaxMin->SetCells(MinCol, 0, GetLanguageText("frmModifilyWarnInfoOne", "00020"));
    strgrdMaxMin->SetCells(StateCol(), 0, GetLanguageText("frmModifilyWarnInfoOne", "00021"));
}

// Device type and warning mode are accepted but ignored: the mode was fixed by the constructor.
bool TfrmModifilyWarnInfo::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16, const QString& model,
                                                  int circuits, int)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    circuits_ = std::max(0, circuits);
    ShowDevice(subNetID, deviceID, model);
    strgrdMaxMin->SetRowCount(std::max(2, circuits_ + 1));
    // Cells are copied under the same column numbers, so both grids must share one layout. Without
    // an open monitor the cells are not filled, and strgrdMaxMinSelectCell offers no editors for a
    // row with an empty cell.
    if (const TfrmModifilyHuilu* monitor = OpenCircuitMonitor()) {
        for (int row = 1; row <= circuits_ && row < monitor->strgrdMaxMin->RowCount(); ++row)
            for (int col = CircuitCol; col <= StateCol(); ++col)
                strgrdMaxMin->SetCells(col, row, monitor->strgrdMaxMin->Cells(col, row));
    }
    HideEditors();
    return true;
}

// ---- Editing --------------------------------------------------------------------------------------------------

void TfrmModifilyWarnInfo::HideEditors()
{
    // The casts give the list a single element type; editors that this mode lacks are null and are
    // skipped.
    for (QWidget* editor : {static_cast<QWidget*>(cboWarnState), static_cast<QWidget*>(editMaxEle),
                            static_cast<QWidget*>(editMinEle)})
        if (editor)
            editor->hide();
    // With no current row, the limit and exit handlers do nothing, so the hidden editors cannot
    // alter the grid.
    curRow_ = 0;
}

void TfrmModifilyWarnInfo::strgrdMaxMinSelectCell(int row)
{
    Quietly([&] {
        // Stores what the editors hold in the row being left, before curRow_ moves on.
        if (curRow_ != 0 && curRow_ != row)
            RunEditorExits();
        // Covers the heading row and the blank filler row that the grid shows when there are no
        // circuits.
        if (row < 1 || row > circuits_) {
            HideEditors();
            return;
        }
        // A row is edited only if all its values are present. Otherwise the editors stay with the
        // row they had.
        for (int col = MaxCol; col <= StateCol(); ++col)
            if (strgrdMaxMin->Cells(col, row).isEmpty())
                return;
        // Must be set before the setText calls below. They emit textChanged, and editLimitChange
        // compares the text with the cell of curRow_; with the old row still set, a ticked
        // synchronising box would copy this row's limit into every row.
        curRow_ = row;
        PlaceOverCell(cboWarnState, strgrdMaxMin, StateCol(), row);
        // The ID is used as list index. The list is filled in order of ID, so this fits only while
        // the IDs start at 0 and have no gaps.
        cboWarnState->setCurrentIndex(WarnStateID(strgrdMaxMin->Cells(StateCol(), row)));
        cboWarnState->show();
        if (editMaxEle) {
            PlaceOverCell(editMaxEle, strgrdMaxMin, MaxCol, row);
            editMaxEle->setText(strgrdMaxMin->Cells(MaxCol, row));
            editMaxEle->show();
        }
        if (editMinEle) {
            PlaceOverCell(editMinEle, strgrdMaxMin, MinCol, row);
            editMinEle->setText(strgrdMaxMin->Cells(MinCol, row));
            editMinEle->show();
        }
    });
}

void TfrmModifilyWarnInfo::cboWarnStateChange()
{
    const QString text = cboWarnState->currentText();
    // With the box ticked the choice goes to all circuits, otherwise only to the row being edited.
    if (cbkSycSwitch->isChecked()) {
        for (int row = 1; row <= circuits_; ++row)
            strgrdMaxMin->SetCells(StateCol(), row, text);
    } else if (curRow_ != 0) {
        strgrdMaxMin->SetCells(StateCol(), curRow_, text);
    }
}

void TfrmModifilyWarnInfo::cboWarnStateExit()
{
    const QString text = cboWarnState->currentText();
    if (curRow_ != 0 && !text.isEmpty() && text != strgrdMaxMin->Cells(StateCol(), curRow_))
        strgrdMaxMin->SetCells(StateCol(), curRow_, text);
}

// Spreads a limit to all circuits at every change of the text while the box is ticked. The range
// is not checked until editLimitExit. Text equal to the cell is ignored, which is the case when a
// row is merely loaded into the editor.
void TfrmModifilyWarnInfo::editLimitChange(QLineEdit* edit, QCheckBox* sync, int col)
{
    if (curRow_ == 0 || !sync || !sync->isChecked() || edit->text() == strgrdMaxMin->Cells(col, curRow_))
        return;
    for (int row = 1; row <= circuits_; ++row)
        strgrdMaxMin->SetCells(col, row, edit->text());
}

bool TfrmModifilyWarnInfo::IsLimitAccepted(double amperes) const
{
    // Dialog Three keeps below 20 A; dialog Two takes 20 A itself.
    return amperes >= 0 && (mode_ == 3 ? amperes < LimitAmperes : amperes <= LimitAmperes);
}

void TfrmModifilyWarnInfo::editLimitExit(QLineEdit* edit, int col)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty() || curRow_ == 0)
        return;
    bool isNumber = false;
    const double amperes = text.toDouble(&isNumber);
    if (!isNumber || !IsLimitAccepted(amperes)) {
        ShowMessageBox(GetLanguageText("frmModifilyWarnInfoOne", "00022"));
        // Without synchronising, the cell keeps its old value for now; 0 is a valid limit, so the
        // next exit stores it.
        edit->setText(QStringLiteral("0"));
        return;
    }
    if (text != strgrdMaxMin->Cells(col, curRow_))
        strgrdMaxMin->SetCells(col, curRow_, text);
}

// Runs the exit handlers directly, so the latest entries are in the grid before the row changes or
// Save reads it. Running them again does no harm, as they write only what differs from the cell.
void TfrmModifilyWarnInfo::RunEditorExits()
{
    if (curRow_ == 0)
        return;
    cboWarnStateExit();
    if (editMaxEle && !editMaxEle->isHidden())
        editLimitExit(editMaxEle, MaxCol);
    if (editMinEle && !editMinEle->isHidden())
        editLimitExit(editMinEle, MinCol);
}

// ---- Saving ---------------------------------------------------------------------------------------------------

bool TfrmModifilyWarnInfo::Save()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const int maskBytes = WarnMaskByteCount(circuits_);
    std::vector<bool> warned;
    QByteArray maxima;
    QByteArray minima;
    for (int row = 1; row <= circuits_; ++row) {
        // Row order is circuit order, so element i of the mask and of both limit lists belongs to
        // circuit i + 1. The limits are gathered in every mode but sent only in the modes that
        // have them.
        warned.push_back(WarnStateID(strgrdMaxMin->Cells(StateCol(), row)) == WarnStateOn);
        maxima.append(TenthsByte(strgrdMaxMin->Cells(MaxCol, row)));
        minima.append(TenthsByte(strgrdMaxMin->Cells(MinCol, row)));
    }
    const QByteArray bits = CircuitWarnBits(warned, maskBytes);
    const quint8 kind = quint8(mode_);
    switch (mode_) {
    case 1:
        // This call takes the mask size before the mask, while the other two take it last.
        return ModifyWarnInfoOne(subNetID_, deviceID_, kind, circuits_, maskBytes, bits);
    case 2:
        return ModifyWarnInfoTwo(subNetID_, deviceID_, kind, circuits_, bits, maxima, maskBytes);
    default:
        return ModifyWarnInfoThree(subNetID_, deviceID_, kind, circuits_, bits, maxima, minima, maskBytes);
    }
}

void TfrmModifilyWarnInfo::btnModifilyInfoClick()
{
    // An entry still in an editor has to reach the grid before Save reads it.
    RunEditorExits();
    const TWaitCursor hourglass;
    btnModifilyInfo->setEnabled(false);
    bool saved = false;
    try {
        saved = Save();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(btnModifilyInfoClick)"));
    }
    // The monitor takes over the values only after a successful save, so a failure leaves its grid
    // unchanged. The circuit numbers in the first column cannot have changed and are not copied.
    if (saved) {
        if (TfrmModifilyHuilu* monitor = OpenCircuitMonitor()) {
            for (int row = 1; row <= circuits_ && row < monitor->strgrdMaxMin->RowCount(); ++row)
                for (int col = MaxCol; col <= StateCol(); ++col)
                    monitor->strgrdMaxMin->SetCells(col, row, strgrdMaxMin->Cells(col, row));
        }
    }
    btnModifilyInfo->setEnabled(true);
}

void TfrmModifilyWarnInfo::btnExitClick()
{
    close();
}

// The three subclasses add nothing but a form name and a mode, which lets each be created from an
// owner alone.
TfrmModifilyWarnInfoOne::TfrmModifilyWarnInfoOne(QWidget* owner)
    : TfrmModifilyWarnInfo(owner, QStringLiteral("frmModifilyWarnInfoOne"), 1)
{
}

TfrmModifilyWarnInfoTwo::TfrmModifilyWarnInfoTwo(QWidget* owner)
    : TfrmModifilyWarnInfo(owner, QStringLiteral("frmModifilyWarnInfoTwo"), 2)
{
}

TfrmModifilyWarnInfoThree::TfrmModifilyWarnInfoThree(QWidget* owner)
    : TfrmModifilyWarnInfo(owner, QStringLiteral("frmModifilyWarnInfoThree"), 3)
{
}

// These names have to match the ones btnModifilyInfoClick of the monitor chooses from.
void RegisterWarnInfoDialogs()
{
    RegisterFormFactory(QStringLiteral("frmModifilyWarnInfoOne"),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifilyWarnInfoOne(owner); });
    RegisterFormFactory(QStringLiteral("frmModifilyWarnInfoTwo"),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifilyWarnInfoTwo(owner); });
    RegisterFormFactory(QStringLiteral("frmModifilyWarnInfoThree"),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifilyWarnInfoThree(owner); });
}
