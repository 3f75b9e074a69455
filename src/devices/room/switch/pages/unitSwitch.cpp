/*
 * Reads the bus switches into working tables, shows them as a tree of root, switches, ports and
 * devices, and opens the dialogs for the chosen switch. Data goes from the bus to the tables, from
 * the tables to the node texts, and from a node's text back to a switch ID. That ID is kept only
 * as the text of lblCurSwitchIDValue, which OpenSwitchDialog reads and hands on. IsSwitchReading
 * is shared by the refresh, the menu's filling and the close check. The tables must be filled
 * before ShowSwitchInTreeView runs, since it takes its nodes from them.
 */
#include "devices/room/switch/pages/unitSwitch.h"

#include "comm/requests/zanFamilyRequests.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/room/switch/protocol/unitUDPSentconstDeviceAreaSwitch.h"
#include "devices/room/switch/protocol/zanSwitchState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Both joins the fields of a node text and splits them again in trvSwitchChange, so the two uses
// must keep the same width.
const QString Sep = QStringLiteral("    ");
// With the single try set in ReadCurSwitchInfo, a silent switch holds up a selection for about
// half a second.
constexpr int VersionWaitMs = 500;

// The dialogs the buttons open, by name.
const char* const SwitchDialogs[] = {"frmEditSwitchRemark", "frmEditSwitchInfo", "frmEditSwitchIDByMAC",
                                     "frmEditSwitchNetInfo", "frmEditSwitchPortRemark"};

// A NULL column gives an empty string, so its label still appears in the node text with nothing
// after it.
QString Text(const QSqlQuery& query, const char* column)
{
    return query.value(QLatin1String(column)).toString();
}

// The switch ID must stay the second field, with no colon before its value, in both languages:
// trvSwitchChange reads it back from there. The free-text remark comes later, so separators or
// colons typed into it cannot shift the ID.
QString SwitchNodeText(int n, const QSqlQuery& row)
{
    // Language 0 gets the longer text with the network settings; the six IPMAC columns are joined
    // by dots, so 1 to 6 would show as 1.2.3.4.5.6.
    if (LanguageType == 0) {
        const QString ipMAC = QStringList{Text(row, "IPMAC1"), Text(row, "IPMAC2"), Text(row, "IPMAC3"),
                                          Text(row, "IPMAC4"), Text(row, "IPMAC5"), Text(row, "IPMAC6")}
                                  .join('.');
        return QStringLiteral("NO.%1").arg(n) + Sep + QStringLiteral("交换机ID:") + Text(row, "SwitchID") + Sep
               + QStringLiteral("备注:") + Text(row, "Remark") + Sep + QStringLiteral("IP:") + Text(row, "IP") + Sep
               + QStringLiteral("IP 端口:") + Text(row, "IPPort") + Sep + QStringLiteral("IP MAC:") + ipMAC + Sep
               + QStringLiteral("路由IP:") + Text(row, "RouteIP") + Sep + QStringLiteral("交换机MAC:")
               + Text(row, "SwitchMac");
    }
    return QStringLiteral("NO.%1").arg(n) + Sep + QStringLiteral("Switchboar ID:") + Text(row, "SwitchID") + Sep
           + QStringLiteral("MAC:") + Text(row, "SwitchMac") + Sep + QStringLiteral("Remark:") + Text(row, "Remark");
}

QString PortNodeText(const QSqlQuery& row)
{
    if (LanguageType == 0)
        return QStringLiteral("交换机端口ID:") + Text(row, "PortID") + Sep + QStringLiteral("端口的子网ID:")
               + Text(row, "PortSubNetID") + Sep + QStringLiteral("当前端口备注:") + Text(row, "Remark");
    return QStringLiteral("Switchboard port ID:") + Text(row, "PortID") + Sep + QStringLiteral("Subnet ID of port:")
           + Text(row, "PortSubNetID") + Sep + QStringLiteral("Current port remark:") + Text(row, "Remark");
}

// The description is looked up from the device type on each fill and not read from the row; k is
// the device's place under its port, not an ID.
QString DeviceNodeText(int k, const QSqlQuery& row)
{
    const QString description = GetDescribeFrmDeviceType(quint16(row.value(QStringLiteral("DeviceType")).toUInt()));
    if (LanguageType == 0)
        return QStringLiteral("(%1) ").arg(k) + QStringLiteral("子网ID:") + Text(row, "SubNetID") + Sep
               + QStringLiteral("设备ID:") + Text(row, "DeviceID") + Sep + QStringLiteral("型号:") + Text(row, "Model")
               + Sep + QStringLiteral("备注:") + Text(row, "Remark") + Sep + QStringLiteral("描述:") + description;
    return QStringLiteral("(%1) ").arg(k) + QStringLiteral("Subnet ID:") + Text(row, "SubNetID") + Sep
           + QStringLiteral("Device ID:") + Text(row, "DeviceID") + Sep + QStringLiteral("Model:") + Text(row, "Model")
           + Sep + QStringLiteral("Remark:") + Text(row, "Remark") + Sep + QStringLiteral("Description:") + description;
}

} // namespace

// Controls and the refresh action are made before CreateForm, and the signals are connected after
// it, so nothing done while the form is set up reaches the handlers.
TfrmSwitch::TfrmSwitch(QWidget* owner) : TZanFormOf<QDialog>(owner, SwitchFormName)
{
    trvSwitch = NewControl<QTreeWidget>("trvSwitch", this);
    trvSwitch->setHeaderHidden(true);
    trvSwitch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvSwitch->setSelectionBehavior(QAbstractItemView::SelectRows);
    lblCountSwitch = NewControl<QLabel>("lblCountSwitch", this);
    lblCountSwitchValue = NewControl<QLabel>("lblCountSwitchValue", this);
    lblCurSwitchID = NewControl<QLabel>("lblCurSwitchID", this);
    lblCurSwitchIDValue = NewControl<QLabel>("lblCurSwitchIDValue", this);
    lblDescribe = NewControl<QLabel>("lblDescribe", this);
    lblDescribeValue = NewControl<QLabel>("lblDescribeValue", this);
    lblDescribeValue->setWordWrap(true);
    lblSwitchRemark = NewControl<QLabel>("lblSwitchRemark", this);
    lblSwitchRemarkValue = NewControl<QLabel>("lblSwitchRemarkValue", this);
    // Made in the order the layout shows them, which is the tab order.
    btnEditSwitchRemark = NewControl<QPushButton>("btnEditSwitchRemark", this);
    btnEditPortRemark = NewControl<QPushButton>("btnEditPortRemark", this);
    btnSwitchConfig = NewControl<QPushButton>("btnSwitchConfig", this);
    btnModifySwitchIDByMAC = NewControl<QPushButton>("btnModifySwitchIDByMAC", this);
    btnNetInfo = NewControl<QPushButton>("btnNetInfo", this);
    bitbtnClose = NewCloseButton(this);
    pomnuRefresh = new QMenu(this);
    pomnuRefresh->setObjectName(QStringLiteral("pomnuRefresh"));
    pomnuitemReflesh = pomnuRefresh->addAction(QString());
    pomnuitemReflesh->setObjectName(QStringLiteral("pomnuitemReflesh"));
    pomnuitemReflesh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pomnuitemReflesh->setShortcutContext(Qt::WindowShortcut);
    // The popup menu is closed most of the time; adding the action to the window itself lets
    // Ctrl+R work without opening it.
    addAction(pomnuitemReflesh);
    // The tree covers part of the window, so it gets the popup as well; the casts give the list
    // one common pointer type.
    for (QWidget* area : {static_cast<QWidget*>(this), static_cast<QWidget*>(trvSwitch)})
        PopUpOnRightClick(area, pomnuRefresh);
    CreateForm();
    LoadFormIconIfExists(this, QStringLiteral("BUS.ico"));

    // The signal also passes the previous node; only the new one is taken, and it is null when the
    // tree loses its current item.
    connect(trvSwitch, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { trvSwitchChange(node); });
    connect(pomnuitemReflesh, &QAction::triggered, this, [this] { pomnuitemRefleshClick(); });
    // Pairs by index into SwitchDialogs, whose order differs from the tab order: the port remark
    // button is made second but uses entry 4. Reordering the names means changing these indexes
    // too.
    const std::pair<QPushButton*, const char*> buttons[] = {
        {btnEditSwitchRemark, SwitchDialogs[0]}, {btnSwitchConfig, SwitchDialogs[1]},
        {btnModifySwitchIDByMAC, SwitchDialogs[2]}, {btnNetInfo, SwitchDialogs[3]},
        {btnEditPortRemark, SwitchDialogs[4]}};
    // The captured name only points at the text; that holds after the loop because the names are
    // string literals, which live as long as the program.
    for (const auto& [button, dialog] : buttons)
        connect(button, &QPushButton::clicked, this, [this, name = QLatin1String(dialog)] { OpenSwitchDialog(name); });
}

void TfrmSwitch::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSwitch", "02700"));
    pomnuitemReflesh->setText(GetLanguageText("public", "99830"));
}

// ---- Reading ----------------------------------------------------------------------------------------------------

bool TfrmSwitch::ReadSwitchConfig()
{
    // An exception counts as success here, so ReadEverySwitch goes on to the remarks and network
    // settings with whatever switches were stored; only a plain false stops it.
    try {
        return ::ReadSwitchConfig(255, SwitchStoreContext);
    } catch (const std::exception&) {
        return true;
    }
}

bool TfrmSwitch::ReadAllSwitchRemark()
{
    // The leading :: is needed: without it the name would find this member and call itself without
    // end. The same holds for the network settings below.
    return ::ReadAllSwitchRemark();
}

bool TfrmSwitch::ReadAllSwitchNetInfo()
{
    return ::ReadAllSwitchNetInfo();
}

void TfrmSwitch::SetFilling(bool filling)
{
    // Lets the caller that fills the window from outside hold the same flag as the refresh; while
    // it is true, both a refresh and closing are refused, so it must be set back to false
    // afterwards.
    IsSwitchReading = filling;
}

bool TfrmSwitch::ReadEverySwitch()
{
    // Both tables are emptied in one transaction, so ports are not left without their switches.
    // Each later step runs only if the one before returned true, and the switches come first
    // because remarks and network settings belong to them. The tmpDevice table is not emptied
    // here.
    return RunInTransaction([] {
               return ExecSQL(QStringLiteral("delete from tmpSwitchPort"))
                      && ExecSQL(QStringLiteral("delete from tmpSwitch"));
           })
           && ReadSwitchConfig() && ReadAllSwitchRemark() && ReadAllSwitchNetInfo();
}

void TfrmSwitch::pomnuitemRefleshClick()
{
    // A second Ctrl+R during a read would empty the tables the first one is still filling, so it
    // is dropped.
    if (IsSwitchReading)
        return;
    const TWaitCursor hourglass;
    try {
        IsSwitchReading = true;
        trvSwitch->clear();
        // Needed besides clearing the tree: trvSwitchChange ignores a null node and would leave
        // the old switch in the labels.
        ClearCurSwitchInfo();
        // On false the tree stays empty, since it was cleared above.
        if (ReadEverySwitch())
            ShowSwitchInTreeView();
    } catch (const std::exception&) {
        // The tree stays as far as it was read.
    }
    // Reached after a caught exception too; otherwise the window would go on refusing to refresh
    // and to close.
    IsSwitchReading = false;
}

// ---- The tree -----------------------------------------------------------------------------------------------------

void TfrmSwitch::ShowSwitchInTreeView()
{
    try {
        // Holds back currentItemChanged while nodes come and go, because each change of the
        // current node could send a version request to the bus. The blocker ends with the try
        // block, so the selection made after it does signal.
        const QSignalBlocker quiet(trvSwitch);
        trvSwitch->clear();
        const QIcon switchIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
        const QIcon portIcon = style()->standardIcon(QStyle::SP_DriveNetIcon);
        const QIcon deviceIcon = style()->standardIcon(QStyle::SP_FileIcon);
        auto* root = new QTreeWidgetItem(trvSwitch, {GetLanguageText("frmSwitch", "02700")});
        root->setIcon(0, switchIcon);
        QSqlQuery switches(PublicConnection);
        QString error;
        // Only this first query ends the fill with a message. A failed port or device query below
        // yields no rows, and its node simply stays without children.
        if (!RunStatement(switches, QStringLiteral("select * from tmpSwitch order by SwitchID"), {}, &error))
            throw EZanError(error);
        int n = 0;
        while (switches.next()) {
            auto* switchNode = new QTreeWidgetItem(root, {SwitchNodeText(++n, switches)});
            switchNode->setIcon(0, switchIcon);
            const QVariant switchID = switches.value(QStringLiteral("SwitchID"));
            // A query object of its own, as the outer one is still stepping through the switches;
            // reusing it would lose that position. The device query is separate for the same
            // reason.
            QSqlQuery ports(PublicConnection);
            RunStatement(ports, QStringLiteral("select * from tmpSwitchPort where SwitchID=? order by PortID"), {switchID});
            while (ports.next()) {
                auto* portNode = new QTreeWidgetItem(switchNode, {PortNodeText(ports)});
                portNode->setIcon(0, portIcon);
                QSqlQuery devices(PublicConnection);
                RunStatement(devices,
                             QStringLiteral("select * from tmpDevice where SwitchID=? and SwitchPort=? order by SubNetID"),
                             {switchID, ports.value(QStringLiteral("PortID"))});
                // Starts again for each port, so the first device behind every port is (1), while
                // the switches count on through n.
                int k = 0;
                while (devices.next()) {
                    auto* deviceNode = new QTreeWidgetItem(portNode, {DeviceNodeText(++k, devices)});
                    deviceNode->setIcon(0, deviceIcon);
                }
            }
        }
        lblCountSwitchValue->setText(QString::number(n));
        // The root is made before it is known whether there are switches; with none it is taken
        // away again, leaving an empty tree rather than a lone title.
        if (n == 0)
            trvSwitch->clear();
        trvSwitch->expandAll();
        ClearCurSwitchInfo();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSwitch.ShowSwitchInTreeView)"));
        return;
    }
    // Selecting the first switch runs trvSwitchChange, which fills the labels and asks for the
    // version. An empty tree has no top-level item, so that is tested before its children.
    if (trvSwitch->topLevelItemCount() > 0 && trvSwitch->topLevelItem(0)->childCount() > 0)
        trvSwitch->setCurrentItem(trvSwitch->topLevelItem(0)->child(0));
}

void TfrmSwitch::trvSwitchChange(QTreeWidgetItem* node)
{
    try {
        if (!node)
            return;
        QTreeWidgetItem* switchNode = node;
        // Climbs until the parent is the root. From a device it takes two steps, through the port
        // to the switch; from a port one; a switch has no grandparent and stays where it is.
        while (switchNode && switchNode->parent() && switchNode->parent()->parent())
            switchNode = switchNode->parent();
        // Only the root has no parent, and it stands for no single switch.
        if (!switchNode->parent()) {
            ClearCurSwitchInfo();
            return;
        }
        // Fields count from 1: in "NO.1", "交换机ID:5", "备注:..." the second is "交换机ID:5", and the
        // text after its first colon, "5", is the ID.
        const QString field = GetSubString(switchNode->text(0).trimmed(), 2, Sep);
        const int colon = field.indexOf(':');
        if (colon < 0)
            ClearCurSwitchInfo();
        else
            ReadCurSwitchInfo(field.mid(colon + 1));
    } catch (...) {
        // A node that names no switch shows none.
    }
}

void TfrmSwitch::ClearCurSwitchInfo()
{
    lblCurSwitchIDValue->clear();
    lblDescribeValue->clear();
    lblSwitchRemarkValue->clear();
}

void TfrmSwitch::ReadCurSwitchInfo(const QString& switchID)
{
    try {
        ClearCurSwitchInfo();
        // Set before the ID is checked, so the label can hold text that is no valid ID;
        // OpenSwitchDialog therefore checks it again.
        lblCurSwitchIDValue->setText(switchID);
        // 255 is left out because it is the broadcast address, not one switch.
        const std::optional<int> id = TextToInt(switchID.trimmed());
        if (!id || *id < 0 || *id > 254)
            return;
        // ReplyText is shared by other requests; what an earlier one left would otherwise be
        // appended to this switch's description.
        ReplyText.clear();
        // The version text comes back in ReplyText; a switch that stays silent shows none.
        TBusRequest request = DeviceRequestWithContext(255, quint8(*id), 0xFF10, CurContextCode);
        // One short try, given up if another request holds the bus: the version is an extra and
        // must not hold up moving through the tree.
        request.Tries = 1;
        request.TimeoutMs = VersionWaitMs;
        request.Busy = TBusyPolicy::Skip;
        if (RunBusRequest(request) != TWaitOutcome::Replied)
            ReplyText.clear();
        // Runs whether or not the switch answered, so description and remark appear even for a
        // silent one, just without the version text.
        QSqlQuery row(PublicConnection);
        if (RunStatement(row, QStringLiteral("select DeviceType, Remark from tmpSwitch where SwitchID=?"), {*id})
            && row.next()) {
            lblDescribeValue->setText(GetDescribeFrmDeviceType(quint16(row.value(0).toUInt())) + ReplyText);
            lblSwitchRemarkValue->setText(row.value(1).toString());
        }
        // Emptied again once used, so this version text does not turn up with a later reader of
        // ReplyText.
        ReplyText.clear();
    } catch (...) {
        // The labels show what could be read.
    }
}

// ---- Dialogs and closing ------------------------------------------------------------------------------------------

void TfrmSwitch::OpenSwitchDialog(const QString& dialogName)
{
    const std::optional<int> id = TextToInt(lblCurSwitchIDValue->text().trimmed());
    // Also catches the empty label after a refresh or with the root chosen. After the message the
    // first switch, if there is one, is selected, so that the next click has something to work on.
    if (!id || *id < 0 || *id > 254) {
        ShowMessageBox(GetLanguageText("frmSwitch", "02715"), windowTitle());
        if (trvSwitch->topLevelItemCount() > 0 && trvSwitch->topLevelItem(0)->childCount() > 0)
            trvSwitch->setCurrentItem(trvSwitch->topLevelItem(0)->child(0));
        return;
    }
    try {
        // The unique_ptr deletes the dialog when this block ends, even on an exception, though it
        // also has this window as its owner.
        std::unique_ptr<QWidget> window(CreateRegisteredForm(dialogName, this));
        auto* dialog = dynamic_cast<QDialog*>(window.get());
        auto* entry = dynamic_cast<ISwitchDialogEntry*>(window.get());
        if (!dialog || !entry) {
            ShowFormNotAvailable(dialogName);
            return;
        }
        // Were the dialog to delete itself on closing, the unique_ptr would delete it a second
        // time.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // Must come before exec(), which returns only when the dialog has closed.
        entry->ReceiveValueFrmSrcForm(lblCurSwitchIDValue->text().trimmed());
        dialog->exec();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmSwitch.%1Click)").arg(dialogName));
    }
}

bool TfrmSwitch::MayClose()
{
    // The flag may come from the refresh or from SetFilling; closing in the middle would take away
    // the tree and labels the read still writes to.
    if (!IsSwitchReading)
        return true;
    ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
    return false;
}

void TfrmSwitch::closeEvent(QCloseEvent* event)
{
    if (!MayClose()) {
        // Ignoring the event is what keeps the window open; returning alone would not refuse the
        // close.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// ---- Registration ---------------------------------------------------------------------------------------------------

void RegisterSwitchWindow()
{
    RegisterFormFactory(SwitchFormName, [](QWidget* owner) -> QWidget* { return new TfrmSwitch(owner); });
}
