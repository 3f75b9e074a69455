#pragma once
// The canvas of the graphical logic-table editor: the logic number's blocks on a black, scrollable area, the
// drawing of the logic-table page (TLogicDrawingView) with the edits on top. A relation tool places a block at a
// click, the pointer selects and drags blocks, the block menu chooses the two ends of a link, opens the block's
// dialogs and deletes it. The records change through the family's edits (zanLogicCanvasEdits.h); the canvas
// draws what they leave. The editor window hears of changes, status texts and the tool's return to the pointer
// through the hooks below.

#include "devices/logic/pages/zanLogicDrawingView.h"

#include <QScrollArea>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QMenu;

inline constexpr const char* LinkLineLogicFormName = "frmLinkLineLogic";

// The link-line dialog takes its two blocks (indexes 0-23) and the model before it is shown modally.
class ILogicLinkLineEntry {
public:
    virtual ~ILogicLinkLineEntry() = default;
    virtual void ReceiveValueFrmSrcForm(int startBlock, int endBlock, quint16 deviceType) = 0;
};

// A relation tool: the relation a new block gets and the picture it shows.
struct TLogicTool {
    quint8 Relation = 0;
    QString Picture;
};

class TLogicCanvas final : public QScrollArea {
public:
    explicit TLogicCanvas(QWidget* parent = nullptr);
    ~TLogicCanvas() override;

    TLogicDrawingView* Drawing() const { return drawing_; }
    // Where the group remarks come from while drawing; nullptr: the bus.
    void SetSource(ILogicDrawingSource* source);

    // nullopt: the pointer (clicks select, nothing is added).
    void SetTool(std::optional<TLogicTool> tool) { tool_ = std::move(tool); }
    bool HasRelationTool() const { return tool_.has_value(); }

    // Draws logic number `logicNo` from LogicImages (their remarks already read with the blocks) and its links,
    // reading each block's group remark from the device; false when a read failed and ended the drawing.
    bool DrawLogicTable(quint16 logicNo);
    // Every block and line freed; the records lose their output links and drawn state.
    void ClearDrawing();
    // After the input settings of a block: its title strip (delay, relation), picture, input lines and hint
    // written again.
    void RepaintBlock(int block);
    // After the link-line dialog changed LogicLinkLines.
    void ShowLinkLines();

    // The edits, as the mouse and the block menu run them. Blocks are indexes 0-23.
    void ClickCanvas(QPoint at);
    void PressBlock(int block, QPoint inPicture);
    void DragBlock(int block, QPoint inPicture);
    void ReleaseMouse();
    void ChooseLinkStart(int block);
    void ChooseLinkEnd(int block);
    void DeleteBlock(int block);

    int CurrentBlock() const { return currentBlock_; }
    int StartBlock() const { return startBlock_; }
    // The pop-up menu of a block (built anew on each request, a child of the canvas).
    QMenu* BlockMenu(int block);

    // Hooks of the editor window.
    std::function<void(int panel, const QString& text)> OnStatus;
    std::function<void()> OnModified;        // the save button enabled
    std::function<void()> OnPointerTool;     // the tool bar's pointer put down again
    std::function<void(int block)> OnInputSettings;
    std::function<void(int block)> OnEditGroups;
    std::function<void(int block)> OnEditRemark;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkModified();
    void Status(int panel, const QString& text);
    void RedrawAfterShift(int count);
    void RefreshHints();

    TLogicDrawingView* drawing_;
    std::unique_ptr<ILogicDrawingSource> editorSource_;
    std::optional<TLogicTool> tool_;
    int currentBlock_ = -1;
    int startBlock_ = -1;
    bool dragging_ = false;
    QPoint dragOrigin_;
};
