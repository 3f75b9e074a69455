#pragma once
// Pictures for the designer's picture tests: a picture of two colours (left half red, right half blue) written as
// a BMP or a JPEG file, and what a written JPEG file says about itself.

#include "tests/support/FileTestSupport.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdlib>

inline QImage TwoColourPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::red);
    return picture;
}

// Writes the two-colour picture in the format ("BMP", "JPG", "PNG") to the path; false when it could not. A BMP
// is written with 8 bits a pixel, as pictures for the screens are often kept: one of 1024 x 768 stays below the
// room pictures' file limit.
inline bool WriteTwoColourPicture(const QString& path, QSize size, const char* format)
{
    const QImage picture = TwoColourPicture(size);
    if (qstrcmp(format, "BMP") == 0)
        return picture.convertToFormat(QImage::Format_Indexed8).save(path, format);
    return picture.save(path, format);
}

// A file that starts as a JPEG and goes on with bytes libjpeg cannot read.
inline bool WriteCorruptJpeg(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(500, '\x5A')) == 504;
}

// A sound JPEG of two colours cut after half its bytes: its header reads, its lower rows are missing.
inline bool WriteCutJpeg(const QString& path)
{
    if (!WriteTwoColourPicture(path, {320, 240}, "JPG"))
        return false;
    QFile file(path);
    return file.resize(file.size() / 2);
}

// The quantization values of every table of the JPEG (DQT segments), in file order.
inline QList<int> JpegQuantizationValues(const QByteArray& jpeg)
{
    QList<int> values;
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        if (quint8(jpeg[at]) != 0xFF)
            break;
        const int marker = quint8(jpeg[at + 1]);
        const int length = (quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]);
        if (marker == 0xDA)   // start of scan: no tables after it in a baseline file
            break;
        if (marker == 0xDB) {
            for (qsizetype table = at + 4; table < at + 2 + length;) {
                const bool wide = (quint8(jpeg[table]) >> 4) != 0;
                for (int n = 0; n < 64; ++n)
                    values << (wide ? (quint8(jpeg[table + 1 + 2 * n]) << 8) | quint8(jpeg[table + 2 + 2 * n])
                                    : quint8(jpeg[table + 1 + n]));
                table += 1 + (wide ? 128 : 64);
            }
        }
        at += 2 + length;
    }
    return values;
}

// True when the colour is near the wanted one (JPEG coding moves colours a little).
inline bool IsNearColour(QRgb colour, QColor wanted)
{
    return std::abs(qRed(colour) - wanted.red()) < 40 && std::abs(qGreen(colour) - wanted.green()) < 40
           && std::abs(qBlue(colour) - wanted.blue()) < 40;
}
