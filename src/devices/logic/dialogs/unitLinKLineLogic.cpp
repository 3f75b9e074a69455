/*
 * Fills four input rows from the end block's record in LogicImages and turns the chosen row into a
 * link there and in LogicLinkLines. ReceiveValueFrmSrcForm has to run first, because it sets the
 * two blocks and the device type that the click handlers work with. A link click finds the chosen
 * input, asks FindLinkLineSlot for a line entry and then writes the link into it. Releasing an
 * input writes to the same shared tables straight away, without waiting for the link button.
 */
#include "devices/logic/dialogs/unitLinKLineLogic.h"

#include "devices/logic/pages/zanLogicCanvasEdits.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr quint8 FreeInputKind = 0;

// Blocks are counted from 0 in this dialog but the table is addressed from 1, so block 0 is
// LogicImages[1] and block 23 is LogicImages[24]. There is no range check here: callers test the
// index with IsLogicBlockIndex first.
TLogicImageFor1102& BlockAt(int index)
{
    return LogicImages[std::size_t(index + 1)];
}

// Unlike the block, the input gets no shift: inputs are addressed by their own numbers, 1-4.
LogicInput& InputOf(int block, int input)
{
    return BlockAt(block).Inputs[std::size_t(input)];
}

// An input names its source block (1-24) in Para2; 0 and 255 mean none.
bool NamesSource(const LogicInput& input)
{
    return input.Para2 != 0 && input.Para2 != LogicNoBlock;
}

// Leaves the input in a state that NamesSource reads as unlinked. The range test lets a caller
// pass a line's ToBlock and ToInput unchecked. The line entry itself is not touched, so callers
// have to clear or reuse it.
void FreeInput(int block, int input)
{
    if (!IsLogicBlockIndex(block) || input < 1 || input > TfrmLinKLineLogic::Inputs)
        return;
    LogicInput& freed = InputOf(block, input);
    freed.InputType = FreeInputKind;
    freed.Para2 = LogicNoBlock;
}

// The 0-based entry of the first line matching `match`, or -1.
template <typename TMatch>
int FindLine(TMatch match)
{
    // Entry e lies at LogicLinkLines[e + 1]. A hit in the first line returns 0, so callers must
    // test for >= 0 and not for non-zero.
    for (int e = 0; e < LogicBlockCount; ++e)
        if (match(LogicLinkLines[std::size_t(e + 1)]))
            return e;
    return -1;
}

} // namespace

TfrmLinKLineLogic::TfrmLinKLineLogic(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmLinKLineLogic"))
{
    gbSelectEndpoint = NewControl<QGroupBox>("gbSelectEndpoint", this);
    static const char* const radioNames[Inputs] = {"rdobtn1", "rdobtn2", "rdobtn3", "rdobtn4"};
    static const char* const hintNames[Inputs] = {"lblHint1", "lblHint2", "lblHint3", "lblHint4"};
    static const char* const boxNames[Inputs] = {"chb1", "chb2", "chb3", "chb4"};
    for (int i = 0; i < Inputs; ++i) {
        rdobtn[i] = NewControl<QRadioButton>(radioNames[i], gbSelectEndpoint);
        rdobtn[i]->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
        lblHint[i] = NewControl<QLabel>(hintNames[i], gbSelectEndpoint);
        lblHint[i]->setStyleSheet(QStringLiteral("color: red"));
        chb[i] = NewControl<QCheckBox>(boxNames[i], gbSelectEndpoint);
    }
    bibtnLink = NewControl<QPushButton>("bibtnLink", this);
    bitbtnClose = NewControl<QPushButton>("bitbtnClose", this);
    CreateForm();
    for (int i = 0; i < Inputs; ++i) {
        chb[i]->hide();
        // The arrays count from 0 and the handlers from 1. The clicked signal fires for the user
        // only, so setChecked in ShowInputState and UncheckRadios does not start a release.
        connect(rdobtn[i], &QRadioButton::clicked, this, [this, i] { rdobtnClick(i + 1); });
        connect(chb[i], &QCheckBox::clicked, this, [this, i] { chbClick(i + 1); });
    }
    bibtnLink->setDefault(true);
    connect(bibtnLink, &QPushButton::clicked, this, [this] { bibtnLinkClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmLinKLineLogic::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmLinKLineLogic", "00000"));
}

void TfrmLinKLineLogic::ShowInputState(int input, bool linked, bool canRelease)
{
    const int i = input - 1;
    lblHint[i]->setText(linked ? GetLanguageText("frmLinKLineLogic", "00004")
                               : GetLanguageText("frmLinKLineLogic", "00005"));
    // On the 1102 only the hint changes: a linked input can still be chosen, and FindLinkLineSlot
    // then replaces its old link. On the other models a linked input's radio is locked until its
    // box has released it.
    if (deviceType_ == 1102)
        return;
    rdobtn[i]->setEnabled(!linked);
    chb[i]->setChecked(false);
    chb[i]->setVisible(linked && canRelease);
}

void TfrmLinKLineLogic::UncheckRadios()
{
    // Exclusive radios refuse to be all unchecked: lift the rule while clearing them.
    for (QRadioButton* radio : rdobtn) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void TfrmLinKLineLogic::ReceiveValueFrmSrcForm(int startBlock, int endBlock, quint16 deviceType)
{
    start_ = startBlock;
    end_ = endBlock;
    deviceType_ = deviceType;
    // With either block out of range the rows are not filled, because InputOf would index outside
    // the table.
    if (!IsLogicBlockIndex(end_) || !IsLogicBlockIndex(start_)) {
        bibtnLink->setEnabled(false);
        return;
    }
    const quint8 linkKind = LogicLinkKind(deviceType);
    const bool canRelease = deviceType >= 1105 && deviceType <= 1107;
    for (int input = 1; input <= Inputs; ++input) {
        // The 1102 goes by the input's kind alone, while 1103-1107 also need a source. On a 1105,
        // an input of the link kind with Para2 = 7 is shown as linked with its release box, and
        // one with Para2 = 255 as free.
        const LogicInput& in = InputOf(end_, input);
        if (deviceType == 1102)
            ShowInputState(input, in.InputType == linkKind, false);
        else if (deviceType >= 1103 && deviceType <= 1107 && in.InputType == linkKind)
            ShowInputState(input, NamesSource(in), canRelease);
    }
    // No row starts chosen, so CheckedInput reports only what the user picked.
    UncheckRadios();
}

void TfrmLinKLineLogic::rdobtnClick(int input)
{
    if (input < 1 || input > Inputs)
        return;
    chb[input - 1]->setVisible(!rdobtn[input - 1]->isEnabled());
}

void TfrmLinKLineLogic::chbClick(int input)
{
    // Only ticking the box releases the input; clearing the tick does not bring the link back.
    if (input < 1 || input > Inputs || !chb[input - 1]->isChecked() || !IsLogicBlockIndex(end_))
        return;
    FreeInput(end_, input);
    lblHint[input - 1]->setText(GetLanguageText("frmLinKLineLogic", "00005"));
    // Lines hold block indexes counted from 0, so they compare directly with end_, while an
    // input's Para2 counts its source from 1.
    const int line = FindLine([this, input](const TLogicLinkLine& l) {
        return l.IsUsed == 1 && l.ToBlock == end_ && l.ToInput == input;
    });
    if (line >= 0)
        LogicLinkLines[std::size_t(line + 1)].IsUsed = 0;
    rdobtn[input - 1]->setEnabled(true);
}

// On the 1102 this search also changes the tables. Say block 2 feeds block 7 input 1 through entry
// 5, and block 4 feeds block 9 input 3 through entry 8. Linking 2 to input 3 of 9 frees input 1 of
// block 7, clears block 4's OutputNo, marks entry 5 unused and returns 8.
int TfrmLinKLineLogic::FindLinkLineSlot(int start, int end, int input)
{
    const auto firstFree = [] { return FindLine([](const TLogicLinkLine& l) { return l.IsUsed == 0; }); };
    if (deviceType_ != 1102)
        return firstFree();
    const int fromStart = FindLine([start](const TLogicLinkLine& l) { return l.IsUsed == 1 && l.FromBlock == start; });
    if (fromStart >= 0) {
        const TLogicLinkLine& old = LogicLinkLines[std::size_t(fromStart + 1)];
        FreeInput(old.ToBlock, old.ToInput);
    }
    const int intoInput = FindLine([end, input](const TLogicLinkLine& l) {
        return l.IsUsed == 1 && l.ToBlock == end && l.ToInput == input;
    });
    if (intoInput >= 0) {
        const int oldSource = LogicLinkLines[std::size_t(intoInput + 1)].FromBlock;
        if (IsLogicBlockIndex(oldSource))
            BlockAt(oldSource).OutputNo = LogicNoBlock;
        // Both ends were linked elsewhere: the start block's old line leads to an input freed above, so it goes
        // too rather than stay drawn for a link that no longer exists.
        if (fromStart >= 0 && fromStart != intoInput)
            LogicLinkLines[std::size_t(fromStart + 1)].IsUsed = 0;
        return intoInput;
    }
    return fromStart >= 0 ? fromStart : firstFree();
}

std::optional<int> TfrmLinKLineLogic::CheckedInput() const
{
    for (int i = 0; i < Inputs; ++i)
        if (rdobtn[i]->isChecked())
            return i + 1;
    return std::nullopt;
}

void TfrmLinKLineLogic::bibtnLinkClick()
{
    if (!IsLogicBlockIndex(start_) || !IsLogicBlockIndex(end_))
        return;
    // The 1102 takes input 1 when none is chosen; the others record nothing then.
    std::optional<int> input = CheckedInput();
    if (!input && deviceType_ == 1102)
        input = 1;
    // Call this once and before the link is written, since it may release old links. It returns -1
    // only when it has released nothing, so the message below leaves the tables unchanged. The 1
    // merely fills the argument: without a choice the model is not a 1102, and the input is then
    // ignored.
    const int entry = FindLinkLineSlot(start_, end_, input.value_or(1));
    if (entry < 0) {
        ShowMessageBox(GetLanguageText("frmLinKLineLogic", "00006"), windowTitle());
        return;
    }
    if (input) {
        CreateLogicLinkLine(entry, start_, *input, end_, deviceType_, LogicImages, LogicLinkLines);
        // ReceiveValueFrmSrcForm compares this kind when the dialog is opened again for the same
        // block.
        InputOf(end_, *input).InputType = LogicLinkKind(deviceType_);
    }
    IsLogicTableModified = 1;
    accept();
}

void RegisterLinKLineLogicDialog()
{
    RegisterFormFactory(QStringLiteral("frmLinKLineLogic"), [](QWidget* owner) -> QWidget* {
        return new TfrmLinKLineLogic(owner);
    });
}
