/*
 * Shows and reads the control targets of one alarm type in one area. Clicking a type or the read
 * button sends the area, the type's number and the wanted target range to the module chosen in the
 * page's list, and the answers go into the grid. A double click on the grid opens the
 * control-target editor for the same area and type. Module, area and type must all be chosen,
 * otherwise both actions do nothing.
 */
#include "devices/security/newer/pages/unitNewSecuAlarmPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/newer/pages/unitNewSecuCaptions.h"
#include "devices/security/newer/pages/unitNewSecuEditRules.h"
#include "devices/security/newer/pages/unitNewSecuTargetGrid.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "foundation/text/zanLanguage.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr quint16 AlarmTargetRead = 0x026C;
// Tells the control-target editor which kind of list to open; it goes together with SecurityList4,
// the key under which this page's grid is registered.
constexpr quint8 AlarmList = 4;

} // namespace

TNewSecuAlarmPage::TNewSecuAlarmPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TNewSecuPage(host, pages, "TabSheet5")
{
    grpDeviceInAlarm = NewControl<QGroupBox>("grpDeviceInAlarm", this);
    NewControl<QLabel>("lblDeviceInAlarm", grpDeviceInAlarm);
    cboDeviceInAlarm = NewControl<QComboBox>("cboDeviceInAlarm", grpDeviceInAlarm);
    cboDeviceInAlarm->setEnabled(false);   // set by the page change only
    grpAreaAlarm = NewControl<QGroupBox>("grpAreaAlarm", this);
    NewControl<QLabel>("lblAreaNoAlarm", grpAreaAlarm);
    cboAreaNoAlarm = NewSecurityAreaCombo("cboAreaNoAlarm", grpAreaAlarm, false);
    lvType3 = NewControl<QListWidget>("lvType3", this);
    for (const char* type : NewSecuAlarmTypes)
        lvType3->addItem(QString::fromLatin1(type));
    grpTargetsAlarm = NewControl<QGroupBox>("grpTargetsAlarm", this);
    NewControl<QLabel>("lblFromAlarm", grpTargetsAlarm);
    Edit8 = NewControl<QLineEdit>("Edit8", grpTargetsAlarm);
    // The range starts as 1 to 10, so a click on a type works without any typing. Both fields
    // carry the TargetRange rule.
    Edit8->setText(QStringLiteral("1"));
    AttachNewSecuEditRule(Edit8, TNewSecuEdit::TargetRange);
    NewControl<QLabel>("lblToAlarm", grpTargetsAlarm);
    Edit9 = NewControl<QLineEdit>("Edit9", grpTargetsAlarm);
    Edit9->setText(QStringLiteral("10"));
    AttachNewSecuEditRule(Edit9, TNewSecuEdit::TargetRange);
    btnReadAlarm = NewControl<QPushButton>("btnReadAlarm", grpTargetsAlarm);
    asgCD4 = NewControl<TZanStringGrid>("asgCD4", grpTargetsAlarm);
    // Registration lets the window find this grid when the control-target editor asks for its rows
    // or hands changed ones back.
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList4, asgCD4);

    // itemClicked comes from a mouse click, also on the row already chosen, so clicking the same
    // type again repeats the read.
    connect(lvType3, &QListWidget::itemClicked, this, [this] { lvType3Click(); });
    connect(btnReadAlarm, &QPushButton::clicked, this, [this] { lvType3Click(); });
    connect(asgCD4, &QTableWidget::cellDoubleClicked, this, [this] { asgCD4DblClick(); });
}

void TNewSecuAlarmPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmNewSecu", "00004"));
    InitSecurityTargetGrid(asgCD4);
}

void TNewSecuAlarmPage::SetControlsEnabled(bool enabled)
{
    btnReadAlarm->setEnabled(enabled);
    asgCD4->setEnabled(enabled);
}

void TNewSecuAlarmPage::Enter()
{
    ChooseFirstSecurityAreaIfNone(cboAreaNoAlarm);
}

void TNewSecuAlarmPage::lvType3Click()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInAlarm);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAlarm);
    const int type = lvType3->currentRow();
    if (!module || !area || type < 0)
        return;
    // The fields' rule is applied again before the conversion, since a field may hold unfinished
    // input and toInt alone would turn an empty text into 0.
    const int from = NewSecuEditText(TNewSecuEdit::TargetRange, Edit8->text().trimmed()).toInt();
    const int to = NewSecuEditText(TNewSecuEdit::TargetRange, Edit9->text().trimmed()).toInt();
    // Both holds end with the scope, however it is left. The type list stays off during the read,
    // so a second click cannot start another read inside the first.
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QListWidget> off(lvType3);
    // Two bytes: the area, then the type's number. The first argument of QByteArray is a count, so
    // area 3 gives one byte of value 3. The same item number goes out as Mode in asgCD4DblClick,
    // which keeps the editor on the list shown here.
    const QByteArray head = QByteArray(1, char(*area)) + char(NewSecuItemNumber(type));
    ReadNewSecuTargetGrid(asgCD4, *area, from, to, NewSecuLongListTargets,
                          NewSecuOperationTargetRead(module->SubNetID, module->DeviceID, AlarmTargetRead, head,
                                                     host_.Caption()),
                          host_.Caption());
}

void TNewSecuAlarmPage::asgCD4DblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAlarm);
    const int type = lvType3->currentRow();
    if (!area || type < 0 || cboDeviceInAlarm->currentText().trimmed().isEmpty())
        return;
    // qMax turns a row of -1 into 0; cast directly to quint16 it would become 65535.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInAlarm->currentText(),
                               .ListNo = AlarmList,
                               .Area = *area,
                               .Mode = NewSecuItemNumber(type),
                               .RowToSelect = quint16(qMax(0, asgCD4->Row()))});
}
