/*
 * Turns picture files or bytes in memory into images for the designer. The first bytes, not the
 * file name, decide between libjpeg and QImage. Reading a file and decoding it are separate steps,
 * so bytes from elsewhere take the same decoding path. A failure at either step ends in a null
 * image and, if the caller asked for it, a reason.
 */
#include "touchscreen/design/zanDesignerPictureReader.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "ui/deviceviews/zanJpegErrorManager.h"

#include <QFile>

#include <cstdio>

namespace {

// Data shorter than three bytes is refused before any byte is looked at, so empty input is no
// JPEG.
bool IsJpegData(const QByteArray& bytes)
{
    return bytes.size() >= 3 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xD8 && quint8(bytes[2]) == 0xFF;
}

// Only plain C state lives in this frame between setjmp and a jump: the image is the caller's, and is made null
// again when the decoding fails half-way.
bool DecodeDesignerJpeg(const QByteArray& bytes, QImage& image, char* reason)
{
    jpeg_decompress_struct info{};
    TJpegErrorManager error{};
    info.err = InstallJpegErrorManager(error);
    // setjmp gives 0 on the first pass; a jump from the error handler comes back here with another
    // value. `info` starts zeroed, so destroying it works even if the jump comes before the
    // decoder was fully created.
    if (setjmp(error.Jump)) {
        jpeg_destroy_decompress(&info);
        std::snprintf(reason, JMSG_LENGTH_MAX, "%s", error.Message);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set between the header and the start: reading the header puts in a default colour space, and
    // starting fixes the output format.
    info.out_color_space = JCS_EXT_RGBX;   // grey pictures too come out as RGBX
    jpeg_start_decompress(&info);
    // Checked before the image is allocated. At the limit, 8192 x 8192 pixels of 4 bytes take
    // 268435456 bytes (256 MiB).
    if (info.output_width > unsigned(MaxDesignerPictureSide) || info.output_height > unsigned(MaxDesignerPictureSide)
        || info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        std::snprintf(reason, JMSG_LENGTH_MAX, "unsupported picture size or colour format");
        return false;
    }
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGBX8888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        std::snprintf(reason, JMSG_LENGTH_MAX, "out of memory");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        // RGBX8888 has the same four bytes per pixel as the decoder's output, so each row is
        // decoded straight into the image. jpeg_read_scanlines moves output_scanline on, which
        // ends the loop.
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeDesignerPicture(const QByteArray& bytes, QString* error)
{
    QImage image;
    if (IsJpegData(bytes)) {
        char reason[JMSG_LENGTH_MAX] = {};
        if (!DecodeDesignerJpeg(bytes, image, reason)) {
            if (error)
                *error = QString::fromLocal8Bit(reason);
            // Returns a fresh null image, since `image` may already hold some decoded rows.
            return QImage();
        }
        return image;
    }
    // Data with the JPEG mark never gets here, so a damaged JPEG is not tried a second time
    // through QImage.
    if (!image.loadFromData(bytes) && error)
        *error = QStringLiteral("not a picture the designer reads");
    return image;
}

std::optional<QByteArray> ReadDesignerPictureBytes(const QString& path, QString* error)
{
    QFile file;
    if (QString refusal = OpenPictureFile(path, file); !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return std::nullopt;
    }
    return file.readAll();
}

QImage ReadDesignerPicture(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = ReadDesignerPictureBytes(path, error);
    return bytes ? DecodeDesignerPicture(*bytes, error) : QImage();
}
