/*
 * Shows the keys of one IR device in a grid and lets the user name, delete and refresh them, link
 * control objects and edit key groups. Choosing a device sets up the controls for its type, reads
 * the function switch of a 306 and then the memory use; the keys themselves are read only on
 * request, for the range typed in. That read asks the device for its key list, looks each key up
 * in tmpRemoteKeyInfo and fetches the remarks, and the selected row then sets CurIRItemNo. The
 * methods share the CurIR... globals and that table, so a device must be chosen first. Keys count
 * from 1 on screen and from 0 in the table and the requests.
 */
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "devices/remote/pages/unitRemoteCodeUpload.h"
#include "devices/remote/pages/unitRemoteKeySend.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/remote/dialogs/unitRemoteEditKeyRemark.h"
#include "devices/remote/dialogs/unitSetControlObject.h"
#include "devices/remote/dialogs/zanRemoteNumberCells.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRGroupRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteDeviceTypes.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/zanRemotePageDevice.h"
#include "devices/remote/pages/unitRemoteEditGroup.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Length given to GetRemark when the remark of a sensor key without a code is taken from the start
// of RecBuf.
constexpr int ItemRemarkBytes = 20;
// The IR function of a 306 is its universal switch 255: read with 0xE017, written with 0xE01C.
constexpr quint8 FunctionSwitch = 0xFF;
constexpr quint16 SwitchStatusRead = 0xE017;
constexpr quint16 SwitchWrite = 0xE01C;
constexpr quint16 MemoryUseRead = 0xD978;

// For the other types ReadFunctionSwitch sends nothing and reports success, so choosing such a
// device goes on as if the switch had been read.
bool HasFunctionSwitch(quint16 type)
{
    return type == 306;
}

// Decides whether the memory button and its value are visible, and whether choosing a device reads
// the value at once.
bool HasMemoryUse(quint16 type)
{
    return type == 304 || type == 306;
}

// The types 307 and 308 lie in the gap and get no group editor: 306 and 309 pass, 307 does not.
bool HasKeyGroups(quint16 type)
{
    return (type >= 302 && type <= 306) || type == 309;
}

// This text is also the mark of a key with a code: HasCode compares the cell with it, so whatever
// fills CodeCol for such a key must write exactly this string.
QString CodeText()
{
    return GetLanguageText("frmRemoteSender", "00051");
}

QString NoCodeText()
{
    return GetLanguageText("frmRemoteSender", "00060");
}

} // namespace

// The defaults and grid sizes are set before the signals are connected, so building the page runs
// none of the handlers below and sends nothing to a device.
TRemoteSenderPage::TRemoteSenderPage(IRemoteEditorHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetSender"));
    grpSelDeviceInKey = NewControl<QGroupBox>("grpSelDeviceInKey", this);
    lblDeviceInKey = NewControl<QLabel>("lblDeviceInKey", grpSelDeviceInKey);
    cboDeviceInKey = NewControl<QComboBox>("cboDeviceInKey", grpSelDeviceInKey);
    chbEnable = NewControl<QCheckBox>("chbEnable", this);
    grpKey = NewControl<QGroupBox>("grpKey", this);
    lblFrmKey = NewControl<QLabel>("lblFrmKey", grpKey);
    editFrmKey = NewControl<QLineEdit>("editFrmKey", grpKey);
    lblToKey = NewControl<QLabel>("lblToKey", grpKey);
    editToKey = NewControl<QLineEdit>("editToKey", grpKey);
    ReadsLeaveAlone({editFrmKey, editToKey});   // the range the page reads
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpKey);
    strgrdKey = NewControl<TZanStringGrid>("strgrdKey", grpKey);
    lblCurKey = NewControl<QLabel>("lblCurKey", grpKey);
    lblCurKeyValue = NewControl<QLabel>("lblCurKeyValue", grpKey);
    lblCountKeyCode = NewControl<QLabel>("lblCountKeyCode", grpKey);
    lblCountKeyCodeValue = NewControl<QLabel>("lblCountKeyCodeValue", grpKey);
    lblCountKeyNoCode = NewControl<QLabel>("lblCountKeyNoCode", grpKey);
    lblCountKeyNoCodeValue = NewControl<QLabel>("lblCountKeyNoCodeValue", grpKey);
    bitbtnEditKeyRemark = NewControl<QPushButton>("bitbtnEditKeyRemark", grpKey);
    bitbtnDeleteKey = NewControl<QPushButton>("bitbtnDeleteKey", grpKey);
    bibtnEditAllkey = NewControl<QPushButton>("bibtnEditAllkey", grpKey);
    gbNewFunction = NewControl<QGroupBox>("gbNewFunction", this);
    btnSetObject = NewControl<QPushButton>("btnSetObject", gbNewFunction);
    gbGroupEdit = NewControl<QGroupBox>("gbGroupEdit", this);
    btnEditGroup = NewControl<QPushButton>("btnEditGroup", gbGroupEdit);
    grpDownload = new TRemoteCodeUploadBox(host, *this);
    grpSendCode = new TRemoteKeySendBox(host, *this);
    bitbtnCloseInKey = NewCloseButton(host.Window(), this);
    bitbtnCloseInKey->setObjectName(QStringLiteral("bitbtnCloseInKey"));
    bibtnReadCPU = NewControl<QPushButton>("bibtnReadCPU", this);
    lbReadCPUValue = NewControl<QLabel>("lbReadCPUValue", this);
    // Hidden until a device is chosen whose type passes HasMemoryUse.
    bibtnReadCPU->setVisible(false);
    lbReadCPUValue->setVisible(false);
    lbReadCPUValue->setText(QStringLiteral("0"));

    // Shown once a 306 is chosen, and not hidden again.
    chbEnable->setVisible(false);
    strgrdKey->SetEditing(false);
    strgrdKey->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdKey->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdKey->SetColCount(4);
    // Row 0 holds the headings, so an empty grid still has one key row below them.
    strgrdKey->SetRowCount(2);
    editFrmKey->setText(QStringLiteral("1"));
    editToKey->setText(QStringLiteral("5"));
    for (QLineEdit* edit : {editFrmKey, editToKey}) {
        edit->setMaxLength(3);
        // textEdited comes only from typing, not from setText, so the defaults set above do not
        // pass through AcceptTypedNumber.
        connect(edit, &QLineEdit::textEdited, this, [edit] { AcceptTypedNumber(edit, RemoteKeyRange); });
    }
    for (QLabel* count : {lblCurKeyValue, lblCountKeyCodeValue, lblCountKeyNoCodeValue})
        count->setText(QStringLiteral("0"));

    pomnuitemRefreshKey = new QAction(this);
    pomnuitemRefreshKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pomnuitemEditCurKeyRemark = new QAction(this);
    pomnuitemDeleteCurKey = new QAction(this);
    pomnuitemDeleteCurKey->setShortcut(Qt::Key_Delete);
    for (QAction* item : {pomnuitemRefreshKey, pomnuitemEditCurKeyRemark, pomnuitemDeleteCurKey}) {
        // The shortcuts work only while the grid or a child of it has the focus. With a wider
        // context the Delete key pressed in one of the range fields could ask to delete the
        // current key.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        strgrdKey->addAction(item);
    }
    strgrdKey->setContextMenuPolicy(Qt::ActionsContextMenu);
    strgrdKey->installEventFilter(this);
    pages->addTab(this, QString());

    // activated is emitted for a choice made by the user, not for an index set by code; that is
    // why Enter calls the handler itself.
    connect(cboDeviceInKey, &QComboBox::activated, this, [this] { cboDeviceInKeyClick(); });
    connect(editFrmKey, &QLineEdit::returnPressed, this, [this] { editToKey->setFocus(); });
    // Return in the first field moves on to the second, and Return there starts the read.
    connect(editToKey, &QLineEdit::returnPressed, this, [this] {
        bitbtnEnter->setFocus();
        bitbtnEnterClick();
    });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    // The signal counts table rows, while the cell methods count the heading as row 0; GridRow
    // converts between the two. The signal also comes when only the column changes, so the handler
    // must bear being run twice for one row.
    connect(strgrdKey, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdKeySelectCell(strgrdKey->GridRow(row)); });
    connect(strgrdKey, &QTableWidget::cellDoubleClicked, this, [this] { bitbtnEditKeyRemarkClick(); });
    connect(bitbtnEditKeyRemark, &QPushButton::clicked, this, [this] { bitbtnEditKeyRemarkClick(); });
    connect(pomnuitemEditCurKeyRemark, &QAction::triggered, this, [this] { bitbtnEditKeyRemarkClick(); });
    connect(bitbtnDeleteKey, &QPushButton::clicked, this, [this] { bitbtnDeleteKeyClick(); });
    connect(pomnuitemDeleteCurKey, &QAction::triggered, this, [this] { bitbtnDeleteKeyClick(); });
    connect(bibtnEditAllkey, &QPushButton::clicked, this, [this] { bibtnEditAllkeyClick(); });
    connect(pomnuitemRefreshKey, &QAction::triggered, this, [this] { pomnuitemRefreshKeyClick(); });
    connect(btnSetObject, &QPushButton::clicked, this, [this] { btnSetObjectClick(); });
    connect(btnEditGroup, &QPushButton::clicked, this, [this] { btnEditGroupClick(); });
    // clicked is not emitted by setChecked, so showing the device's state or taking back a refused
    // change does not start another write.
    connect(chbEnable, &QCheckBox::clicked, this, [this] { chbEnableClick(); });
    connect(bibtnReadCPU, &QPushButton::clicked, this, [this] { bibtnReadCPUClick(); });
}

// Two menu items copy the texts of their buttons, so the buttons must have their captions before
// this runs.
void TRemoteSenderPage::SetCaptions()
{
    strgrdKey->SetCells(KeyCol, 0, GetLanguageText("frmRemoteSender", "00044"));
    strgrdKey->SetCells(RemarkCol, 0, GetLanguageText("frmRemoteSender", "00045"));
    strgrdKey->SetCells(CodeCol, 0, GetLanguageText("frmRemoteSender", "00050"));
    pomnuitemRefreshKey->setText(GetLanguageText("public", "99830"));
    pomnuitemEditCurKeyRemark->setText(bitbtnEditKeyRemark->text());
    pomnuitemDeleteCurKey->setText(bitbtnDeleteKey->text());
}

// Only watches the resize and passes the event on, so the grid still handles it itself. The three
// shares add up to 1 and fill the width.
bool TRemoteSenderPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == strgrdKey && event->type() == QEvent::Resize)
        LayOutGridColumns(strgrdKey, {0.15, 0.55, 0.3});
    return QWidget::eventFilter(watched, event);
}

// The device is loaded only when SelectRemotePageDevice returns true; otherwise the page stays as
// it was and nothing is requested.
void TRemoteSenderPage::Enter(const QString& deviceText)
{
    if (SelectRemotePageDevice(cboDeviceInKey, chosenDevice_, deviceText))
        cboDeviceInKeyClick();
}

// Shows the message itself, so callers only have to return on false. It tests the text of the box,
// not whether the device answered.
bool TRemoteSenderPage::IsDeviceChosen() const
{
    if (!cboDeviceInKey->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
    return false;
}

void TRemoteSenderPage::cboDeviceInKeyClick()
{
    const QString text = cboDeviceInKey->currentText().trimmed();
    // The entry starts with subnet and device number: "1-20-Hall" gives 1 and 20. Later parts are
    // ignored, so a dash in the rest of the text does no harm, and an entry without two numbers
    // changes nothing.
    const std::optional<int> subNetID = TextToInt(text.section(QLatin1Char('-'), 0, 0));
    const std::optional<int> deviceID = TextToInt(text.section(QLatin1Char('-'), 1, 1));
    if (!subNetID || !deviceID)
        return;
    chosenDevice_ = text;
    bool shown = false;
    Quietly([&] {
        shown = TakeRemotePageDevice(host_, this, text, *subNetID, *deviceID);
        // The type controls go by CurIRDeviceType, so they are set only once TakeRemotePageDevice
        // has accepted the device.
        if (shown)
            ShowTypeControls();
    });
    if (!shown)
        return;
    // The box's state set from the device's answer is no click of the user's: nothing is written meanwhile.
    IsSettingIREnable = 1;
    // The memory use is read only after the switch was read, so a 306 that does not answer is not
    // asked a second time.
    const bool switchRead = ReadFunctionSwitch();
    if (switchRead) {
        bibtnReadCPU->setVisible(HasMemoryUse(CurIRDeviceType));
        lbReadCPUValue->setVisible(HasMemoryUse(CurIRDeviceType));
        if (HasMemoryUse(CurIRDeviceType))
            bibtnReadCPUClick();
    }
    IsSettingIREnable = 0;
    // After a failed read the focus stays where it is; otherwise the range fields are made ready
    // for typing. The keys are not read here.
    if (!switchRead)
        return;
    editFrmKey->setFocus();
    editFrmKey->selectAll();
}

// Returns whether the read succeeded, not the state of the switch. The state reaches the check box
// through ShowFunctionEnabled, so the box is looked at only after a successful reply.
bool TRemoteSenderPage::ReadFunctionSwitch()
{
    if (!HasFunctionSwitch(CurIRDeviceType))
        return true;
    chbEnable->setVisible(true);
    bool read = false;
    Quietly([&] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        read = SendAndWaitReply(CurIRSubNetID, CurIRDeviceID, QByteArray(1, char(FunctionSwitch)), 1,
                                SwitchStatusRead, false, QString(), QString(), 0);
    });
    if (read)
        EnableKeyGroups(chbEnable->isChecked());
    return read;
}

// Locks what depends on the IR function. The check box, the device choice and the two editor
// groups stay out of it, so the user can switch the function on again or take another device.
void TRemoteSenderPage::EnableKeyGroups(bool enabled)
{
    // The list type is spelled out because the three pointers have different classes and a plain
    // braced list would not compile.
    for (QGroupBox* group : std::initializer_list<QGroupBox*>{grpKey, grpDownload, grpSendCode})
        group->setEnabled(enabled);
}

void TRemoteSenderPage::ShowFunctionEnabled(bool enabled)
{
    chbEnable->setChecked(enabled);
}

void TRemoteSenderPage::chbEnableClick()
{
    if (IsSettingIREnable)
        return;
    // The box has already changed when the click arrives, so this is the state the user wants, not
    // the one the device has.
    const bool on = chbEnable->isChecked();
    if (!IsRemoteSenderType(CurIRDeviceType))
        return;
    // Keeps a second click from starting another write while this one waits for its reply.
    const TDisabledWhile<QCheckBox> off(chbEnable);
    bool written = false;
    Quietly([&] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        CurDeviceType = CurIRDeviceType;
        CurSwitchNo = FunctionSwitch;
        written = SendAndWaitReply(CurIRSubNetID, CurIRDeviceID,
                                   BytesOf({FunctionSwitch, on ? RemoteSwitchOn : RemoteSwitchOff}), 2, SwitchWrite,
                                   false, QString(), QString(), 0);
    });
    if (written)
        EnableKeyGroups(on);
    else
        // The device kept its state: the box shows that state, not the one it refused.
        chbEnable->setChecked(!on);
}

void TRemoteSenderPage::ShowTypeControls()
{
    gbNewFunction->setVisible(IsRemoteSenderType(CurIRDeviceType));
    gbGroupEdit->setVisible(HasKeyGroups(CurIRDeviceType));
}

// Gives the typed range, or nothing after putting the focus on the field to correct. Both ends
// belong to it: 7 to 7 is one key, while 5 to 3 is refused with a message. Several callers use it
// only as a check and drop the numbers.
std::optional<std::pair<int, int>> TRemoteSenderPage::ValidKeyRange()
{
    for (QLineEdit* edit : {editFrmKey, editToKey})
        if (!IsNumericInRange(edit->text().trimmed(), true, RemoteKeyRange.Low, RemoteKeyRange.High, true)) {
            edit->setFocus();
            edit->selectAll();
            return std::nullopt;
        }
    const int first = TextToInt(editFrmKey->text().trimmed()).value_or(0);
    const int last = TextToInt(editToKey->text().trimmed()).value_or(0);
    if (last < first) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00046"), host_.Caption());
        editToKey->setFocus();
        return std::nullopt;
    }
    return std::pair{first, last};
}

// The common way into a key read: the button, Return, the refresh, deleting all keys and the
// control object dialog end up here. The range is fixed before the read starts, so typing during
// the wait does not change it.
void TRemoteSenderPage::bitbtnEnterClick()
{
    if (!IsDeviceChosen())
        return;
    const std::optional<std::pair<int, int>> range = ValidKeyRange();
    if (!range)
        return;
    const TDisabledWhile<QPushButton> off(bitbtnEnter);
    Quietly([&] {
        const TWaitCursor hourglass;
        // Closing is refused while the range is read: every request waits inside this handler.
        const TRemoteHostBusy busy(host_);
        ReadKeyRange(range->first, range->second);
    });
}

// Asks for the key list in batches and stops at the first failure. If the batch size were 10, 25
// keys would give requests of 10, 10 and 5, and 20 keys just two of 10. With no keys it sends
// nothing and succeeds. It needs the counts the D914 request of ReadKeyRange goes before.
bool TRemoteSenderPage::ReadKeyList()
{
    const int keyCount = IRSenderKeyCount;
    // A count that is a multiple of the batch size ends with a full batch, never with an empty one.
    for (int batch = 0; batch * IRKeyBatchSize < keyCount; ++batch) {
        // IRSenderKeyCount2 is looked at again for each later batch, whereas the total is copied
        // once, so the number of batches cannot change during the loop.
        const quint8 from = batch == 0 ? FirstKeyNo : IRSenderKeyCount2;
        const int size = std::min(IRKeyBatchSize, keyCount - batch * IRKeyBatchSize);
        if (!ReadRemoteHowManyKeys(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, from, quint8(size)))
            return false;
    }
    return true;
}

// Returns false at the first request that fails. The grid then keeps the rows filled so far, while
// the two counts below it still show the values from before.
bool TRemoteSenderPage::ReadKeyRange(int first, int last)
{
    // The requests below wait for replies, so the key loop works on copies and stays with one
    // device even if the shared values change meanwhile.
    const quint8 subNetID = CurIRSubNetID;
    const quint8 deviceID = CurIRDeviceID;
    const quint16 type = CurIRDeviceType;
    const QString dIndex = CurIRDIndex;
    // Cleared before the first request, so a failed read cannot leave the on and off keys of an
    // earlier device in use.
    grpSendCode->ShowSwitchSendControls(false);
    controlKeyOn_ = 0;
    controlKeyOff_ = 0;
    if (IsRemoteSenderType(type)) {
        if (!ReadRemoteD962(subNetID, deviceID, type))
            return false;
        controlKeyOn_ = ControlKeyNo1;
        controlKeyOff_ = ControlKeyNo2;
    }
    ClearGridCells(strgrdKey);
    // One row for each key and one for the headings: 3 to 7 gives 6 rows, with key 3 in row 1 and
    // key 7 in row 5.
    strgrdKey->SetRowCount(last - first + 2);
    for (int row = 1; row <= last - first + 1; ++row)
        strgrdKey->SetCells(KeyCol, row, QString::number(first + row - 1));
    // Row 0 holds the headings and no key, so the first key row stands in when no key row is
    // current.
    ShowSendControlsFor(std::max(strgrdKey->Row(), 1));
    // The order matters: the list is read only after the D914 request succeeded, and the table is
    // searched only after both.
    if (!ReadRemoteHowManyKeysD914(subNetID, deviceID, type, IRKeyListContext) || !ReadKeyList())
        return false;
    int withCode = 0;
    int withoutCode = 0;
    for (int row = 1; row < strgrdKey->RowCount(); ++row) {
        // Turns the row into the index counted from 0: with first 3, row 1 is index 2 and shows
        // key 3.
        const quint8 key = quint8(first + row - 2);
        if (!HasRows(QStringLiteral("select KeyIndex from tmpRemoteKeyInfo where DIndex=? and KeyIndex=?"),
                     {DIndexParam(dIndex), key})) {
            ++withoutCode;
            strgrdKey->SetCells(CodeCol, row, NoCodeText());
            // A remote sensor names its keys without a code too: the item remark of the key.
            if (IsRemoteSensorType(type)) {
                if (!ReadRemoteRemark(subNetID, deviceID, key, type))
                    return false;
                // Taken straight from the reply buffer, before the request for the next key can
                // overwrite it.
                strgrdKey->SetCells(RemarkCol, row, GetRemark(RecBuf, 0, ItemRemarkBytes));
            }
            continue;
        }
        // Emptied for each key, so the remark of the key before cannot show up here. The remark
        // takes two requests, differing in the argument 0 and 1, and the text is used only after
        // the second.
        IRCodeText.clear();
        if (!ReadRemoteKeyRemark(subNetID, deviceID, type, key, 0, 0))
            return false;
        ++withCode;
        strgrdKey->SetCells(CodeCol, row, CodeText());
        if (!ReadRemoteKeyRemark(subNetID, deviceID, type, key, 1, 0))
            return false;
        strgrdKey->SetCells(RemarkCol, row, IRCodeText);
        // Keeps the table in step with the grid: the remark editor reads the remark from here
        // again after it closes.
        ExecSQL(QStringLiteral("update tmpRemoteKeyInfo set Remark=?, IsHadUpdatedRemark=1 where DIndex=? and KeyIndex=?"),
                {IRCodeText, DIndexParam(dIndex), key});
    }
    lblCountKeyCodeValue->setText(QString::number(withCode));
    lblCountKeyNoCodeValue->setText(QString::number(withoutCode));
    IsRemoteKeyListValid = false;
    // Filling cells does not change the current cell and so emits no signal; the call brings the
    // key label, CurIRItemNo and the send controls up to date with the new rows.
    strgrdKeySelectCell(std::max(strgrdKey->Row(), 1));
    return true;
}

void TRemoteSenderPage::strgrdKeySelectCell(int row)
{
    grpSendCode->statxtCurStatus->setText(GetLanguageText("frmRemoteSender", "00052"));
    const QString key = strgrdKey->Cells(KeyCol, row);
    lblCurKeyValue->setText(key);
    // Key 7 sets item 6. A row without a number leaves the item of the earlier selection in place,
    // so CurIRItemNo alone does not prove that the current row holds a key.
    if (const std::optional<int> number = TextToInt(key); number && *number >= 1)
        CurIRItemNo = quint8(*number - 1);
    ShowSendControlsFor(row);
}

// Picks the switch controls by the on and off keys found by the last read. With 5 and 6, either
// key shows the pair; with 5 and 0, only key 5 shows them, and it is handed over for both places.
// With no on key, or a device that is no sender, they stay hidden.
void TRemoteSenderPage::ShowSendControlsFor(int row)
{
    const std::optional<int> key = TextToInt(strgrdKey->Cells(KeyCol, row).trimmed());
    if (!key || !IsRemoteSenderType(CurIRDeviceType) || controlKeyOn_ == 0) {
        grpSendCode->ShowSwitchSendControls(false);
        return;
    }
    if (controlKeyOff_ != 0 && (*key == controlKeyOn_ || *key == controlKeyOff_))
        grpSendCode->ShowSwitchKeys(GetLanguageText("frmSetControlObject", "00007"), controlKeyOn_, controlKeyOff_);
    else if (controlKeyOff_ == 0 && *key == controlKeyOn_)
        grpSendCode->ShowSwitchKeys(GetLanguageText("frmSetControlObject", "00006"), controlKeyOn_, controlKeyOn_);
    else
        grpSendCode->ShowSwitchSendControls(false);
}

// Gives the key number as shown, counted from 1; callers subtract 1 for requests and the table. An
// empty or out of range cell brings a message and no value.
std::optional<int> TRemoteSenderPage::CurrentKey() const
{
    const std::optional<int> key = TextToInt(strgrdKey->Cells(KeyCol, strgrdKey->Row()).trimmed());
    if (!key || *key < RemoteKeyRange.Low || *key > RemoteKeyRange.High) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00047"), host_.Caption());
        return std::nullopt;
    }
    return key;
}

bool TRemoteSenderPage::HasCode(int row) const
{
    return strgrdKey->Cells(CodeCol, row) == CodeText();
}

// Counts from the grid without asking the device, after a single key was deleted. With 6 rows, 2
// of them with a code, it shows 2 and 3, the heading row being left out.
void TRemoteSenderPage::CountKeysWithCode()
{
    int withCode = 0;
    for (int row = 1; row < strgrdKey->RowCount(); ++row)
        withCode += HasCode(row) ? 1 : 0;
    lblCountKeyCodeValue->setText(QString::number(withCode));
    lblCountKeyNoCodeValue->setText(QString::number(strgrdKey->RowCount() - 1 - withCode));
}

void TRemoteSenderPage::bibtnReadCPUClick()
{
    if (!IsDeviceChosen() || !ValidKeyRange())
        return;
    const TDisabledWhile<QPushButton> off(bibtnReadCPU);
    // Reset before the request, so a failed read does not leave the value of another device
    // standing. The new value comes in through ShowMemoryUse.
    lbReadCPUValue->setText(QStringLiteral("0"));
    Quietly([this] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        SendAndWaitReply(CurIRSubNetID, CurIRDeviceID, QByteArray(), 0, MemoryUseRead, false, QString(), QString(),
                         0);
    });
}

void TRemoteSenderPage::ShowMemoryUse(const QString& percentText)
{
    lbReadCPUValue->setText(percentText);
}

void TRemoteSenderPage::bitbtnEditKeyRemarkClick()
{
    if (!IsDeviceChosen() || !ValidKeyRange())
        return;
    const std::optional<int> key = CurrentKey();
    if (!key)
        return;
    // Remembered before the dialog opens, so the remark read back goes to the row it was opened
    // for.
    const int row = strgrdKey->Row();
    CurIRItemNo = quint8(*key - 1);
    // Only a key with a code can be renamed here, even though the remarks of a sensor's keys
    // without one are shown too.
    if (!HasCode(row)) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00071"), host_.Caption());
        return;
    }
    Quietly([&] {
        TfrmRemoteEditKeyRemark dialog(host_.Window());
        dialog.ReceiveValueFrmSrcForm(CurIRSubNetID, CurIRDeviceID, strgrdKey->Cells(RemarkCol, row),
                                      quint8(*key - 1), CurIRDIndex, CurIRDeviceType);
        dialog.exec();
        // The remark the key's row holds now: the dialog wrote it there once the device took it.
        QString remark;
        GetSearchResultFrmDB(QStringLiteral("select Remark from tmpRemoteKeyInfo where DIndex=? and KeyIndex=?"),
                             QStringLiteral("Remark"), QString(), remark, {DIndexParam(CurIRDIndex), *key - 1});
        strgrdKey->SetCells(RemarkCol, row, remark);
    });
}

void TRemoteSenderPage::bitbtnDeleteKeyClick()
{
    if (!IsDeviceChosen() || !ValidKeyRange())
        return;
    const std::optional<int> key = CurrentKey();
    if (!key)
        return;
    const int row = strgrdKey->Row();
    CurIRItemNo = quint8(*key - 1);
    if (!HasCode(row)) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00087"), host_.Caption());
        return;
    }
    if (!AskYesNo(host_.Window(), GetLanguageText("frmRemoteSender", "00061"), host_.Caption()))
        return;
    const TDisabledWhile<QPushButton> off(bitbtnDeleteKey);
    Quietly([&] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        // The device comes first: the table row goes only if the device deleted the key, and the
        // grid changes only if both succeeded. Key 5 is index 4 in both places.
        if (DeleteRemoteKey(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, quint8(*key - 1))
            && ExecSQL(QStringLiteral("delete from tmpRemoteKeyInfo where DIndex=? and KeyIndex=?"),
                       {DIndexParam(CurIRDIndex), *key - 1})) {
            strgrdKey->SetCells(CodeCol, row, NoCodeText());
            ShowMessageBox(GetLanguageText("frmRemoteSender", "00063"), host_.Caption());
        }
    });
    CountKeysWithCode();
}

void TRemoteSenderPage::bibtnEditAllkeyClick()
{
    if (!IsDeviceChosen() || !ValidKeyRange())
        return;
    if (!AskYesNo(host_.Window(), GetLanguageText("frmRemoteSender", "00085"), host_.Caption()))
        return;
    const TDisabledWhile<QPushButton> off(bibtnEditAllkey);
    Quietly([this] {
        const TWaitCursor hourglass;
        const TRemoteHostBusy busy(host_);
        if (DeleteRemoteKeyD9E0(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType)
            && ExecSQL(QStringLiteral("delete from tmpRemoteKeyInfo where DIndex=?"), {DIndexParam(CurIRDIndex)}))
            ShowMessageBox(GetLanguageText("frmRemoteSender", "00086"), host_.Caption());
    });
    // Reads the range again whether or not the deletion succeeded, so the grid shows what the
    // device reports rather than what was asked of it.
    bitbtnEnterClick();
}

void TRemoteSenderPage::pomnuitemRefreshKeyClick()
{
    if (!IsDeviceChosen())
        return;
    // Dropped before the read, so a key that has lost its code on the device is not found through
    // a row left from an earlier read.
    Quietly([] { ExecSQL(QStringLiteral("delete from tmpRemoteKeyInfo where DIndex=?"), {DIndexParam(CurIRDIndex)}); });
    bitbtnEnterClick();
}

void TRemoteSenderPage::btnSetObjectClick()
{
    if (!IsDeviceChosen())
        return;
    Quietly([this] {
        TfrmSetControlObject dialog(host_.Window());
        // Holds this page by pointer, which is sound because the dialog is local and exec returns
        // before the page's method ends. An empty range field skips the read instead of raising a
        // complaint as the dialog closes.
        dialog.ReadAgainOnClose = [this] {
            if (!editFrmKey->text().trimmed().isEmpty() && !editToKey->text().trimmed().isEmpty())
                bitbtnEnterClick();
        };
        // What it reads as it opens is the dialog's read, named after it.
        ReceiveIntoDialog(dialog, dialog, [](TfrmSetControlObject& entry) {
            entry.LoadControlObject(CurIRSubNetID, CurIRDeviceID, CurIRModel, CurIRDeviceType);
            return true;
        });
        dialog.exec();
    });
}

void TRemoteSenderPage::btnEditGroupClick()
{
    if (!IsDeviceChosen())
        return;
    Quietly([this] {
        TfrmRemoteEditGroup dialog(host_.Window());
        // The dialog gets the address but not the type; the check on the type is the visibility of
        // the group box, set by ShowTypeControls.
        dialog.ReceiveValueFrmSrcForm(CurIRSubNetID, CurIRDeviceID);
        dialog.exec();
    });
}
