/*
 * Turns the records of LogicImages into child widgets of one view: a picture and two strips for a
 * block, and a transparent widget for a link line. ShowLogicTable is the loading path: it frees
 * the old pictures, asks the source for remarks block by block and draws the links last, since a
 * line's ends come from the geometry of pictures already placed. DrawPlacedBlock,
 * MoveBlockPictures and PlaceLinkPictures work from the records without asking the device.
 * Positions count from 0 in blocks_ and lines_ but from 1 in LogicImages and LogicLinkLines, hence
 * the position + 1. Input lines and switch remarks pass through globals, so they must be used
 * before the next block or request overwrites them.
 */
#include "devices/logic/pages/zanLogicDrawingView.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/logic/pages/zanLogicBlockText.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicGroupRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "ui/events/zanAfterEvent.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/controls/zanGauge.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Pixels, relative to the record's X and Y. With Y = 100 the title strip covers 68 to 97, the
// block picture 100 to 199 and the group strip 202 to 221, which leaves a gap of two pixels on
// either side of the picture.
constexpr int BlockWidth = 200;
constexpr int BlockHeight = 100;
constexpr int TitleHeight = 30;
constexpr int TitleAbove = 32;
constexpr int GroupHeight = 20;
constexpr int GroupBelow = 102;
constexpr int MarkedBlocks = 20;         // LogicInputMarks has a byte for blocks 1-20
constexpr int HintShownMs = 60000;
const QColor TitleColour(255, 193, 164);

bool IsDrawnType(quint16 type)
{
    return type >= 1102 && type <= 1107;
}

QString PicturePath(const QString& fileName)
{
    return ShippedFilePath(QStringLiteral("Logic Device/LogicPic/") + fileName);
}

// The shipped picture at the size it is shown; white when the file is missing.
QPixmap Picture(const QString& fileName, int width, int height)
{
    QPixmap picture = ReadPixmapFile(PicturePath(fileName));
    if (picture.isNull()) {
        picture = QPixmap(width, height);
        picture.fill(Qt::white);
    }
    // The aspect ratio is given up so that the result fills the asked box exactly; the text
    // offsets and the strips' geometry count on that size.
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QFont TextFont(int pixelSize)
{
    QFont font;
    // The size is in pixels, not points, because the texts are written at fixed pixel offsets into
    // pictures of fixed size; a point size would grow with the screen's resolution.
    font.setPixelSize(pixelSize);
    return font;
}

void WriteText(QPainter& painter, int x, int y, const QString& text)
{
    // The box ends at the block's right edge, so a long text is cut there and not wrapped. Its
    // height is that of a whole block even for a strip; there the edge of the strip's pixmap is
    // the limit.
    painter.drawText(QRect(x, y, BlockWidth - x, BlockHeight), Qt::AlignLeft | Qt::AlignTop, text);
}

QString Note(const QString& table, int id)
{
    QString note;
    // Without the range check the cast would wrap and fetch another entry's text: 256 would be
    // looked up as 0 and -1 as 255. Such an id gives an empty note.
    if (id >= 0 && id <= 255)
        GetNoteFrmIDInTable(table, quint8(id), note);
    return note;
}

// The family's requests on the window's device.
class TBusDrawingSource final : public ILogicDrawingSource {
public:
    bool ReadBlockRemark(quint16 logicNo, quint8 blockNo) override
    {
        return zanReadLogicTableRemark(CurLogicSubNetID, CurLogicDeviceID, logicNo, blockNo);
    }
    bool ReadGroupRemark(quint16 groupNo) override
    {
        return zanReadLogicGroupRemark(CurLogicSubNetID, CurLogicDeviceID, groupNo);
    }
    bool ReadSwitchRemark(quint8 switchNo) override
    {
        return ReadLogicUVSwitchRemark(CurLogicSubNetID, CurLogicDeviceID, switchNo, 0, 1);
    }
};

// Has no state of its own and lives as long as the program, so a view can hold a plain pointer to
// it as its default source.
TBusDrawingSource busSource;

// A block picture: its double click asks for the graphical editor.
class TBlockPicture final : public QLabel {
public:
    TBlockPicture(QWidget* parent, std::function<void()> onDoubleClick)
        : QLabel(parent), onDoubleClick_(std::move(onDoubleClick))
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Accepting the event keeps it from going on to the parent view, whose own handler would
        // ask for the editor a second time, with position -1.
        event->accept();
        if (onDoubleClick_)
            onDoubleClick_();
    }

private:
    std::function<void()> onDoubleClick_;
};

// A link line, painted from its output point to its input point inside its box; clicks go through to the blocks.
class TLinkPicture final : public QWidget {
public:
    TLinkPicture(QWidget* parent, const QLine& line) : QWidget(parent)
    {
        const QRect bounds = LogicLinkBounds(line);
        // The line comes in the view's coordinates but is painted in the widget's own. With bounds
        // starting at (300, 40), a point at (310, 50) becomes (10, 10).
        line_ = line.translated(-bounds.topLeft());
        setGeometry(bounds.adjusted(0, 0, 1, 1));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Only the line is painted: a skin's background would hide the blocks and lines under the box.
        setAttribute(Qt::WA_NoSystemBackground);
        setStyleSheet(QStringLiteral("background: transparent;"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawLine(line_);
    }

private:
    QLine line_;
};

} // namespace

QString LogicDatabaseNote(const QString& table, int id)
{
    // Shares the range check of Note: an id outside 0-255 gives an empty text.
    return Note(table, id);
}

ILogicDrawingSource& LogicBusDrawingSource()
{
    return busSource;
}

TLogicDrawingView::TLogicDrawingView(QWidget* parent) : QWidget(parent), source_(&busSource)
{
    setObjectName(QStringLiteral("LogicDrawing"));
}

// The pictures and lines are child widgets, so QWidget frees them; the QPointers in blocks_ and
// lines_ do not own them.
TLogicDrawingView::~TLogicDrawingView() = default;

// Once the click has returned: what the page does then (a modal editor, a new drawing) may free the picture
// clicked.
void TLogicDrawingView::OpenEditorLater(int position)
{
    // The position is copied into the deferred call, while openEditor_ is looked up when that call
    // runs, so a callback replaced in between is the one that counts.
    RunAfterEvent(this, [this, position] {
        if (openEditor_)
            openEditor_(position);
    });
}

// A double click on the drawing around the blocks (a strip, a line, the free canvas).
void TLogicDrawingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    OpenEditorLater(-1);
}

void TLogicDrawingView::SetSource(ILogicDrawingSource* source)
{
    // The source is not owned: the caller keeps it alive while the view uses it, or sets nullptr
    // to go back to the bus.
    source_ = source ? source : &busSource;
}

bool TLogicDrawingView::ShowLogicTable(quint16 logicNo)
{
    const quint16 type = CurLogicDeviceType;
    // The first record carries the block count. It is capped so that the loop stays inside its
    // list: CurPartIndexList is read from entry 1, so a list of 5 entries allows 4 blocks, and an
    // empty list gives -1 and ends the call below.
    const int count = std::min<int>(LogicImages[1].PartList[0],
                                    ListsLogicBlockNumbers(type) ? int(CurPartIndexList.size()) - 1 : LogicBlockCount);
    // Checked before anything is freed, so a refused call leaves the drawing on screen as it was.
    if (!IsDrawnType(type) || count <= 0 || logicNo == 0)
        return false;
    FreePictures();
    ShowGauge(gauge_, true);
    for (int i = 0; i < count; ++i) {
        StepGauge(gauge_, 2);
        // The 1105-1107 keep each block at the record its block list names; a number outside 1-24 is no block.
        const int position = ListsLogicBlockNumbers(type) ? int(CurPartIndexList[std::size_t(i + 1)]) - 1 : i;
        if (position < 0 || position >= LogicBlockCount)
            continue;
        // This way out also hides the gauge and fits the view, so that the blocks drawn so far can
        // be scrolled to.
        if (!DrawBlock(logicNo, position)) {
            ShowGauge(gauge_, false);
            FitToDrawing();
            return false;
        }
    }
    // Links wait until the blocks are drawn because DrawLogicLink does nothing when either end has
    // no picture. A link's place in the list becomes its line index, which must stay within 0-23.
    const std::vector<TLogicLink> links = FindLogicLinks(type, count, LogicImages);
    for (std::size_t n = 0; n < links.size(); ++n)
        DrawLogicLink(int(n), links[n].FromBlock, links[n].ToBlock, links[n].ToInput);
    ShowGauge(gauge_, false);
    FitToDrawing();
    return true;
}

bool TLogicDrawingView::DrawBlock(quint16 logicNo, int position)
{
    const quint16 type = CurLogicDeviceType;
    TLogicImageFor1102& block = LogicImages[std::size_t(position + 1)];
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    block.IsShown = 1;
    // Must be set before the block is painted: PaintBlockPicture loads this file, and
    // DrawTitleStrip takes the relation's name from it.
    block.RelationBmp = GetLogicRelationBmp(block.Relation);
    QLabel* image = CreateBlockPicture(position);

    // The lines of the block drawn before are wiped first. ShortInputLines then supplies this
    // block's lines, which PaintBlockPicture reads from the global, so this order must hold.
    LogicInputTexts.Fill(QString());
    drawn.Hint = DescribeLogicPart(block, position, LogicGroupRemarks, Note);
    LogicInputTexts = ShortInputLines(type, block, SwitchRemarks(block), Note);
    PaintBlockPicture(position);
    if (!ListsLogicBlockNumbers(type)) {
        image->setToolTip(drawn.Hint);
        image->setToolTipDuration(HintShownMs);
    }
    // When the block's remark fails, the group is not asked any more: the block keeps a title
    // strip with its bare background and gets no group strip.
    return DrawTitleStrip(logicNo, position) && DrawGroupStrip(logicNo, position);
}

// Overwrites the pointer kept for the position without deleting the old picture, so callers free
// that one first. The position is fixed into the double-click callback and the "logicBlock"
// property for the life of the picture.
QLabel* TLogicDrawingView::CreateBlockPicture(int position)
{
    const TLogicImageFor1102& block = LogicImages[std::size_t(position + 1)];
    auto* image = new TBlockPicture(this, [this, position] { OpenEditorLater(position); });
    image->setObjectName(QStringLiteral("LogicBlock%1").arg(position + 1));
    image->setProperty("logicBlock", position);
    image->setCursor(Qt::PointingHandCursor);
    image->setGeometry(block.X, block.Y, BlockWidth, BlockHeight);
    if (blockEventFilter_)
        image->installEventFilter(blockEventFilter_);
    blocks_[std::size_t(position)].BlockImage = image;
    // A child added to a parent that is already visible stays hidden until it is shown; raising it
    // puts it above the siblings made before it.
    image->show();
    image->raise();
    return image;
}

// The relation picture; on the 1105-1107 with the block's input lines (LogicInputTexts) written on it.
void TLogicDrawingView::PaintBlockPicture(int position)
{
    QLabel* image = blocks_[std::size_t(position)].BlockImage;
    if (!image)
        return;
    // Loaded anew on each call, so earlier input lines and marks vanish instead of being written
    // over. LogicInputTexts must already hold this block's lines.
    QPixmap picture = Picture(LogicImages[std::size_t(position + 1)].RelationBmp, BlockWidth, BlockHeight);
    if (ListsLogicBlockNumbers(CurLogicDeviceType))
        DrawInputLines(position, picture);
    image->setPixmap(picture);
}

// The 1105-1107 ask each universal switch of an input of kind 6 for its remark; a switch that does not answer
// gets no remark (never another switch's). The older models' lines carry none: their remark reply is a week
// mode's.
TLogicInputTexts TLogicDrawingView::SwitchRemarks(const TLogicImageFor1102& block)
{
    TLogicInputTexts remarks;
    if (!ListsLogicBlockNumbers(CurLogicDeviceType))
        return remarks;
    constexpr quint8 UniversalSwitchKind = 6;
    // Inputs are numbered 1-4 and their remarks are kept under the same index.
    for (std::size_t k = 1; k <= 4; ++k) {
        const LogicInput& in = block.Inputs[k];
        if (in.InputType != UniversalSwitchKind)
            continue;
        // Cleared before the request so that the remark of the switch asked before cannot pass for
        // this one's.
        LogicUVSwitchRemark.clear();
        // Unlike a failed block or group remark, a failure here does not end the drawing: a
        // message is shown and the next input is tried.
        if (source_->ReadSwitchRemark(in.Para4))
            remarks[k] = LogicUVSwitchRemark;
        else
            ShowMessageBox(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09117")));
    }
    return remarks;
}

void TLogicDrawingView::DrawInputLines(int position, QPixmap& picture)
{
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    const int blockNo = position + 1;
    // The byte for block b lies at index b + 1: block 1 at 2, block 20 at 21. Blocks 21-24 have
    // none and count as unmarked.
    const quint8 marks = blockNo <= MarkedBlocks ? LogicInputMarks[std::size_t(blockNo + 1)] : 0;
    QPainter painter(&picture);
    painter.setFont(TextFont(11));
    for (int j = 0; j < 4; ++j) {
        const QString& text = LogicInputTexts[std::size_t(j + 1)];
        // Bit j stands for input j + 1. A byte of 5 (binary 0101) marks inputs 1 and 3.
        const bool marked = (marks >> j) & 1;
        drawn.InputLines[std::size_t(j + 1)] = text;
        drawn.InputMarked[std::size_t(j)] = marked;
        painter.setPen(marked ? QColor(255, 0, 0) : QColor(Qt::black));
        // The four lines start at y = 15, 35, 55 and 75. An unmarked line begins with two spaces
        // where a marked one has its tick, so that the texts start at about the same place.
        WriteText(painter, 19, 15 + 20 * j, (marked ? QStringLiteral("√ ") : QStringLiteral("  ")) + text);
    }
}

// Makes the strip with its background picture alone; PaintTitle or PaintGroup writes the text
// later. `name` holds a %1 for the block number counted from 1, and `top` is the offset from the
// block's Y, negative for above.
QLabel* TLogicDrawingView::CreateStrip(int position, const QString& name, const QString& picture, int top,
                                       int height)
{
    const TLogicImageFor1102& block = LogicImages[std::size_t(position + 1)];
    auto* strip = new QLabel(this);
    strip->setObjectName(name.arg(position + 1));
    strip->setGeometry(block.X, block.Y + top, BlockWidth, height);
    strip->setPixmap(Picture(picture, BlockWidth, height));
    strip->show();
    return strip;
}

bool TLogicDrawingView::DrawTitleStrip(quint16 logicNo, int position)
{
    TLogicImageFor1102& block = LogicImages[std::size_t(position + 1)];
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    // Made before the request, so the strip is already in place if the device does not answer.
    drawn.TitleImage = CreateStrip(position, QStringLiteral("LogicTitle%1"), QStringLiteral("No.bmp"), -TitleAbove,
                                   TitleHeight);
    if (!source_->ReadBlockRemark(logicNo, quint8(position + 1)))
        return false;
    const QString remark = block.PartRemark.trimmed();
    // For position 2 with a blank remark the title is the translated word followed by " 3:N/A".
    drawn.Title = GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00078")) + " " +
                  QString::number(position + 1) + ":" + (remark.isEmpty() ? QStringLiteral("N/A") : remark);
    drawn.Delay = GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00182")) +
                  QString::number(block.DelayTime);
    drawn.RelationName = block.RelationBmp.section(QLatin1Char('.'), 0, 0);
    PaintTitle(position);
    return true;
}

void TLogicDrawingView::PaintTitle(int position)
{
    const TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    // A position may have no strip yet, since RewriteBlockStrips can be called for one; its texts
    // are then kept without being painted.
    if (!drawn.TitleImage)
        return;
    // The whole strip is made again on a plain colour, which replaces the background picture of
    // CreateStrip. Title and delay are two lines on the left; the relation's name follows in
    // larger type from x = 80.
    QPixmap strip(BlockWidth, TitleHeight);
    strip.fill(TitleColour);
    QPainter painter(&strip);
    painter.setPen(Qt::black);
    painter.setFont(TextFont(11));
    WriteText(painter, 0, 0, drawn.Title);
    WriteText(painter, 0, 15, drawn.Delay);
    painter.setFont(TextFont(16));
    WriteText(painter, 80, 11, drawn.RelationName);
    // Painting must be finished before the pixmap is handed to the label, which would otherwise
    // share a pixmap still being painted on.
    painter.end();
    drawn.TitleImage->setPixmap(strip);
}

// Block b of logic number n drives group (n - 1) x 20 + b on every model (the 1107 too); the number reaches 6004,
// kept by number in LogicGroupRemarks.
bool TLogicDrawingView::DrawGroupStrip(quint16 logicNo, int position)
{
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    drawn.GroupImage = CreateStrip(position, QStringLiteral("LogicGroup%1"), QStringLiteral("TXT.bmp"), GroupBelow,
                                   GroupHeight);
    // Logic number 3, position 4 (block 5) gives 2 x 20 + 4 + 1 = 45. Logic number 0 would make
    // this negative; ShowLogicTable turns it away beforehand.
    const quint16 groupNo = quint16((logicNo - 1) * 20 + position + 1);
    if (!source_->ReadGroupRemark(groupNo))
        return false;
    const QString remark = LogicRemarkOf(LogicGroupRemarks, groupNo);
    drawn.GroupText = remark.isEmpty() ? noGroupRemark_ : remark;
    PaintGroup(position);
    return true;
}

void TLogicDrawingView::PaintGroup(int position)
{
    const TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    if (!drawn.GroupImage)
        return;
    // Starts again from the background picture, so a shorter text leaves nothing of the one
    // before.
    QPixmap strip = Picture(QStringLiteral("TXT.bmp"), BlockWidth, GroupHeight);
    QPainter painter(&strip);
    painter.setPen(Qt::black);
    painter.setFont(TextFont(11));
    WriteText(painter, 0, 0, drawn.GroupText);
    painter.end();
    drawn.GroupImage->setPixmap(strip);
}

void TLogicDrawingView::DrawPlacedBlock(int position, const QString& title, const QString& groupText,
                                        const QString& hint)
{
    if (position < 0 || position >= LogicBlockCount)
        return;
    // The position may already hold a block. Its pictures would otherwise stay in the view with no
    // pointer to them, and its old delay text would stay too.
    FreeBlockPictures(position);
    TLogicImageFor1102& block = LogicImages[std::size_t(position + 1)];
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    // A picture name already in the record is kept; it is derived from the relation only when
    // empty.
    if (block.RelationBmp.isEmpty())
        block.RelationBmp = GetLogicRelationBmp(block.Relation);
    CreateBlockPicture(position);
    LogicInputTexts.Fill(QString());
    PaintBlockPicture(position);
    // Comes after CreateBlockPicture, because the tooltip is set on the picture.
    SetBlockHint(position, hint);
    drawn.Title = title;
    drawn.RelationName = block.RelationBmp.section(QLatin1Char('.'), 0, 0);
    drawn.TitleImage = CreateStrip(position, QStringLiteral("LogicTitle%1"), QStringLiteral("No.bmp"), -TitleAbove,
                                   TitleHeight);
    // The delay line is blank here, since the texts were reset above; RepaintBlockTexts fills it
    // in.
    PaintTitle(position);
    drawn.GroupText = groupText;
    drawn.GroupImage = CreateStrip(position, QStringLiteral("LogicGroup%1"), QStringLiteral("TXT.bmp"), GroupBelow,
                                   GroupHeight);
    PaintGroup(position);
    FitToDrawing();
}

void TLogicDrawingView::RewriteBlockStrips(int position, const QString& title, const QString& groupText)
{
    if (position < 0 || position >= LogicBlockCount)
        return;
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    drawn.Title = title;
    drawn.GroupText = groupText;
    PaintTitle(position);
    PaintGroup(position);
}

// Uses the same offsets as the strips were made with. Link lines and the view's size do not
// follow: lines need PlaceLinkPictures after the move.
void TLogicDrawingView::MoveBlockPictures(int position)
{
    if (position < 0 || position >= LogicBlockCount)
        return;
    const TLogicImageFor1102& block = LogicImages[std::size_t(position + 1)];
    const TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    if (drawn.BlockImage)
        drawn.BlockImage->move(block.X, block.Y);
    if (drawn.TitleImage)
        drawn.TitleImage->move(block.X, block.Y - TitleAbove);
    if (drawn.GroupImage)
        drawn.GroupImage->move(block.X, block.Y + GroupBelow);
}

// Deletes the widgets at once, so it must not run inside an event handler of the picture itself.
// The block's record and the lines attached to it are left alone.
void TLogicDrawingView::FreeBlockPictures(int position)
{
    if (position < 0 || position >= LogicBlockCount)
        return;
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    delete drawn.BlockImage;
    delete drawn.TitleImage;
    delete drawn.GroupImage;
    drawn = TLogicDrawnBlock{};
}

// The position is not checked here and must be within 0-23. The hint is stored for all models,
// even where no tooltip is set.
void TLogicDrawingView::SetBlockHint(int position, const QString& hint)
{
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    drawn.Hint = hint;
    if (drawn.BlockImage && !ListsLogicBlockNumbers(CurLogicDeviceType)) {
        drawn.BlockImage->setToolTip(hint);
        drawn.BlockImage->setToolTipDuration(HintShownMs);
    }
}

void TLogicDrawingView::PlaceLinkPictures()
{
    for (int index = 0; index < LogicBlockCount; ++index) {
        // Deleted before the checks, so a line that is skipped below also loses its picture; the
        // QPointer turns null by itself.
        delete lines_[std::size_t(index)];
        const TLogicLinkLine& kept = LogicLinkLines[std::size_t(index + 1)];
        // The block ends are used as indexes right below, so they must be under 24; a cleared line
        // has 255 in them and would fail this even without its flag.
        if (!kept.IsUsed || kept.FromBlock >= LogicBlockCount || kept.ToBlock >= LogicBlockCount || kept.ToInput < 1 ||
            kept.ToInput > 4)
            continue;
        const QLabel* from = blocks_[kept.FromBlock].BlockImage;
        const QLabel* to = blocks_[kept.ToBlock].BlockImage;
        if (!from || !to)
            continue;
        // The ends are worked out from where the pictures are now, and nothing is written back to
        // LogicLinkLines.
        auto* picture = new TLinkPicture(this, LogicLinkLine(from->geometry(), to->geometry(), kept.ToInput));
        picture->setObjectName(QStringLiteral("LogicLink%1").arg(index));
        picture->show();
        lines_[std::size_t(index)] = picture;
    }
}

void TLogicDrawingView::SetBlockEventFilter(QObject* filter)
{
    // Kept for pictures made later; the loop serves those already there. With nullptr, pictures
    // already drawn keep the filter they have.
    blockEventFilter_ = filter;
    for (const TLogicDrawnBlock& drawn : blocks_)
        if (drawn.BlockImage && filter)
            drawn.BlockImage->installEventFilter(filter);
}

void TLogicDrawingView::RepaintBlockTexts(int position)
{
    if (position < 0 || position >= LogicBlockCount || !blocks_[std::size_t(position)].BlockImage)
        return;
    const TLogicImageFor1102& block = LogicImages[std::size_t(position + 1)];
    TLogicDrawnBlock& drawn = blocks_[std::size_t(position)];
    // The title and group text are not rebuilt. RelationBmp is used as it stands, so a caller that
    // changes the relation sets the matching picture in the record first.
    drawn.Delay = GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00182")) +
                  QString::number(block.DelayTime);
    // The 1105-1107 name the relation by its text; the older models by its picture, as a load draws them.
    drawn.RelationName = ListsLogicBlockNumbers(CurLogicDeviceType)
                             ? Note(QStringLiteral("defLogicRelation"), block.Relation)
                             : block.RelationBmp.section(QLatin1Char('.'), 0, 0);
    PaintTitle(position);
    LogicInputTexts.Fill(QString());
    SetBlockHint(position, DescribeLogicPart(block, position, LogicGroupRemarks, Note));
    // On the 1105-1107 this asks the device again for the switch remarks, so a repaint can wait
    // for replies and show a message for a switch that does not answer.
    LogicInputTexts = ShortInputLines(CurLogicDeviceType, block, SwitchRemarks(block), Note);
    PaintBlockPicture(position);
}

void TLogicDrawingView::DrawLogicLink(int index, int fromBlock, int toBlock, int toInput)
{
    const auto isPosition = [](int p) { return p >= 0 && p < LogicBlockCount; };
    if (!isPosition(index) || !isPosition(fromBlock) || !isPosition(toBlock) || toInput < 1 || toInput > 4)
        return;
    QLabel* from = blocks_[std::size_t(fromBlock)].BlockImage;
    QLabel* to = blocks_[std::size_t(toBlock)].BlockImage;
    if (!from || !to)
        return;
    // The old line goes only after the checks have passed, so a refused call leaves it in place.
    delete lines_[std::size_t(index)];
    const QLine line = LogicLinkLine(from->geometry(), to->geometry(), toInput);
    auto* picture = new TLinkPicture(this, line);
    picture->setObjectName(QStringLiteral("LogicLink%1").arg(index));
    picture->show();
    lines_[std::size_t(index)] = picture;
    // Stores the link in LogicLinkLines and LogicImages, which is what sets this apart from
    // PlaceLinkPictures. The casts lose nothing, as the ranges were checked above.
    KeepLogicLink(index, TLogicLink{quint8(fromBlock), quint8(toBlock), quint8(toInput)}, line, CurLogicDeviceType,
                  LogicLinkLines, LogicImages);
}

bool TLogicDrawingView::IsLogicLinkDrawn(int fromBlock, int toBlock, int toInput) const
{
    // Asks the stored lines, not the widgets. The leading :: is needed because the member of the
    // same name hides the free function.
    return ::IsLogicLinkDrawn(LogicLinkLines, TLogicLink{quint8(fromBlock), quint8(toBlock), quint8(toInput)});
}

void TLogicDrawingView::ClearLogicDrawing()
{
    for (TLogicImageFor1102& block : LogicImages) {
        if (!block.IsShown)
            continue;
        block.IsShown = 0;
        // 255 lies outside the positions 0-23 and -1 outside the line indexes, so neither can be
        // taken for a real end. The record's other fields stay.
        block.OutputNo = 255;
        block.OutputLink = -1;
    }
    for (TLogicLinkLine& line : LogicLinkLines) {
        if (!line.IsUsed)
            continue;
        line.IsUsed = 0;
        line.FromBlock = line.ToBlock = line.ToInput = 255;
    }
    FreePictures();
    FitToDrawing();
}

// Frees widgets and texts but leaves LogicImages and LogicLinkLines alone, so ShowLogicTable can
// call it before drawing from those same records.
void TLogicDrawingView::FreePictures()
{
    for (TLogicDrawnBlock& drawn : blocks_) {
        delete drawn.BlockImage;
        delete drawn.TitleImage;
        delete drawn.GroupImage;
        drawn = TLogicDrawnBlock{};
    }
    for (QPointer<QWidget>& line : lines_)
        delete line;
}

// The view grows to hold every picture, so that the scroll box around it scrolls to each.
void TLogicDrawingView::FitToDrawing()
{
    QRect drawing;
    // Direct children only, as their geometry is in the view's own coordinates.
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        drawing |= child->geometry();
    // A block at X 300, Y 132 reaches right 499 and, with its group strip, bottom 253, which gives
    // 509 x 263. With no pictures the empty rectangle ends at -1, which gives 9 x 9.
    const QSize size(std::max(drawing.right() + 10, 0), std::max(drawing.bottom() + 10, 0));
    setMinimumSize(size);
    // Never smaller than the parent, so the free area around the blocks still belongs to the view
    // and takes its double clicks.
    resize(size.expandedTo(parentWidget() ? parentWidget()->size() : QSize()));
}
