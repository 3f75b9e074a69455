#include "devices/dimmer/dialogs/unitEditCurtainStatus.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboFill.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>

namespace {

Q_LOGGING_CATEGORY(CurtainStatusLog, "tavix.dimmer.curtainstatus")

// ReadCurtainStatus asks the status (not the run time) with kind 0.
constexpr quint16 StatusRead = 0;

} // namespace

TfrmEditCurtainStatus::TfrmEditCurtainStatus(QWidget* owner) : TZanFormOf<QDialog>(owner, EditCurtainStatusFormName)
{
    setModal(true);
    lblStatus = NewControl<QLabel>("lblStatus", this);
    cboStatus = NewControl<QComboBox>("cboStatus", this);
    bitbtnSave = NewControl<QPushButton>("bitbtnSave", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    CreateForm();
    if (PublicConnection.isOpen()) {
        TCachedQuery query;
        cboAddItemOnQuery(query, cboStatus,
                          QStringLiteral("select %1 as Remark from defCurtainStatus order by ID").arg(LanguageNoteColumn()),
                          QStringLiteral("Remark"), QString(), QString(), false);
    }
    cboStatus->setCurrentIndex(-1);
    bitbtnSave->setEnabled(false);
    connect(cboStatus, &QComboBox::activated, this, [this] { bitbtnSave->setEnabled(CanModify()); });
    connect(bitbtnSave, &QPushButton::clicked, this, [this] { bitbtnSaveClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEditCurtainStatus::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("Hotel", "00013"));
}

bool TfrmEditCurtainStatus::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    const TWaitCursor hourglass;
    if (ReadCurtainStatus(subNetID, deviceID, ModuleCurtain, StatusRead)) {
        QString note;
        GetNoteFrmIDInTable(QStringLiteral("defCurtainStatus"), CurtainStatus, note);
        cboStatus->setCurrentIndex(cboStatus->findText(note.trimmed()));
    }
    return true;
}

void TfrmEditCurtainStatus::bitbtnSaveClick()
{
    if (!CanModify() || cboStatus->currentIndex() < 0)
        return;
    bitbtnSave->setEnabled(false);
    const TWaitCursor hourglass;
    try {
        TCachedQuery query;
        const quint8 code = GetIDFrmNote(query, QStringLiteral("defCurtainStatus"), cboStatus->currentText());
        if (ModifyCurtainStatus(subNetID_, deviceID_, ModuleCurtain, code))
            CurtainStatus = code;
        else
            bitbtnSave->setEnabled(true);
    } catch (const std::exception& e) {
        qCWarning(CurtainStatusLog) << "saving the curtain status failed:" << e.what();
        bitbtnSave->setEnabled(true);
    }
}

void RegisterEditCurtainStatusDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditCurtainStatusFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditCurtainStatus(owner); });
}
