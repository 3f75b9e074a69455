/*
 * Edits the remark of one timer group in the shared remark dialog: ReceiveValueFrmSrcForm shows
 * the group, typing is held to the byte limit, and SaveRemark writes the text under Number().
 */
#include "touchscreen/timer/unitSetGroupInTimer.h"

#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "touchscreen/timer/zanTimerStore.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QLineEdit>
#include <QPushButton>

TfrmSetGroupInTimer::TfrmSetGroupInTimer(QWidget* owner)
    : TTimerRemarkDialog(owner, QStringLiteral("frmSetGroupInTimer"),
                         {.GroupBox = nullptr, .NumberCaption = "lblGroup", .NumberValue = "lblGroupIDValue",
                          .Remark = "editRemark"})
{
    CreateRemarkDialog();
    // textEdited is sent for the user's typing and not for setText.
    connect(RemarkEdit, &QLineEdit::textEdited, this,
            [this] { FitRemarkWhileTyping(RemarkEdit, TTimerStore::MaxRemarkBytes); });
}

void TfrmSetGroupInTimer::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("TouchScreen", "00037"));
}

void TfrmSetGroupInTimer::ReceiveValueFrmSrcForm(const QString& groupText, const QString& remark)
{
    (void)ShowItem(groupText, remark);
}

void TfrmSetGroupInTimer::SaveRemark()
{
    const TWaitCursor hourglass;
    // A failed save leaves the Save button and IsHadSaved as they were, so the installer can try
    // again.
    if (!TTimerStore::SaveGroupRemark(Number(), RemarkEdit->text()))
        return;
    bitbtnSave->setEnabled(false);
    IsHadSaved = true;
    MarkSaved();
}
