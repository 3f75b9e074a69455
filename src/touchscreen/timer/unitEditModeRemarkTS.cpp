#include "touchscreen/timer/unitEditModeRemarkTS.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/timer/unitEditTouchScreenHost.h"
#include "touchscreen/timer/zanTimerDayRules.h"
#include "touchscreen/timer/zanTimerStore.h"

#include <QLineEdit>
#include <QPushButton>

TfrmEditModeRemarkTS::TfrmEditModeRemarkTS(QWidget* owner)
    : TTimerRemarkDialog(owner, QStringLiteral("frmEditModeRemarkTS"),
                         {.GroupBox = "grpEditModeRemark", .NumberCaption = "lblCurMode",
                          .NumberValue = "lblCurModeValue", .Remark = "editModeRemark"})
{
    CreateRemarkDialog();
}

void TfrmEditModeRemarkTS::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("other", "00800"));
}

void TfrmEditModeRemarkTS::ReceiveValueFrmSrcForm(const QString& modeText)
{
    (void)ShowItem(GetSubString(modeText, 1, QStringLiteral("-")), ListItemRemark(modeText));
}

void TfrmEditModeRemarkTS::SaveRemark()
{
    bitbtnSave->setEnabled(false);
    // Too long a remark is refused without a message: the installer shortens it and saves again.
    const QString remark = RemarkEdit->text();
    if (!IsValidString(remark, TTimerStore::MaxRemarkBytes, false)
        || !TTimerStore::SaveModeRemark(Number(), remark)) {
        bitbtnSave->setEnabled(true);
        return;
    }
    MarkSaved();
    // The timer window that opened the dialog refreshes its mode lists when it closes.
    if (auto* timerWindow = dynamic_cast<ITouchScreenTimerHost*>(parentWidget()))
        timerWindow->SetModeRemarkSaved(true);
}
