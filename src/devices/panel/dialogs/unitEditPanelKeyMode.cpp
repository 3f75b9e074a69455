/*
 * Lets the user choose a mode for the keys of a panel and saves the choice to the panel or to the
 * project database. ReceiveValueFrmSrcForm takes over the device's data, then fills the mode
 * lists, shows the key rows and selects the current modes, in that order. currentModes_ holds one
 * mode per key of the page and listedKeys_ names the rows on show. Saving to the panel sends a
 * complete mode array and then updates the working rows, while saving to the project stores the
 * listed keys alone.
 */
#include "devices/panel/dialogs/unitEditPanelKeyMode.h"

#include "comm/requests/zanDeviceRequests.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyModeRules.h"
#include "devices/panel/protocol/zanPanelKeyModeSave.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <algorithm>
#include <map>

namespace {

} // namespace

TfrmEditPanelKeyMode::TfrmEditPanelKeyMode(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditPanelKeyModeFormName),
                      {.ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true, .ModelLabels = true})
{
    lblCountKey = NewControl<QLabel>("lblCountKey", grpDeviceInfo);
    lblCountKeyValue = NewControl<QLabel>("lblCountKeyValue", grpDeviceInfo);
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
    lblCurRemodeAddr = NewControl<QLabel>("lblCurRemodeAddr", grpDeviceInfo);
    lblCurRemodeAddrValue = NewControl<QLabel>("lblCurRemodeAddrValue", grpDeviceInfo);
    // The rows are created once up to the maximum and later just shown or hidden. Row i belongs to
    // key i + 1, which is why the arrays are indexed with key - 1 throughout.
    for (int i = 0; i < MaxKeyModeRows; ++i) {
        const QByteArray number = QByteArray::number(i + 1);
        panKey[size_t(i)] = NewControl<QLabel>(("panKey" + number).constData(), this);
        panKey[size_t(i)]->setText(QString::number(i + 1));
        panKey[size_t(i)]->setAlignment(Qt::AlignCenter);
        panKey[size_t(i)]->setFrameShape(QFrame::Panel);
        panKey[size_t(i)]->setFrameShadow(QFrame::Raised);
        panKey[size_t(i)]->setStyleSheet(QStringLiteral("color: #008000; font-weight: bold;"));
        cboKeyMode[size_t(i)] = NewControl<QComboBox>(("cboKeyMode" + number).constData(), this);
    }
    chbSameMode = NewControl<QCheckBox>("chbSameMode", this);
    CreateFrame();
    bitbtnModifyDB->show();
    // Qt emits activated for a choice made by the user and not for one set by code. The row index
    // is captured by value, since i is gone when the signal comes.
    for (int i = 0; i < MaxKeyModeRows; ++i)
        connect(cboKeyMode[size_t(i)], &QComboBox::activated, this, [this, i] { cboKeyModeChange(i); });
}

void TfrmEditPanelKeyMode::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditPanelKeyMode", "00370"));
}

bool TfrmEditPanelKeyMode::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                  quint8 deviceID, int keyCount, quint16 deviceType,
                                                  const QString& dIndex, bool paginated, quint8 page,
                                                  quint8 remoteIndex)
{
    // The database way lists every stored key of a paged panel; the page holds its share of them.
    if (wayOfData == DatabaseWay && (paginated || deviceType == NetworkPanelType)) {
        // With 8 keys per page and 20 stored keys, page 3 has 20 - 16 = 4 keys. Page 4 would give
        // -4 and is held at 0. A page of 0 counts as page 1.
        const int perPage = GetMaxValueFrmDeviceType(deviceType);
        keyCount = std::clamp(keyCount - (std::max<int>(page, 1) - 1) * perPage, 0, perPage);
    }
    // Refused before a field of the dialog is changed, because there are no controls for further
    // keys.
    if (keyCount > MaxKeyModeRows) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyMode", "00371")
                           .replace(QLatin1Char('%'), QString::number(MaxKeyModeRows)),
                       windowTitle());
        return false;
    }
    // While this is set, cboKeyModeChange ignores changes, so filling the lists does not mark the
    // dialog as modified.
    IsLoading = true;
    try {
        deviceType_ = deviceType;
        const quint8 area = GetDeviceAreaFrmDeviceType(deviceType);
        isWireless_ = area == DeviceArea::Wireless;
        has99KeyObject_ = DeviceTypeIsHas99KeyObject(deviceType);
        paginated_ = paginated;
        page_ = std::max<quint8>(page, 1);
        // Just wireless panels have remote addresses; the others use index 0. The index counts
        // from 0, and the label below shows it plus one.
        remoteIndex_ = isWireless_ ? remoteIndex : 0;
        keyCount_ = std::max(keyCount, 0);
        dIndex_ = dIndex.trimmed();
        FillDeviceHeader(wayOfData, area, model, subNetID, deviceID);
        // The LCD HVAC panel's modes depend on its firmware date; the database way asks no panel.
        versionText_ = ReplyText;
        if (deviceType == LcdHVACType && !IsDatabaseWay()) {
            ReplyText.clear();
            if (ReadDeviceVersion(subNetID, deviceID, DeviceVersionContext))
                versionText_ = ReplyText;
        }
        lblCurRemodeAddr->setVisible(isWireless_);
        lblCurRemodeAddrValue->setVisible(isWireless_);
        lblCurRemodeAddrValue->setText(QString::number(int(remoteIndex_) + 1));
        LoadFormIconIfExists(this, isWireless_ ? QStringLiteral("Wireless.ico") : QStringLiteral("Panel1.ico"));
        lblCurPage->setVisible(paginated);
        lblCurPageValue->setVisible(paginated);
        lblCurPageValue->setText(QString::number(page_));
        lblCountKeyValue->setText(QString::number(keyCount_));
        // The device way works on the working tables through workingDIndex_, the database way on
        // the project through dIndex_.
        if (!IsDatabaseWay())
            workingDIndex_ = HeaderWorkingDIndex();
        // The order matters: the mode lists depend on the key count and version text set above,
        // and SelectCurrentModes needs both the filled lists and listedKeys_.
        FillKeyModeLists();
        ShowKeyRowsByModel();
        SelectCurrentModes();
        if (!CanSave()) {
            bitbtnModifyDevice->setEnabled(false);
            bitbtnModifyDB->setEnabled(false);
        }
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    FinishEntry();
    IsModified = false;
    return true;
}

// Puts the same modes into the lists of all rows. The mode's ID is stored as item data, and
// selecting and saving go by it, so the text can follow the language.
void TfrmEditPanelKeyMode::FillKeyModeLists()
{
    const TKeyModeModel model{.DeviceType = deviceType_,
                              .IsWireless = isWireless_,
                              .Has99KeyObject = has99KeyObject_,
                              .KeyCount = keyCount_,
                              .VersionText = versionText_};
    const QString note = LanguageType == 1 ? QStringLiteral("NoteInEng") : QStringLiteral("NoteInChn");
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select ID, %1 from defKeyMode where %2 order by KeyModeNO")
                                 .arg(note, KeyModeListCondition(model)),
                      {}))
        return;
    while (query.next())
        for (QComboBox* list : cboKeyMode)
            list->addItem(query.value(1).toString(), query.value(0).toInt());
}

void TfrmEditPanelKeyMode::ShowKeyRowsByModel()
{
    for (int i = 0; i < MaxKeyModeRows; ++i) {
        panKey[size_t(i)]->hide();
        cboKeyMode[size_t(i)]->hide();
    }
    listedKeys_.clear();
    for (int key : ShownKeyModeRows(deviceType_, keyCount_)) {
        // Rows beyond the key count are left out because currentModes_ has just keyCount_ entries,
        // and the keys in listedKeys_ are used to index it.
        if (key > keyCount_)
            continue;
        listedKeys_.push_back(key);
        panKey[size_t(key - 1)]->show();
        cboKeyMode[size_t(key - 1)]->show();
    }
}

void TfrmEditPanelKeyMode::SelectCurrentModes()
{
    // Keys without a stored mode keep 0.
    currentModes_.assign(size_t(keyCount_), 0);
    if (IsDatabaseWay()) {
        std::map<int, quint8> stored;
        if (const auto modes = StoredKeyModes(dIndex_))
            stored.insert(modes->begin(), modes->end());
        // Stored modes are listed by the key number within the whole device, so the page's row is
        // converted first.
        for (int key = 1; key <= keyCount_; ++key)
            if (const auto found = stored.find(AbsoluteKey(key)); found != stored.end())
                currentModes_[size_t(key - 1)] = found->second;
    } else {
        // The key list shows what the panel holds; a key it does not list takes its working row.
        std::vector<TPanelKeyRow> rows;
        if (const auto* page = FindFormAs<IPanelKeyPageLink>(PanelKeyPageFormName))
            rows = page->KeyRows();
        for (int key = 1; key <= keyCount_; ++key) {
            const QString note = key <= int(rows.size()) ? rows[size_t(key - 1)].ModeNote.trimmed() : QString();
            if (key <= int(rows.size()))
                currentModes_[size_t(key - 1)] = note.isEmpty() ? 0 : quint8(GetKeyModeIDFrmNote(note));
            else
                currentModes_[size_t(key - 1)] = WorkingKeyMode(AbsoluteKey(key));
        }
    }
    for (int key : listedKeys_)
        SelectMode(key, currentModes_[size_t(key - 1)]);
}

quint8 TfrmEditPanelKeyMode::WorkingKeyMode(int key) const
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select KeyModeID from tmpKey where DIndex=? and KeyIndex=? and "
                                            "RemodeAddrIndex=?"),
                      {workingDIndex_.toInt(), key, remoteIndex_})
        || !query.next())
        return 0;
    return quint8(query.value(0).toUInt());
}

// A mode the list does not offer gets an item of its own, so it stays visible and is saved
// unchanged if the user leaves it alone. With an empty list there is no choice, and ChosenMode
// then falls back on currentModes_.
void TfrmEditPanelKeyMode::SelectMode(int key, quint8 mode)
{
    QComboBox* list = cboKeyMode[size_t(key - 1)];
    const QSignalBlocker quiet(list);
    int index = list->findData(int(mode));
    if (index < 0 && list->count() > 0) {
        list->addItem(GetLanguageText("frmEditPanelKeyMode", "00376").replace(QLatin1Char('%'), QString::number(mode)),
                      int(mode));
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

quint8 TfrmEditPanelKeyMode::ChosenMode(int key) const
{
    const QComboBox* list = cboKeyMode[size_t(key - 1)];
    if (list->currentIndex() < 0)
        return key <= int(currentModes_.size()) ? currentModes_[size_t(key - 1)] : 0;
    return quint8(list->currentData().toInt());
}

// Marks the dialog as modified and, with chbSameMode ticked, copies the choice to the other rows
// shown. Rows whose list lacks the mode keep their own. The signals are blocked so that the copies
// do not set off further changes.
void TfrmEditPanelKeyMode::cboKeyModeChange(int listIndex)
{
    if (IsLoading || !CanSave())
        return;
    IsModified = true;
    ApplySaveButtonRule();
    if (!chbSameMode->isChecked())
        return;
    // By the mode, not the item: a list may hold a mode of its own key that the others do not offer.
    const QVariant chosen = cboKeyMode[size_t(listIndex)]->currentData();
    for (int key : listedKeys_) {
        QComboBox* list = cboKeyMode[size_t(key - 1)];
        const QSignalBlocker quiet(list);
        if (const int index = list->findData(chosen); index >= 0)
            list->setCurrentIndex(index);
    }
}

// For these panels the modes are handled as one array over all pages, so a row's place in it comes
// from AbsoluteKey and not from the row number.
bool TfrmEditPanelKeyMode::IsWholeDeviceArray() const
{
    return paginated_ || deviceType_ == NetworkPanelType;
}

// Row 3 on page 2 is key 8 + 3 = 11 in the database way if the model has 8 keys per page. In the
// device way with 6 keys on the page it is 6 + 3 = 9. Without pages the row number is the key.
int TfrmEditPanelKeyMode::AbsoluteKey(int key) const
{
    if (!IsWholeDeviceArray())
        return key;
    // The project keeps a page's keys by the model's keys per page; the key page lists them per page.
    const int perPage = IsDatabaseWay() ? int(GetMaxValueFrmDeviceType(deviceType_)) : keyCount_;
    return (page_ - 1) * perPage + key;
}

bool TfrmEditPanelKeyMode::CanSave() const
{
    return deviceType_ != NoKeyRowsType;
}

// Lays the chosen modes over a full array, so keys that are not on show are sent with the modes
// they had. An empty result has two causes: the stored array could not be obtained, which leaves
// outsideKey alone, or a key lies beyond the array, which sets it. SaveToDevice chooses its
// message by that.
std::optional<std::vector<quint8>> TfrmEditPanelKeyMode::BuildKeyModeArray(int* outsideKey) const
{
    std::vector<quint8> modes;
    if (IsWholeDeviceArray()) {
        const auto stored = PanelKeyModeListOf(workingDIndex_, remoteIndex_, PanelKeyModeCount(deviceType_));
        if (!stored)
            return std::nullopt;
        modes = *stored;
    } else {
        modes = currentModes_;
    }
    for (int key : listedKeys_) {
        // Array places count from 0 and keys from 1: key 11 goes to place 10.
        const int entry = (IsWholeDeviceArray() ? AbsoluteKey(key) : key) - 1;
        if (entry < 0 || entry >= int(modes.size())) {
            // The panel's mode block has no place for the key: what was chosen for it would be lost.
            if (outsideKey)
                *outsideKey = AbsoluteKey(key);
            return std::nullopt;
        }
        modes[size_t(entry)] = ChosenMode(key);
    }
    return modes;
}

// Writes the panel first and the working rows after it, so a failed write leaves the rows as they
// were.
bool TfrmEditPanelKeyMode::SaveToDevice()
{
    if (!CanSave() || !MayModifyDevices(windowTitle()))
        return false;
    int outsideKey = 0;
    const auto modes = BuildKeyModeArray(&outsideKey);
    if (!modes) {
        ShowMessageBox(outsideKey > 0 ? GetLanguageText("frmEditPanelKeyMode", "00375")
                                            .replace(QLatin1Char('%'), QString::number(outsideKey))
                                      : GetLanguageText("frmEditPanelKeyMode", "00372"),
                       windowTitle());
        return false;
    }
    // Some panels carry mode 15 as 8. The translation is made in a copy, because the working rows
    // below have to keep the 15. The panel is asked about this just when the array contains that
    // mode, and without an answer nothing is sent.
    std::vector<quint8> wire = *modes;
    if (std::find(wire.begin(), wire.end(), KeyMode15) != wire.end()) {
        const auto as8 = PanelCarriesMode15As8(deviceType_, HeaderSubNetID(), HeaderDeviceID());
        if (!as8)
            return false;
        for (quint8& mode : wire)
            mode = KeyModeToWire(mode, *as8);
    }
    if (!ModifyPanelKeyMode(HeaderSubNetID(), HeaderDeviceID(),
                            QByteArray(reinterpret_cast<const char*>(wire.data()), qsizetype(wire.size())),
                            isWireless_, remoteIndex_))
        return false;
    // The working rows follow what the panel now holds: later arrays, the relation save and the mutex dialogs
    // go by them.
    std::vector<TKeyModeChange> changes;
    // For these panels the whole array is recorded, with the same mode as old and new. The others
    // record the listed keys with the change from the old mode to the chosen one, so currentModes_
    // must not be updated before this point.
    if (has99KeyObject_) {
        for (std::size_t i = 0; i < modes->size(); ++i) {
            const int key = IsWholeDeviceArray() ? int(i) + 1 : AbsoluteKey(int(i) + 1);
            changes.push_back({key, (*modes)[i], (*modes)[i]});
        }
    } else {
        for (int key : listedKeys_)
            changes.push_back({AbsoluteKey(key), currentModes_[size_t(key - 1)], ChosenMode(key)});
    }
    // The panel has already been written here; false stands for the working rows that could not be
    // saved.
    if (!SaveKeyModesToWorkingRows(workingDIndex_, remoteIndex_, changes, !has99KeyObject_)) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyMode", "00373"), windowTitle());
        return false;
    }
    // From now on the saved modes are the old ones for the next save while the dialog stays open.
    for (int key : listedKeys_)
        currentModes_[size_t(key - 1)] = ChosenMode(key);
    return true;
}

// Stores the listed keys under their numbers within the whole device and sends nothing to the
// panel. If a key has no place in the project, missingKey names it in the message; for other
// failures no message is shown here.
bool TfrmEditPanelKeyMode::SaveToDatabase()
{
    if (!CanSave() || !MayModifyDevices(windowTitle()))
        return false;
    std::vector<std::pair<int, quint8>> keyModes;
    for (int key : listedKeys_)
        keyModes.emplace_back(AbsoluteKey(key), ChosenMode(key));
    int missingKey = 0;
    if (!SaveKeyModesToProject(dIndex_, keyModes, &missingKey)) {
        if (missingKey > 0)
            ShowMessageBox(GetLanguageText("frmEditPanelKeyMode", "00374")
                               .replace(QLatin1Char('%'), QString::number(missingKey)),
                           windowTitle());
        return false;
    }
    for (int key : listedKeys_)
        currentModes_[size_t(key - 1)] = ChosenMode(key);
    return true;
}

// Reloads the key list so that it shows the saved modes. If the key page is not open, there is
// nothing to refresh.
void TfrmEditPanelKeyMode::RefreshEditor()
{
    if (auto* page = FindFormAs<IPanelKeyPageLink>(PanelKeyPageFormName))
        page->ReloadKeyListKeepingRow();
}

void RegisterEditPanelKeyModeDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditPanelKeyModeFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditPanelKeyMode(owner); });
}
