/*
 * Draws the program's window icons, 32 x 32 on a transparent ground, and its button pictures, 16 x
 * 16 on white, and returns each with its file name. A table pairs the icon names with drawing
 * functions, and these combine helpers for shapes such as boxes, labels and arrows with strokes of
 * their own. Coordinates are absolute pixels of the picture. Each picture gets a fresh painter,
 * but within one picture the helpers leave their pen, brush and font set, so a drawing sets its
 * own again after a helper if it needs others. Later strokes cover earlier ones, so their order
 * matters.
 */
#include "tools/pictures/zanWindowIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {

// The shipped icons' colours.
const QColor Blue(0x46, 0x6E, 0xBE);
const QColor DarkBlue(0x28, 0x46, 0x8C);
const QColor Ink(0x14, 0x1E, 0x32);
const QColor Grey(0x78, 0x78, 0x78);
const QColor LightGrey(0xC8, 0xC8, 0xCD);
const QColor Paper(0xEC, 0xEC, 0xE8);
const QColor Led(0x5A, 0xDC, 0x5A);
const QColor Green(0x28, 0xA0, 0x3C);
const QColor DarkGreen(0x14, 0x64, 0x23);
const QColor Red(0xC8, 0x00, 0x00);
const QColor Yellow(0xF5, 0xC0, 0x28);
const QColor Amber(0xB4, 0x82, 0x14);
const QColor Sky(0x78, 0xAA, 0xE6);

using TDraw = std::function<void(QPainter&)>;

// The fill is needed because a new QImage holds undefined pixels; what a drawing leaves untouched
// then stays transparent.
QImage Drawn(int size, const TDraw& draw)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return picture;
}

// The edge is 2 wide and centred on the rectangle, so it reaches 1 pixel beyond it: a box from 3
// to 29 covers 2 to 30. Keep that pixel free at the picture's border.
void Box(QPainter& p, const QRectF& r, const QColor& fill, const QColor& edge, double radius = 2)
{
    p.setPen(QPen(edge, 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// The text is centred in the rectangle and not shrunk to fit, so the pixel size has to suit its
// length.
void Label(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// A bus module: the blue case with its terminals along the bottom and a green lamp.
void Module(QPainter& p, const QColor& fill = Blue, const QColor& edge = DarkBlue)
{
    Box(p, QRectF(3, 7, 26, 20), fill, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // Five terminals, at x = 6, 10, 14, 18 and 22, each 3 wide with 1 pixel between them.
    for (int x = 6; x <= 24; x += 4)
        p.drawRect(QRectF(x, 21, 3, 4));
    p.setBrush(Led);
    p.drawRect(QRectF(6, 10, 3, 3));
}

// The two points must differ, since the direction is found by dividing by their distance. The
// shaft stops 1.6 widths before the tip and the head begins 2.2 widths before it, so they overlap
// and no seam shows. From (9, 8) to (15, 8) with width 2, the shaft ends at x = 11.8 and the head
// spans y = 4.8 to 11.2 at x = 10.6.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    // The direction turned by a right angle, used to set the head's two rear corners on either
    // side of the shaft.
    const QPointF n(-d.y(), d.x());
    p.drawLine(from, to - d * width * 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{to, to - d * width * 2.2 + n * width * 1.6, to - d * width * 2.2 - n * width * 1.6});
}

// x and y are the centre of the head; the shoulders end 15 * scale below it. The curve's control
// points lie at 6 * scale, but its top only comes up to 8.25 * scale, which leaves a gap under the
// head.
void Person(QPainter& p, double x, double y, double scale, const QColor& colour)
{
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(colour);
    p.drawEllipse(QPointF(x, y), 4.5 * scale, 4.5 * scale);
    QPainterPath body;
    body.moveTo(x - 8 * scale, y + 15 * scale);
    body.cubicTo(x - 8 * scale, y + 6 * scale, x + 8 * scale, y + 6 * scale, x + 8 * scale, y + 15 * scale);
    body.closeSubpath();
    p.drawPath(body);
}

void Bulb(QPainter& p, const QPointF& centre, double r, const QColor& glass)
{
    p.setPen(QPen(Amber, 2));
    p.setBrush(glass);
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(Grey);
    // The socket starts half a pixel inside the glass so that no gap opens between them. All parts
    // scale with r: for r = 9 and a centre at y = 13 the socket covers 21.5 to 26.45 and the
    // contact below it ends at 28.75.
    p.drawRect(QRectF(centre.x() - r * 0.45, centre.y() + r - 0.5, r * 0.9, r * 0.55));
    p.setBrush(Ink);
    p.drawRect(QRectF(centre.x() - r * 0.3, centre.y() + r * 1.5, r * 0.6, r * 0.25));
}

void Tick(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(6, 17), QPointF(13, 24), QPointF(26, 8)});
}

void Clock(QPainter& p, const QPointF& centre, double r)
{
    p.setPen(QPen(DarkBlue, 2.5));
    p.setBrush(Paper);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    // The longer hand points up and the shorter one right, so the clock shows three.
    p.drawLine(centre, centre + QPointF(0, -r * 0.65));
    p.drawLine(centre, centre + QPointF(r * 0.5, 0));
    p.setPen(QPen(Grey, 1.5));
    for (int h = 0; h < 12; h += 3) {
        // The angle runs clockwise from twelve, hence sine for x and minus cosine for y. With h =
        // 3 and r = 13 the mark lies 10 pixels to the right of the centre.
        const double a = qDegreesToRadians(h * 30.0);
        p.drawPoint(centre + QPointF(qSin(a), -qCos(a)) * (r - 3));
    }
}

void Magnifier(QPainter& p)
{
    // The handle comes first, so that the lens drawn after it covers its upper end.
    p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(QPen(DarkBlue, 3));
    p.setBrush(Sky);
    p.drawEllipse(QPointF(13, 13), 9, 9);
}

void Screen(QPainter& p, const QRectF& r, const QColor& glass)
{
    Box(p, r, glass, Ink, 1.5);
}

void Waves(QPainter& p, const QPointF& source, int count, const QColor& colour)
{
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= count; ++i) {
        const double r = 4.0 * i;
        // Quarter-like arcs from 20 to 70 degrees, given in sixteenths, spread to the upper right
        // of the source. Their radii are 4, 8, 12 and so on.
        p.drawArc(QRectF(source.x() - r, source.y() - r, 2 * r, 2 * r), 20 * 16, 50 * 16);
    }
}

// The table is built at the first call and kept, so the returned reference stays valid. The names
// are the file names handed on to the caller, extension included; changing one changes the file
// that gets written.
const std::vector<std::pair<const char*, TDraw>>& IconDrawings()
{
    static const std::vector<std::pair<const char*, TDraw>> drawings = {
        {"About.ico",
         [](QPainter& p) {
             p.setPen(QPen(DarkBlue, 2));
             p.setBrush(Blue);
             p.drawEllipse(QPointF(16, 16), 13, 13);
             Label(p, QRectF(0, 1, 32, 31), QStringLiteral("i"), Qt::white, 20);
         }},
        {"Address.ico",
         [](QPainter& p) {
             Box(p, QRectF(3, 6, 26, 20), Paper, Grey);
             p.setPen(Qt::NoPen);
             p.setBrush(Blue);
             p.drawRect(QRectF(5, 8, 22, 6));
             Label(p, QRectF(3, 14, 26, 11), QStringLiteral("1-20"), Ink, 9);
         }},
        {"Ammeter.ico",
         [](QPainter& p) {
             Box(p, QRectF(5, 3, 22, 26), Paper, Grey);
             Screen(p, QRectF(8, 7, 16, 8), Ink);
             Label(p, QRectF(8, 7, 16, 8), QStringLiteral("kWh"), Led, 6);
             p.setPen(Qt::NoPen);
             p.setBrush(Red);
             p.drawEllipse(QPointF(16, 22), 3, 3);
         }},
        {"DALI.ico",
         [](QPainter& p) {
             Module(p);
             Label(p, QRectF(8, 8, 21, 12), QStringLiteral("DALI"), Qt::white, 8);
         }},
        {"EIB.ico",
         [](QPainter& p) {
             // The same case as the other modules, told apart by its green colours.
             Module(p, Green, DarkGreen);
             Label(p, QRectF(8, 8, 21, 12), QStringLiteral("EIB"), Qt::white, 9);
         }},
        {"Key3.ico",
         [](QPainter& p) {
             p.setPen(QPen(Amber, 2));
             p.setBrush(Yellow);
             p.drawEllipse(QPointF(10, 16), 7, 7);
             // The hole is painted white, not cut out, so it stays white on any background.
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(8, 16), 2, 2);
             p.setPen(Qt::NoPen);
             p.setBrush(Yellow);
             p.drawRect(QRectF(16, 14, 13, 4));
             p.drawRect(QRectF(23, 18, 3, 5));
             p.drawRect(QRectF(27, 18, 2, 4));
         }},
        {"Light2.ico", [](QPainter& p) { Bulb(p, QPointF(16, 13), 9, Yellow); }},
        {"LinearitySenosr.ico",
         [](QPainter& p) {
             Box(p, QRectF(3, 5, 26, 22), Paper, Grey);
             p.setPen(QPen(Blue, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawPolyline(QPolygonF{QPointF(7, 23), QPointF(14, 17), QPointF(19, 19), QPointF(26, 9)});
         }},
        {"NET1.ico",
         [](QPainter& p) {
             // The wires are drawn before the screens, which cover their ends: the upper screen
             // reaches down to 11 over a wire that starts at 9.
             p.setPen(QPen(Ink, 2));
             p.drawLine(QPointF(16, 9), QPointF(16, 20));
             p.drawLine(QPointF(6, 20), QPointF(26, 20));
             p.drawLine(QPointF(6, 20), QPointF(6, 23));
             p.drawLine(QPointF(26, 20), QPointF(26, 23));
             Screen(p, QRectF(9, 2, 14, 9), Blue);
             Screen(p, QRectF(1, 22, 10, 8), Blue);
             Screen(p, QRectF(21, 22, 10, 8), Blue);
         }},
        {"OnOffSensor.ico",
         [](QPainter& p) {
             Box(p, QRectF(4, 4, 24, 24), Paper, Grey, 3);
             Box(p, QRectF(9, 8, 14, 16), LightGrey, Grey, 2);
             p.setPen(Qt::NoPen);
             p.setBrush(Green);
             p.drawRect(QRectF(11, 10, 10, 6));
         }},
        {"PC.ico",
         [](QPainter& p) {
             Screen(p, QRectF(3, 4, 26, 18), Blue);
             p.setPen(Qt::NoPen);
             p.setBrush(Ink);
             p.drawRect(QRectF(13, 22, 6, 4));
             p.drawRect(QRectF(8, 26, 16, 3));
         }},
        {"RS232.ico",
         [](QPainter& p) {
             // The serial connector: its D-shaped shell with nine pins.
             p.setPen(QPen(DarkBlue, 2));
             p.setBrush(Blue);
             p.drawPolygon(QPolygonF{QPointF(3, 9), QPointF(29, 9), QPointF(26, 23), QPointF(6, 23)});
             p.setPen(Qt::NoPen);
             p.setBrush(Paper);
             // The five pins stand at x = 8 to 24 and the four below at 10 to 22, so the lower row
             // sits between the upper ones.
             for (int i = 0; i < 5; ++i)
                 p.drawEllipse(QPointF(8 + 4 * i, 13.5), 1.6, 1.6);
             for (int i = 0; i < 4; ++i)
                 p.drawEllipse(QPointF(10 + 4 * i, 18.5), 1.6, 1.6);
             p.setBrush(Ink);
             p.drawRect(QRectF(12, 24, 8, 5));
         }},
        {"Relay.ico",
         [](QPainter& p) {
             Module(p);
             p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(11, 17), QPointF(17, 17));
             // The arm rises away from the point at (25, 17), so the contact is shown open.
             p.drawLine(QPointF(17, 17), QPointF(24, 12));
             p.drawPoint(QPointF(25, 17));
         }},
        {"RoomDivision.ico",
         [](QPainter& p) {
             Box(p, QRectF(3, 5, 26, 22), Paper, Ink, 1);
             p.setPen(QPen(DarkBlue, 3));
             p.drawLine(QPointF(16, 5), QPointF(16, 13));
             p.drawLine(QPointF(16, 19), QPointF(16, 27));
             // The dashed stretch fills the gap from 13 to 19 between the two solid pieces of
             // wall.
             p.setPen(QPen(Blue, 1.5, Qt::DashLine));
             p.drawLine(QPointF(16, 13), QPointF(16, 19));
         }},
        {"SAMSUNG TO ZAN BUS.ico",
         [](QPainter& p) {
             Screen(p, QRectF(2, 3, 15, 12), Blue);
             p.setPen(Qt::NoPen);
             p.setBrush(Yellow);
             p.drawEllipse(QPointF(9.5, 9), 3, 3);
             Arrow(p, QPointF(10, 17), QPointF(17, 24), Green, 2.5);
             Box(p, QRectF(18, 18, 12, 10), Blue, DarkBlue, 1.5);
             p.setBrush(Led);
             p.drawRect(QRectF(20, 20, 2, 2));
         }},
        {"SceneController.ico",
         [](QPainter& p) {
             Module(p);
             p.setPen(Qt::NoPen);
             const double levels[] = {4, 8, 6, 10};
             // Each level lifts its white knob from y = 19: the four stand at 15, 11, 13 and 9, on
             // slots that run from 9 to 20.
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(Sky);
                 p.drawRect(QRectF(12 + 4 * i, 9, 2, 11));
                 p.setBrush(Qt::white);
                 p.drawRect(QRectF(11 + 4 * i, 19 - levels[i], 4, 2));
             }
         }},
        {"Search1.ico", [](QPainter& p) { Magnifier(p); }},
        {"ShowController.ico",
         [](QPainter& p) {
             // A stage light and its beam.
             p.setPen(Qt::NoPen);
             // The last value is the opacity, so the beam lets the background through. It is drawn
             // before the housing, which covers its upper end.
             p.setBrush(QColor(0xF5, 0xC0, 0x28, 0x90));
             p.drawPolygon(QPolygonF{QPointF(12, 12), QPointF(4, 30), QPointF(24, 30), QPointF(18, 12)});
             Box(p, QRectF(9, 3, 12, 10), Ink, Ink, 1.5);
             p.setPen(QPen(Grey, 2));
             p.drawLine(QPointF(6, 4), QPointF(24, 4));
         }},
        {"Timer.ico", [](QPainter& p) { Clock(p, QPointF(16, 16), 13); }},
        {"Tool.ico",
         [](QPainter& p) {
             p.setPen(QPen(Grey, 5, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(9, 23), QPointF(20, 12));
             p.setPen(QPen(Grey.darker(130), 2));
             p.setBrush(Grey);
             p.drawEllipse(QPointF(22, 10), 6, 6);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::transparent);
             // Clears the jaw out of the wrench's head down to transparency. In the normal mode,
             // painting with a transparent brush would change nothing.
             p.setCompositionMode(QPainter::CompositionMode_Clear);
             p.drawRect(QRectF(21, 2, 4, 8));
             // Without switching back, the red handle would erase pixels instead of colouring
             // them.
             p.setCompositionMode(QPainter::CompositionMode_SourceOver);
             p.setBrush(Red);
             p.drawRoundedRect(QRectF(3, 21, 9, 8), 2, 2);
         }},
        {"UserGroup.ico",
         [](QPainter& p) {
             // The person behind is drawn first, so that the nearer, slightly larger one overlaps
             // it.
             Person(p, 20, 9, 1.0, Sky);
             Person(p, 11, 12, 1.05, Blue);
         }},
        {"curtain.ico",
         [](QPainter& p) {
             p.setPen(QPen(Ink, 2));
             p.drawLine(QPointF(2, 4), QPointF(30, 4));
             p.setPen(QPen(DarkBlue, 1));
             for (const double left : {3.0, 19.0}) {
                 p.setBrush(Blue);
                 p.drawRect(QRectF(left, 5, 10, 23));
                 p.setPen(QPen(Sky, 1.5));
                 p.drawLine(QPointF(left + 3.5, 6), QPointF(left + 3.5, 27));
                 p.drawLine(QPointF(left + 7, 6), QPointF(left + 7, 27));
                 // The folds changed the pen; this gives the second drape the same dark outline as
                 // the first.
                 p.setPen(QPen(DarkBlue, 1));
             }
         }},
        {"remodeLearner.ico",
         [](QPainter& p) {
             Box(p, QRectF(4, 10, 11, 20), LightGrey, QColor(0x3C, 0x3C, 0x3C), 2);
             p.setPen(Qt::NoPen);
             p.setBrush(Red);
             p.drawRect(QRectF(7, 13, 5, 3));
             p.setBrush(Ink);
             for (int row = 0; row < 3; ++row)
                 for (int col = 0; col < 2; ++col)
                     p.drawRect(QRectF(6.5 + 4 * col, 18 + 3.5 * row, 2, 2));
             // The waves start near the upper right corner of the remote and leave it in three
             // arcs.
             Waves(p, QPointF(13, 12), 3, Blue);
         }},
        {"tick1.ico", [](QPainter& p) { Tick(p, QColor(0x00, 0x96, 0x00)); }},
    };
    return drawings;
}

// The 16 x 16 button pictures stand on white: the bitmaps have no transparency.
QImage DrawnGlyph(const TDraw& draw)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return picture;
}

} // namespace

// Goes through the table in its order and draws every icon at 32 pixels, the size its coordinates
// are meant for.
std::vector<TShippedPicture> DrawWindowIcons()
{
    std::vector<TShippedPicture> icons;
    for (const auto& [name, draw] : IconDrawings())
        icons.push_back({QLatin1String(name), Drawn(32, draw)});
    return icons;
}

// Unlike the icons, these are drawn anew at each call and hold no transparent pixels.
std::vector<TShippedPicture> DrawButtonGlyphs()
{
    return {
        {QStringLiteral("SAVE.bmp"), DrawnGlyph([](QPainter& p) {
             // A diskette: its shutter and label.
             Box(p, QRectF(1.5, 1.5, 13, 13), Blue, DarkBlue, 1);
             p.setPen(Qt::NoPen);
             p.setBrush(LightGrey);
             p.drawRect(QRectF(4, 2, 8, 5));
             p.setBrush(Ink);
             p.drawRect(QRectF(9, 3, 2, 3));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(4, 9, 8, 5));
         })},
        {QStringLiteral("Close.bmp"), DrawnGlyph([](QPainter& p) {
             // A door left open, and the way out.
             p.setPen(QPen(Ink, 1));
             p.setBrush(Paper);
             // With a pen 1 wide, edges at half coordinates fill whole pixels and stay sharp under
             // antialiasing.
             p.drawRect(QRectF(2.5, 1.5, 8, 13));
             p.setPen(Qt::NoPen);
             p.setBrush(Amber);
             p.drawPolygon(QPolygonF{QPointF(3, 2), QPointF(8, 4), QPointF(8, 15), QPointF(3, 14)});
             // Starts inside the doorway, which ends at 10.5, and points out of it to the right.
             Arrow(p, QPointF(9, 8), QPointF(15, 8), Green, 2);
         })},
        {QStringLiteral("Refresh.bmp"), DrawnGlyph([](QPainter& p) {
             p.setPen(QPen(Green, 2));
             p.setBrush(Qt::NoBrush);
             // The arc starts at 60 degrees and runs anticlockwise for 270, which leaves a gap at
             // the right from 330 back to 60. The triangle sits over the start of the arc and
             // points right, so the arrow turns clockwise.
             p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 270 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(Green);
             p.drawPolygon(QPolygonF{QPointF(8, 0.5), QPointF(13, 3), QPointF(8, 6)});
         })},
    };
}
