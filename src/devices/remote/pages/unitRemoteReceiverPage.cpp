/*
 * Lists the keys of the chosen device with their remarks and, for types 303 to 309, their modes,
 * and starts the read of the current key's targets. Choosing a device runs a fixed chain: take the
 * device, rebuild the grid, read the keys, take the current key, read its targets. The order
 * matters, because the device type decides the grid's columns and the mode text in a key's row
 * decides its target range. The steps and the dialogs share the CurIR values, while the replies
 * reach the grid through ShowKeyRemark and ShowKeyMode.
 */
#include "devices/remote/pages/unitRemoteReceiverPage.h"

#include "familylinks/zanRemoteDialogLinks.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanRemoteObjectRows.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/zanRemotePageDevice.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanWayOfData.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Column 0 holds no key data. ModeCol exists only while the grid has four columns;
// InitReceiverKeyGrid cuts it to three for types without key modes.
constexpr int ReceiverKeyCol = 1;
constexpr int ReceiverRemarkCol = 2;
constexpr int ModeCol = 3;

// The receivers and remote sensors keep their keys' remarks, modes and targets themselves; the other receivers of
// the area keep only remarks, as the panels do.
bool HasKeyModes(quint16 type)
{
    // Both ends belong to the range: 303 and 309 have modes, 302 and 310 do not.
    return type >= 303 && type <= 309;
}

// The answer of the panels' key-remark read goes to the IR editor's key grid.
constexpr quint16 ReceiverKeyRemarkContext = 1000;
// defNewKeyMode IDs of the modes that control a single target.
constexpr int FirstSingleTargetMode = 1;
constexpr int LastSingleTargetMode = 3;

} // namespace

TRemoteReceiverPage::TRemoteReceiverPage(IRemoteEditorHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetReveiver"));
    grpSelDeviceInReceiver = NewControl<QGroupBox>("grpSelDeviceInReceiver", this);
    lblDeviceInRec = NewControl<QLabel>("lblDeviceInRec", grpSelDeviceInReceiver);
    cboDeviceInReceiver = NewControl<QComboBox>("cboDeviceInReceiver", grpSelDeviceInReceiver);
    grpKeyInReceiver = NewControl<QGroupBox>("grpKeyInReceiver", this);
    strgrdRemoterKey = NewControl<TZanStringGrid>("strgrdRemoterKey", grpKeyInReceiver);
    grpCurKeyInRec = NewControl<QGroupBox>("grpCurKeyInRec", this);
    lblCurKeyInReceiver = NewControl<QLabel>("lblCurKeyInReceiver", grpCurKeyInRec);
    lblCurKeyValueInReceiver = NewControl<QLabel>("lblCurKeyValueInReceiver", grpCurKeyInRec);
    grpEditKeyInReceiver = NewControl<QGroupBox>("grpEditKeyInReceiver", this);
    bitbtnEditKeyRemarkInReceiver = NewControl<QPushButton>("bitbtnEditKeyRemarkInReceiver", grpEditKeyInReceiver);
    gbSetModeNew = NewControl<QGroupBox>("gbSetModeNew", this);
    bitbtnSetModeNew = NewControl<QPushButton>("bitbtnSetModeNew", gbSetModeNew);
    bitbtnCloseInRec = NewCloseButton(host.Window(), this);
    bitbtnCloseInRec->setObjectName(QStringLiteral("bitbtnCloseInRec"));
    // The target controls must exist before the key grid is connected below, since choosing a key
    // works on them at once.
    CreateObjectControls();

    strgrdRemoterKey->SetEditing(false);
    strgrdRemoterKey->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdRemoterKey->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdRemoterKey->SetColCount(4);
    // Row 0 holds the headings, so key n stands in row n.
    strgrdRemoterKey->SetRowCount(ReceiverKeys + 1);
    // 0 is no key number, so a target read started before a key is taken is refused.
    lblCurKeyValueInReceiver->setText(QStringLiteral("0"));
    pomnuitemRefreshInReceiver = new QAction(this);
    pomnuitemRefreshInReceiver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Ctrl+R works only while the key grid or one of its children has the focus. The same action
    // is also the grid's context menu.
    pomnuitemRefreshInReceiver->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    strgrdRemoterKey->addAction(pomnuitemRefreshInReceiver);
    strgrdRemoterKey->setContextMenuPolicy(Qt::ActionsContextMenu);
    strgrdRemoterKey->installEventFilter(this);
    pages->addTab(this, QString());

    // activated reports only a choice made by the user. An entry set by code does not start the
    // reading, which is why Enter calls the handler itself.
    connect(cboDeviceInReceiver, &QComboBox::activated, this, [this] { cboDeviceInReceiverClick(); });
    // Comes for every move of the current cell, by mouse, keyboard or code;
    // cboDeviceInReceiverClick therefore blocks the grid's signals while it rebuilds it. GridRow
    // turns the table's row into the row number that Cells uses.
    connect(strgrdRemoterKey, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdRemoterKeySelectCell(strgrdRemoterKey->GridRow(row)); });
    connect(strgrdRemoterKey, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditKeyRemarkInReceiverClick(); });
    connect(bitbtnEditKeyRemarkInReceiver, &QPushButton::clicked, this,
            [this] { bitbtnEditKeyRemarkInReceiverClick(); });
    connect(bitbtnSetModeNew, &QPushButton::clicked, this, [this] { bitbtnSetModeNewClick(); });
    connect(pomnuitemRefreshInReceiver, &QAction::triggered, this, [this] { pomnuitemRefreshInReceiverClick(); });
}

void TRemoteReceiverPage::SetCaptions()
{
    // Sets the columns as well as the headings, since the mode heading exists only for types that
    // have modes.
    InitReceiverKeyGrid();
    SetObjectCaptions();
    pomnuitemRefreshInReceiver->setText(GetLanguageText("public", "99830"));
}

bool TRemoteReceiverPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == strgrdRemoterKey && event->type() == QEvent::Resize)
        FitKeyColumns();
    else if (watched == strgrdObject && event->type() == QEvent::Resize)
        FitObjectColumns();
    // The filter only watches: the resize event still goes on to the grid.
    return QWidget::eventFilter(watched, event);
}

void TRemoteReceiverPage::FitKeyColumns()
{
    // One share for each column after column 0: three when the modes are shown, otherwise two
    // equal ones.
    if (strgrdRemoterKey->ColCount() == 4)
        LayOutGridColumns(strgrdRemoterKey, {0.15, 0.49, 0.32});
    else
        LayOutGridColumns(strgrdRemoterKey, {0.5, 0.5});
}

void TRemoteReceiverPage::InitReceiverKeyGrid()
{
    const bool modes = HasKeyModes(CurIRDeviceType);
    // The columns come before the headings, because the mode heading needs column 3 to exist.
    // CurIRDeviceType must already be that of the device to be shown.
    strgrdRemoterKey->SetColCount(modes ? 4 : 3);
    strgrdRemoterKey->SetCells(ReceiverKeyCol, 0, GetLanguageText("frmRemoteSender", "00044"));
    strgrdRemoterKey->SetCells(ReceiverRemarkCol, 0, GetLanguageText("frmRemoteSender", "00045"));
    if (modes)
        strgrdRemoterKey->SetCells(ModeCol, 0, GetLanguageText("frmRemoteSender", "00068"));
    // A grid that has no size yet gets its columns when it gets one.
    if (strgrdRemoterKey->isVisible())
        FitKeyColumns();
}

void TRemoteReceiverPage::Enter(const QString& deviceText)
{
    // The handler, and with it the full read of the device, runs only when SelectRemotePageDevice
    // returns true; otherwise the page keeps what it shows.
    if (SelectRemotePageDevice(cboDeviceInReceiver, chosenDevice_, deviceText))
        cboDeviceInReceiverClick();
}

bool TRemoteReceiverPage::IsDeviceChosen() const
{
    // Checks only that the list shows some text, not that the device has answered. It reports a
    // missing choice itself, so callers simply return.
    if (!cboDeviceInReceiver->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
    return false;
}

void TRemoteReceiverPage::cboDeviceInReceiverClick()
{
    const QString text = cboDeviceInReceiver->currentText().trimmed();
    // The text starts with the sub-net and the device, joined by hyphens: "1-25-X" gives 1 and 25.
    // If either is not a number, nothing on the page changes.
    const std::optional<int> subNetID = TextToInt(text.section(QLatin1Char('-'), 0, 0));
    const std::optional<int> deviceID = TextToInt(text.section(QLatin1Char('-'), 1, 1));
    if (!subNetID || !deviceID)
        return;
    // Kept before the reading starts, so it names this device even if a read fails. Enter hands it
    // to SelectRemotePageDevice.
    chosenDevice_ = text;
    Quietly([&] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        // A refusal ends here, before the grids are cleared, so the rows shown until now remain.
        if (!TakeRemotePageDevice(host_, this, text, *subNetID, *deviceID))
            return;
        {
            // Rebuilding the grid moves its current cell: that is no key chosen by the user.
            const QSignalBlocker quiet(strgrdRemoterKey);
            ClearGridCells(strgrdRemoterKey);
            ClearGridCells(strgrdObject);
            // Has to follow TakeRemotePageDevice, as the type of the device decides whether there
            // is a mode column.
            InitReceiverKeyGrid();
            strgrdRemoterKey->SetRowCount(ReceiverKeys + 1);
        }
        // If a key could not be read, no targets are requested either.
        if (!ReadKeys())
            return;
        // Row 0 is the headings, so anything below 1 becomes row 1, the first key.
        const int row = std::max(strgrdRemoterKey->Row(), 1);
        // Only the types with key modes keep targets: a receiver of the other kind is asked for none.
        if (!TakeCurrentKey(row) || !HasKeyModes(CurIRDeviceType))
            return;
        // Comes before the range check because it may itself set the range to 1..1. It needs the
        // mode text that ReadKeys has just brought in.
        ShowRangeForMode(row);
        // Checked without messages, since the user did not ask for this read; a bad range just
        // leaves the targets unread.
        if (IsValidObjectRange(false))
            bitbtnOKInReceiverClick();
    });
}

// The remark and mode replies fill the key's row through the window (IRemoteSenderKeyRemarkLink and
// IRemoteSenderReplyLink); a failed read ends the reading with the rows done so far.
bool TRemoteReceiverPage::ReadKeys()
{
    // The address is copied once, so all keys are requested from the same device even if the
    // shared values change while a read waits.
    const quint8 subNetID = CurIRSubNetID;
    const quint8 deviceID = CurIRDeviceID;
    const bool modes = HasKeyModes(CurIRDeviceType);
    for (int key = 1; key <= ReceiverKeys; ++key) {
        strgrdRemoterKey->SetCells(ReceiverKeyCol, key, QString::number(key));
        if (!modes) {
            // This read takes the key number from 1, the two reads below take the index from 0:
            // key 5 is 5 here and 4 there.
            if (!ReadPanelFamilyKeyRemark(quint8(key), subNetID, deviceID, ReceiverKeyRemarkContext))
                return false;
            continue;
        }
        // The second request is sent only if the first succeeded. Either failure ends the reading
        // for all remaining keys.
        if (!ReadRemoteD93A(subNetID, deviceID, quint8(key - 1)) || !ReadRemoteD940(subNetID, deviceID, quint8(key - 1)))
            return false;
    }
    return true;
}

bool TRemoteReceiverPage::TakeCurrentKey(int row)
{
    // Keeps the label and CurIRItemNo in step, as the target read goes by the label and the
    // refresh by CurIRItemNo. An empty cell clears the label, leaves CurIRItemNo alone and returns
    // false, which stops the callers from reading targets.
    const QString key = strgrdRemoterKey->Cells(ReceiverKeyCol, row);
    lblCurKeyValueInReceiver->setText(key);
    if (key.isEmpty())
        return false;
    if (const std::optional<int> number = TextToInt(key); number && *number >= 1 && *number <= ReceiverKeys)
        CurIRItemNo = quint8(*number - 1);
    return true;
}

bool TRemoteReceiverPage::HasSingleTarget(int row) const
{
    // Without a mode column no key counts as single-target, and the cell that does not exist is
    // not asked for.
    if (strgrdRemoterKey->ColCount() <= ModeCol)
        return false;
    // The grid holds the mode as text, so its ID is looked up by that note: IDs 1, 2 and 3 mean a
    // single target, 4 does not.
    const int mode = GetIDFrmNote(PublicQuery1, QStringLiteral("defNewKeyMode"), strgrdRemoterKey->Cells(ModeCol, row));
    return mode >= FirstSingleTargetMode && mode <= LastSingleTargetMode;
}

void TRemoteReceiverPage::strgrdRemoterKeySelectCell(int row)
{
    // The key is taken for every device type, so that the label and the dialogs follow the
    // selection; only then is it decided whether there are targets to read.
    if (!TakeCurrentKey(row))
        return;
    // A key without targets of its own (the receivers without key modes) reads nothing.
    if (!HasKeyModes(CurIRDeviceType) || !IsValidObjectRange(false))
        return;
    // The target read leaves the key grid's own enabling to its group, so the grid is switched off
    // here as well: no other key can be chosen while this one is being read.
    const TDisabledWhile<QWidget> off(strgrdRemoterKey);
    Quietly([&] {
        ShowRangeForMode(row);
        bitbtnOKInReceiverClick();
    });
}

void TRemoteReceiverPage::ShowKeyRemark(int row, const QString& remark)
{
    // The row is the key number. Row 0 would overwrite the heading, and a row past the end does
    // not exist, so a reply for either is dropped.
    if (row >= 1 && row < strgrdRemoterKey->RowCount())
        strgrdRemoterKey->SetCells(ReceiverRemarkCol, row, remark);
}

void TRemoteReceiverPage::ShowKeyMode(int row, const QString& modeText)
{
    // Besides the row, the column is checked: a mode that arrives while the grid has only three
    // columns is dropped.
    if (row >= 1 && row < strgrdRemoterKey->RowCount() && strgrdRemoterKey->ColCount() > ModeCol)
        strgrdRemoterKey->SetCells(ModeCol, row, modeText);
}

std::vector<TRemoterKeyRow> TRemoteReceiverPage::RemoterKeyRows() const
{
    // Entry 0 is row 1, so entry i belongs to key i + 1; the heading row is left out.
    // SetRemoterKeyRows takes rows in the same order.
    std::vector<TRemoterKeyRow> rows;
    for (int row = 1; row < strgrdRemoterKey->RowCount(); ++row)
        rows.push_back({strgrdRemoterKey->Cells(ReceiverKeyCol, row), strgrdRemoterKey->Cells(ReceiverRemarkCol, row)});
    return rows;
}

void TRemoteReceiverPage::SetRemoterKeyRemarks(const QStringList& remarks)
{
    // Goes by position and stops at the shorter side: three remarks fill rows 1 to 3 and leave the
    // others as they are, and surplus remarks are ignored.
    for (int row = 1; row < strgrdRemoterKey->RowCount() && row <= remarks.size(); ++row)
        strgrdRemoterKey->SetCells(ReceiverRemarkCol, row, remarks.at(row - 1));
}

void TRemoteReceiverPage::SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows)
{
    // Writes the key cell as well as the remark. The label of the current key is not touched, so
    // it keeps its value until a key is taken again.
    for (int row = 1; row < strgrdRemoterKey->RowCount() && row <= int(rows.size()); ++row) {
        strgrdRemoterKey->SetCells(ReceiverKeyCol, row, rows[std::size_t(row - 1)].Key);
        strgrdRemoterKey->SetCells(ReceiverRemarkCol, row, rows[std::size_t(row - 1)].Remark);
    }
}

void TRemoteReceiverPage::bitbtnEditKeyRemarkInReceiverClick()
{
    if (!IsDeviceChosen())
        return;
    // The whole page is off while the dialog runs, so neither the device nor the key can be
    // changed on it.
    const TDisabledWhile<QWidget> off(this);
    Quietly([this] {
        RunFamilyDialog<IEditPanelKeyRemarkEntry>(
            EditPanelKeyRemarkFormName, host_.Window(), [](IEditPanelKeyRemarkEntry& dialog) {
                // The dialog gets the device from the shared CurIR values, which were set when the
                // device was taken.
                return dialog.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurIRModel, CurIRSubNetID,
                                                     CurIRDeviceID, QString(), KeyRemarkRemoteSender, false, 0, 0);
            });
    });
}

void TRemoteReceiverPage::bitbtnSetModeNewClick()
{
    if (!IsDeviceChosen())
        return;
    const TDisabledWhile<QPushButton> off(bitbtnSetModeNew);
    Quietly([this] {
        const TWaitCursor hourglass;
        // The dialog call below does not pass the modes; they are put into the shared KeyModeBuf
        // first, key 1 at index 0, looked up from the texts now in the grid.
        for (int key = 1; key <= ReceiverKeys; ++key)
            KeyModeBuf[std::size_t(key - 1)] =
                GetIDFrmNote(PublicQuery1, QStringLiteral("defNewKeyMode"), strgrdRemoterKey->Cells(ModeCol, key));
        // Everything from the third part on, so hyphens inside the model survive: "1-25-AB-C"
        // gives "AB-C".
        const QString model = cboDeviceInReceiver->currentText().trimmed().section(QLatin1Char('-'), 2);
        // The dialog has the keys read again through the window once it changed a mode.
        RunFamilyDialog<ISetModeNewEntry>(SetModeNewFormName, host_.Window(), [&](ISetModeNewEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(CurIRSubNetID, CurIRDeviceID, 0, CurIRDeviceType, model);
        });
    });
}

void TRemoteReceiverPage::pomnuitemRefreshInReceiverClick()
{
    if (!IsDeviceChosen())
        return;
    // Clears for the current key only, but then runs the whole device chain again, with all keys
    // read anew. If the clearing fails, nothing is read.
    if (ClearReceiverKeyObjectRows(CurIRDIndex, CurIRItemNo))
        cboDeviceInReceiverClick();
}
