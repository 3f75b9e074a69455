#include "devices/logic/pages/zanLogicCanvas.h"

#include "devices/logic/pages/zanLogicBlockText.h"
#include "devices/logic/pages/zanLogicCanvasEdits.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/events/zanAfterEvent.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <memory>

namespace {

enum StatusPanel { LinkPanel = 1, BlockPanel = 2, PositionPanel = 3 };

QString Position(QPoint at)
{
    return QStringLiteral("X:%1,Y:%2").arg(at.x()).arg(at.y());
}

bool ShiftsItsBlocks(quint16 type)
{
    return type == 1103 || type == 1104;
}

QString BlockHint(int block)
{
    return GetLogicPartDescription(LogicImages[std::size_t(block + 1)], block, LogicGroupRemarks, LogicDatabaseNote);
}

// The block remarks came with the blocks when the editor loaded the logic number; only the group remarks are
// asked while drawing.
class TEditorDrawingSource final : public ILogicDrawingSource {
public:
    ILogicDrawingSource* Device = nullptr;

    bool ReadBlockRemark(quint16, quint8) override { return true; }
    bool ReadGroupRemark(quint16 groupNo) override { return Device->ReadGroupRemark(groupNo); }
    bool ReadSwitchRemark(quint8 switchNo) override { return Device->ReadSwitchRemark(switchNo); }
};

} // namespace

TLogicCanvas::TLogicCanvas(QWidget* parent)
    : QScrollArea(parent), drawing_(new TLogicDrawingView), editorSource_(std::make_unique<TEditorDrawingSource>())
{
    setObjectName(QStringLiteral("scrbox"));
    // Black under the blocks whatever the skin paints other windows with. Only the box, its viewport and the
    // drawing: the block menu is a child of the box too, and shows as every other menu does.
    drawing_->setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QScrollArea#scrbox, QScrollArea#scrbox > QWidget#qt_scrollarea_viewport, "
                                 "QWidget#LogicDrawing { background-color: black; }"));
    drawing_->setMouseTracking(true);
    drawing_->installEventFilter(this);
    drawing_->SetBlockEventFilter(this);
    // A block's double click opens its input settings; one on the free canvas opens nothing here.
    drawing_->SetOpenEditor([this](int block) {
        if (block >= 0 && OnInputSettings)
            OnInputSettings(block);
    });
    setWidget(drawing_);
    setWidgetResizable(false);
    SetSource(nullptr);
    drawing_->SetSource(editorSource_.get());
    drawing_->SetNoGroupRemarkText(QStringLiteral("N/A"));
}

void TLogicCanvas::SetSource(ILogicDrawingSource* source)
{
    static_cast<TEditorDrawingSource&>(*editorSource_).Device = source ? source : &LogicBusDrawingSource();
}

void TLogicCanvas::Status(int panel, const QString& text)
{
    if (OnStatus)
        OnStatus(panel, text);
}

void TLogicCanvas::MarkModified()
{
    IsLogicTableModified = 1;
    if (OnModified)
        OnModified();
}

bool TLogicCanvas::DrawLogicTable(quint16 logicNo)
{
    // The records hold the loaded logic number: only what was drawn before goes, its lines numbered afresh.
    for (TLogicImageFor1102& block : LogicImages)
        block.IsShown = 0;
    FreeLogicLinkLines(LogicLinkLines);
    for (int b = 0; b < LogicBlockCount; ++b)
        drawing_->FreeBlockPictures(b);
    drawing_->PlaceLinkPictures();
    currentBlock_ = startBlock_ = -1;
    const bool drawn = drawing_->ShowLogicTable(logicNo);
    if (OnPointerTool)
        OnPointerTool();
    tool_.reset();
    return drawn;
}

void TLogicCanvas::ClearDrawing()
{
    for (TLogicImageFor1102& block : LogicImages) {
        block.LogicNO = 0xFFFF;
        block.OutputNo = 255;
        block.OutputLink = -1;
    }
    drawing_->ClearLogicDrawing();
    currentBlock_ = startBlock_ = -1;
    dragging_ = false;
}

void TLogicCanvas::RepaintBlock(int block)
{
    drawing_->RepaintBlockTexts(block);
}

void TLogicCanvas::ShowLinkLines()
{
    drawing_->PlaceLinkPictures();
}

// A click on the free canvas: with a relation tool a block is placed there, at the lowest free number.
void TLogicCanvas::ClickCanvas(QPoint at)
{
    Status(PositionPanel, Position(at));
    Status(BlockPanel, QString());
    dragging_ = false;
    if (!tool_)
        return;
    const quint16 type = CurLogicDeviceType;
    const std::optional<int> added =
        AddLogicBlock(type, at, tool_->Relation, tool_->Picture, LogicImages, CurPartIndexList);
    if (!added) {
        ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00002") + QString::number(LogicCanvasCapacity(type)),
                       window()->windowTitle());
        return;
    }
    MarkModified();
    const int b = *added;
    drawing_->DrawPlacedBlock(b,
                              GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00078")) + " " +
                                  QString::number(b + 1),
                              QStringLiteral("N/A"), GetLanguageText("frmModifyLogicDrawing", "00004"));
    const int shown = ShownLogicBlocks(LogicImages);
    Status(BlockPanel, GetLanguageText("frmModifyLogicDrawing", "00005") + QString::number(shown));
}

void TLogicCanvas::PressBlock(int block, QPoint inPicture)
{
    dragOrigin_ = inPicture;
    dragging_ = true;
    currentBlock_ = block;
    Status(BlockPanel, GetLanguageText("frmModifyLogicDrawing", "00001") + QString::number(block + 1));
}

void TLogicCanvas::DragBlock(int block, QPoint inPicture)
{
    if (!dragging_ || block != currentBlock_)
        return;
    TLogicImageFor1102& record = LogicImages[std::size_t(block + 1)];
    const QPoint wanted(record.X + inPicture.x() - dragOrigin_.x(), record.Y + inPicture.y() - dragOrigin_.y());
    const QPoint to = ClampLogicBlockDrag(wanted, drawing_->size());
    if (to.x() == record.X && to.y() == record.Y)
        return;
    MarkModified();
    record.X = quint16(to.x());
    record.Y = quint16(to.y());
    drawing_->MoveBlockPictures(block);
    drawing_->PlaceLinkPictures();
    Status(PositionPanel, Position(to));
}

// Every mouse release ends a drag, and the tool goes back to the pointer: a relation tool places one block.
void TLogicCanvas::ReleaseMouse()
{
    dragging_ = false;
    tool_.reset();
    if (OnPointerTool)
        OnPointerTool();
}

void TLogicCanvas::ChooseLinkStart(int block)
{
    startBlock_ = block;
    Status(LinkPanel, GetLanguageText("frmModifyLogicDrawing", "00048") + QString::number(block + 1));
}

void TLogicCanvas::ChooseLinkEnd(int block)
{
    if (startBlock_ < 0) {
        ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00029"), window()->windowTitle());
        return;
    }
    if (CountFreeInputs(LogicImages[std::size_t(block + 1)]) == 0) {
        ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00056"), window()->windowTitle());
        return;
    }
    if (block == startBlock_) {
        ShowMessageBox(GetLanguageText("frmModifyLogicDrawing", "00030"), window()->windowTitle());
        return;
    }
    std::unique_ptr<QWidget> window(CreateRegisteredForm(QLatin1String(LinkLineLogicFormName), this->window()));
    auto* entry = dynamic_cast<ILogicLinkLineEntry*>(window.get());
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!entry || !dialog) {
        ShowFormNotAvailable(QLatin1String(LinkLineLogicFormName));
        return;
    }
    // The dialog may change the links: the logic number counts as edited once it was opened.
    MarkModified();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    entry->ReceiveValueFrmSrcForm(startBlock_, block, CurLogicDeviceType);
    dialog->exec();
    ShowLinkLines();
    RefreshHints();
}

void TLogicCanvas::DeleteBlock(int block)
{
    if (block < 0 || block >= LogicBlockCount || LogicImages[std::size_t(block + 1)].IsShown != 1)
        return;
    if (!AskYesNo(this, GetLanguageText("frmModifyLogicDrawing", "00028"), window()->windowTitle()))
        return;
    const quint16 type = CurLogicDeviceType;
    const int before = ShownLogicBlocks(LogicImages);
    const int left = DeleteLogicBlock(block, type, LogicImages, LogicLinkLines, CurPartIndexList);
    if (ShiftsItsBlocks(type) && block < before - 1) {
        RedrawAfterShift(left);
    } else {
        drawing_->FreeBlockPictures(block);
        drawing_->PlaceLinkPictures();
    }
    if (currentBlock_ == block)
        currentBlock_ = -1;
    if (startBlock_ == block || (ShiftsItsBlocks(type) && startBlock_ >= left))
        startBlock_ = -1;
    RefreshHints();
    Status(BlockPanel, GetLanguageText("frmModifyLogicDrawing", "00005") + QString::number(left));
    MarkModified();
}

// The 1103 and 1104 number their blocks 1 to n: after a block left the middle, every block is drawn again at its
// new number, its strip naming its remark.
void TLogicCanvas::RedrawAfterShift(int count)
{
    for (int b = 0; b < LogicBlockCount; ++b)
        drawing_->FreeBlockPictures(b);
    const QString blockWord = GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00078"));
    for (int b = 0; b < count; ++b) {
        const QString remark = LogicImages[std::size_t(b + 1)].PartRemark.trimmed();
        drawing_->DrawPlacedBlock(b, blockWord + " " + QString::number(b + 1),
                                  remark.isEmpty() ? QStringLiteral("N/A") : remark, BlockHint(b));
    }
    drawing_->PlaceLinkPictures();
}

// The hints of the 1102-1104 describe a block with its links, which the edit may have changed.
void TLogicCanvas::RefreshHints()
{
    for (int b = 0; b < LogicBlockCount; ++b)
        if (drawing_->DrawnBlock(b).BlockImage && !drawing_->DrawnBlock(b).Hint.isEmpty())
            drawing_->SetBlockHint(b, BlockHint(b));
}

// Each item's work runs once the menu has closed and its click has returned (RunAfterEvent): the menu deletes
// itself when it hides, and most items open a modal dialog or question, or free the block's picture.
QMenu* TLogicCanvas::BlockMenu(int block)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pomnu"));
    const auto item = [this, menu](const QString& text, std::function<void()> work) {
        menu->addAction(text, this, [this, work = std::move(work)] { RunAfterEvent(this, work); });
    };
    const auto hook = [&item, block](const QString& text, const std::function<void(int)>& action) {
        if (action)
            item(text, [action, block] { action(block); });
    };
    hook(GetLanguageText("frmModifyLogicDrawing", "00053"), OnEditGroups);
    hook(GetLanguageText("frmModifyLogicDrawing", "00046"), OnInputSettings);
    hook(GetLanguageText("frmModifyLogicDrawing", "00055"), OnEditRemark);
    menu->addSeparator();
    item(GetLanguageText("frmModifyLogicDrawing", "00044"), [this, block] { ChooseLinkStart(block); });
    item(GetLanguageText("frmModifyLogicDrawing", "00045"), [this, block] { ChooseLinkEnd(block); });
    menu->addSeparator();
    item(GetLanguageText("frmModifyLogicDrawing", "00047"), [this, block] { DeleteBlock(block); });
    return menu;
}

bool TLogicCanvas::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == drawing_) {
        if (type == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                ClickCanvas(mouse->position().toPoint());
            return true;
        }
        if (type == QEvent::MouseMove) {
            dragging_ = false;
            Status(PositionPanel, Position(static_cast<QMouseEvent*>(event)->position().toPoint()));
        } else if (type == QEvent::MouseButtonRelease) {
            ReleaseMouse();
            return true;
        }
        return QScrollArea::eventFilter(watched, event);
    }
    const QVariant tag = watched->property("logicBlock");
    if (!tag.isValid())
        return QScrollArea::eventFilter(watched, event);
    const int block = tag.toInt();
    switch (type) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            PressBlock(block, mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        DragBlock(block, static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        ReleaseMouse();
        return true;
    case QEvent::ContextMenu: {
        currentBlock_ = block;
        // Not modal: a delete chosen in it frees this very picture, which must not happen inside its own event.
        QMenu* menu = BlockMenu(block);
        connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        return QScrollArea::eventFilter(watched, event);
    }
}

TLogicCanvas::~TLogicCanvas() = default;
