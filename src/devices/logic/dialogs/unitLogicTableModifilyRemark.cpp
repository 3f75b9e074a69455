/*
 * Shows the remark of one block, with that of its output group where the model has one, and sends
 * both to the device. ReceiveValueFrmSrcForm must come first: it sets the address, block and logic
 * number that the write uses. Each text is copied into the shared records, LogicImages or
 * LogicGroupRemarks, only after its own request succeeded, and the repaint hook runs last so that
 * it finds the new texts.
 */
#include "devices/logic/dialogs/unitLogicTableModifilyRemark.h"

#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each logic number owns a run of 20 group numbers: 1-20 for logic number 1, 21-40 for logic
// number 2.
constexpr int GroupsPerLogicNo = 20;

} // namespace

TfrmModifilyLogicTableRemark::TfrmModifilyLogicTableRemark(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QLatin1String(LogicTableRemarkFormName))
{
    gbBaseInfo = NewControl<QGroupBox>("gbBaseInfo", this);
    lblLogicNo = NewControl<QLabel>("lblLogicNo", gbBaseInfo);
    lblLogicNoValue = NewControl<QLabel>("lblLogicNoValue", gbBaseInfo);
    lblTable = NewControl<QLabel>("lblTable", gbBaseInfo);
    lblTablevalue = NewControl<QLabel>("lblTablevalue", gbBaseInfo);
    GroupBox1 = NewControl<QGroupBox>("GroupBox1", this);
    lblRemark = NewControl<QLabel>("lblRemark", GroupBox1);
    editRemark = NewControl<QLineEdit>("editRemark", GroupBox1);
    lbOutputRemark = NewControl<QLabel>("lbOutputRemark", GroupBox1);
    editOutputRemark = NewControl<QLineEdit>("editOutputRemark", GroupBox1);
    btnModifily = NewControl<QPushButton>("btnModifily", this);
    btnExit = NewControl<QPushButton>("btnExit", this);
    CreateForm();
    FitRemarkWhileTyping(editRemark, RemarkBusBytes);
    FitRemarkWhileTyping(editOutputRemark, RemarkBusBytes);
    connect(btnModifily, &QPushButton::clicked, this, [this] { btnModifilyClick(); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmModifilyLogicTableRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifilyLogicTableRemark", "00000"));
}

bool TfrmModifilyLogicTableRemark::HasOutputGroup() const
{
    return deviceType_ >= 1105 && deviceType_ <= 1107;
}

// Logic numbers count from 1 and block_ from 0. Logic number 3 with block_ 4 gives (3 - 1) * 20 +
// 4 + 1 = 45.
quint16 TfrmModifilyLogicTableRemark::OutputGroupNo() const
{
    return quint16((logicNo_ - 1) * GroupsPerLogicNo + block_ + 1);
}

void TfrmModifilyLogicTableRemark::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 blockIndex,
                                                          quint16 logicNo, quint16 deviceType)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    block_ = blockIndex;
    logicNo_ = logicNo;
    deviceType_ = deviceType;
    lblLogicNoValue->setText(QString::number(logicNo));
    lblTablevalue->setText(QString::number(blockIndex + 1));
    // A block index outside the table shows an empty remark and keeps the modify button off.
    const bool known = blockIndex < LogicBlockCount;
    editRemark->setText(known ? LogicImages[std::size_t(blockIndex + 1)].PartRemark.trimmed() : QString());
    // Visibility is set on every call and in both directions, so one dialog object can be filled
    // for different models in turn.
    lbOutputRemark->setVisible(HasOutputGroup());
    editOutputRemark->setVisible(HasOutputGroup());
    if (HasOutputGroup()) {
        lbOutputRemark->setText(GetLanguageText("frmModifilyLogicTableRemark", "00009"));
        editOutputRemark->setText(LogicRemarkOf(LogicGroupRemarks, OutputGroupNo()).trimmed());
    }
    btnModifily->setEnabled(known && CanModify());
}

bool TfrmModifilyLogicTableRemark::btnModifilyClick()
{
    const QString remark = editRemark->text().trimmed();
    // An empty block remark stops the whole write, so the group's remark cannot be sent on its
    // own. The block and the user's right are tested again because this method is public and can
    // be called without the button.
    if (remark.isEmpty() || block_ >= LogicBlockCount || !CanModify())
        return false;
    // The guards are named locals so that they last until the method returns, on whichever path.
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> offModify(btnModifily);
    const TDisabledWhile<QPushButton> offExit(btnExit);
    // The records follow the device: a refused remark leaves the block and its strips as they were.
    if (!ModiflyLogicTableRemark(subNetID_, deviceID_, logicNo_, quint8(block_ + 1), remark))
        return false;
    // The device and the table both count blocks from 1, hence the + 1 here and in the request.
    LogicImages[std::size_t(block_ + 1)].PartRemark = remark;
    // On models without an output group this stays true, and the block remark alone decides the
    // result.
    bool allTaken = true;
    if (HasOutputGroup()) {
        // The group's remark may be empty, unlike the block's. It is sent as typed, and only the
        // copy in the records is trimmed.
        const QString outputRemark = editOutputRemark->text();
        allTaken = ModifyLogicGroupRemark(subNetID_, deviceID_, OutputGroupNo(), outputRemark);
        if (allTaken)
            LogicGroupRemarks[OutputGroupNo()] = outputRemark.trimmed();
    }
    // The block remark is on the device even when its group remark was refused: the strips show what is kept.
    if (repaint_)
        repaint_(block_);
    // False here means that the group's remark was refused although the block's was taken and
    // recorded.
    return allTaken;
}

void RegisterLogicTableRemarkDialog()
{
    RegisterFormFactory(QLatin1String(LogicTableRemarkFormName), [](QWidget* owner) -> QWidget* {
        return new TfrmModifilyLogicTableRemark(owner);
    });
}
