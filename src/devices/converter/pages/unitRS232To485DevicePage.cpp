/*
 * Adds the transform type of a switch converter to the shared device page. Choosing a device
 * clears the fields, tells the host, reads remark and MAC, and then shows the type from the
 * device's tmpDevice row. Saving goes the other way: the converter is written first, then the row,
 * and last the host is told, which offers or hides the switch pages. The type group stays disabled
 * unless the device shown has a switch converter's row.
 */
#include "devices/converter/pages/unitRS232To485DevicePage.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/converter/rs485/zan485To232Codes.h"
#include "devices/converter/rs485/zan485To232Requests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The remark and MAC replies of the window's reads (the reply display routes them here).
constexpr quint16 Rs485RemarkContext = 300;
constexpr quint16 Rs485MACContext = 301;
// The converter takes a new transform type only after this pause.
constexpr int TransformTypePauseMs = 2000;

TDeviceInfoShape Rs485DeviceShape()
{
    TDeviceInfoShape shape = WithObjAddressNames(
        MenuRefreshDeviceShape(Rs485RemarkContext, "pomnuitemRefleshDevice", ReadMarkRemark | ReadMarkMAC),
        "bitbtnModifyObjSubNetIDAndObjDeviceID");
    shape.MACContext = Rs485MACContext;
    // A function rather than a text, because Rs485Shape is built during static initialisation; the
    // text is looked up when it is needed, in the language active then.
    shape.RefreshNoDeviceText = [] { return GetLanguageText("frmQueControl", "00612"); };
    return shape;
}

const TDeviceInfoShape Rs485Shape = Rs485DeviceShape();

} // namespace

TRs485DevicePage::TRs485DevicePage(IRs485EditorHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, Rs485Shape, host), host_(host)
{
    // Building runs AddOwnControls, which creates the combo and button connected below. It is
    // called from this constructor because a virtual call from the base constructor would not
    // reach this class's override.
    BuildPage();
    AddRefreshShortcut();
    KeepMACShownOnly();
    // The activated signal comes only from a choice by the user, so showing a stored type with
    // setCurrentIndex leaves the save button disabled.
    connect(cboCurType, &QComboBox::activated, this, [this] { bitbtnSaveCurType->setEnabled(MayWrite()); });
    connect(bitbtnSaveCurType, &QPushButton::clicked, this, [this] { bitbtnSaveCurTypeClick(); });
}

void TRs485DevicePage::AddOwnControls(TDeviceInfoPart after)
{
    if (after != TDeviceInfoPart::Picture)
        return;
    grpBus232 = NewControl<QGroupBox>("grpBus232", this);
    lblCurType = NewControl<QLabel>("lblCurType", grpBus232);
    cboCurType = NewControl<QComboBox>("cboCurType", grpBus232);
    bitbtnSaveCurType = NewControl<QPushButton>("bitbtnSaveCurType", grpBus232);
    bitbtnSaveCurType->setEnabled(false);
    grpBus232->setEnabled(false);
}

void TRs485DevicePage::SetCaptions()
{
    pomnuitemRefleshDevice->setText(GetLanguageText("public", "99830"));
    FillTransformTypes();
}

void TRs485DevicePage::FillTransformTypes()
{
    // The position is kept rather than the text, since the texts change with the language while
    // the order by ID does not. A shorter or empty list ends at -1.
    const int chosen = cboCurType->currentIndex();
    cboCurType->clear();
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select %1 from defBus485And232Transform order by ID").arg(LanguageNoteColumn()),
                     {}))
        while (query.next())
            cboCurType->addItem(query.value(0).toString().trimmed());
    cboCurType->setCurrentIndex(chosen < cboCurType->count() ? chosen : -1);
}

void TRs485DevicePage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TRs485Busy busy(host_);
    try {
        // Everything is reset before the lookup, so a failed read cannot leave the previous
        // converter's type on show or ready to be saved.
        ClearDeviceFields();
        grpBus232->setEnabled(false);
        cboCurType->setCurrentIndex(-1);
        bitbtnSaveCurType->setEnabled(false);
        if (const std::optional<TListedDevice> device = ShowListedDevice(text)) {
            // The host is told before the reads, so the switch pages follow the chosen device even
            // when it does not answer.
            host_.TakeDevice(text);
            // A failed read has said why; what was read before it stays shown.
            if (ShowRemarkAndMAC(device->Address, device->DIndex)) {
                ShowTransformType(device->DIndex);
                ShowModelPicture(device->Model);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmRS232To485.cboDeviceClick)"));
    }
    KeepMACShownOnly();
}

void TRs485DevicePage::ShowTransformType(const QString& dIndex)
{
    TCachedQuery query;
    // For an empty index or a device that is no switch converter, the group stays disabled as
    // cboDeviceInDeviceClick left it.
    if (dIndex.isEmpty()
        || !RunStatement(query, QStringLiteral("select BusTo232TransType from tmpDevice where DIndex=? and DeviceType=?"),
                         {dIndex, SwitchConverterDeviceType})
        || !query.next())
        return;
    // Null becomes -1 to keep it apart from a stored 0. The combo is then empty but the group is
    // enabled, so a type can still be chosen.
    const int type = query.value(0).isNull() ? -1 : query.value(0).toInt();
    query.finish();
    grpBus232->setEnabled(true);
    TCachedQuery notes;
    cboCurType->setCurrentIndex(type < 0 ? -1 : cboCurType->findText(GetNoteFrmID(notes, "defBus485And232Transform", type)));
}

void TRs485DevicePage::bitbtnSaveCurTypeClick()
{
    const QString note = cboCurType->currentText().trimmed();
    if (note.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmRS232To485", "00038"), MessageCaption());
        return;
    }
    WriteToDevice(bitbtnSaveCurType, "bitbtnSaveCurTypeClick", [&](TDeviceAddress device) {
        PauseOnWaitClock(TransformTypePauseMs);
        TCachedQuery notes;
        // The combo holds only texts, so the number to write is looked up again from the note.
        const quint8 type = GetIDFrmNote(notes, "defBus485And232Transform", note);
        if (!Modify485To232Transform(device.SubNetID, device.DeviceID, type))
            return false;
        // Stored only after the converter has taken the type; a failed write leaves the row and
        // the offered pages as they were.
        if (!ExecSQL(QStringLiteral("update tmpDevice set BusTo232TransType=? where SubNetID=? and DeviceID=?"),
                     {type, device.SubNetID, device.DeviceID}))
            return false;
        // Must follow the update, because the host refills its lists from the stored type. A saved
        // 255 offers the switch pages, another value hides them.
        host_.AllowSwitchPages(type == Rs485SwitchesOn);
        return true;
    });
}

TDeviceInfoPage::TBusyHold TRs485DevicePage::HoldBusy(QWidget*)
{
    return std::make_shared<TRs485Busy>(host_);
}

void TRs485DevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // The host's text holds the address, so it is replaced after a move; otherwise the other pages
    // would be entered with the old one.
    host_.TakeDevice(ShowMovedInList(to, model));
}
