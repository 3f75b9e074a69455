#pragma once
// Small 1-bit BMP files written byte by byte, so that a test chooses the header version and the palette order
// itself (QImage writes only one form of them).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <vector>

struct TBmpFixture {
    int Width = 0;
    int Height = 0;
    std::vector<QByteArray> Rows{}; // top row first, palette indices one bit a pixel, leftmost in bit 7
    bool WhiteFirst = true;         // palette entry 0 white (index 1 black), else black first
    int HeaderBytes = 40;           // 40, or 124 for the newest header

    // The picture with every index flipped and the palette swapped: the same picture, other bytes.
    TBmpFixture SwappedPalette() const
    {
        TBmpFixture other = *this;
        other.WhiteFirst = !WhiteFirst;
        for (QByteArray& row : other.Rows)
            for (char& byte : row)
                byte = char(~quint8(byte));
        return other;
    }

    QByteArray Bytes() const
    {
        const int stride = ((Width + 31) / 32) * 4;
        QByteArray pixels;
        for (int y = Height - 1; y >= 0; --y)
            pixels += Rows.at(std::size_t(y)).leftJustified(stride, '\0', true);
        const QByteArray white("\xff\xff\xff\x00", 4);
        const QByteArray black(4, '\0');
        const QByteArray palette = WhiteFirst ? white + black : black + white;
        QByteArray info(HeaderBytes, '\0');
        const auto put32 = [&info](int at, quint32 value) { qToLittleEndian<quint32>(value, info.data() + at); };
        const auto put16 = [&info](int at, quint16 value) { qToLittleEndian<quint16>(value, info.data() + at); };
        put32(0, quint32(HeaderBytes));
        put32(4, quint32(Width));
        put32(8, quint32(Height));
        put16(12, 1);
        put16(14, 1);
        put32(20, quint32(pixels.size()));
        put32(32, 2);
        if (HeaderBytes >= 108)
            put32(56, 0x73524742);   // colour space "sRGB"
        const int offset = 14 + HeaderBytes + palette.size();
        QByteArray file("BM");
        QByteArray word(4, '\0');
        qToLittleEndian<quint32>(quint32(offset + pixels.size()), word.data());
        file += word + QByteArray(4, '\0');
        qToLittleEndian<quint32>(quint32(offset), word.data());
        file += word;
        return file + info + palette + pixels;
    }

    bool Save(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(Bytes()) == Bytes().size();
    }
};

// A picture of width × height, all white, with row 0's first byte of indices set as given (white-first palette:
// a 1 is a black pixel).
inline TBmpFixture WhitePicture(int width, int height, quint8 firstIndices = 0)
{
    TBmpFixture bmp{.Width = width, .Height = height};
    for (int y = 0; y < height; ++y)
        bmp.Rows.push_back(QByteArray((width + 7) / 8, '\0'));
    bmp.Rows[0][0] = char(firstIndices);
    return bmp;
}
