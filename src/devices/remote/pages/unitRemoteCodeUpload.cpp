/*
 * Lets the user pick a stored code, appliance first and then code, and uploads it under the key
 * shown on the sender page. Both combos keep library IDs as item data; choosing an appliance
 * refills the code combo, and the upload reads the chosen code back by those two IDs. The checks
 * on device, code and key all come before the first request. The target device comes from the
 * shared CurIR state, so a device must have been chosen in the editor first. After a taken upload
 * the page's key grid and the working table are brought up to date.
 */
#include "devices/remote/pages/unitRemoteCodeUpload.h"

#include "devices/remote/learner/zanIRCodeList.h"
#include "devices/remote/learner/zanLearnerReports.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/unitRemoteEditorHost.h"
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <vector>

namespace {

// The packages of a stored code, up to its package count and its first empty piece; nothing when a line is not
// 16 hexadecimal fields or the first line's number (fields 3 and 4) is 0.
std::optional<std::vector<TLearnerReport>> CodePackages(const TIRLibraryCode& code)
{
    std::vector<TLearnerReport> packages;
    const QStringList pieces = code.Code.split(QLatin1Char(';'));
    // Both limits matter: the package count may be smaller than the number of pieces, and a
    // trailing semicolon leaves an empty last piece. With a count of 5, "a;b;;c" gives the two
    // packages a and b, provided both parse.
    for (int i = 0; i < code.QtyPack && i < pieces.size(); ++i) {
        if (pieces[i].trimmed().isEmpty())
            break;
        const std::optional<TLearnerReport> line = ParseCodeLine(pieces[i]);
        if (!line)
            return std::nullopt;
        packages.push_back(*line);
    }
    // The emptiness test must come first, because the number is read from package 0. Fields 3 and
    // 4 are the high and low byte: 0x01 and 0x2C give 300.
    if (packages.empty() || ((packages[0][2] << 8) | packages[0][3]) == 0)
        return std::nullopt;
    return packages;
}

} // namespace

TRemoteCodeUploadBox::TRemoteCodeUploadBox(IRemoteEditorHost& host, TRemoteSenderPage& page)
    : QGroupBox(&page), host_(host), page_(page)
{
    setObjectName(QStringLiteral("grpDownload"));
    lblDeviceForRemote = NewControl<QLabel>("lblDeviceForRemote", this);
    cboDeviceForRemote = NewControl<QComboBox>("cboDeviceForRemote", this);
    lblCodeForRemote = NewControl<QLabel>("lblCodeForRemote", this);
    cboCode = NewControl<QComboBox>("cboCode", this);
    ReadsLeaveAlone({cboDeviceForRemote, cboCode});   // the library's codes to upload, no setting a read brings
    lblDeviceForRemote->setBuddy(cboDeviceForRemote);
    lblCodeForRemote->setBuddy(cboCode);
    bitbtnUploadCode = NewControl<QPushButton>("bitbtnUploadCode", this);
    bitbtnLearnCode = NewControl<QPushButton>("bitbtnLearnCode", this);
    // activated fires on a user's choice and not on setCurrentIndex, so filling the appliance list
    // from code does not load codes.
    connect(cboDeviceForRemote, &QComboBox::activated, this, [this] { cboDeviceForRemoteClick(); });
    connect(bitbtnUploadCode, &QPushButton::clicked, this, [this] { bitbtnUploadCodeClick(); });
    connect(bitbtnLearnCode, &QPushButton::clicked, this, [this] { bitbtnLearnCodeClick(); });
    // This fills the appliances alone; the code combo stays empty until an appliance is chosen.
    FillRemoteDeviceCombo();
}

void TRemoteCodeUploadBox::FillRemoteDeviceCombo()
{
    const QSignalBlocker quiet(cboDeviceForRemote);
    const int index = cboDeviceForRemote->currentIndex();
    cboDeviceForRemote->clear();
    for (const TIRLibraryEntry& appliance : IRLibraryEquipment())
        cboDeviceForRemote->addItem(appliance.Remark, appliance.ID);
    // The position is kept, not the ID: index 4 in a list that shrank to 3 becomes -1, no choice.
    // On the first fill the index is already -1, and setting it again matters because adding to an
    // empty combo selects its first item.
    cboDeviceForRemote->setCurrentIndex(index < cboDeviceForRemote->count() ? index : -1);
}

// Rebuilds the code list for the chosen appliance, with the combo's signals held back meanwhile.
// With no appliance chosen the list stays empty.
void TRemoteCodeUploadBox::cboDeviceForRemoteClick()
{
    const QSignalBlocker quiet(cboCode);
    const int index = cboCode->currentIndex();
    cboCode->clear();
    if (cboDeviceForRemote->currentIndex() < 0)
        return;
    AddIRCodeItems(cboCode, cboDeviceForRemote->currentData().toInt());
    // The same position is taken over into the new appliance's list: the second code stays the
    // second, while index 5 among 3 codes leaves nothing chosen.
    cboCode->setCurrentIndex(index < cboCode->count() ? index : -1);
}

// The appliance is tested before the code, since the code list depends on it. Each refusal shows
// its own message, so the caller just returns.
bool TRemoteCodeUploadBox::IsCodeChosen()
{
    if (cboDeviceForRemote->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        cboDeviceForRemote->setFocus();
        return false;
    }
    if (cboCode->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00120"), host_.Caption());
        return false;
    }
    return true;
}

void TRemoteCodeUploadBox::bitbtnUploadCodeClick()
{
    if (page_.cboDeviceInKey->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return;
    }
    if (!IsCodeChosen())
        return;
    // The key is the number shown on the page, counted from 1. Text that is no number and values
    // outside 1 to 255 are refused, so key - 1 fits into one byte.
    const std::optional<int> key = TextToInt(page_.lblCurKeyValue->text().trimmed());
    if (!key || *key < 1 || *key > 255) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00047"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> pressed(bitbtnUploadCode);
    // The three guards end with the method, so the message about a taken upload appears while the
    // editor is still held busy.
    const TRemoteHostBusy busy(host_);
    const QString appliance = cboDeviceForRemote->currentText();
    const QString remark = cboCode->currentData(IRCodeRemarkRole).toString();
    if (UploadCode(*key, appliance, remark)) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00122").replace(QLatin1Char('%'), QString::number(*key)),
                       host_.Caption());
        // The mark goes to the grid's current row, which is expected to be the row of the key just
        // uploaded.
        page_.strgrdKey->SetCells(TRemoteSenderPage::CodeCol, page_.strgrdKey->Row(),
                                  GetLanguageText("frmRemoteSender", "00051"));
    }
    // The count is renewed after a failed upload as well.
    page_.CountKeysWithCode();
}

bool TRemoteCodeUploadBox::UploadCode(int key, const QString& appliance, const QString& remark)
{
    // Both IDs identify the code. A code missing from the library and one that does not parse end
    // with the same message, before anything is sent.
    const std::optional<TIRLibraryCode> code =
        IRLibraryCodeOf(cboCode->currentData().toInt(), cboDeviceForRemote->currentData().toInt());
    // A code that does not read whole is never sent in part.
    const auto packages = code ? CodePackages(*code) : std::nullopt;
    if (!packages) {
        ShowMessageBox(GetLanguageText("frmRemoteSender", "00121"), host_.Caption());
        return false;
    }
    const quint8 keyIndex = quint8(key - 1);
    // The zero-based index is shared state: key 1 is stored as 0 and key 255 as 254.
    CurIRItemNo = keyIndex;
    const quint16 number = quint16(((*packages)[0][2] << 8) | (*packages)[0][3]);
    // The key has to be announced before its packages. If the announcement is refused, taken is
    // false and the loop below does not run.
    bool taken = AddNewRemoteKey(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, keyIndex, number);
    for (size_t p = 0; taken && p < packages->size(); ++p) {
        // The package number is set in the shared state before each send, since it is not among
        // the arguments: the first package is 1, the second 2. The first refused package ends the
        // loop.
        CurCodePackNo = quint8(p + 1);
        const TLearnerReport& package = (*packages)[p];
        taken = SendPackToRemote(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType,
                                 QByteArray(reinterpret_cast<const char*>(package.data()), int(package.size())));
    }
    if (!taken) {
        // The device drops the part of the code it received.
        StopSendKeyCode(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, CurContextCode);
        return false;
    }
    const QString keyRemark = appliance + QLatin1Char('_') + remark;
    // The code is on the device by now, so a refused remark does not make the upload fail; it only
    // leaves grid and table with the old remark. The second half is sent only when the first was
    // taken.
    if (ModifyRemoteKeyRemark(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, keyIndex, 0, keyRemark)
        && ModifyRemoteKeyRemark(CurIRSubNetID, CurIRDeviceID, CurIRDeviceType, keyIndex, 1, keyRemark)) {
        // Going through the bus bytes and back limits the text to RemarkBusBytes, so a long
        // "appliance_code" is shown and stored shortened.
        const QString shown = BusBytesToText(BusBytesFitting(keyRemark, RemarkBusBytes));
        page_.strgrdKey->SetCells(TRemoteSenderPage::RemarkCol, page_.strgrdKey->Row(), shown);
        // Lookup and write share one transaction: an existing row for this device and key is
        // updated, otherwise one is inserted. KeyIndex is the zero-based index here, not the
        // number shown on the page.
        RunInTransaction([&] {
            if (HasRows(QStringLiteral("select Remark from tmpRemoteKeyInfo where DIndex=? and KeyIndex=?"),
                        {CurIRDIndex, keyIndex}))
                return ExecSQL(QStringLiteral("update tmpRemoteKeyInfo set Remark=?, IsHadUpdatedRemark=1 "
                                              "where DIndex=? and KeyIndex=?"),
                               {shown, CurIRDIndex, keyIndex});
            return ExecSQL(QStringLiteral("insert into tmpRemoteKeyInfo (DIndex, KeyIndex, Remark, "
                                          "IsHadUpdatedRemark) values (?, ?, ?, 1)"),
                           {CurIRDIndex, keyIndex, shown});
        });
    }
    return true;
}

void TRemoteCodeUploadBox::bitbtnLearnCodeClick()
{
    OpenMenuWindow({.FormName = QStringLiteral("frmRemote"), .Mode = TWindowOpenMode::ReusedModal, .ShowNormal = true},
                   host_.Window());
}
