/*
 * Shows one logic number of a device as a drawing of linked blocks and carries the user's edits
 * back to the device. The caller hands over the device and number through ReceiveValueFrmSrcForm,
 * and bitbtnLoadClick then reads the table into the shared LogicImages records and has the canvas
 * draw them. Canvas callbacks open the block dialogs, which work on the same records.
 * IsLogicTableModified decides whether there is anything to save or to ask about, so loading and
 * closing both pass through SettleChanges first. Blocks are numbered from 0 in the handlers, but
 * their records in LogicImages from 1.
 */
#include "devices/logic/drawing/unitModifyLogicDrawing.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/logic/drawing/zanLogicTableSave.h"
#include "familylinks/zanLogicDialogLinks.h"
#include "devices/logic/pages/unitLogicConfigPage.h"
#include "devices/logic/pages/unitLogicDevice.h"
#include "devices/logic/pages/unitLogicDrawingDialogEntries.h"
#include "devices/logic/pages/zanLogicBlockText.h"
#include "devices/logic/pages/zanLogicCanvas.h"
#include "devices/logic/pages/zanLogicCanvasEdits.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicTableLoad.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/text/zanQuestion.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// Bounds the numbers whose table can be loaded or saved; the remark buttons accept numbers up to
// MaxRemarkLogicNO instead.
constexpr int MaxLogicNO = 300;
constexpr int MaxRemarkLogicNO = 1000;
constexpr int IconBarWidth = 72;
// Each logic number's output groups start 20 after those of the number before: number 1 starts at
// group 1, number 2 at group 21.
constexpr int GroupsPerLogicNO = 20;

// Tool button k: its picture, and the relation a block placed with it gets (the pointer places none).
struct TToolButton {
    const char* Picture;
    quint8 Relation;
};
// The position is the tool's index throughout: in ChooseTool, in the object names and in the
// tooltip list of SetFormCaptions. A new or moved entry must be matched there, and the pointer
// must stay at 0.
constexpr std::array<TToolButton, 6> ToolButtons{{{"SELECT.bmp", 0},
                                                  {"NoRelation.bmp", 0},
                                                  {"AND.bmp", 1},
                                                  {"OR.bmp", 2},
                                                  {"NAND.bmp", 3},
                                                  {"NOR.bmp", 4}}};

// The chosen tool has a picture of its own in a second folder: index 2 gives "Logic
// Device/Icon/check/AND.bmp" when checked and "Logic Device/Icon/uncheck/AND.bmp" otherwise.
QIcon ToolPicture(int index, bool checked)
{
    return ReadIconFile(ShippedFilePath(QStringLiteral("Logic Device/Icon/") +
                                        (checked ? QStringLiteral("check/") : QStringLiteral("uncheck/")) +
                                        QLatin1String(ToolButtons[std::size_t(index)].Picture)));
}

// The highest block drawn, as a count: every link line runs between blocks up to it.
int DrawnBlockSpan()
{
    int span = 0;
    // Gaps count too: with blocks 1, 2 and 5 shown the span is 5, although only three blocks are
    // drawn. With none shown it stays 0.
    for (int b = 1; b <= LogicBlockCount; ++b)
        if (LogicImages[std::size_t(b)].IsShown == 1)
            span = b;
    return span;
}

} // namespace

TfrmModifyLogicDrawing::TfrmModifyLogicDrawing(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(ModifyLogicDrawingFormName))
{
    MainMenu1 = NewControl<QMenuBar>("MainMenu1", this);
    tobar = NewControl<QToolBar>("tobar", this);
    tobtnSave = NewControl<QToolButton>("tobtnSave", tobar);
    tobtnExit = NewControl<QToolButton>("tobtnExit", tobar);
    tobar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QToolButton* button : {tobtnSave, tobtnExit})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tobtnSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    tobtnExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    tobar->addWidget(tobtnSave);
    tobar->addWidget(tobtnExit);
    scrShowCurLogicNO = NewControl<QFrame>("scrShowCurLogicNO", this);
    lblNo = NewControl<QLabel>("lblNo", scrShowCurLogicNO);
    editLogicNO = NewControl<QLineEdit>("editLogicNO", scrShowCurLogicNO);
    bitbtnLoad = NewControl<QPushButton>("bitbtnLoad", scrShowCurLogicNO);
    lblRemarkNo = NewControl<QLabel>("lblRemarkNo", scrShowCurLogicNO);
    editLogicRemark = NewControl<QLineEdit>("editLogicRemark", scrShowCurLogicNO);
    bitbtnReadLogicRemark = NewControl<QPushButton>("bitbtnReadLogicRemark", scrShowCurLogicNO);
    bitbtnModifyLogicRemark = NewControl<QPushButton>("bitbtnModifyLogicRemark", scrShowCurLogicNO);
    tobarIcon = NewControl<QToolBar>("tobarIcon", this);
    scrbox = new TLogicCanvas(this);
    stabar = new TWindowStatusBar(this, "stabar", {200, 200, 200, 200, 50}, 0);
    // Menus and tool buttons have to exist before SetFormCaptions runs, because it writes through
    // their pointers without checking them.
    BuildMenus();
    BuildTools();
    CreateForm(false);

    // The strip stands out in the highlight colour; its labels in lime on it.
    scrShowCurLogicNO->setStyleSheet(QStringLiteral("QFrame#scrShowCurLogicNO { background-color: palette(highlight); }"));
    for (QLabel* label : {lblNo, lblRemarkNo})
        label->setStyleSheet(QStringLiteral("color: lime; background: transparent;"));
    for (QLineEdit* edit : {editLogicNO, editLogicRemark}) {
        QFont bold = edit->font();
        bold.setBold(true);
        edit->setFont(bold);
    }
    // Four digits are enough for the largest number accepted here, 1000.
    editLogicNO->setMaxLength(4);
    FitRemarkWhileTyping(editLogicRemark, RemarkBusBytes);
    // Stays hidden until bitbtnLoadClick finds that the device is a 1104.
    menuEditState->setVisible(false);
    setWindowState(Qt::WindowMaximized);

    connect(tobtnSave, &QToolButton::clicked, this, [this] { tobtnSaveClick(); });
    // Goes through close() and so through closeEvent, which asks about unsaved changes; the menu's
    // exit item takes the same route.
    connect(tobtnExit, &QToolButton::clicked, this, &QWidget::close);
    connect(bitbtnLoad, &QPushButton::clicked, this, [this] { bitbtnLoadClick(); });
    connect(editLogicNO, &QLineEdit::returnPressed, this, [this] { bitbtnLoadClick(); });
    connect(bitbtnReadLogicRemark, &QPushButton::clicked, this, [this] { bitbtnReadLogicRemarkClick(); });
    connect(bitbtnModifyLogicRemark, &QPushButton::clicked, this, [this] { bitbtnModifyLogicRemarkClick(); });
    connect(editLogicRemark, &QLineEdit::returnPressed, this, [this] { bitbtnModifyLogicRemark->setFocus(); });
    WireCanvas();
    scrbox->ClearDrawing();
    // The flag is shared with code outside this form, for example the dialog opened by N1Click, so
    // the window starts by clearing it. A value left set would make the first Load ask about
    // changes nobody made here.
    IsLogicTableModified = 0;
}

// Titles and texts are left empty here and filled by SetFormCaptions in the active language.
void TfrmModifyLogicDrawing::BuildMenus()
{
    memuSave = MainMenu1->addMenu(QString());
    memuSave->setObjectName(QStringLiteral("memuSave"));
    menuSaveAllInfo = memuSave->addAction(QString(), this, [this] { tobtnSaveClick(); });
    menuSaveAllInfo->setObjectName(QStringLiteral("menuSaveAllInfo"));
    menuEditState = memuSave->addAction(QString(), this, [this] { menuEditStateClick(); });
    menuEditState->setObjectName(QStringLiteral("menuEditState"));
    N7 = MainMenu1->addMenu(QString());
    N7->setObjectName(QStringLiteral("N7"));
    mainMenuExit = N7->addAction(QString(), this, &QWidget::close);
    mainMenuExit->setObjectName(QStringLiteral("mainMenuExit"));
}

void TfrmModifyLogicDrawing::BuildTools()
{
    tobarIcon->setOrientation(Qt::Vertical);
    tobarIcon->setIconSize(QSize(60, 60));
    toolGroup = new QActionGroup(this);
    // Checking one tool unchecks the others, so exactly one is active once the pointer has been
    // checked below.
    toolGroup->setExclusive(true);
    for (int k = 0; k < int(ToolButtons.size()); ++k) {
        QAction* tool = tobarIcon->addAction(QString());
        tool->setObjectName(QStringLiteral("ToolButton%1").arg(k));
        tool->setCheckable(true);
        toolGroup->addAction(tool);
        // The triggered signal follows a user's click but not setChecked, so the setChecked calls
        // in this file never lead back into ChooseTool. The index is captured by value because the
        // loop variable is gone by then.
        connect(tool, &QAction::triggered, this, [this, k] { ChooseTool(k); });
        toolButtons[std::size_t(k)] = tool;
    }
    // Checked before the pictures are loaded, since ShowToolPictures picks each picture by the
    // button's checked state.
    toolButtons[0]->setChecked(true);
    ShowToolPictures();
}

// Reloads all the pictures, not just one, because choosing a tool also unchecks the previous one,
// whose picture must change back.
void TfrmModifyLogicDrawing::ShowToolPictures()
{
    for (int k = 0; k < int(toolButtons.size()); ++k)
        toolButtons[std::size_t(k)]->setIcon(ToolPicture(k, toolButtons[std::size_t(k)]->isChecked()));
}

void TfrmModifyLogicDrawing::ChooseTool(int index)
{
    if (index < 0 || index >= int(toolButtons.size()))
        return;
    // A click has already checked the button; this line serves callers that choose a tool from
    // code.
    toolButtons[std::size_t(index)]->setChecked(true);
    ShowToolPictures();
    // The pointer is passed as no tool at all, which keeps it apart from the "no relation" tool,
    // whose relation is also 0. Index 3, for example, passes relation 2 with OR.bmp.
    if (index == 0)
        scrbox->SetTool(std::nullopt);
    else
        scrbox->SetTool(TLogicTool{ToolButtons[std::size_t(index)].Relation,
                                   QLatin1String(ToolButtons[std::size_t(index)].Picture)});
}

void TfrmModifyLogicDrawing::WireCanvas()
{
    scrbox->OnStatus = [this](int panel, const QString& text) { stabar->SetPanelText(panel, text); };
    // This only enables the button. Whether a save goes ahead is decided by IsLogicTableModified
    // in tobtnSaveClick.
    scrbox->OnModified = [this] { tobtnSave->setEnabled(true); };
    // The canvas reports that it is back on the pointer, so only the buttons have to follow.
    // SetTool is not called on it again.
    scrbox->OnPointerTool = [this] {
        toolButtons[0]->setChecked(true);
        ShowToolPictures();
    };
    scrbox->OnInputSettings = [this](int block) { N1Click(block); };
    scrbox->OnEditGroups = [this](int block) { popEditGroupClick(block); };
    scrbox->OnEditRemark = [this](int block) { popModifilyRemarkClick(block); };
}

void TfrmModifyLogicDrawing::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyLogicDrawing", "00043"));
    N7->setTitle(GetLanguageText("frmModifyLogicDrawing", "00037"));
    mainMenuExit->setText(GetLanguageText("frmModifyLogicDrawing", "00037"));
    menuEditState->setText(GetLanguageText("frmModifyLogicDrawing", "00057"));
    memuSave->setTitle(GetLanguageText("frmModifyLogicDrawing", "00058"));
    menuSaveAllInfo->setText(GetLanguageText("frmModifyLogicDrawing", "00059"));
    tobtnSave->setText(GetLanguageText("frmModifyLogicDrawing", "00058"));
    tobtnSave->setToolTip(tobtnSave->text());
    tobtnExit->setText(GetLanguageText("frmModifyLogicDrawing", "00037"));
    tobtnExit->setToolTip(tobtnExit->text());
    // In the order of ToolButtons, pointer first; value(k) gives an empty tip, not a failure,
    // should the list be shorter than the buttons.
    const QStringList tips = {GetLanguageText("frmModifyLogicDrawing", "00061"),
                              GetLanguageText("frmModifyLogicDrawing", "00062"),
                              GetLanguageText("frmModifyLogicDrawing", "00063"),
                              GetLanguageText("frmModifyLogicDrawing", "00064"),
                              GetLanguageText("frmModifyLogicDrawing", "00065"),
                              GetLanguageText("frmModifyLogicDrawing", "00066")};
    for (int k = 0; k < int(toolButtons.size()); ++k)
        toolButtons[std::size_t(k)]->setToolTip(tips.value(k));
}

// Stores the device and number but reads nothing from the device; Load has to follow, by the
// caller or by the user's press of the button.
void TfrmModifyLogicDrawing::ReceiveValueFrmSrcForm(quint16 logicNo, quint8 subNetID, quint8 deviceID,
                                                    const QString& model, quint16 deviceType, quint8 weekIndex,
                                                    const QString& dayTypeText)
{
    logicNo_ = logicNo;
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    model_ = model;
    deviceType_ = deviceType;
    dayIndex_ = weekIndex;
    dayCaption_ = dayTypeText;
    // The drawing reads its group remarks from the window's device.
    CurLogicDeviceType = deviceType;
    CurLogicSubNetID = subNetID;
    CurLogicDeviceID = deviceID;
    // bitbtnLoadClick takes its number from this box, not from logicNo_, so the box must be filled
    // before Load is called.
    editLogicNO->setText(QString::number(logicNo));
    lblNo->setText(deviceType == 1103 || deviceType == 1104 ? GetLanguageText("frmModifyLogicDrawing", "00060")
                                                            : GetLanguageText("frmModifyLogicDrawing", "00054"));
    // Nothing of the new number has been edited yet, so the Load that follows asks no question.
    IsLogicTableModified = 0;
}

// Surrounding blanks are ignored. When the number is refused, the box gets the focus with its text
// selected, ready to be typed over.
bool TfrmModifyLogicDrawing::IsLogicNumberTyped(int maximum)
{
    if (IsNumericInRange(editLogicNO->text().trimmed(), true, 1, maximum, true))
        return true;
    editLogicNO->setFocus();
    editLogicNO->selectAll();
    return false;
}

// True means the caller may go on and replace or close the drawing. After Yes that depends on the
// save succeeding; after Cancel the flag stays set and the drawing is kept.
bool TfrmModifyLogicDrawing::SettleChanges(const QString& question)
{
    if (!IsLogicTableModified)
        return true;
    switch (AskYesNoCancel(this, question, Caption())) {
    case TAnswer::Yes:
        // Unsaved edits are not dropped because the device refused them.
        return tobtnSaveClick();
    case TAnswer::No:
        // Clearing the flag keeps the question from coming twice: closeEvent and then reject both
        // call this method during one close.
        IsLogicTableModified = 0;
        return true;
    case TAnswer::Cancel:
        break;
    }
    return false;
}

void TfrmModifyLogicDrawing::bitbtnLoadClick()
{
    // Zero gets a message of its own, before the general range check would turn it down.
    if (editLogicNO->text().trimmed() == QLatin1String("0")) {
        ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00051"), Caption());
        return;
    }
    if (!IsLogicNumberTyped(MaxLogicNO))
        return;
    const TDisabledWhile busy(bitbtnLoad);
    const TWaitCursor wait;
    editLogicRemark->clear();
    // Must run before logicNo_ changes, since both the question and the save it may start mean the
    // number still drawn. With 5 loaded and 7 typed, the question names 5 and Yes saves 5.
    if (!SettleChanges(GetLanguageText("frmModifyLogicDrawing", "00034") + QString::number(logicNo_) +
                       GetLanguageText("frmModifyLogicDrawing", "00035")))
        return;
    logicNo_ = quint16(editLogicNO->text().trimmed().toUInt());
    stabar->SetPanelText(0, GetLanguageText("frmModifyLogicDrawing", "00006") + QString::number(logicNo_));
    // Cleared before the read, so a failed load leaves an empty canvas and not the previous
    // number's blocks under the new number.
    scrbox->ClearDrawing();
    if (LoadLogicTable(subNetID_, deviceID_, logicNo_, 2)) {
        scrbox->DrawLogicTable(logicNo_);
        // Reads the remark for the number in the box, which at this point equals logicNo_.
        bitbtnReadLogicRemarkClick();
    }
    menuEditState->setVisible(deviceType_ == 1104);
}

bool TfrmModifyLogicDrawing::tobtnSaveClick()
{
    // Returns false although nothing failed. SettleChanges is unaffected, as it calls this only
    // while the flag is set.
    if (!IsLogicTableModified) {
        ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00031"), Caption());
        return false;
    }
    if (!CanModify())
        return false;
    // logicNo_ may come straight from ReceiveValueFrmSrcForm, which accepts any value, so the
    // range is checked again before writing.
    if (!IsNumericInRange(QString::number(logicNo_), true, 1, MaxLogicNO, true))
        return false;
    // Stays disabled after a successful save until the next edit enables it; a failed save enables
    // it again below.
    tobtnSave->setEnabled(false);
    const TWaitCursor wait;
    // The 1102 closes up a deleted block's gap before writing: the drawing follows the records' new places.
    const bool closesGap = DrawnBlockSpan() > ShownLogicBlocks(LogicImages);
    const bool saved = SaveLogicTable(subNetID_, deviceID_, logicNo_, deviceType_);
    // Done before the result is looked at: the records are moved ahead of the first request, so
    // the drawing must follow even when the device refuses the save.
    if (closesGap && deviceType_ == 1102)
        scrbox->DrawLogicTable(logicNo_);
    if (!saved) {
        tobtnSave->setEnabled(true);
        return false;
    }
    // Makes reject() end the dialog as accepted, however it is closed later.
    savedOnce_ = true;
    IsLogicTableModified = 0;
    IsHadSaved = true;
    ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00032"), Caption());
    return true;
}

void TfrmModifyLogicDrawing::bitbtnReadLogicRemarkClick()
{
    if (!IsLogicNumberTyped(MaxRemarkLogicNO))
        return;
    const TDisabledWhile busy(bitbtnReadLogicRemark);
    const TWaitCursor wait;
    editLogicRemark->clear();
    // Taken from the box and not from logicNo_, so the remark of a number can be read without
    // loading its table.
    const quint16 number = quint16(editLogicNO->text().trimmed().toUInt());
    // The reply is left in the shared LogicReplyText. If the read fails, the box stays empty as
    // cleared above.
    if (zanReadLogicNORemark(subNetID_, deviceID_, number, deviceType_))
        editLogicRemark->setText(LogicReplyText);
}

bool TfrmModifyLogicDrawing::bitbtnModifyLogicRemarkClick()
{
    if (!CanModify() || !IsLogicNumberTyped(MaxRemarkLogicNO))
        return false;
    const TDisabledWhile busy(bitbtnModifyLogicRemark);
    const TWaitCursor wait;
    const quint16 number = quint16(editLogicNO->text().trimmed().toUInt());
    const QString remark = editLogicRemark->text();
    // The remembered remark and the other window change only after this request succeeds, so they
    // don't show a remark the device refused.
    if (!ModifyLogicNORemark(subNetID_, deviceID_, number, remark))
        return false;
    LogicNORemarks[number] = remark;
    // The device window is looked up by name and may not be there; the remark has then still been
    // written and noted.
    if (auto* window = FindFormAs<TfrmLogicDevice>(LogicDeviceFormName))
        window->tabsheetConfig->ShowLogicNumberRemark(number, remark);
    ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00036"), Caption());
    return true;
}

void TfrmModifyLogicDrawing::popEditGroupClick(int block)
{
    // Blocks count from 0 here, so block 0 belongs to record 1 and the last valid index is
    // LogicBlockCount - 1.
    if (block < 0 || block >= LogicBlockCount)
        return;
    const TWaitCursor wait;
    bool shown = false;
    if (ListsLogicBlockNumbers(deviceType_)) {
        // For logic number 3 and block 4 this gives (3 - 1) * 20 + 4 + 1 = 45. RepaintBlockRemark
        // uses the same formula, and the two must stay alike.
        const quint16 groupNo = quint16((logicNo_ - 1) * GroupsPerLogicNO + block + 1);
        shown = RunFamilyDialog<IEditMainObjEntry>(EditMainObjFormName, this, [&](IEditMainObjEntry& entry) {
            entry.ReceiveValueFrmSrcForm(subNetID_, deviceID_, quint8(block), model_, deviceType_, groupNo,
                                         groupDialogSpare_);
            return true;
        });
    } else {
        shown = RunFamilyDialog<IEditGroupFor1102Entry>(
            EditGroupFor1102FormName, this, [&](IEditGroupFor1102Entry& entry) {
                entry.ReceiveValueFrmSrcForm(subNetID_, deviceID_, model_, deviceType_, dayIndex_, dayCaption_,
                                             quint8(block));
                return true;
            });
    }
    // When the dialog could not be run, nothing can have changed and the table is not marked.
    if (!shown)
        return;
    // Set after every run of the dialog, as its result doesn't tell here whether any group was
    // changed.
    IsLogicTableModified = 1;
    tobtnSave->setEnabled(true);
    // The block's hint names its groups and their remarks, which the dialog may have changed.
    const TLogicDrawnBlock& drawn = scrbox->Drawing()->DrawnBlock(block);
    // A block without a picture or a hint has nothing to refresh. The record is block + 1, while
    // the drawing and the description take the block index itself.
    if (drawn.BlockImage && !drawn.Hint.isEmpty())
        scrbox->Drawing()->SetBlockHint(block, GetLogicPartDescription(LogicImages[std::size_t(block + 1)], block,
                                                                       LogicGroupRemarks, LogicDatabaseNote));
}

void TfrmModifyLogicDrawing::N1Click(int block)
{
    if (block < 0 || block >= LogicBlockCount)
        return;
    const TWaitCursor wait;
    const bool shown = RunFamilyDialog<ISetLogicPartEntry>(SetLogicPartFormName, this, [&](ISetLogicPartEntry& entry) {
        entry.ReceiveValueFrmSrcForm(LogicImages[1].LogicNO, quint8(block), subNetID_, deviceID_, model_,
                                     deviceType_);
        return true;
    });
    if (!shown)
        return;
    // The old lines are freed before new ones are built from the records, and the canvas shows
    // them last. The span is passed, not the count, so links to blocks beyond a gap are included.
    if (IsLinkRemoved) {
        FreeLogicLinkLines(LogicLinkLines);
        RebuildLogicLinkLines(DrawnBlockSpan(), deviceType_, LogicImages, LogicLinkLines);
        scrbox->ShowLinkLines();
        // Reset so that the next run of the dialog rebuilds the lines only if it removes a link
        // itself.
        IsLinkRemoved = 0;
    }
    // Every model shows at once what the block editor kept (delay, relation, inputs), not only after a Load.
    scrbox->RepaintBlock(block);
    // The dialog marks the table itself; unlike popEditGroupClick, running it does not count as a
    // change.
    if (IsLogicTableModified)
        tobtnSave->setEnabled(true);
}

void TfrmModifyLogicDrawing::popModifilyRemarkClick(int block)
{
    if (block < 0 || block >= LogicBlockCount)
        return;
    RunFamilyDialog<ILogicTableRemarkEntry>(LogicTableRemarkFormName, this, [&](ILogicTableRemarkEntry& entry) {
        // Handed over before the values, so the dialog can already call for a repaint while it
        // takes them in.
        entry.SetRepaintBlock([this](int b) { RepaintBlockRemark(b); });
        entry.ReceiveValueFrmSrcForm(subNetID_, deviceID_, quint8(block), LogicImages[1].LogicNO, deviceType_);
        return true;
    });
}

// The block's title names its remark, and on the 1105-1107 its group strip the output group's remark, as the device
// took them. Only the two strips are written again: the block keeps its picture, delay, relation and input lines.
void TfrmModifyLogicDrawing::RepaintBlockRemark(int block)
{
    if (block < 0 || block >= LogicBlockCount)
        return;
    TLogicDrawingView* drawing = scrbox->Drawing();
    const TLogicDrawnBlock& drawn = drawing->DrawnBlock(block);
    if (!drawn.BlockImage)
        return;
    const QString remark = LogicImages[std::size_t(block + 1)].PartRemark.trimmed();
    const quint16 outputGroup = quint16((LogicImages[1].LogicNO - 1) * GroupsPerLogicNO + block + 1);
    // Block index 3 without a remark gets the title text followed by " 4:N/A". On models that
    // don't list block numbers the group strip is given its present text again and so stays the
    // same.
    drawing->RewriteBlockStrips(block,
                                GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00078")) + " " +
                                    QString::number(block + 1) + ":" +
                                    (remark.isEmpty() ? QStringLiteral("N/A") : remark),
                                ListsLogicBlockNumbers(deviceType_) ? LogicRemarkOf(LogicGroupRemarks, outputGroup)
                                                                    : drawn.GroupText);
}

void TfrmModifyLogicDrawing::menuEditStateClick()
{
    const TWaitCursor wait;
    // Object 0 asks for the number of objects, which the read leaves in LogicObjectCount; objects
    // themselves count from 1.
    if (!ReadObjCount(subNetID_, deviceID_, 0))
        return;
    // Kept as a copy, so the loop's end and the number given to the dialog hold whatever the reads
    // below leave in the shared variable.
    const quint16 count = LogicObjectCount;
    if (count == 0) {
        ShowMessageBox(GetLanguageText("FrmSaveState", "00002"), Caption());
        return;
    }
    // One failed read gives up the whole action, so the dialog doesn't open with only part of the
    // objects read.
    for (quint16 object = 1; object <= count; ++object)
        if (!ReadObjCount(subNetID_, deviceID_, object))
            return;
    RunFamilyDialog<ISaveStateEntry>(SaveStateFormName, this, [&](ISaveStateEntry& entry) {
        entry.ReceiveValueFrmSrcForm(subNetID_, deviceID_, count);
        return true;
    });
}

void TfrmModifyLogicDrawing::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The bars span the window and the canvas takes what the bars leave, as the window opens maximised.
    const int menuHeight = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, width(), menuHeight);
    const int barHeight = std::max(tobar->sizeHint().height(), tobtnSave->sizeHint().height());
    tobar->setGeometry(0, menuHeight, width(), barHeight);
    scrShowCurLogicNO->setGeometry(0, menuHeight + barHeight, width(), scrShowCurLogicNO->height());
    // QRect's bottom() is the last row inside the strip, so the canvas starts one below it.
    const int top = scrShowCurLogicNO->geometry().bottom() + 1;
    const int bottom = height() - TWindowStatusBar::BarHeight;
    // The height is kept from going negative when the window is lower than its bars.
    tobarIcon->setGeometry(0, top, IconBarWidth, std::max(0, bottom - top));
    scrbox->setGeometry(IconBarWidth, top, std::max(0, width() - IconBarWidth), std::max(0, bottom - top));
}

// Closing by the window's frame, the menu or the tool bar: the question of unsaved changes first.
void TfrmModifyLogicDrawing::closeEvent(QCloseEvent* event)
{
    if (!SettleChanges(GetLanguageText("frmModifyLogicDrawing", "00033"))) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);   // ends in reject(), which asks nothing more now
}

void TfrmModifyLogicDrawing::reject()
{
    // Esc arrives here directly and gets the question now. After closeEvent the flag is already
    // clear and this passes silently.
    if (!SettleChanges(GetLanguageText("frmModifyLogicDrawing", "00033")))
        return;
    // Only after the question, because a cancelled close must leave the drawing as it was.
    scrbox->ClearDrawing();
    // Accepted tells the caller that at least one save succeeded while the window was open, even
    // if later edits were dropped.
    done(savedOnce_ ? QDialog::Accepted : QDialog::Rejected);
}

void RegisterModifyLogicDrawingForm()
{
    RegisterFormFactory(QString::fromLatin1(ModifyLogicDrawingFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmModifyLogicDrawing(owner); });
}
