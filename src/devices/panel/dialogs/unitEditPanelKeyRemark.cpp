/*
 * Edits the remarks of a device's keys for several kinds of opener: panels, wireless panels, DMX
 * devices, remote senders and ultrasonic sensors. ReceiveValueFrmSrcForm stores the opener's
 * values, then lists the keys from tblKey (database way) or from the opener's form (device way).
 * The grid's key text is the only record of which key a row means, so each save turns it back into
 * a number, with DeviceKeyOf or DatabaseKeyOf. The device way writes key by key and follows each
 * write with its working row; the database way writes all rows in one transaction. RefreshEditor
 * hands the result back to the opener by kind.
 */
#include "devices/panel/dialogs/unitEditPanelKeyRemark.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/requests/zanKeyRemarkRequests.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr quint16 PagedWithoutFlagType = 285;   // numbers its keys across pages whatever the opener says
constexpr quint16 UltrasonicType = 308;
constexpr int UltrasonicPauseMs = 200;          // the sensor takes its time to store a remark
// A key travels as one byte; a larger number would wrap when cast, 256 becoming 0.
constexpr int LargestBusKey = 255;

// These types take their key number counted from 0, see WriteKeyRemark.
bool IsRemote305Type(quint16 type)
{
    return type == 303 || type == 304 || type == 305 || type == 309;
}

// The first number of a key text ("3", "3-Up").
std::optional<int> KeyNumberOf(const QString& text)
{
    // The whole part before the dash must be a number: "3-Up" gives 3, while "Up" gives nothing.
    bool ok = false;
    const int key = GetSubString(text, 1, QStringLiteral("-")).trimmed().toInt(&ok);
    return ok ? std::optional<int>(key) : std::nullopt;
}

// Passes on a key from 1 to 255 and turns any other number into nothing, so callers need to test
// only for a missing key.
std::optional<int> BusKey(std::optional<int> key)
{
    return key && *key >= 1 && *key <= LargestBusKey ? key : std::nullopt;
}

// The project's keys of the device, number and remark as texts.
QList<QStringList> StoredKeyRows(const QString& dIndex)
{
    // A failed query gives an empty list, the same as a device without keys.
    QList<QStringList> rows;
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select KeyIndex,Remark from tblKey where DIndex=? order by KeyIndex"),
                      {DIndexParam(dIndex)}))
        return rows;
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString()};
    return rows;
}

// DMX devices have a key page of their own; other kinds use the panel's. The result can be null,
// so callers test it.
IPanelKeyPageLink* KeyPageOf(quint8 kind)
{
    return FindFormAs<IPanelKeyPageLink>(kind == KeyRemarkDMX ? DMXKeyPageFormName : PanelKeyPageFormName);
}

// Like KeyPageOf, for the editors that show remote keys; callers test for null here too.
IRemoterKeyGridLink* RemoterGridOf(quint8 kind)
{
    return FindFormAs<IRemoterKeyGridLink>(kind == KeyRemarkUltrasonic ? UltrasonicEditorName
                                                                        : RemoteSenderEditorName);
}

} // namespace

TfrmEditPanelKeyRemark::TfrmEditPanelKeyRemark(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditPanelKeyRemarkFormName),
                      {.GridName = "strgrdRemark", .EditorName = "editRemark", .ColumnParts = {0.20, 0.751},
                       .EditorNarrower = 2}),
      strgrdRemark(ValueGrid), editRemark(ValueEditor)
{
    // Made before CreateFrame, like the extra controls of the other key dialogs.
    lblPage = NewControl<QLabel>("lblPage", grpDeviceInfo);
    lblPageValue = NewControl<QLabel>("lblPageValue", grpDeviceInfo);
    lblRemoteAddr = NewControl<QLabel>("lblRemoteAddr", grpDeviceInfo);
    lblRemoteAddrValue = NewControl<QLabel>("lblRemoteAddrValue", grpDeviceInfo);
    CreateFrame();
    // Four empty rows until the keys are listed.
    strgrdRemark->SetRowCount(5);
    LoadFormIcon(this, QStringLiteral("RemoteSender.ico"));
}

void TfrmEditPanelKeyRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmPanelKeyRemark", "00350"));
    strgrdRemark->SetCells(1, 0, GetLanguageText("frmPanelKeyRemark", "00352"));
    strgrdRemark->SetCells(2, 0, GetLanguageText("public", "99821"));
    bitbtnModifyDevice->setText(GetLanguageText("public", "99822"));
    bitbtnModifyDB->setText(GetLanguageText("public", "99823"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
}

bool TfrmEditPanelKeyRemark::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                    quint8 deviceID, const QString& dIndex, quint8 deviceKind,
                                                    bool multiPage, quint8 page, quint8 remoteIndex)
{
    IsLoading = true;
    try {
        deviceKind_ = deviceKind;
        isWireless_ = deviceKind == KeyRemarkWirelessPanel;
        multiPage_ = multiPage;
        page_ = page;
        remoteIndex_ = remoteIndex;
        dIndex_ = dIndex;
        // wayOfData enters the dialog here, so this must come before the IsDatabaseWay questions
        // below.
        FillDeviceHeader(wayOfData, deviceKind, model, subNetID, deviceID);
        deviceType_ = GetDeviceTypeFrmModel(model, subNetID, deviceID, !IsDatabaseWay());
        // The keys a page, which DeviceKeyOf multiplies by the pages before the current one.
        maxValue_ = GetMaxValueFrmDeviceType(deviceType_);
        // The database way saves with its own button, in the place of the device button.
        bitbtnModifyDevice->setVisible(!IsDatabaseWay());
        bitbtnModifyDB->setVisible(IsDatabaseWay());
        // Set before the rows are filled, because FillFromOpener hides the page labels again for
        // DMX devices and shows the remote address labels for wireless panels.
        lblPage->setVisible(multiPage);
        lblPageValue->setVisible(multiPage);
        lblPageValue->setText(QString::number(page));
        lblRemoteAddr->hide();
        lblRemoteAddrValue->hide();
        if (IsDatabaseWay())
            ShowRows(StoredKeyRows(dIndex));
        else
            FillFromOpener();
        FinishEntry();
    } catch (...) {
        // The dialog opens with what it could fill.
        IsLoading = false;
    }
    return true;
}

// Takes the keys as the opener's form lists them, without asking the device or the database. An
// opener that is not found leaves the list empty, but ShowRows still runs; an unknown kind returns
// before it.
void TfrmEditPanelKeyRemark::FillFromOpener()
{
    QList<QStringList> rows;
    switch (deviceKind_) {
    case KeyRemarkPanel:
    case KeyRemarkWirelessPanel:
    case KeyRemarkDMX:
        if (deviceKind_ == KeyRemarkPanel)
            LoadFormIcon(this, QStringLiteral("Panel1.ico"));
        if (deviceKind_ == KeyRemarkWirelessPanel) {
            LoadFormIcon(this, QStringLiteral("Wireless.ico"));
            lblRemoteAddr->show();
            lblRemoteAddrValue->show();
            // The address index counts from 0, the user's number from 1: index 0 is shown as 1.
            lblRemoteAddrValue->setText(QString::number(remoteIndex_ + 1));
        }
        if (deviceKind_ == KeyRemarkDMX) {
            setWindowTitle(GetLanguageText("frmEditChannelRemark", "05015"));
            grpDeviceInfo->setTitle(windowTitle());
            strgrdRemark->SetCells(1, 0, GetLanguageText("public", "99912"));
            lblPage->hide();
            lblPageValue->hide();
        }
        if (const IPanelKeyPageLink* page = KeyPageOf(deviceKind_))
            for (const TPanelKeyRow& row : page->KeyRows())
                rows << QStringList{row.Key, row.Remark};
        break;
    case KeyRemarkRemoteSender:
    case KeyRemarkUltrasonic:
        if (const IRemoterKeyGridLink* editor = RemoterGridOf(deviceKind_)) {
            // The ultrasonic editor supplies its own captions, which are joined to form the window
            // title.
            if (deviceKind_ == KeyRemarkUltrasonic)
                setWindowTitle(editor->RemoterCaption() + editor->KeyRemarkButtonCaption());
            else
                LoadFormIcon(this, QStringLiteral("RemoteSender.ico"));
            for (const TRemoterKeyRow& row : editor->RemoterKeyRows())
                rows << QStringList{row.Key, row.Remark};
        }
        break;
    default:
        return;   // nothing to list
    }
    ShowRows(rows);
}

void TfrmEditPanelKeyRemark::ValueEditorExit()
{
    // A text set longer than the remark takes is cut to whole characters first.
    const QString text = editRemark->text().trimmed();
    if (!IsValidString(text, MaxRemarkBytes, false))
        editRemark->setText(BusBytesToText(BusBytesFitting(text, MaxRemarkBytes)));
    TZanDialogFrame::ValueEditorExit();
}

// Turns the row's key text into the number the device knows. On paged devices the keys of earlier
// pages are added: key "2" on page 3 with 8 keys a page is 2 + 2 * 8 = 18. The range check comes
// after the addition, so a key that fits on its page can still be refused for a high page.
std::optional<int> TfrmEditPanelKeyRemark::DeviceKeyOf(int row) const
{
    std::optional<int> key = KeyNumberOf(strgrdRemark->Cells(1, row));
    if (key && (multiPage_ || deviceType_ == PagedWithoutFlagType))
        *key += (int(page_) - 1) * maxValue_;
    return BusKey(key);
}

// No page offset here, because the database list already shows KeyIndex itself. The whole text
// must be a number, so "3-Up" gives nothing.
std::optional<int> TfrmEditPanelKeyRemark::DatabaseKeyOf(int row) const
{
    bool ok = false;
    const int key = strgrdRemark->Cells(1, row).trimmed().toInt(&ok);
    return ok ? std::optional<int>(key) : std::nullopt;
}

void TfrmEditPanelKeyRemark::SayKeyOutOfRange(int row)
{
    ShowMessageBox(GetLanguageText("frmPanelKeyRemark", "00353").replace(QLatin1Char('%'), strgrdRemark->Cells(1, row)),
                   windowTitle());
}

// Chooses the request by device type and returns true only when the write succeeded. The key must
// already be within 1 to 255, as DeviceKeyOf ensures, since it is cast to a byte in each branch.
bool TfrmEditPanelKeyRemark::WriteKeyRemark(int key, const QString& remark)
{
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    // Key 1 is sent as 0 here; the other branches send the number unchanged.
    if (IsRemote305Type(deviceType_))
        return ModifyRemote305KeyRemark(subNetID, deviceID, quint8(key - 1), remark);
    if (deviceType_ == UltrasonicType) {
        // One key byte followed by the remark field.
        const QByteArray payload = QByteArray(1, char(key)) + RemarkField(remark);
        if (!SendAndWaitReply(subNetID, deviceID, payload, int(payload.size()), 0x167C, false, QString(),
                              windowTitle(), 0))
            return false;
        // Waits after each successful write, so that the next marked row does not reach the sensor
        // too early.
        PauseOnWaitClock(UltrasonicPauseMs);
        return true;
    }
    return ModifyPanelKeyRemark(subNetID, deviceID, quint8(key), remoteIndex_, isWireless_, remark);
}

// Works through the marked rows one at a time and stops at the first failure. Keys are checked as
// their turn comes, so rows before a bad one are already written to the device and stay written.
bool TfrmEditPanelKeyRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QString tmpDIndex = HeaderWorkingDIndex();
    for (const int row : MarkedRows()) {
        const std::optional<int> key = DeviceKeyOf(row);
        if (!key) {
            SayKeyOutOfRange(row);
            return false;
        }
        // Trimmed after the quote characters are removed, so spaces that stood inside the quotes
        // go too.
        const QString remark = StripQuoteChars(ValueOf(row)).trimmed();
        if (!WriteKeyRemark(*key, remark))
            return false;
        if (tmpDIndex.isEmpty())
            continue;   // written over the bus only: the device has no working rows
        // A wireless panel repeats its key numbers for each remote address, so KeyIndex alone
        // would also rename the same key of the other addresses.
        const bool stored =
            isWireless_ ? ExecSQL(QStringLiteral("update tmpKey set Remark=? where DIndex=? and KeyIndex=? and "
                                                 "RemodeAddrIndex=?"),
                                  {remark, DIndexParam(tmpDIndex), *key, remoteIndex_})
                        : ExecSQL(QStringLiteral("update tmpKey set Remark=? where DIndex=? and KeyIndex=?"),
                                  {remark, DIndexParam(tmpDIndex), *key});
        if (!stored)
            return false;
    }
    return true;
}

bool TfrmEditPanelKeyRemark::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QList<int> rows = MarkedRows();
    // Every row is checked before the transaction starts, so a bad key changes nothing, no message
    // box holds a transaction open, and the key can be dereferenced below without a test.
    for (const int row : rows)
        if (!DatabaseKeyOf(row)) {
            SayKeyOutOfRange(row);
            return false;
        }
    return RunInTransaction([&] {
        for (const int row : rows) {
            TCachedQuery query;
            if (!RunStatement(query, QStringLiteral("update tblKey set Remark=? where DIndex=? and KeyIndex=?"),
                              {StripQuoteChars(ValueOf(row)).trimmed(), DIndexParam(dIndex_), *DatabaseKeyOf(row)})
                || query.numRowsAffected() <= 0)
                return false;
        }
        return true;
    });
}

// Panels and DMX pages reload their own lists, while the remote editors are handed the grid's
// contents: the remote sender gets the remarks alone, the ultrasonic editor gets key texts and
// remarks as pairs. An opener that is no longer found is skipped.
void TfrmEditPanelKeyRemark::RefreshEditor()
{
    switch (deviceKind_) {
    case KeyRemarkPanel:
    case KeyRemarkWirelessPanel:
    case KeyRemarkDMX:
        if (IPanelKeyPageLink* page = KeyPageOf(deviceKind_))
            page->ReloadKeyListKeepingRow();
        break;
    case KeyRemarkRemoteSender:
        if (IRemoterKeyGridLink* editor = RemoterGridOf(deviceKind_))
            editor->SetRemoterKeyRemarks(ValueColumn());
        break;
    case KeyRemarkUltrasonic:
        if (IRemoterKeyGridLink* editor = RemoterGridOf(deviceKind_)) {
            std::vector<TRemoterKeyRow> rows;
            // Row 0 holds the captions, so the keys start at 1.
            for (int row = 1; row <= LastDataRow(); ++row)
                rows.push_back({strgrdRemark->Cells(1, row), ValueOf(row)});
            editor->SetRemoterKeyRows(rows);
        }
        break;
    default:
        break;
    }
}

void RegisterEditPanelKeyRemarkDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditPanelKeyRemarkFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditPanelKeyRemark(owner); });
}
