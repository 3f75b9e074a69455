// The lamp sheet of the basic-settings page: the lamp delay and level, the page jump of the ordinary panels and
// the voice option of the voice panels, their input checks and the save.

#include "devices/panel/pages/unitPanelBasicPage.h"

#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr quint8 NoDelay = 100;        // the ordinary panels' "no delay"
constexpr quint8 VoiceNoDelay = 0;     // the voice panels'
constexpr quint8 SteadyJumpDelay = 20; // the jump delay of a panel that does not jump
constexpr int MinJumpDelay = 20;
constexpr int MaxJumpDelay = 150;
// The level counts in steps of ten percent, so 10 is 100%.
constexpr int MaxLampLevel = 10;

// Type 605 numbers its pages 1-5 and 7: its page 7 is shown and typed as 6.
constexpr quint16 SkipsPageSix = 605;

// The types whose delay box takes 10-250 seconds on leaving it (the tip names a few more).
bool HasLongDelay(quint16 type)
{
    return type == 83 || (type >= 270 && type <= 273) || type == 3059;
}
bool ShowsLongDelayTip(quint16 type)
{
    return IsVoicePanelFamily(type) && type != 274;
}

// The highest jump page: when leaving the box, and when saving.
int MaxJumpPageOnExit(quint16 type)
{
    // For type 605 the limit is 6 because its page 7 is typed as 6; the save turns it back.
    if (IsPanelTypeOf(type, {87, 149, 604}))
        return 7;
    return IsPanelTypeOf(type, {79, 82, 84, 86, 88, 605}) ? 6 : 5;
}
int MaxJumpPageOnSave(quint16 type)
{
    // The save has a list of its own, so a type added to the list above must be considered here
    // separately.
    if (IsPanelTypeOf(type, {79, 84, 86, 87, 88, 149, 604}))
        return 7;
    return type == SkipsPageSix ? 6 : 5;
}

// Checks an edit box's number, in the range when asked, with the message of a failure.
bool CheckBox(QLineEdit* box, bool range, int minimum, int maximum)
{
    // Without the range test the limits have no part in the check, and the callers pass 0 and 0.
    return IsNumericOrNA(box->text().trimmed(), range, minimum, maximum, true);
}

} // namespace

// Builds the controls first and connects them last, so that setting the slider's range and the
// first texts does not run a handler.
void TPanelBasicPage::CreateTimeSheet()
{
    grpLampDelay = NewControl<QGroupBox>("grpLampDelay", tabTime);
    rdoNoDelayLamp = NewControl<QRadioButton>("rdoNoDelayLamp", grpLampDelay);
    rdoSpecifyTime = NewControl<QRadioButton>("rdoSpecifyTime", grpLampDelay);
    editTime = NewControl<QLineEdit>("editTime", grpLampDelay);
    editTime->setMaxLength(3);
    lblTip1 = NewControl<QLabel>("lblTip1", grpLampDelay);
    lblLevel = NewControl<QLabel>("lblLevel", grpLampDelay);
    scrLevel = NewControl<QScrollBar>("scrLevel", grpLampDelay);
    scrLevel->setOrientation(Qt::Horizontal);
    scrLevel->setRange(0, MaxLampLevel);
    scrLevel->setPageStep(1);
    panLevel = NewControl<QLabel>("panLevel", grpLampDelay);
    panLevel->setFrameShape(QFrame::Panel);
    panLevel->setFrameShadow(QFrame::Sunken);
    panLevel->setAlignment(Qt::AlignCenter);
    // Set by hand because a slider that starts at 0 emits no valueChanged that would fill it.
    panLevel->setText(QStringLiteral("0%"));
    chbVoice = NewControl<QCheckBox>("chbVoice", grpLampDelay);
    // Hidden until ShowLampSheetOf knows the type.
    chbVoice->hide();
    lbPageJump = NewControl<QLabel>("lbPageJump", tabTime);
    Panel2 = NewControl<QFrame>("Panel2", tabTime);
    Panel2->setFrameShape(QFrame::StyledPanel);
    rdoNoJump = NewControl<QRadioButton>("rdoNoJump", Panel2);
    rdoSpecifyPage = NewControl<QRadioButton>("rdoSpecifyPage", Panel2);
    lblPage = NewControl<QLabel>("lblPage", Panel2);
    editPage = NewControl<QLineEdit>("editPage", Panel2);
    editPage->setMaxLength(1);
    lblTip3 = NewControl<QLabel>("lblTip3", Panel2);
    lblDelay = NewControl<QLabel>("lblDelay", Panel2);
    editDelayOfJump = NewControl<QLineEdit>("editDelayOfJump", Panel2);
    editDelayOfJump->setMaxLength(3);
    lblTip4 = NewControl<QLabel>("lblTip4", Panel2);
    bitbtnSaveLamp = NewControl<QPushButton>("bitbtnSaveLamp", tabTime);

    // The clicked signal comes from the user and not from setChecked, which is why
    // ShowLampDelayInfo calls these handlers itself.
    connect(rdoNoDelayLamp, &QRadioButton::clicked, this, [this] { rdoNoDelayLampClick(); });
    connect(rdoSpecifyTime, &QRadioButton::clicked, this, [this] { rdoSpecifyTimeClick(); });
    connect(rdoNoJump, &QRadioButton::clicked, this, [this] { rdoNoJumpClick(); });
    connect(rdoSpecifyPage, &QRadioButton::clicked, this, [this] { rdoSpecifyPageClick(); });
    // textEdited reports typing and not setText, so the handlers can correct the text without
    // calling themselves again.
    connect(editTime, &QLineEdit::textEdited, this, [this] { editTimeChange(); });
    connect(editPage, &QLineEdit::textEdited, this, [this] { editPageChange(); });
    connect(editDelayOfJump, &QLineEdit::textEdited, this, [this] { editDelayOfJumpChange(); });
    // The range is tested on leaving the box and not while typing: the 1 on the way to 15 would
    // already be refused.
    new TEditorExitFilter(editTime, [this] { editTimeExit(); });
    new TEditorExitFilter(editPage, [this] { editPageExit(); });
    new TEditorExitFilter(editDelayOfJump, [this] { editDelayOfJumpExit(); });
    connect(scrLevel, &QScrollBar::valueChanged, this, [this] { scrLevelChange(); });
    connect(bitbtnSaveLamp, &QPushButton::clicked, this, [this] { bitbtnSaveLampClick(); });
}

// ---- Showing ------------------------------------------------------------------------------------------------------

void TPanelBasicPage::ShowLampSheetOf(quint16 type)
{
    // Voice panels have no page jump, so the label and the whole frame disappear for them.
    const bool voicePanel = IsVoicePanelFamily(type);
    lbPageJump->setVisible(!voicePanel);
    Panel2->setVisible(!voicePanel);
    // 83 shows the panel's voice option; 274 has the box but keeps what it shows; the others have none.
    chbVoice->setVisible(type == 83 || type == 274);
}

// Shows PanelLampBytes: byte 1 is the delay and byte 2 the level. Byte 3 depends on the family:
// the voice option on type 83, the jump page on ordinary panels, where byte 4 is the jump delay.
void TPanelBasicPage::ShowLampDelayInfo()
{
    const quint16 type = Type();
    // Filled before the radio buttons are handled, because rdoSpecifyTimeClick checks this text
    // and may replace it.
    editTime->setText(QString::number(PanelLampBytes[1]));
    scrLevel->setValue(PanelLampBytes[2]);
    ShowLampSheetOf(type);
    if (IsVoicePanelFamily(type)) {
        // The two families mark "no delay" differently, so 0 selects the first button on a voice
        // panel, while on an ordinary one it is 100 that does.
        const bool delay = PanelLampBytes[1] != VoiceNoDelay;
        (delay ? rdoSpecifyTime : rdoNoDelayLamp)->setChecked(true);
        delay ? rdoSpecifyTimeClick() : rdoNoDelayLampClick();
        if (type == 83)
            chbVoice->setChecked(PanelLampBytes[3] == 1);
        // Byte 3 is no page here, so the jump part below must not be reached.
        return;
    }
    const bool delay = PanelLampBytes[1] != NoDelay;
    (delay ? rdoSpecifyTime : rdoNoDelayLamp)->setChecked(true);
    delay ? rdoSpecifyTimeClick() : rdoNoDelayLampClick();
    // Page 0 means no jump. The two jump boxes are hidden and keep their former text.
    if (PanelLampBytes[3] == 0) {
        rdoNoJump->setChecked(true);
        rdoNoJumpClick();
        return;
    }
    // Changed in the shared block itself, so the 6 stays there; bitbtnSaveLampClick sends it as 7
    // again.
    if (type == SkipsPageSix && PanelLampBytes[3] == 7)
        PanelLampBytes[3] = 6;
    rdoSpecifyPage->setChecked(true);
    rdoSpecifyPageClick();
    editPage->setText(QString::number(PanelLampBytes[3]));
    editDelayOfJump->setText(QString::number(PanelLampBytes[4]));
}

void TPanelBasicPage::rdoNoDelayLampClick()
{
    SetLampTimeVisible(false);
}

void TPanelBasicPage::rdoSpecifyTimeClick()
{
    SetLampTimeVisible(true);
}

void TPanelBasicPage::rdoNoJumpClick()
{
    SetPageJumpVisible(false);
}

void TPanelBasicPage::rdoSpecifyPageClick()
{
    SetPageJumpVisible(true);
}

// Shows or hides the delay box with its tip, whose text depends on the type and is therefore set
// anew each time.
void TPanelBasicPage::SetLampTimeVisible(bool visible)
{
    editTime->setVisible(visible);
    lblTip1->setVisible(visible);
    lblTip1->setText(ShowsLongDelayTip(Type()) ? QStringLiteral("(10-250S)") : QStringLiteral("(10-99s)"));
    // Checked at once, since the box may still hold the value for "no delay": 100 on an ordinary
    // panel lies outside 10 to 99 and becomes 10.
    if (visible)
        editTimeExit();
}

void TPanelBasicPage::SetPageJumpVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lblPage, editPage, lblTip3, lblDelay, editDelayOfJump, lblTip4})
        control->setVisible(visible);
}

void TPanelBasicPage::scrLevelChange()
{
    // Ten percent a step: position 7 shows 70%.
    panLevel->setText(QStringLiteral("%1%").arg(scrLevel->value() * 10));
}

// ---- Input checks ---------------------------------------------------------------------------------------------------

void TPanelBasicPage::editTimeChange()
{
    // An empty box is accepted while the user is typing. isHidden is true for a box that was
    // hidden itself, not for one whose sheet is merely not in front.
    if (editTime->isHidden() || editTime->text().trimmed().isEmpty() || CheckBox(editTime, false, 0, 0))
        return;
    editTime->setText(QStringLiteral("10"));
    FocusAndSelect(editTime);
}

void TPanelBasicPage::editTimeExit()
{
    // The upper limit depends on the type: 120 is accepted on type 83, while on type 79 it is
    // replaced by 10.
    const int maximum = HasLongDelay(Type()) ? 250 : 99;
    if (CheckBox(editTime, true, 10, maximum))
        return;
    editTime->setText(QStringLiteral("10"));
    FocusAndSelect(editTime);
}

void TPanelBasicPage::editPageChange()
{
    // Unlike the delay box, a wrong page gets no default: the text stays and is selected, so that
    // the next key replaces it.
    if (editPage->isHidden() || editPage->text().trimmed().isEmpty() || CheckBox(editPage, false, 0, 0))
        return;
    FocusAndSelect(editPage);
}

void TPanelBasicPage::editPageExit()
{
    // A blank page may be left alone, because bitbtnSaveLampClick checks the box again when a jump
    // is chosen.
    if (editPage->text().trimmed().isEmpty() || CheckBox(editPage, true, 1, MaxJumpPageOnExit(Type())))
        return;
    FocusAndSelect(editPage);
}

void TPanelBasicPage::editDelayOfJumpChange()
{
    if (editDelayOfJump->isHidden() || editDelayOfJump->text().trimmed().isEmpty()
        || CheckBox(editDelayOfJump, false, 0, 0))
        return;
    FocusAndSelect(editDelayOfJump);
}

void TPanelBasicPage::editDelayOfJumpExit()
{
    // Blank is accepted here too; a number must lie between 20 and 150.
    if (editDelayOfJump->text().trimmed().isEmpty() || CheckBox(editDelayOfJump, true, MinJumpDelay, MaxJumpDelay))
        return;
    FocusAndSelect(editDelayOfJump);
}

// ---- Saving ---------------------------------------------------------------------------------------------------------

void TPanelBasicPage::bitbtnSaveLampClick()
{
    // While the window is busy with another request the click is dropped without a message.
    if (host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    const quint16 type = Type();
    const bool voicePanel = IsVoicePanelFamily(type);
    // Both boxes are checked before the button is disabled and the window marked busy, so leaving
    // here has nothing to restore. On voice panels the boxes are hidden and are not checked.
    if (rdoSpecifyPage->isChecked() && !voicePanel) {
        if (!CheckBox(editPage, true, 1, MaxJumpPageOnSave(type))) {
            FocusAndSelect(editPage);
            return;
        }
        if (!CheckBox(editDelayOfJump, true, MinJumpDelay, MaxJumpDelay)) {
            FocusAndSelect(editDelayOfJump);
            return;
        }
    }
    const TWaitCursor hourglass;
    bitbtnSaveLamp->setEnabled(false);
    {
        // The inner block ends the busy state before the button is enabled again below.
        const TPanelHostBusy busy(host_);
        const quint8 subNetID = host_.State().PanelSubNetID;
        const quint8 deviceID = host_.State().PanelDeviceID;
        const quint8 level = quint8(scrLevel->value());
        // A delay box that holds no number sends nothing.
        std::optional<int> time = rdoNoDelayLamp->isChecked() ? std::optional<int>(voicePanel ? VoiceNoDelay : NoDelay)
                                                              : TextToInt(editTime->text().trimmed());
        bool saved = false;
        // Just the byte range is tested here, so that the casts below cannot wrap; the narrower
        // limits are those of editTimeExit.
        if (time && *time >= 0 && *time <= 255) {
            if (voicePanel) {
                saved = ModifyVoicePanelLamp(subNetID, deviceID, quint8(*time), level, chbVoice->isChecked() ? 1 : 0);
            } else {
                // Page 0 with a delay of 20 is what goes out when nothing below replaces it, as on
                // type 78, whose jump controls are not consulted.
                std::optional<int> page = 0;
                std::optional<int> jumpDelay = SteadyJumpDelay;
                if (type != 78 && rdoSpecifyPage->isChecked()) {
                    page = TextToInt(editPage->text().trimmed());
                    jumpDelay = TextToInt(editDelayOfJump->text().trimmed());
                } else if (type != 78) {
                    // A panel that does not jump keeps a valid jump delay.
                    const std::optional<int> typed = TextToInt(editDelayOfJump->text().trimmed());
                    // With no jump, a typed 45 is still sent as the delay, while 5 or a blank
                    // leaves 20 in place.
                    if (typed && *typed >= MinJumpDelay && *typed <= MaxJumpDelay)
                        jumpDelay = typed;
                }
                // A box that gave no number stops the sending; saved stays false and no success
                // message appears.
                if (page && jumpDelay) {
                    // The counterpart of the change in ShowLampDelayInfo: this type's page shown
                    // as 6 goes to the panel as 7.
                    if (type == SkipsPageSix && *page == 6)
                        page = 7;
                    saved = ModifyLampDelayOfCondition(subNetID, deviceID, quint8(*time), level, quint8(*page),
                                                       quint8(*jumpDelay), type);
                }
            }
        }
        if (saved)
            ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), host_.Caption());
    }
    // Reached after a success, a failure and a delay that was no number alike, so the button does
    // not stay disabled.
    bitbtnSaveLamp->setEnabled(true);
}
