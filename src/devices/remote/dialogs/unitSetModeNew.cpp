/*
 * Lets the user choose the modes of one page of eight keys and writes them to an IR receiver or to
 * the ultrasonic sensor. ReceiveValueFrmSrcForm fills the lists and selects the opener's present
 * modes; ChosenModes turns the selections back into mode numbers for a save. The device type
 * decides the mode table, the way of writing and which window is told to read again. List
 * positions and mode numbers differ, so they must pass through the two conversion functions.
 */
#include "devices/remote/dialogs/unitSetModeNew.h"

#include "comm/requests/zanReplyWait.h"
#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/protocol/zanRemoteWindowLinks.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/controls/zanComboFill.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr quint16 UltrasonicType = 308;
// Five pages of eight keys, one byte per key.
constexpr int UltrasonicModeRecordBytes = 40;
constexpr quint16 UltrasonicModeWriteOp = 0x1674;
constexpr quint8 HiddenMode = 6;     // never offered: its list position shows mode 7
constexpr quint8 ShiftedMode = 7;

QString ModeTable(quint16 deviceType)
{
    return deviceType == UltrasonicType ? QStringLiteral("defKeyMode") : QStringLiteral("defNewKeyMode");
}

} // namespace

int KeyModeListPosition(quint8 mode)
{
    // A stored 6 is not listed: it must not pass for the 7 shown at its position.
    if (mode == HiddenMode)
        return -1;
    return mode == ShiftedMode ? int(HiddenMode) : int(mode);
}

quint8 KeyModeOfListPosition(int position)
{
    // Position 6 gives mode 7 and position 5 gives mode 5. The position must not be negative,
    // since the cast would turn -1 into 255; ChosenModes stops before that.
    return position == HiddenMode ? ShiftedMode : quint8(position);
}

TfrmSetModeNew::TfrmSetModeNew(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(SetModeNewFormName),
                      {.ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true, .ModelLabels = true,
                       .FrameSavesOnButtons = false})
{
    // Control names count from 1 and the array from 0: panKey1 belongs to cboKeyMode[0].
    for (int i = 0; i < KeysPerModePage; ++i) {
        const QByteArray number = QByteArray::number(i + 1);
        auto* key = NewControl<QLabel>(("panKey" + number).constData(), this);
        key->setText(QString::number(i + 1));
        key->setAlignment(Qt::AlignCenter);
        key->setFrameShape(QFrame::Panel);
        cboKeyMode[size_t(i)] = NewControl<QComboBox>(("cboKeyMode" + number).constData(), this);
    }
    chbSameMode = NewControl<QCheckBox>("chbSameMode", this);
    CreateFrame();
    LoadFormIconIfExists(this, QStringLiteral("RemoteSender.ico"));
    // activated comes from the user's choice and not from setCurrentIndex, so selecting the modes
    // on entry does not count as a change.
    for (int i = 0; i < KeysPerModePage; ++i)
        connect(cboKeyMode[size_t(i)], &QComboBox::activated, this, [this, i] { cboKeyModeChange(i); });
    // The frame's own saving is switched off through FrameSavesOnButtons, so this connection is
    // what starts a save.
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceClick(); });
}

void TfrmSetModeNew::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetModeNew", "00000"));
}

bool TfrmSetModeNew::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 page, quint16 deviceType,
                                            const QString& model)
{
    IsLoading = true;
    page_ = page;
    deviceType_ = deviceType;
    const IKeyModePageLink* sensor =
        deviceType == UltrasonicType ? FindFormAs<IKeyModePageLink>(UltrasonicEditorName) : nullptr;
    if (sensor)
        setWindowTitle(sensor->KeyModeButtonCaption());
    FillDeviceHeader(DeviceWay, GetDeviceAreaFrmDeviceType(deviceType), model, subNetID, deviceID);
    // Needs deviceType_ set above, and must run before the selections below, as an empty list
    // cannot hold one.
    FillModeLists();
    // The opener's modes of the page: the sensor window's link, or the IR editor's receiver grid (KeyModeBuf).
    const QByteArray shown = sensor ? sensor->PageKeyModes() : QByteArray();
    for (int i = 0; i < KeysPerModePage; ++i) {
        // A page shorter than eight bytes is filled up with mode 0.
        const quint8 mode = sensor ? (i < shown.size() ? quint8(shown[i]) : 0) : KeyModeBuf[size_t(i)];
        const int position = KeyModeListPosition(mode);
        // With seven entries, a stored 7 selects position 6, a stored 6 selects nothing, and a
        // stored 200 lies past the end and selects nothing either.
        cboKeyMode[size_t(i)]->setCurrentIndex(position < cboKeyMode[size_t(i)]->count() ? position : -1);
    }
    IsChanged = false;
    FinishEntry();
    return true;
}

void TfrmSetModeNew::FillModeLists()
{
    const QString note = LanguageType == 1 ? QStringLiteral("NoteInEng") : QStringLiteral("NoteInChn");
    const QString limit = deviceType_ == UltrasonicType ? QStringLiteral(" and ID<=7") : QString();
    cboKeyMode[0]->clear();
    // Leaving out ID 6 and sorting by ID is what makes list positions match KeyModeListPosition:
    // IDs 0 to 5 and 7 land at positions 0 to 6. Another order or filter would make a save write
    // the wrong modes.
    cboAddItem(cboKeyMode[0],
               QStringLiteral("select %1 as Remark from %2 where ID<>6%3 order by ID").arg(note, ModeTable(deviceType_), limit),
               QStringLiteral("Remark"), QString(), QString(), false);
    QStringList items;
    for (int i = 0; i < cboKeyMode[0]->count(); ++i)
        items << cboKeyMode[0]->itemText(i);
    // The other lists copy the first, which saves seven queries and gives a position the same
    // meaning in all eight.
    for (int i = 1; i < KeysPerModePage; ++i) {
        cboKeyMode[size_t(i)]->clear();
        cboKeyMode[size_t(i)]->addItems(items);
    }
}

void TfrmSetModeNew::cboKeyModeChange(int listIndex)
{
    if (IsLoading)
        return;
    // Set by the choice itself and not by a save, so done() makes the opener read again even if
    // nothing was written.
    IsChanged = true;
    if (!chbSameMode->isChecked())
        return;
    const int position = cboKeyMode[size_t(listIndex)]->currentIndex();
    for (QComboBox* list : cboKeyMode) {
        // Keeps the copying from emitting the lists' change signals.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(position);
    }
}

std::optional<TPageKeyModes> TfrmSetModeNew::ChosenModes() const
{
    TPageKeyModes modes{};
    for (int i = 0; i < KeysPerModePage; ++i) {
        const int position = cboKeyMode[size_t(i)]->currentIndex();
        // One list without a choice voids the whole page, so a save never starts with part of the
        // modes.
        if (position < 0)
            return std::nullopt;
        modes[size_t(i)] = KeyModeOfListPosition(position);
    }
    return modes;
}

void TfrmSetModeNew::bitbtnModifyDeviceClick()
{
    // A key without a mode would put a -1 on the bus: nothing is sent and the lists stay as chosen.
    const std::optional<TPageKeyModes> modes = ChosenModes();
    if (!modes) {
        ShowMessageBox(GetLanguageText("frmSetModeNew", "00001"), windowTitle());
        return;
    }
    const TWaitCursor hourglass;
    bitbtnModifyDevice->setEnabled(false);
    if (deviceType_ == UltrasonicType)
        SaveUltrasonicModes(*modes);
    else
        SaveReceiverModes(*modes);
    bitbtnModifyDevice->setEnabled(true);
}

// Writes key by key, so a refusal leaves the earlier keys changed on the device. KeyModeBuf and
// the editor's grid are updated after each accepted key and so match what was really written.
bool TfrmSetModeNew::SaveReceiverModes(const TPageKeyModes& modes)
{
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    for (int key = 0; key < KeysPerModePage; ++key) {
        if (!ModifyReceiverKeyMode(subNetID, deviceID, quint8(key), modes[size_t(key)]))
            return false;
        KeyModeBuf[size_t(key)] = modes[size_t(key)];
        // Looked up for each key; without the window only the display is skipped. Keys count from
        // 0 in the request and from 1 in the grid.
        if (auto* editor = FindFormAs<IRemoteSenderReplyLink>(RemoteSenderFormName))
            editor->ShowReceiverKeyMode(key + 1,
                                        GetNoteFrmID(PublicQuery1, QStringLiteral("defNewKeyMode"), modes[size_t(key)]));
    }
    return true;
}

bool TfrmSetModeNew::SaveUltrasonicModes(const TPageKeyModes& modes)
{
    IKeyModePageLink* sensor = FindFormAs<IKeyModePageLink>(UltrasonicEditorName);
    // Pages 1 to 5 fit: page 5 ends at byte 40, while page 6 would need 48 and is refused before
    // the record is touched.
    if (!sensor || page_ < 1 || page_ * KeysPerModePage > UltrasonicModeRecordBytes)
        return false;
    // Padded with zeros or cut to exactly 40 bytes, so the indexes below stay inside the record.
    // Page 3 starts at 16 and replaces bytes 16 to 23; the other pages go back as the sensor
    // window holds them.
    QByteArray record = sensor->AllKeyModes().leftJustified(UltrasonicModeRecordBytes, '\0', true);
    const int first = (page_ - 1) * KeysPerModePage;
    for (int i = 0; i < KeysPerModePage; ++i)
        record[first + i] = char(modes[size_t(i)]);
    if (!SendAndWaitReply(HeaderSubNetID(), HeaderDeviceID(), record, UltrasonicModeRecordBytes, UltrasonicModeWriteOp,
                          false, QString(), windowTitle(), 0))
        return false;
    // The window's copy changes only after the device has replied, so a failed write leaves it as
    // it was.
    sensor->SetAllKeyModes(record);
    QStringList texts;
    for (const quint8 mode : modes)
        texts << GetNoteFrmID(PublicQuery1, QStringLiteral("defKeyMode"), mode);
    sensor->ShowKeyModeTexts(texts);
    return true;
}

void TfrmSetModeNew::done(int result)
{
    // The opener reads the device again only when a mode was changed here.
    if (IsChanged && deviceType_ == UltrasonicType) {
        if (IKeyModePageLink* sensor = FindFormAs<IKeyModePageLink>(UltrasonicEditorName))
            sensor->ReloadKeyPage();
    } else if (IsChanged) {
        if (auto* editor = FindFormAs<IRemoteReceiverKeysLink>(RemoteSenderFormName))
            editor->ReadReceiverKeysAgain();
    }
    // Cleared after the opener was told, so closing the same dialog again without a new choice
    // causes no further read.
    IsChanged = false;
    TZanDialogFrame::done(result);
}

void RegisterSetModeNewDialog()
{
    RegisterFormFactory(QString::fromLatin1(SetModeNewFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmSetModeNew(owner); });
}
