/*
 * Finds devices on the bus in three ways and lists them: a fast search over all sub-nets, an
 * advanced search over one sub-net or a range of device IDs, and a single address typed by hand.
 * The searches run inside their click handlers while events go on being processed, so Cancel and
 * close can arrive in the middle, and the flags isSearchRunning_ and isCancelled_ carry that
 * between the handlers. Range answers come in through the shared AdvSearchResults, one record for
 * each device ID. Found devices can be handed to the main window's list, and closing with results
 * not yet handed over asks about it first.
 */
#include "mainwindow/tools/unitSearchDevice.h"
#include "ui/grids/zanColumnWidths.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanListView.h"
#include "foundation/catalogue/zanLookup.h"
#include "mainwindow/zanEditorReadNotice.h"
#include "mainwindow/zanMainDeviceLists.h"
#include "foundation/text/zanMessage.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/requests/zanSearchRequests.h"
#include "ui/events/zanWaitCursor.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanWorkTable.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Used by the two searches that collect many answers to one request. Questions to single devices
// of a range go out with AdvancedSearchContext instead.
constexpr quint16 SearchContext = 1;

// The remark of an advanced-search record: its 20 bytes, ending at the first zero byte.
QString RecordRemark(const TAdvSearchResult& record)
{
    std::array<quint8, 9 + RemarkBusBytes> frame{};   // GetRemark counts from payload byte 0, frame byte 9
    bool ended = false;
    for (int i = 0; i < RemarkBusBytes; ++i) {
        // Once set, ended stays set, so whatever follows the first zero is blanked too: the bytes
        // 48 69 00 7A become 48 69 00 00, and leftovers behind the end do not show up in the
        // remark.
        ended = ended || record.Remark[std::size_t(i)] == 0;
        frame[std::size_t(9 + i)] = ended ? 0 : record.Remark[std::size_t(i)];
    }
    return GetRemark(frame, 0, RemarkBusBytes);
}

// Every tmpDevice row counts as neither found nor on line until it answers the search that starts.
void ForgetEarlierSearch()
{
    ExecSQL(QStringLiteral("update tmpDevice set IsSearchDevice=0, IsOnLine=0"));
}

} // namespace

TfrmSearchDevice::TfrmSearchDevice(QWidget* owner) : TZanFormOf<QDialog>(owner, SearchFormName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    grpSelSubNetID = NewControl<QGroupBox>("grpSelSubNetID", this);
    bitbtnSearchDevice = NewControl<QPushButton>("bitbtnSearchDevice", grpSelSubNetID);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpSelSubNetID);
    cboSubNetID = NewControl<QComboBox>("cboSubNetID", grpSelSubNetID);
    lblFrom = NewControl<QLabel>("lblFrom", grpSelSubNetID);
    edtFrom = NewControl<QLineEdit>("edtFrom", grpSelSubNetID);
    lblTo = NewControl<QLabel>("lblTo", grpSelSubNetID);
    edtTo = NewControl<QLineEdit>("edtTo", grpSelSubNetID);
    BitBtnAdvanS = NewControl<QPushButton>("BitBtnAdvanS", grpSelSubNetID);
    lblAddSubNetID = NewControl<QLabel>("lblAddSubNetID", grpSelSubNetID);
    editSubNetID = NewControl<QLineEdit>("editSubNetID", grpSelSubNetID);
    lblAddDeviceID = NewControl<QLabel>("lblAddDeviceID", grpSelSubNetID);
    editDevice = NewControl<QLineEdit>("editDevice", grpSelSubNetID);
    bitbtnAdd = NewControl<QPushButton>("bitbtnAdd", grpSelSubNetID);
    grpOnlineDevice = NewControl<QGroupBox>("grpOnlineDevice", this);
    lsvOnlineDevice = NewControl<QTreeWidget>("lsvOnlineDevice", grpOnlineDevice);
    lblCountDevice = NewControl<QLabel>("lblCountDevice", grpOnlineDevice);
    lblCountDeviceValue = NewControl<QLabel>("lblCountDeviceValue", grpOnlineDevice);
    bitbtnSetSubNetID = NewControl<QPushButton>("bitbtnSetSubNetID", this);
    bitbtnCancelSearch = NewControl<QPushButton>("bitbtnCancelSearch", this);
    bitbtnAddAll = NewControl<QPushButton>("bitbtnAddAll", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    // Runs after the last button is created, as findChildren knows no later ones. Without it Enter
    // in an edit could press a button besides running the edit's own handler.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    for (QLineEdit* edit : {edtFrom, edtTo, editSubNetID, editDevice})
        edit->setMaxLength(3);
    // With 255 at both ends an advanced search starts out as a broadcast to the whole sub-net,
    // until the user narrows the range.
    edtFrom->setText(QStringLiteral("255"));
    edtTo->setText(QStringLiteral("255"));

    SetUpListView(lsvOnlineDevice, {});
    lsvOnlineDevice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvOnlineDevice->header()->setStretchLastSection(false);
    // The order fixes the image numbers: the picture for state true has index 0 and the one for
    // false index 1.
    SetListImages(lsvOnlineDevice, {ReadIconFile(GetStateIconPath(true)), ReadIconFile(GetStateIconPath(false))});

    LoadFormIcon(this, QStringLiteral("Search1.ico"));
    CreateForm();
    SetColumns();
    lblCountDeviceValue->setText(QStringLiteral("0"));
    FillSubNetCombo(cboSubNetID);

    connect(bitbtnSearchDevice, &QPushButton::clicked, this, [this] { bitbtnSearchDeviceClick(); });
    connect(BitBtnAdvanS, &QPushButton::clicked, this, [this] { BitBtnAdvanSClick(); });
    connect(bitbtnAdd, &QPushButton::clicked, this, [this] { bitbtnAddClick(); });
    connect(bitbtnAddAll, &QPushButton::clicked, this, [this] { bitbtnAddAllClick(); });
    connect(bitbtnCancelSearch, &QPushButton::clicked, this, [this] { bitbtnCancelSearchClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { bitbtnCloseClick(); });
    connect(bitbtnSetSubNetID, &QPushButton::clicked, this, [this] { bitbtnSetSubNetIDClick(); });
    connect(edtFrom, &QLineEdit::textEdited, this, [this] { edtFromChange(); });
    connect(edtTo, &QLineEdit::textEdited, this, [this] { edtToChange(); });
    connect(editSubNetID, &QLineEdit::returnPressed, this, [this] { editSubNetIDKeyPress(); });
    connect(editDevice, &QLineEdit::returnPressed, this, [this] { editDeviceKeyPress(); });
    // The count follows the model rather than the code that adds rows, so rows put in from
    // elsewhere are counted too. The three signals cover adding, removing and clearing.
    QAbstractItemModel* rows = lsvOnlineDevice->model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this] { lsvOnlineDeviceChange(); });
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] { lsvOnlineDeviceChange(); });
    connect(rows, &QAbstractItemModel::modelReset, this, [this] { lsvOnlineDeviceChange(); });
}

// The list's model empties itself when the list goes, which is after this window's own part has gone: the count
// it would update then belongs to a window no longer there.
TfrmSearchDevice::~TfrmSearchDevice()
{
    lsvOnlineDevice->model()->disconnect(this);
}

void TfrmSearchDevice::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSearchDevice", "00800"));
    // The order of the headings is the order of the row texts: sub-net, device and model are read
    // back by position in IsExistedAddr.
    lsvOnlineDevice->setHeaderLabels({GetLanguageText("frmSearchDevice", "00802"), GetLanguageText("public", "99826"),
                                      GetLanguageText("public", "99827"), GetLanguageText("public", "99824"),
                                      GetLanguageText("public", "99821"), GetLanguageText("public", "99825")});
}

void TfrmSearchDevice::SetColumns()
{
    // One share of the width for each of the six headings, adding up to 1. A new column needs its
    // heading and its share together.
    FitListColumns(lsvOnlineDevice, {0.08, 0.1, 0.1, 0.2, 0.22, 0.3});
}

bool TfrmSearchDevice::IsExistedAddr(const QString& subNetID, const QString& deviceID, const QString& model,
                                     bool compareModel, bool showMessage)
{
    // Addresses are compared as text, so "07" would not match a listed "7". Callers pass plain
    // decimal numbers for this reason. The search ends at the first match, so the message appears
    // once at most.
    for (int i = 0; i < lsvOnlineDevice->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lsvOnlineDevice->topLevelItem(i);
        if (SubItem(row, 0).trimmed() != subNetID.trimmed() || SubItem(row, 1).trimmed() != deviceID.trimmed())
            continue;
        if (compareModel && SubItem(row, 2).trimmed() != model.trimmed())
            continue;
        if (showMessage)
            ShowMessageBox(GetLanguageText("frmSearchDevice", "00810"), windowTitle());
        return true;
    }
    return false;
}

// ---- Searching ------------------------------------------------------------------------------------------

void TfrmSearchDevice::bitbtnSearchDeviceClick()
{
    const TWaitCursor hourglass;
    isSearchRunning_ = true;
    // A cancel from an earlier run has to be taken back first, or it would still count against
    // this one.
    isCancelled_ = false;
    // The fast search starts from an empty list, whereas the advanced search adds to what is
    // listed.
    lsvOnlineDevice->clear();
    bitbtnSearchDevice->setEnabled(false);
    // The new results have not been handed to the main window, so closing has to ask again.
    isSearchResultAdded_ = false;
    try {
        ForgetEarlierSearch();
        // Lets the emptied list and the disabled button be drawn before the search takes over.
        QCoreApplication::processEvents();
        // The last argument is asked during the search, which is how a click on Cancel ends it
        // from inside this call.
        ReadAllOnLineDevice(SearchContext, QStringLiteral("255"), [this] { return IsCancelled(); });
    } catch (...) {
        // The devices found so far stay listed.
    }
    lsvOnlineDeviceChange();
    isSearchRunning_ = false;
    bitbtnSearchDevice->setEnabled(true);
}

void TfrmSearchDevice::BitBtnAdvanSClick()
{
    const TWaitCursor hourglass;
    BitBtnAdvanS->setEnabled(false);
    // The cancel button sets both this shared flag and the window's own, so both are cleared
    // before a new search.
    IsStopSearch = false;
    isCancelled_ = false;
    isSearchRunning_ = true;
    try {
        const QString subNetID = cboSubNetID->currentText().trimmed();
        if (subNetID.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmSearchDevice", "00813"), windowTitle());
        } else if (IsAddressText(edtFrom->text(), 0, 255, true) && IsAddressText(edtTo->text(), 0, 255, true)
                   && IsAddressText(subNetID, 0, 255, true)) {
            const int from = AddressByte(edtFrom->text());
            const int to = AddressByte(edtTo->text());
            // One empty record for each device ID: 10 to 12 gives three, and the broadcast gives
            // one. A range typed backwards, such as 20 to 10, comes to -9 and is held at 0, and
            // the loop below then makes no pass.
            AdvSearchResults.assign(std::size_t(std::max(to - from + 1, 0)), TAdvSearchResult{});
            advSearchIndex_ = 0;
            if (from == 255 && to == 255) {
                // Device 255 is every device of the sub-net: a broadcast, collected as a fast search is.
                ForgetEarlierSearch();
                QCoreApplication::processEvents();
                ReadAllOnLineDevice(SearchContext, subNetID, [this] { return IsCancelled(); });
            } else {
                // The counter is an int because a byte would wrap from 255 to 0 and never pass an
                // upper end of 255. The record index moves in step with it: in the range 10 to 12,
                // device 11 uses record 1. The loop also ends when the program is closing.
                for (int deviceID = from; deviceID <= to && !IsCancelled() && !IsAppClosing; ++deviceID) {
                    AskRangeDevice(AddressByte(subNetID), quint8(deviceID));
                    ++advSearchIndex_;
                }
            }
        }
    } catch (...) {
        // The devices found so far stay listed.
    }
    lsvOnlineDeviceChange();
    BitBtnAdvanS->setEnabled(true);
    isSearchRunning_ = false;
}

// Asks one device and, when it answered, lists it, saves it and marks it as found. The caller must
// have sized AdvSearchResults and set advSearchIndex_ first.
void TfrmSearchDevice::AskRangeDevice(quint8 subNetID, quint8 deviceID)
{
    TAdvSearchResult& record = AdvSearchResults.at(std::size_t(advSearchIndex_));
    // Found is what the wait below watches, so it has to be 0 before the question goes out.
    record.Found = 0;
    // The first function reports that the answer is in, the second that the user has cancelled.
    SearchDeviceBroadcast(subNetID, deviceID, AdvancedSearchContext,
                          [this] { return AdvSearchResults.at(std::size_t(advSearchIndex_)).Found == 1; },
                          [this] { return IsCancelled(); });
    // Read again: the record may have been filled meanwhile, and AdvSearchResults is not resized during a search.
    const TAdvSearchResult& found = AdvSearchResults.at(std::size_t(advSearchIndex_));
    // A silent device or a cancelled wait leaves Found at 0, and then neither the list nor the
    // database is changed.
    if (found.Found != 1)
        return;
    QCoreApplication::processEvents();
    const QString remark = RecordRemark(found);
    const QString model = GetModelFrmDeviceType(found.DeviceType);
    // A device that an earlier search of this window listed already is not listed twice.
    if (!IsExistDeviceInLsvForSearchDevice(found.SubNetID, found.DeviceID, model, remark))
        AddSearchResultRow(lsvOnlineDevice, found.SubNetID, found.DeviceID, model, remark, found.DeviceType, true);
    lsvOnlineDeviceChange();
    // This stands outside the check for a listed device, so a device found again is still saved
    // and marked without getting a second row.
    SaveSearchedDevice(found.SubNetID, found.DeviceID, found.DeviceType, found.Byte1, found.Byte2, true, remark, true);
    MarkSearchedDevice(found.SubNetID, found.DeviceID, found.DeviceType);
}

void TfrmSearchDevice::bitbtnAddClick()
{
    const TWaitCursor hourglass;
    isSearchRunning_ = true;
    isCancelled_ = false;
    try {
        const QString subNetID = editSubNetID->text().trimmed();
        const QString deviceID = editDevice->text().trimmed();
        // The limit is 254, as one device is meant here and not a broadcast. The typed texts go
        // through AddressByte and back, so "007" is compared as "7" with the rows. The model is
        // left empty because it is not compared, and the last argument makes IsExistedAddr tell
        // the user about a duplicate.
        if (IsAddressText(subNetID, 0, 254, true) && IsAddressText(deviceID, 0, 254, true)
            && !IsExistedAddr(QString::number(AddressByte(subNetID)), QString::number(AddressByte(deviceID)), {},
                              false, true)) {
            bool added = false;
            {
                // The cancel ends the wait for the device at once, not after its last try. A silent address keeps
                // the window waiting for seconds: a notice over the list says for what, with a Cancel of its own.
                const TRequestStopScope stop([this] { return IsCancelled(); });
                // The notice is a child of the group box and could go with it while events are
                // processed during the wait. QPointer turns null in that case, and deleting null
                // does nothing. The % in the text is replaced by the address, for example 1-20.
                const QPointer<TEditorReadNotice> notice = new TEditorReadNotice(
                    grpOnlineDevice, GetLanguageText("frmSearchDevice", "00815")
                                         .replace('%', QStringLiteral("%1-%2").arg(AddressByte(subNetID))
                                                           .arg(AddressByte(deviceID))));
                connect(notice->CancelButton(), &QPushButton::clicked, this, [this] { bitbtnCancelSearchClick(); });
                added = AddDeviceByRemark(AddressByte(subNetID), AddressByte(deviceID), true);
                delete notice.data();
            }
            // Asked after the block has ended, so the notice is gone and the stop scope has been
            // left before the message box opens. The text tells a cancel from a device that could
            // not be added.
            if (!added)
                ShowMessageBox(IsCancelled() ? GetLanguageText("frmSearchDevice", "00814")
                                             : GetLanguageText("frmSearchDevice", "00809"),
                               windowTitle());
        }
    } catch (...) {
        // Nothing more is listed.
    }
    isSearchRunning_ = false;
}

void TfrmSearchDevice::bitbtnAddAllClick()
{
    TfrmMainZanVelmora* main = MainWindow();
    // The flag is set when the main window reports success. After a failure it stays as it was, so
    // closing can still offer to add the results.
    if (main && main->RefreshOnLineDeviceList(false, false, 0, 0))
        isSearchResultAdded_ = true;
}

// ---- Cancel and close -------------------------------------------------------------------------------------

void TfrmSearchDevice::bitbtnCancelSearchClick()
{
    const TWaitCursor hourglass;
    bitbtnCancelSearch->setEnabled(false);
    // The whole search stops, not only the wait of the device being asked.
    isCancelled_ = true;
    IsStopSearch = true;
    bitbtnCancelSearch->setEnabled(true);
    // The handler that was searching may still be further down the call stack. It leaves its loop
    // or wait when it next asks IsCancelled.
    isSearchRunning_ = false;
}

void TfrmSearchDevice::bitbtnCloseClick()
{
    QCoreApplication::processEvents();
    close();
}

// Does the work due before closing but does not prevent it: whatever the answer to the question,
// closeEvent goes on.
void TfrmSearchDevice::FormCloseQuery()
{
    if (closeQueried_)
        return;
    // Set before anything else, because the question below processes events and a second close
    // arriving meanwhile must not ask again.
    closeQueried_ = true;
    // The search is stopped first, so that it does not go on behind the question.
    if (isSearchRunning_)
        bitbtnCancelSearchClick();
    // The conditions run from left to right, so the question appears just when rows are listed and
    // have not been handed over.
    if (!isSearchResultAdded_ && lsvOnlineDevice->topLevelItemCount() > 0
        && AskYesNo(this, GetLanguageText("other", "00070"), windowTitle()))
        bitbtnAddAllClick();
}

void TfrmSearchDevice::showEvent(QShowEvent* event)
{
    // A window shown again may ask again when it closes.
    closeQueried_ = false;
    QDialog::showEvent(event);
}

void TfrmSearchDevice::closeEvent(QCloseEvent* event)
{
    // Placed here, the query covers closing from the title bar as well as the Close button.
    FormCloseQuery();
    QDialog::closeEvent(event);
}

void TfrmSearchDevice::bitbtnSetSubNetIDClick()
{
    EditSubNetsAndRefill(cboSubNetID, this);
}

// ---- Edits and the list -----------------------------------------------------------------------------------

void TfrmSearchDevice::edtFromChange()
{
    // 255 is allowed in the range edits, unlike in the edits for a single device, because it
    // stands for the whole sub-net.
    CheckTypedAddress(edtFrom, 0, 255, QStringLiteral("1"));
}

void TfrmSearchDevice::edtToChange()
{
    CheckTypedAddress(edtTo, 0, 255, QStringLiteral("1"));
}

void TfrmSearchDevice::editSubNetIDKeyPress()
{
    // With a usable device ID already typed, Enter adds the device at once; otherwise it leads to
    // the field that still needs a value.
    if (IsAddressText(editDevice->text(), 0, 254, false))
        bitbtnAddClick();
    else
        editDevice->setFocus();
}

void TfrmSearchDevice::editDeviceKeyPress()
{
    bitbtnAddClick();
}

void TfrmSearchDevice::lsvOnlineDeviceChange()
{
    // Reads the number from the list each time instead of keeping a counter, so calling it more
    // often than needed does no harm.
    lblCountDeviceValue->setText(QString::number(lsvOnlineDevice->topLevelItemCount()));
}
