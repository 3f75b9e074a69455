#pragma once
// The drawing of a logic number on the logic-table page (its scroll box `scrbox` holds this view): per block of
// LogicImages its relation picture, a title strip above it (number, remark, delay, relation) and a group strip
// below it (the remark of the group the block drives), then the lines from block outputs to the inputs they feed.
// The block picture's hint describes the block whole (DescribeLogicPart); the 1105-1107 also write one short line
// per input on it, marked in red where the device reports the input marked (LogicInputMarks).
//
// The remarks are asked from the device while drawing, block by block; the first that fails ends the drawing:
// the blocks drawn so far stay, no line is drawn. The view works on the family's values (zanLogicState.h): the
// device is CurLogicDeviceType, CurLogicSubNetID and CurLogicDeviceID.

#include "devices/logic/pages/zanLogicLinkRules.h"
#include "ui/controls/zanGauge.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

// What the drawing asks the device. The bus by default; tests and the gallery answer from a fixture.
class ILogicDrawingSource {
public:
    virtual ~ILogicDrawingSource() = default;
    // Block `blockNo` of the logic number: its remark into LogicImages[blockNo].PartRemark.
    virtual bool ReadBlockRemark(quint16 logicNo, quint8 blockNo) = 0;
    // The remark of a controlled group into LogicGroupRemarks.
    virtual bool ReadGroupRemark(quint16 groupNo) = 0;
    // The remark of a universal switch (1105-1107) into LogicUVSwitchRemark.
    virtual bool ReadSwitchRemark(quint8 switchNo) = 0;
};

// The text of a code in a definition table of the project database (the lookup the block texts are given).
QString LogicDatabaseNote(const QString& table, int id);
// The family's remark requests on the logic window's device.
ILogicDrawingSource& LogicBusDrawingSource();

// A drawn block: its three pictures and the texts written on them.
struct TLogicDrawnBlock {
    QPointer<QLabel> BlockImage;
    QPointer<QLabel> TitleImage;
    QPointer<QLabel> GroupImage;
    QString Hint;           // DescribeLogicPart, shown as tooltip on the 1102-1104
    QString Title;          // "Block n:remark"
    QString Delay;
    QString RelationName;   // the relation picture's name up to its first "."
    QString GroupText;
    TLogicInputTexts InputLines;   // 1105-1107: the lines written on the block picture
    std::array<bool, 4> InputMarked{};
};

class TLogicDrawingView final : public QWidget {
public:
    explicit TLogicDrawingView(QWidget* parent = nullptr);
    ~TLogicDrawingView() override;

    // nullptr: the bus (the family's remark requests on the window's device).
    void SetSource(ILogicDrawingSource* source);
    void SetGauge(TGauge* gauge) { gauge_ = gauge; }
    // What a loaded block's group strip says when its group has no remark: nothing on the logic-table page, "N/A"
    // in the graphical editor.
    void SetNoGroupRemarkText(const QString& text) { noGroupRemark_ = text; }
    // A double click on a block picture (its record position 0-23) or elsewhere on the drawing (-1): the page opens
    // the graphical editor. Called once the click has returned.
    void SetOpenEditor(std::function<void(int position)> openEditor) { openEditor_ = std::move(openEditor); }

    // Draws the blocks of LogicImages for logic number `logicNo`, then their link lines. Nothing for a type outside
    // 1102-1107, a block count of 0 or logic number 0. False when a remark read ended the drawing early.
    bool ShowLogicTable(quint16 logicNo);
    // Frees every picture and line; blocks drawn lose their output link (OutputNo 255, OutputLink -1), lines
    // their ends (255).
    void ClearLogicDrawing();
    // Line `index` (0-23) from the output of the block at record position `fromBlock` to input `toInput` (1-4)
    // of the block at `toBlock`; both must be drawn.
    void DrawLogicLink(int index, int fromBlock, int toBlock, int toInput);
    bool IsLogicLinkDrawn(int fromBlock, int toBlock, int toInput) const;

    // The editor's canvas draws and moves blocks without asking the device. A block drawn from its record alone:
    // picture, a title strip with `title` and the relation, a group strip with `groupText`, `hint` as its hint.
    void DrawPlacedBlock(int position, const QString& title, const QString& groupText, const QString& hint);
    // The title strip's first line and the group strip's text written anew; the block's picture, delay, relation,
    // hint and lines stay.
    void RewriteBlockStrips(int position, const QString& title, const QString& groupText);
    // The block's three pictures moved to its record's X and Y.
    void MoveBlockPictures(int position);
    void FreeBlockPictures(int position);
    void SetBlockHint(int position, const QString& hint);
    // Every used line of LogicLinkLines drawn between its blocks where they are now; the lines' stored ends are
    // left as they were made. Lines no longer used lose their picture.
    void PlaceLinkPictures();
    // Each block picture made from now on (and each drawn) passes its mouse and menu events through `filter`;
    // the picture's "logicBlock" property holds its record position.
    void SetBlockEventFilter(QObject* filter);
    // The title strip's delay and relation, the block's picture (with the input lines on the 1105-1107) and its
    // hint made again from the block's record.
    void RepaintBlockTexts(int position);

    const TLogicDrawnBlock& DrawnBlock(int position) const { return blocks_.at(std::size_t(position)); }
    QWidget* LinkPicture(int index) const { return lines_.at(std::size_t(index)); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OpenEditorLater(int position);
    bool DrawBlock(quint16 logicNo, int position);
    QLabel* CreateBlockPicture(int position);
    void PaintBlockPicture(int position);
    QLabel* CreateStrip(int position, const QString& name, const QString& picture, int top, int height);
    void PaintTitle(int position);
    void PaintGroup(int position);
    void DrawInputLines(int position, QPixmap& picture);
    bool DrawTitleStrip(quint16 logicNo, int position);
    bool DrawGroupStrip(quint16 logicNo, int position);
    TLogicInputTexts SwitchRemarks(const TLogicImageFor1102& block);
    void FreePictures();
    void FitToDrawing();

    ILogicDrawingSource* source_;
    QPointer<TGauge> gauge_;
    std::function<void(int)> openEditor_;
    QString noGroupRemark_;
    QPointer<QObject> blockEventFilter_;
    std::array<TLogicDrawnBlock, LogicBlockCount> blocks_;
    std::array<QPointer<QWidget>, LogicBlockCount> lines_;
};
