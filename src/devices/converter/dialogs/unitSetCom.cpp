#include "devices/converter/dialogs/unitSetCom.h"

#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanComboFill.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// The list position a 1-based number of the converter names; -1 (no selection) outside the list.
int SetComListIndex(const QComboBox* combo, quint8 number)
{
    const int index = int(number) - 1;
    return index >= 0 && index < combo->count() ? index : -1;
}

// The 1-based number of the selection (the save asks for a choice first where there is none).
quint8 SetComListNumber(const QComboBox* combo)
{
    return quint8(combo->currentIndex() + 1);
}

} // namespace

TfrmSetCom::TfrmSetCom(QWidget* owner) : TZanFormOf<QDialog>(owner, QString::fromLatin1(SetComFormName))
{
    lblBaud = NewControl<QLabel>("lblBaud", this);
    cbobaud = NewControl<QComboBox>("cbobaud", this);
    lblStop = NewControl<QLabel>("lblStop", this);
    cboStop = NewControl<QComboBox>("cboStop", this);
    btnSave = NewControl<QPushButton>("btnSave", this);
    btnClose = NewControl<QPushButton>("btnClose", this);
    for (QPushButton* button : {btnSave, btnClose})
        button->setAutoDefault(false);
    LoadButtonGlyph(btnSave, QStringLiteral("SAVE.bmp"));
    CreateForm();
    // The lists come from the project's code tables (a window built without a project shows them empty).
    if (PublicConnection.isOpen()) {
        cboAddItem(cbobaud, QStringLiteral("select BoundRate from defBoundRate order by ID"),
                   QStringLiteral("BoundRate"), {}, {}, false);
        cboAddItem(cboStop,
                   QStringLiteral("select %1 as Remark from tmpRs232Stop order by ID").arg(LanguageNoteColumn()),
                   QStringLiteral("Remark"), {}, {}, false);
    }
    for (QComboBox* combo : {cbobaud, cboStop})
        connect(combo, &QComboBox::activated, this, [this] { IsModified = true; });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmSetCom::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetCom", "00000"));
}

bool TfrmSetCom::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 port)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    port_ = port;
    // An answer of the other port must not pass for this one's.
    ComSettingBuf.clear();
    cbobaud->setCurrentIndex(-1);
    cboStop->setCurrentIndex(-1);
    {
        TWaitCursor wait;
        if (ReadComSetting(subNetID_, deviceID_, port_) && ComSettingBuf.size() >= 3) {
            cbobaud->setCurrentIndex(SetComListIndex(cbobaud, ComSettingBuf[1]));
            cboStop->setCurrentIndex(SetComListIndex(cboStop, ComSettingBuf[2]));
        }
    }
    IsModified = false;
    // Failing to read leaves both lists without a selection; the settings may still be chosen and written.
    return true;
}

bool TfrmSetCom::AskedForAChoice() const
{
    if (cbobaud->currentIndex() >= 0 && cboStop->currentIndex() >= 0)
        return false;
    ShowMessageBox(GetLanguageText("frmSetCom", "00002"), windowTitle());
    return true;
}

bool TfrmSetCom::btnSaveClick()
{
    if (saving_ || !MayModifyDevices(windowTitle()) || AskedForAChoice())
        return false;
    saving_ = true;
    btnSave->setEnabled(false);
    btnClose->setEnabled(false);
    const auto restore = qScopeGuard([this] {
        btnSave->setEnabled(true);
        btnClose->setEnabled(true);
        saving_ = false;
    });
    TWaitCursor wait;
    QByteArray settings;
    settings.append(char(SetComListNumber(cbobaud)));
    settings.append(char(SetComListNumber(cboStop)));
    // A refused or unanswered write keeps the choice marked as unsaved, so closing still offers it.
    if (!ModifyComSetting(subNetID_, deviceID_, settings, 0, port_))
        return false;
    if (ComSettingBuf.size() >= 3) {
        ComSettingBuf[1] = quint8(settings[0]);
        ComSettingBuf[2] = quint8(settings[1]);
    }
    IsModified = false;
    return true;
}

void TfrmSetCom::done(int result)
{
    if (saving_)
        return;
    if (IsModified && AskYesNo(this, GetLanguageText("frmSetCom", "00001"), windowTitle())) {
        if (AskedForAChoice())
            return;   // open for the choice still missing
        btnSaveClick();
    }
    QDialog::done(result);
}

void RegisterSetComDialog()
{
    RegisterFormFactory(QLatin1String(SetComFormName), [](QWidget* owner) -> QWidget* { return new TfrmSetCom(owner); });
}
