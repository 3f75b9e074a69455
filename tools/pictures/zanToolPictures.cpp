/*
 * Draws a tool's square icon from tables indexed by the tool number: caption, colour when on, and
 * the function that paints the sign. DrawToolPicture lays the coloured ground, chooses the pair of
 * colours, calls the tool's function through the table and writes the caption last. The signs use
 * fixed pixel coordinates, mostly around x = 38.5, the middle of the 77 pixels, and end above y =
 * 58, where the caption begins. Entries in the tables must keep the same order, or a tool gets
 * another one's sign, colour or caption.
 */
#include "tools/pictures/zanToolPictures.h"

#include "touchscreen/standalone/zanStandaloneLists.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

using namespace StandaloneLists;

// The caption under each sign, by tool: short enough for 77 pixels.
const char* const ToolCaptions[ToolCount] = {"Light", "AC",    "DVD",     "PA", "Security",
                                             "Music", "Video", "Curtain", "TV", "Scene"};
// The colour of each tool's icon when on.
const QColor OnColours[ToolCount] = {QColor(0xF0, 0xA8, 0x00), QColor(0x1E, 0x8C, 0xE0), QColor(0x7B, 0x4B, 0xC4),
                                     QColor(0x13, 0x95, 0x7E), QColor(0xD0, 0x3B, 0x37), QColor(0xD8, 0x4F, 0x92),
                                     QColor(0x3F, 0x51, 0xB5), QColor(0xB8, 0x74, 0x2E), QColor(0x2C, 0x3E, 0x50),
                                     QColor(0x27, 0xA0, 0x52)};
// All tools share these two greys when off, so only the shape and the caption tell them apart
// then.
const QColor OffBackground(0xC8, 0xC8, 0xC8);
const QColor OffSign(0x78, 0x78, 0x78);
const QColor OnSign(Qt::white);

// What a sign is drawn with: its colour, and the background it stands on (for holes cut into it).
struct TSignPens {
    QColor Sign;
    // Must be the colour actually painted behind the sign, since the holes are not cut but painted
    // over.
    QColor Ground;
};

void DrawLight(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawEllipse(QPointF(38.5, 26), 12, 12);
    p.drawRect(QRectF(33, 34, 11, 8));
    p.drawRoundedRect(QRectF(33, 43, 11, 4), 1.5, 1.5);
    p.drawRoundedRect(QRectF(35, 48, 7, 3), 1.5, 1.5);
    if (!on)
        return;
    p.setPen(QPen(pens.Sign, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Angles with y growing downwards: -90 points straight up, 0 right and 180 left. No ray points
    // down, where the socket is.
    for (const int degrees : {-150, -120, -90, -60, -30, 0, 180}) {
        const double a = qDegreesToRadians(double(degrees));
        // Each ray runs from 16 to 21 pixels off the centre, clear of the glass with its radius of
        // 12. For -90 that is from (38.5, 10) to (38.5, 5).
        p.drawLine(QPointF(38.5 + 16 * qCos(a), 26 + 16 * qSin(a)), QPointF(38.5 + 21 * qCos(a), 26 + 21 * qSin(a)));
    }
}

void DrawAirConditioner(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawRoundedRect(QRectF(12, 12, 53, 20), 4, 4);
    // The slots and the lamp are drawn in the ground colour, so they look cut out of the case.
    p.setPen(QPen(pens.Ground, 1.5));
    p.drawLine(QPointF(17, 27), QPointF(60, 27));
    p.drawLine(QPointF(17, 29.5), QPointF(60, 29.5));
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Ground);
    p.drawEllipse(QPointF(58, 18), 2, 2);
    if (!on)
        return;
    // The air blown out.
    p.setPen(QPen(pens.Sign, 2.5, Qt::SolidLine, Qt::RoundCap));
    // Without this the brush would fill the area between each curve and the straight line joining
    // its ends.
    p.setBrush(Qt::NoBrush);
    for (const double x : {24.0, 38.5, 53.0}) {
        QPainterPath wave(QPointF(x, 37));
        // One control point 5 to the left and the other 5 to the right bend the line into an S.
        wave.cubicTo(QPointF(x - 5, 41), QPointF(x + 5, 45), QPointF(x, 50));
        p.drawPath(wave);
    }
}

void DrawDisc(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawEllipse(QPointF(38.5, 30), 21, 21);
    p.setBrush(pens.Ground);
    p.drawEllipse(QPointF(38.5, 30), 4, 4);
    p.setPen(QPen(pens.Ground, 1.5));
    // The brush still holds the ground colour here; left on, it would turn the ring into a filled
    // hole of radius 9.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(38.5, 30), 9, 9);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // arc runs from 100 to 160 degrees, at the upper left.
    if (on) // the shine of a disc that plays
        p.drawArc(QRectF(23.5, 15, 30, 30), 100 * 16, 60 * 16);
}

void DrawSpeaker(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawRect(QRectF(14, 23, 10, 14));
    p.drawPolygon(QPolygonF({QPointF(24, 23), QPointF(38, 12), QPointF(38, 48), QPointF(24, 37)}));
    if (!on)
        return;
    p.setPen(QPen(pens.Sign, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starting at -50 and spanning 100 degrees centres both arcs on three o'clock, so they open
    // away from the cone. They reach x = 50 and x = 62.
    p.drawArc(QRectF(30, 18, 20, 24), -50 * 16, 100 * 16);
    p.drawArc(QRectF(28, 10, 34, 40), -50 * 16, 100 * 16);
}

void DrawShield(QPainter& p, const TSignPens& pens, bool on)
{
    // The outline runs clockwise from the top point, with its sides at 19 and 58, equally far from
    // 38.5. Closing the path draws the left shoulder.
    QPainterPath shield(QPointF(38.5, 8));
    shield.lineTo(58, 15);
    shield.cubicTo(QPointF(58, 34), QPointF(50, 46), QPointF(38.5, 53));
    shield.cubicTo(QPointF(27, 46), QPointF(19, 34), QPointF(19, 15));
    shield.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawPath(shield);
    if (on) { // armed: a tick
        p.setPen(QPen(pens.Ground, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(29, 29), QPointF(36, 37), QPointF(48, 22)}));
        return;
    }
    // Reached only when off, with the pen still none from above, so circle and wedge merge into
    // one keyhole without an outline.
    p.setBrush(pens.Ground); // disarmed: the keyhole
    p.drawEllipse(QPointF(38.5, 26), 5, 5);
    p.drawPolygon(QPolygonF({QPointF(36, 28), QPointF(41, 28), QPointF(43, 40), QPointF(34, 40)}));
}

void DrawNotes(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawEllipse(QPointF(25, 44), 7, 5.5);
    p.drawEllipse(QPointF(51, 39), 7, 5.5);
    // Each stem stands at the right edge of its note head: the first head ends at 32 and its stem
    // covers 29.5 to 32.5.
    p.drawRect(QRectF(29.5, 14, 3, 30));
    p.drawRect(QRectF(55.5, 9, 3, 30));
    // The beam rises by 5 to the right, as the stems' tops lie at 14 and 9.
    p.drawPolygon(QPolygonF({QPointF(29.5, 14), QPointF(58.5, 9), QPointF(58.5, 16), QPointF(29.5, 21)}));
    if (on) { // a note in the air
        p.drawEllipse(QPointF(15, 20), 4, 3);
        p.drawRect(QRectF(17.5, 8, 2, 12));
    }
}

void DrawCamera(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawRoundedRect(QRectF(11, 20, 38, 26), 4, 4);
    // The wedge starts at 51 while the body ends at 49, so a strip of ground separates them.
    p.drawPolygon(QPolygonF({QPointF(51, 29), QPointF(65, 21), QPointF(65, 45), QPointF(51, 37)}));
    p.drawEllipse(QPointF(20, 14), 6, 6);
    p.drawEllipse(QPointF(36, 14), 6, 6);
    p.setBrush(pens.Ground);
    if (on) // recording: the play sign on the body
        p.drawPolygon(QPolygonF({QPointF(25, 26), QPointF(37, 33), QPointF(25, 40)}));
    else
        p.drawRect(QRectF(25, 28, 10, 10));
}

void DrawCurtain(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(QPen(pens.Sign, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(67, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    // Open: the drapes gathered at the sides with the window between; closed: they meet in the middle.
    const double inner = on ? 12 : 27.5;
    // The factor side mirrors one outline about x = 38.5. With inner at 27.5 the top edges meet at
    // 38.5 + side * 0; with 12 they stop at 23 and 54, leaving room for the window from 30 to 47.
    for (const int side : {-1, 1}) {
        QPainterPath drape(QPointF(38.5 + side * 27, 12));
        drape.lineTo(38.5 + side * (38.5 - 11 - inner), 12);
        drape.cubicTo(QPointF(38.5 + side * (27 - inner), 30), QPointF(38.5 + side * (30 - inner), 44),
                      QPointF(38.5 + side * (28 - inner), 54));
        drape.lineTo(38.5 + side * 27, 54);
        drape.closeSubpath();
        p.drawPath(drape);
    }
    if (on) { // the window seen between the drapes
        p.setPen(QPen(pens.Sign, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(30, 18, 17, 26));
        p.drawLine(QPointF(38.5, 18), QPointF(38.5, 44));
        p.drawLine(QPointF(30, 31), QPointF(47, 31));
    }
}

void DrawTelevision(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawRoundedRect(QRectF(10, 10, 57, 37), 4, 4);
    p.drawRect(QRectF(35, 47, 7, 4));
    p.drawRoundedRect(QRectF(25, 51, 27, 3), 1.5, 1.5);
    // The screen is painted in the ground colour over the case; when off it stays empty.
    p.setBrush(pens.Ground);
    p.drawRect(QRectF(14, 14, 49, 29));
    if (on) { // a picture on the screen
        p.setBrush(pens.Sign);
        p.drawEllipse(QPointF(52, 22), 4, 4);
        p.drawPolygon(QPolygonF({QPointF(14, 43), QPointF(28, 27), QPointF(38, 36), QPointF(46, 30), QPointF(63, 43)}));
    }
}

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first lies
// at -90 degrees, so a tip points up: for centre (34, 33) and radius 21 it is (34, 12).
QPolygonF Star(QPointF centre, double outer, double inner)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(-90.0 + 36.0 * i);
        const double r = i % 2 == 0 ? outer : inner;
        star << centre + QPointF(r * qCos(a), r * qSin(a));
    }
    return star;
}

void DrawScene(QPainter& p, const TSignPens& pens, bool on)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pens.Sign);
    p.drawPolygon(Star(QPointF(34, 33), 21, 9));
    if (on) { // the sparkle of a scene that runs
        p.drawPolygon(Star(QPointF(59, 15), 8, 3.5));
        p.drawPolygon(Star(QPointF(60, 45), 6, 2.5));
    }
}

using TSignDrawer = void (*)(QPainter&, const TSignPens&, bool);
// In the order of the tool numbers. If ToolCount grows without an entry here, the last pointers
// are null and DrawToolPicture would call one.
const TSignDrawer SignDrawers[ToolCount] = {DrawLight, DrawAirConditioner, DrawDisc,     DrawSpeaker,    DrawShield,
                                            DrawNotes, DrawCamera,         DrawCurtain,  DrawTelevision, DrawScene};

} // namespace

// The tool must lie between 0 and ToolCount - 1, as it indexes the tables without a check.
QImage DrawToolPicture(int tool, bool on)
{
    QImage picture(ToolPictureSide, ToolPictureSide, QImage::Format_RGB32);
    // The format has no transparency, so white is what shows outside the rounded corners.
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ground = on ? OnColours[tool] : OffBackground;
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(1, 1, ToolPictureSide - 2, ToolPictureSide - 2), 12, 12);
    // The sign gets the very colour the ground was painted with, so its holes match in both
    // states.
    const TSignPens pens{on ? OnSign : OffSign, ground};
    SignDrawers[tool](p, pens, on);

    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the caption the same whatever the resolution of the paint device.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(pens.Sign);
    p.drawText(QRectF(0, 58, ToolPictureSide, 15), Qt::AlignCenter, QLatin1String(ToolCaptions[tool]));
    return picture;
}
