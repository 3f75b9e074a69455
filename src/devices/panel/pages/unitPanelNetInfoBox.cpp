/*
 * Shows a panel's IP address, route address, MAC and port in a group box and writes them back on
 * request. ShowNetInfo fills the fields from a reply; the button runs Save, which checks the
 * fields in turn, sends them to the panel and, only if that succeeded, copies them to the panel's
 * tmpDevice row. The edit fields are the only store for the values: both the request and the
 * database update read them, so they must not change between the two.
 */
#include "devices/panel/pages/unitPanelNetInfoBox.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Checking before the cast matters because quint16 would wrap silently: 70000 would become 4464.
// Text that is no number gives nothing as well.
std::optional<quint16> PortOf(const QString& text)
{
    const std::optional<int> value = TextToInt(text.trimmed());
    if (!value || *value < 0 || *value > 65535)
        return std::nullopt;
    return quint16(*value);
}

} // namespace

TPanelNetInfoBox::TPanelNetInfoBox(IPanelEditorHost& host, QWidget* parent) : QGroupBox(parent), host_(host)
{
    setObjectName(QStringLiteral("grpNetInfo"));
    lblIP = NewControl<QLabel>("lblIP", this);
    maskeditIP = NewControl<QLineEdit>("maskeditIP", this);
    lblRouteIP = NewControl<QLabel>("lblRouteIP", this);
    maskeditRouteIP = NewControl<QLineEdit>("maskeditRouteIP", this);
    // Fifteen characters hold the longest dotted address, 255.255.255.255.
    for (QLineEdit* address : {maskeditIP, maskeditRouteIP})
        address->setMaxLength(15);
    lblIPMAC = NewControl<QLabel>("lblIPMAC", this);
    editIPMAC1 = NewControl<QLineEdit>("editIPMAC1", this);
    editIPMAC2 = NewControl<QLineEdit>("editIPMAC2", this);
    editIPMAC3 = NewControl<QLineEdit>("editIPMAC3", this);
    editIPMAC4 = NewControl<QLineEdit>("editIPMAC4", this);
    editIPMAC5 = NewControl<QLineEdit>("editIPMAC5", this);
    editIPMAC6 = NewControl<QLineEdit>("editIPMAC6", this);
    // The letters are for display only, but Save still reads them back, so they have to be filled
    // by ShowNetInfo before a save.
    for (QLineEdit* letter : {editIPMAC1, editIPMAC2, editIPMAC3}) {
        letter->setEnabled(false);
        letter->setMaxLength(1);
    }
    // These three can be edited. They start at "0" so that they hold a number before any reply
    // arrives.
    for (QLineEdit* number : {editIPMAC4, editIPMAC5, editIPMAC6}) {
        number->setMaxLength(3);
        number->setText(QStringLiteral("0"));
    }
    lblPort = NewControl<QLabel>("lblPort", this);
    editPort = NewControl<QLineEdit>("editPort", this);
    // The port cannot be typed, so a save sends back the one last shown. The button colour makes
    // the field look fixed.
    editPort->setReadOnly(true);
    editPort->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    editPort->setText(QStringLiteral("0"));
    bitbtnModifyNetInfo = NewControl<QPushButton>("bitbtnModifyNetInfo", this);
    connect(bitbtnModifyNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifyNetInfoClick(); });
}

void TPanelNetInfoBox::SetCaptions()
{
}

void TPanelNetInfoBox::Clear()
{
    for (QLineEdit* edit : {maskeditIP, maskeditRouteIP, editIPMAC1, editIPMAC2, editIPMAC3})
        edit->clear();
    // The same start values as in the constructor: the numeric fields go back to "0" and are not
    // left blank.
    for (QLineEdit* edit : {editIPMAC4, editIPMAC5, editIPMAC6, editPort})
        edit->setText(QStringLiteral("0"));
}

void TPanelNetInfoBox::SetControlsEnabled(bool enable)
{
    // Only the button is switched; the fields keep their own enabled and read-only settings.
    bitbtnModifyNetInfo->setEnabled(enable);
}

void TPanelNetInfoBox::ShowNetInfo(const TDeviceNetInfo& info)
{
    maskeditIP->setText(info.IP);
    maskeditRouteIP->setText(info.RouteIP);
    editPort->setText(QString::number(info.Port));
    const std::array<QLineEdit*, 3> letters{editIPMAC1, editIPMAC2, editIPMAC3};
    const std::array<QLineEdit*, 3> numbers{editIPMAC4, editIPMAC5, editIPMAC6};
    // Letters and numbers are filled in parallel: i = 0 sets editIPMAC1 and editIPMAC4, i = 2 sets
    // editIPMAC3 and editIPMAC6.
    for (std::size_t i = 0; i < 3; ++i) {
        letters[i]->setText(info.IPMACLetters[i]);
        numbers[i]->setText(QString::number(info.IPMACBytes[i]));
    }
}

std::array<QString, 3> TPanelNetInfoBox::Letters() const
{
    // The order matters, since both NetInfoBytesOf and the database columns take the letters by
    // position.
    return {editIPMAC1->text().trimmed(), editIPMAC2->text().trimmed(), editIPMAC3->text().trimmed()};
}

std::array<QString, 3> TPanelNetInfoBox::Numbers() const
{
    return {editIPMAC4->text().trimmed(), editIPMAC5->text().trimmed(), editIPMAC6->text().trimmed()};
}

void TPanelNetInfoBox::bitbtnModifyNetInfoClick()
{
    // Disabled while Save runs, so that a second click cannot start another save during the wait.
    bitbtnModifyNetInfo->setEnabled(false);
    const TWaitCursor hourglass;
    // Exceptions end here because they must not pass through Qt's signal handling, and because the
    // button below would otherwise stay disabled.
    try {
        Save();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.bitbtnModifyNetInfoClick)"));
    }
    // Enabled again whatever happened, so that a corrected field can be sent.
    bitbtnModifyNetInfo->setEnabled(true);
}

void TPanelNetInfoBox::Save()
{
    const TPanelWindowState& state = host_.State();
    if (!MayModifyDevices(host_.Caption()))
        return;
    // Without a chosen panel there is no address to send to, so this is settled before any field
    // is looked at.
    if (state.PanelDeviceText.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
        return;
    }
    // Each failed check shows its own message and stops, so the user sees one problem at a time.
    const std::optional<quint16> port = PortOf(editPort->text());
    if (!port) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00620"), host_.Caption());
        return;
    }
    // Joins four bytes of IP, four of route and six of MAC into the 14 that are sent; one unusable
    // field gives no result at all.
    const std::optional<TNetInfoBytes> bytes =
        NetInfoBytesOf(maskeditIP->text(), maskeditRouteIP->text(), Letters(), Numbers());
    if (!bytes) {
        ShowMessageBox(GetLanguageText("frmPanel", "03402"), host_.Caption());
        return;
    }
    // Taken only once the checks have passed, so the window is not held busy while their messages
    // are open. It covers both the request and the database update.
    const TPanelHostBusy busy(host_);
    // The row is updated only after the panel took the values, so that tmpDevice does not record
    // settings the panel never received.
    if (ModifyNetInfo(state.PanelSubNetID, state.PanelDeviceID, *bytes, *port, false, 0, 0))
        SaveToTmp(state.PanelSubNetID, state.PanelDeviceID, *port);
}

bool TPanelNetInfoBox::SaveToTmp(quint8 subNetID, quint8 deviceID, quint16 port)
{
    const std::array<QString, 3> letters = Letters();
    const std::array<QString, 3> numbers = Numbers();
    // The eleven values are bound by position, nine columns first and then the two address fields
    // of the where clause, so a new column needs its value at the same place in the list. Values
    // are bound, not pasted into the text, so quotes in a field cannot break the statement.
    return ExecSQL(QStringLiteral("update tmpDevice set IP=?, Port=?, RouteIP=?, IPMAC1=?, IPMAC2=?, IPMAC3=?,"
                                  " IPMAC4=?, IPMAC5=?, IPMAC6=?, IsHadUpdatedNetInfo=1"
                                  " where SubNetID=? and DeviceID=?"),
                   {maskeditIP->text(), port, maskeditRouteIP->text(), letters[0], letters[1], letters[2],
                    numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), subNetID, deviceID});
}
