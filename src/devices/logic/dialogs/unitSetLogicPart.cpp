/*
 * Edits the inputs of one logic block: its relation, its delay, and the kind and values of each
 * input. ReceiveValueFrmSrcForm() chooses the block and loads its first input; after that
 * cboPartNOClick() switches inputs and cboTypeClick() shows the fields of the chosen kind. The
 * handlers work directly on the shared LogicImages record, and bitbtnSaveClick() writes the fields
 * into it and sets IsLogicTableModified. filling_ is a counter that keeps loading from being taken
 * for an edit, while pinChanged_ makes switching inputs or closing ask first.
 */
#include "devices/logic/dialogs/unitSetLogicPart.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/logic/dialogs/zanLogicPartLookups.h"
#include "devices/logic/pages/zanLogicBlockText.h"
#include "devices/logic/pages/zanLogicDrawingView.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanQuestion.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int SecondsPerHour = 3600;

// The relation pictures of the window, by relation code (0 or any unknown code: no relation).
QString RelationPicture(quint8 relation)
{
    static const char* const pictures[] = {"NoRelation.JPG", "AND.JPG", "OR.JPG", "NAND.JPG", "NOR.JPG"};
    // The position is the relation code, so code 3 gives NAND.JPG, and code 5 is past the end and
    // gives NoRelation.JPG.
    return QLatin1String(relation < std::size(pictures) ? pictures[relation] : pictures[0]);
}

} // namespace

TfrmSetLogicPart::TfrmSetLogicPart(QWidget* owner) : TZanFormOf<QDialog>(owner, SetLogicPartFormName)
{
    BuildHeaderAndGroups();
    CreateForm();
    HideConditionPanels();
    FillCreationLists();
    // The handlers are connected after the lists are filled, so that filling does not set them
    // off.
    ConnectChangeFlags();
    ConnectValueChecks();
    // Each window starts with nothing changed: a flag left from an earlier window would make every save write.
    pinChanged_ = false;
    actionTimeChanged_ = false;
    uvRemarkChanged_ = false;
}

void TfrmSetLogicPart::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyLogicMode", "00032"));
}

// Has to be tested before Block() or Input(), which do not check their index themselves.
bool TfrmSetLogicPart::HasBlock() const { return entered_ && blockIndex_ < LogicBlockCount; }

// LogicImages counts from 1 and blockIndex_ from 0, so block 0 is entry 1, the same number the
// window shows as the table number. The result is a reference, so writing to it changes the shared
// table at once.
TLogicImageFor1102& TfrmSetLogicPart::Block() { return LogicImages[std::size_t(blockIndex_) + 1]; }

// Inputs is indexed by the input number itself, starting at 1, without the shift that Block()
// needs.
LogicInput& TfrmSetLogicPart::Input() { return Block().Inputs[std::size_t(pinNo_)]; }

// Edits count only while filling_ is 0. It is a counter rather than a flag so that a fill started
// inside another one does not end the outer one early.
void TfrmSetLogicPart::MarkPinChanged()
{
    if (!filling_)
        pinChanged_ = true;
}

TLogicKind TfrmSetLogicPart::ChosenKind() const
{
    const QString text = cboType->currentText();
    // The same text is looked up in both kind tables, and the device type decides which of the two
    // codes applies.
    return ChooseLogicKind(deviceType_, LogicPartIdOf("defLogicType", text), LogicPartIdOf("defLogicType1105", text));
}

void TfrmSetLogicPart::ReceiveValueFrmSrcForm(quint16 logicNo, quint8 blockIndex, quint8 subNetID, quint8 deviceID,
                                              const QString& model, quint16 deviceType)
{
    ++filling_;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    model_ = model;
    logicNo_ = logicNo;
    deviceType_ = deviceType;
    // The kinds on offer depend on the model. 1104 gets the whole defLogicType table except ID 5,
    // while the remaining models outside family B stop at 12, so kind 14 is offered on a 1104 but
    // not on a 1102.
    if (IsLogicFamilyBModel(deviceType))
        FillLogicPartList(cboType, QStringLiteral("defLogicType1105"), QStringLiteral(" order by ID"));
    else if (deviceType == 1104)
        FillLogicPartList(cboType, QStringLiteral("defLogicType"), QStringLiteral(" where ID<>5 order by ID"));
    else
        FillLogicPartList(cboType, QStringLiteral("defLogicType"),
                          QStringLiteral(" where ID<=12 and ID<>5 order by ID"));
    for (QComboBox* list : {cboTimePoint, cboTimeTypeInAfterTimePoint})
        FillLogicPartList(list, QStringLiteral("defLogicTimeTypeNew"), QStringLiteral(" order by ID"));
    for (QComboBox* list : {cboFrmTime, cboToTime})
        FillLogicPartList(list, QStringLiteral("defLogicSunNew"), QStringLiteral(" order by ID"));
    FillLogicPartList(cboReSentCount, QStringLiteral("tmpSentCount"), QStringLiteral(" order by ID"));
    --filling_;
    // With an index out of range the lists are filled but no block is taken over.
    if (blockIndex >= LogicBlockCount)
        return;

    ++filling_;
    blockIndex_ = blockIndex;
    entered_ = true;
    TLogicImageFor1102& block = Block();
    // The delay is kept in seconds: 3725 shows as 1 h, 2 min and 5 s. The largest 16-bit value,
    // 65535, is 18 h, 12 min and 15 s. Save puts the three fields together again the same way.
    const int delay = quint16(block.DelayTime);
    sEditDelayH->setValue(delay / SecondsPerHour);
    sEditDelayM->setValue(delay % SecondsPerHour / 60);
    sEditDelayS->setValue(delay % 60);
    lblSubNetIDValue->setText(QString::number(subNetID));
    lblDeviceIDValue->setText(QString::number(deviceID));
    lblModelValue->setText(model);
    lblLogicNOValue->setText(QString::number(logicNo));
    lblTableNOValue->setText(QString::number(blockIndex + 1));

    // The 1105-1107 have no action time and write their inputs' texts on the block itself.
    const bool familyB = IsLogicFamilyBModel(deviceType);
    for (QWidget* part : {static_cast<QWidget*>(cboTime), static_cast<QWidget*>(lblCurOneSecond),
                          static_cast<QWidget*>(lblSignValueSecond)})
        part->setVisible(!familyB);
    img->setToolTip(familyB ? QString()
                            : GetLogicPartDescription(block, blockIndex, LogicGroupRemarks, LogicDatabaseNote));
    // The list position is the action time itself, so a stored value above the limit is shown as
    // the limit.
    cboTime->setCurrentIndex(std::min<int>(block.Inputs[1].bytActionTime, LogicMaxActionTime));
    cboRelation->setCurrentIndex(
        GetItemIndexIncbo(cboRelation, LogicPartNoteOf("defLogicRelation", block.Relation), true, 0));
    // Called directly because setting an index that is already current sends no signal and the
    // picture would not be loaded. filling_ is still raised, so nothing is marked as changed.
    cboRelationChange();
    cboPartNO->setCurrentIndex(0);
    pinNo_ = 1;
    --filling_;
    // Cleared before the first input is loaded; otherwise an edit left from the block shown before
    // would bring up the question about leaving an input.
    pinChanged_ = false;
    cboPartNOClick();
}

// Returns true when the move to another input may go on. Yes depends on the save succeeding,
// Cancel stays, and No drops the flag, after which the caller loads the other input over the
// unsaved fields.
bool TfrmSetLogicPart::AskBeforeLeavingInput(int previousPin)
{
    const QString text = GetLanguageText("frmSetLogicPart", "00010") + " " + QString::number(previousPin) + ": "
                         + GetLanguageText("frmModifyLogicDrawing", "00033");
    switch (AskYesNoCancel(this, text, windowTitle())) {
    case TAnswer::Cancel:
        return false;
    case TAnswer::Yes:
        // An input whose fields do not pass stays chosen, so that nothing typed is lost.
        return bitbtnSaveClick();
    case TAnswer::No:
        pinChanged_ = false;
        return true;
    }
    return false;
}

void TfrmSetLogicPart::cboPartNOClick()
{
    if (!HasBlock())
        return;
    const int chosen = cboPartNO->currentIndex() + 1;
    if (chosen < 1)
        return;
    // pinNo_ must still be the old input here, because answering Yes saves through Input(). If the
    // move is refused, the list is set back to that input.
    if (pinChanged_ && !AskBeforeLeavingInput(pinNo_)) {
        cboPartNO->setCurrentIndex(pinNo_ - 1);
        return;
    }
    pinNo_ = chosen;
    lblCurKValue->setText(QString::number(chosen));
    const LogicInput& input = Input();
    // An input fed by a link has its kind list locked. The box shown for it can be unticked to
    // release the link.
    const bool linked = IsLogicLinkInput(deviceType_, input.InputType);
    SetLinkKindListed(linked);
    cboType->setEnabled(!linked);
    chbConn->setVisible(linked);
    chbConn->setEnabled(linked);
    chbConn->setChecked(linked);

    ++filling_;
    const TLogicKind stored = StoredLogicKind(deviceType_, input.InputType);
    // The stored code is turned into its text, from the table of its own family, because the kind
    // list is searched by text. Code 0 has no text and ends in the branch without a panel.
    const QString note =
        stored.Code == 0 ? QString()
                         : LogicPartNoteOf(stored.FamilyB ? "defLogicType1105" : "defLogicType", stored.Code);
    const int item = note.isEmpty() ? -1 : GetItemIndexIncbo(cboType, note, true, 0);
    cboTime->setCurrentIndex(std::min<int>(input.bytActionTime, LogicMaxActionTime));
    --filling_;
    if (item < 0) {
        // No kind (0, or 255 after a released link) or one this model does not list: no panel.
        cboType->setCurrentIndex(cboType->count() > 0 ? 0 : -1);
        HideConditionPanels();
        return;
    }
    cboType->setCurrentIndex(item);
    // Called directly so that the panel is rebuilt even when the new input has the same kind as
    // the last one and the list index did not move.
    cboTypeClick();
}

void TfrmSetLogicPart::cboTypeClick()
{
    if (!HasBlock())
        return;
    Quietly([this] {
        // The panels are hidden first, so that fields of the kind shown before do not stay beside
        // those of the new one.
        HideConditionPanels();
        const TLogicKind kind = ChosenKind();
        LogicInput& input = Input();
        // The code the save would write; a family-B kind has no family-A code to compare with.
        const quint8 written = kind.Code;
        // Choosing a kind whose code differs from the stored one is an edit in itself: stored 2
        // and chosen 3 sets the flag, while choosing 2 again leaves it as it is.
        if (written != input.InputType)
            pinChanged_ = true;
        // Raised while the values are put into the fields, so that MarkPinChanged() ignores them.
        ++filling_;
        const TLogicInputValues values = DecodeLogicInput(kind, input);
        ShowKindControls(kind, input);
        ShowValues(kind, values);
        const quint8 codeA = LogicPartIdOf("defLogicType", cboType->currentText());
        PlaceStatusFields(codeA);
        // On models with a repeat trigger, kinds from 6 up in defLogicType1105 use the action time
        // byte as an on/off flag, where 1 means ticked. Save writes it back under the same
        // condition.
        const bool repeat = HasLogicRepeatTrigger(deviceType_)
                            && LogicPartIdOf("defLogicType1105", cboType->currentText()) >= 6;
        chbEnable->setVisible(repeat);
        if (repeat)
            chbEnable->setChecked(input.bytActionTime == 1);
        --filling_;
    });
}

void TfrmSetLogicPart::cboRelationChange()
{
    // If the picture file cannot be read, the picture shown before stays.
    const quint8 relation = LogicPartIdOf("defLogicRelation", cboRelation->currentText());
    if (const QPixmap picture =
            ReadPixmapFile(ShippedFilePath(QStringLiteral("Logic Device/LogicPic/") + RelationPicture(relation)));
        !picture.isNull())
        img->setPixmap(picture);
    // The relation belongs to the block, yet it shares the flag of the input, so changing it also
    // brings up the question when the user switches inputs.
    if (HasBlock() && relation != Block().Relation)
        MarkPinChanged();
}

// Acts only when the box is unticked, and ticks it again if the user declines. The release goes
// into the record at once, without waiting for Save.
void TfrmSetLogicPart::chbConnClick()
{
    if (!HasBlock() || chbConn->isChecked())
        return;
    if (!AskYesNo(this, GetLanguageText("frmSetLogicPart", "00041"), GetLanguageText("frmSetLogicPart", "00042"))) {
        chbConn->setChecked(true);
        return;
    }
    const int pin = lblCurKValue->text().toInt();
    if (pin < 1 || pin > 4)
        return;
    LogicInput& input = Block().Inputs[std::size_t(pin)];
    input.InputType = 255;
    input.Para2 = 255;
    chbConn->setEnabled(false);
    // Set so that a Save right after the release is not turned away with the message that nothing
    // was changed.
    actionTimeChanged_ = true;
    IsLinkRemoved = 1;
    IsLogicTableModified = 1;
    // Loads the same input again. It no longer counts as linked, so the kind list is unlocked and
    // the box disappears.
    cboPartNOClick();
}

bool TfrmSetLogicPart::bitbtnSaveClick()
{
    if (!HasBlock())
        return false;
    const TDisabledWhile<QPushButton> off(bitbtnSave);
    const TWaitCursor hourglass;
    // Either flag is enough. actionTimeChanged_ covers a released link, which leaves pinChanged_
    // alone.
    if (!pinChanged_ && !actionTimeChanged_) {
        ShowMessageBox(GetLanguageText("frmSetLogicPart", "00037"), windowTitle());
        return false;
    }
    const QString kindText = cboType->currentText();
    const TLogicKind kind = ChosenKind();
    TLogicInputValues values;
    // Every field of the kind is checked before a byte changes: a bad one leaves the whole record as it was.
    if (!ReadValues(kind, values))
        return false;
    // Set as the last step inside Quietly(), so the success message and the result depend on the
    // whole body having run.
    bool saved = false;
    Quietly([&] {
        TLogicImageFor1102& block = Block();
        LogicInput& input = Input();
        const quint8 relation = LogicPartIdOf("defLogicRelation", cboRelation->currentText());
        // The reverse of the split made on loading: 1 h, 2 min and 5 s give 3600 + 120 + 5 = 3725.
        block.DelayTime = quint16(sEditDelayH->value() * SecondsPerHour + sEditDelayM->value() * 60
                                  + sEditDelayS->value());
        input.InputType = LogicPartIdOf("defLogicType", kindText);
        // An empty list has index -1, which would become 255 as a byte; max() turns it into 0.
        input.bytActionTime = quint8(std::max(0, cboTime->currentIndex()));
        if (relation != block.Relation) {
            block.Relation = relation;
            block.RelationBmp = GetLogicRelationBmp(relation);
        }
        // Replaces the defLogicType ID set above, because a family B input is stored under its own
        // code.
        if (kind.FamilyB)
            input.InputType = kind.Code;
        EncodeLogicInput(kind, values, input);
        // Has to come after the action time was taken from cboTime, since it overwrites the same
        // byte with the repeat flag.
        if (HasLogicRepeatTrigger(deviceType_) && LogicPartIdOf("defLogicType1105", kindText) >= 6)
            input.bytActionTime = chbEnable->isChecked() ? 1 : 0;
        if (!IsLogicFamilyBModel(deviceType_))
            img->setToolTip(DescribeLogicPart(block, blockIndex_, LogicGroupRemarks, LogicDatabaseNote));
        IsLogicTableModified = 1;
        pinChanged_ = false;
        actionTimeChanged_ = false;
        saved = true;
    });
    if (saved)
        ShowMessageBox(GetLanguageText("frmSetLogicPart", "00036"), windowTitle());
    return saved;
}

// Escape and closing the window both arrive here in Qt, so neither can skip the question about
// unsaved input. A changed UV remark is written before the question, so it is kept even when the
// answer is No or Cancel.
void TfrmSetLogicPart::reject()
{
    if (uvRemarkChanged_)
        WriteUVSwitchRemark();
    if (pinChanged_) {
        switch (AskYesNoCancel(this, GetLanguageText("frmSetLogicPart", "00043"), windowTitle())) {
        case TAnswer::Cancel:
            return;
        case TAnswer::Yes:
            if (!bitbtnSaveClick())
                return;   // a field that does not pass keeps the window open with what was typed
            break;
        // The fields are dropped simply by closing, since the record is not changed until Save.
        case TAnswer::No:
            break;
        }
    }
    QDialog::reject();
}

void RegisterSetLogicPartDialog()
{
    RegisterFormFactory(SetLogicPartFormName, [](QWidget* owner) -> QWidget* { return new TfrmSetLogicPart(owner); });
}
