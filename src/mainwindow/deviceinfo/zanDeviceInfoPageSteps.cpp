// The shared device-information page's steps that the family pages run alike (see zanDeviceInfoPage.h): a list
// entry's device shown, the page's controls by the modify right, the MAC kept shown only, the refresh's shortcut and
// its clearing of the working row's read marks, the network settings group.

#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

#include "foundation/database/zanDBAccess.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "ui/controls/zanComboHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <utility>

namespace {

// "IsHadUpdatedRemark=0, ..." for the marks set in `marks`.
QString ClearedReadMarkColumns(quint8 marks)
{
    // A new read mark needs its row here too: a bit of `marks` that no row names adds nothing to
    // the update.
    static constexpr std::pair<TDeviceReadMark, const char*> columns[] = {
        {ReadMarkRemark, "IsHadUpdatedRemark"},
        {ReadMarkMAC, "IsHadUpdatedMAC"},
        {ReadMarkNetInfo, "IsHadUpdatedNetInfo"},
        {ReadMarkLevel, "IsHadUpdatedLevel"},
    };
    QStringList cleared;
    // Each set bit gives one assignment, in table order: ReadMarkRemark with ReadMarkMAC gives
    // "IsHadUpdatedRemark=0, IsHadUpdatedMAC=0".
    for (const auto& [mark, column] : columns)
        if (marks & mark)
            cleared << QLatin1String(column) + QStringLiteral("=0");
    return cleared.join(QStringLiteral(", "));
}

} // namespace

bool TDeviceInfoPage::ForgetReads(const QString& entry)
{
    // A shape that forgets nothing counts as success, so its refresh still goes on to choose the
    // device again.
    if (!shape_.RefreshForgets)
        return true;
    const std::optional<TDeviceAddress> device = EntryAddress(entry);
    // An entry without an address gives false before any SQL is built. The column names are put
    // into the text because a placeholder can only stand for a value; the address goes in through
    // placeholders.
    return device
           && ExecSQL(QStringLiteral("update tmpDevice set %1 where SubNetID=? and DeviceID=?")
                          .arg(ClearedReadMarkColumns(shape_.RefreshForgets)),
                      {device->SubNetID, device->DeviceID});
}

QString TDeviceInfoPage::WorkingRowOf(TDeviceAddress device)
{
    QString dIndex;
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("DIndex"), QString(), dIndex, {device.SubNetID, device.DeviceID});
    return dIndex;
}

void TDeviceInfoPage::ShowDeviceAddress(TDeviceAddress device, const QString& model)
{
    lblSubNetIDValue->setText(QString::number(device.SubNetID));
    lblDeviceIDValue->setText(QString::number(device.DeviceID));
    ModelValue->setText(model);
}

std::optional<TDeviceInfoPage::TListedDevice> TDeviceInfoPage::ShowListedDevice(const QString& entry)
{
    const std::optional<TDeviceAddress> device = EntryAddress(entry);
    if (!device)
        return std::nullopt;
    const QString model = EntryModel(entry);
    ShowDeviceAddress(*device, model);
    // A device without a working row is still returned, with DIndex empty, so a caller must look
    // at DIndex before it uses the row.
    return TListedDevice{*device, model, WorkingRowOf(*device)};
}

void TDeviceInfoPage::EnterDevice(const QString& deviceText)
{
    // The list's text is trimmed but `deviceText` is compared as given, so it should come without
    // outer spaces. A device already shown is not read again.
    if (deviceText.isEmpty() || cboDeviceInDevice->currentText().trimmed() == deviceText)
        return;
    // The list has to stand on the entry before the handler runs, as the handler takes no argument
    // and works on the chosen device.
    cboDeviceInDevice->setCurrentIndex(GetItemIndexIncboCtrl(cboDeviceInDevice, deviceText, true, 0));
    cboDeviceInDeviceClick();
}

void TDeviceInfoPage::EnableDeviceControls(bool enabled)
{
    const bool modify = CanModify();
    cboDeviceInDevice->setEnabled(enabled);
    // The casts give the braced list one element type; with line edits and a button mixed, the
    // loop could not deduce it.
    for (QWidget* control : {static_cast<QWidget*>(editDeviceRemark), static_cast<QWidget*>(NewSubNetEdit),
                             static_cast<QWidget*>(NewDeviceIDEdit), static_cast<QWidget*>(bitbtnUpLoadPic)})
        control->setEnabled(enabled && modify);
    // An empty picture title stands for no picture shown, so there is nothing to delete.
    bitbtnDeletePic->setEnabled(enabled && modify && !lblPicTitle->text().isEmpty());
    // With the right, both buttons are left as they are: lighting them is up to EnableRemarkSave
    // and EnableMoveOfEdit, which know whether the user typed something.
    if (!modify) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        MoveButton->setEnabled(false);
    }
    KeepMACShownOnly();
}

void TDeviceInfoPage::KeepMACShownOnly()
{
    if (bitbtnModifyMAC)
        bitbtnModifyMAC->hide();
    // The field must exist, unlike the button. Disabled, it still supplies the MAC by which the
    // move finds the device.
    maskeditMAC->setEnabled(false);
}

void TDeviceInfoPage::AddNetInfoBox()
{
    grpNetInfo = new TDeviceNetInfoBox(this);
}

void TDeviceInfoPage::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    // The group is null until AddNetInfoBox has run, so only a page that made it may receive these
    // replies.
    grpNetInfo->ShowNetInfo(info);
}

void TDeviceInfoPage::AddRefreshShortcut()
{
    pomnuitemRefleshDevice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pomnuitemRefleshDevice->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // With this context a shortcut works only within the widgets that hold the action, so being in
    // the menu is not enough: the page must hold it as well. BuildPage must have made the action
    // before.
    addAction(pomnuitemRefleshDevice);
}
