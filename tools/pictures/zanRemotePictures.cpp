/*
 * Paints a remote control: a dark rounded body with the title at its top and numbered buttons
 * below. The width is fixed by the column count, while the height grows with the rows of the
 * layout. One counter runs through the layout and gives each button its number and its name.
 */
#include "tools/pictures/zanRemotePictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int Margin = 14;        // around the remote's body
constexpr int TitleHeight = 40;   // the title over the buttons
constexpr int ButtonWidth = 92;
constexpr int ButtonHeight = 34;
constexpr int ButtonGap = 8;
constexpr int BadgeDiameter = 20; // the number of the function's row in the grid
constexpr int Columns = 3;

QFont PictureFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void DrawButton(QPainter& p, const QRectF& place, int number, const QString& name)
{
    QLinearGradient face(place.topLeft(), place.bottomLeft());
    face.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    face.setColorAt(1, QColor(0xC9, 0xC9, 0xC9));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(face);
    p.drawRoundedRect(place, 8, 8);

    // The badge is centred on the button's height: 34 less 20 leaves 7 pixels above and below.
    const QRectF badge(place.left() + 4, place.center().y() - BadgeDiameter / 2.0, BadgeDiameter, BadgeDiameter);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x6A, 0x10));
    p.drawEllipse(badge);
    p.setPen(Qt::white);
    p.setFont(PictureFont(11, true));
    p.drawText(badge, Qt::AlignCenter, QString::number(number));

    p.setPen(QColor(0x10, 0x10, 0x10));
    p.setFont(PictureFont(name.size() > 8 ? 9 : 11, false));
    // On a button 92 wide the badge ends at 24, so the name gets 63 pixels, from 27 to 90.
    const QRectF text(badge.right() + 3, place.top(), place.right() - badge.right() - 5, place.height());
    p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, name);
}

} // namespace

QImage DrawRemotePicture(const QString& title, const QStringList& functionNames, const TRemoteRows& rows)
{
    // There is a gap on both sides of every column: 3 * 92 + 4 * 8 = 308. Column numbers in a
    // layout must stay below Columns, or the button falls outside the body.
    const int bodyWidth = Columns * ButtonWidth + (Columns + 1) * ButtonGap;
    // Twelve rows give 40 + 12 * 42 + 8 = 552, and 580 with both margins.
    const int bodyHeight = TitleHeight + int(rows.size()) * (ButtonHeight + ButtonGap) + ButtonGap;
    QImage picture(bodyWidth + 2 * Margin, bodyHeight + 2 * Margin, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(Margin, Margin, bodyWidth, bodyHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x36, 0x3B));
    p.drawRoundedRect(body, 22, 22);
    p.setPen(Qt::white);
    p.setFont(PictureFont(16, true));
    p.drawText(QRectF(body.left(), body.top(), body.width(), TitleHeight), Qt::AlignCenter, title);

    // Counts buttons, not grid places: after four full rows, a row {0, 2} holds numbers 13 and 14
    // with no number left out for the empty middle.
    int function = 0;
    for (int row = 0; row < rows.size(); ++row)
        for (const int column : rows[row]) {
            const QRectF place(body.left() + ButtonGap + column * (ButtonWidth + ButtonGap),
                               body.top() + TitleHeight + row * (ButtonHeight + ButtonGap), ButtonWidth,
                               ButtonHeight);
            // value() gives an empty string past the end of the names, so a surplus button is
            // drawn with its number alone; a surplus name is not drawn.
            DrawButton(p, place, function + 1, functionNames.value(function));
            ++function;
        }
    return picture;
}
