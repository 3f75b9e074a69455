/*
 * Offers two radio buttons for whether the check is needed and keeps the answer as 1 or 0 in
 * tblSystemCheck. The constructor builds and wires the controls and, if the database is open, lets
 * FormShow load the stored choice. A click on a radio button enables the save button.
 * bitbtnModifyClick then tests the right to modify, writes the table and after that calls the main
 * window's start or stop hook, so a failed write leaves the check as it is.
 */
#include "mainwindow/settings/unitSetSystemCheckInfo.h"

#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/zanMainWindowHooks.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

TfrmSetSystemCheckInfo::TfrmSetSystemCheckInfo(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmSetSystemCheckInfo"))
{
    grpSet = NewControl<QGroupBox>("grpSet", this);
    rdobtnNeedCheck = NewControl<QRadioButton>("rdobtnNeedCheck", grpSet);
    rdobtnStopCheck = NewControl<QRadioButton>("rdobtnStopCheck", grpSet);
    lblExplain = NewControl<QLabel>("lblExplain", this);
    lblExplain->setWordWrap(true);
    bitbtnModify = NewControl<QPushButton>("bitbtnModify", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    for (QPushButton* button : {bitbtnModify, bitbtnClose})
        button->setAutoDefault(false);
    rdobtnNeedCheck->setChecked(true);
    LoadFormIcon(this, QStringLiteral("tick1.ico"));
    LoadButtonGlyph(bitbtnModify, QStringLiteral("SAVE.bmp"));
    CreateForm();
    // There is nothing to save until the user picks something. FormShow uses setChecked, which
    // does not emit clicked, so loading the stored choice leaves the button disabled.
    bitbtnModify->setEnabled(false);
    for (QRadioButton* choice : {rdobtnNeedCheck, rdobtnStopCheck})
        connect(choice, &QRadioButton::clicked, this, [this] { bitbtnModify->setEnabled(true); });
    connect(bitbtnModify, &QPushButton::clicked, this, [this] { bitbtnModifyClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
    if (PublicConnection.isOpen())
        FormShow();
}

void TfrmSetSystemCheckInfo::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetSystemCheckInfo", "02600"));
}

void TfrmSetSystemCheckInfo::FormShow()
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select IsNeedCheck from tblSystemCheck limit 1"), {}) || !query.next())
        return;   // no row: the choice stays as the window was built
    const bool needCheck = query.value(0).toInt() != 0;
    rdobtnNeedCheck->setChecked(needCheck);
    rdobtnStopCheck->setChecked(!needCheck);
}

void TfrmSetSystemCheckInfo::bitbtnModifyClick()
{
    if (!MayModifyDevices(windowTitle()))
        return;
    // Whatever is not an explicit stop counts as needed and is stored as 1.
    const bool needCheck = !rdobtnStopCheck->isChecked();
    if (!ExecSQL(QStringLiteral("update tblSystemCheck set IsNeedCheck=?"), {needCheck ? 1 : 0}))
        return;
    // A hook may be unset; the choice is stored all the same and the button is disabled as after a
    // full save.
    const auto& step = needCheck ? MainWindowHooks().StartSystemAutoCheck : MainWindowHooks().StopSystemAutoCheck;
    if (step)
        step();
    bitbtnModify->setEnabled(false);
}
