/*
 * Decodes BMP and JPEG bytes to a QImage, stretches images to a fixed size and encodes them as
 * JPEG in memory. The kind comes from the file name alone, and DecodePictureOfKind then holds the
 * content to that kind by its first bytes. Encoding goes through libjpeg, whose fatal errors come
 * back as a jump into EncodePictureJpeg and leave it as a plain false with a message.
 */
#include "touchscreen/pictures/zanPictureCoding.h"

#include "touchscreen/design/zanDesignerPictureReader.h"
#include "ui/deviceviews/zanJpegErrorManager.h"

#include <QFileInfo>

#include <cstdlib>

namespace {

// What libjpeg's memory destination hands back; the caller frees Data, also after a failure.
struct TJpegOutput {
    unsigned char* Data = nullptr;
    unsigned long Size = 0;
};

// Only plain C state lives in this frame between setjmp and a jump; the output buffer is the caller's.
bool EncodePictureJpeg(const QImage& rgb, TJpegOutput& output, char* reason)
{
    jpeg_compress_struct info{};
    TJpegErrorManager error{};
    // Must precede jpeg_create_compress, which can already fail and then needs the error manager.
    info.err = InstallJpegErrorManager(error);
    if (setjmp(error.Jump)) {
        // Reached only by a jump. The struct was zeroed, so destroying it also works when the
        // failure came before libjpeg had set up its memory.
        jpeg_destroy_compress(&info);
        std::snprintf(reason, JMSG_LENGTH_MAX, "%s", error.Message);
        return false;
    }
    jpeg_create_compress(&info);
    // Null Data and zero Size make libjpeg allocate the buffer itself; both get their final values
    // in jpeg_finish_compress.
    jpeg_mem_dest(&info, &output.Data, &output.Size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from in_color_space, so that is set before; it also resets the quality,
    // so jpeg_set_quality follows.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are fetched one by one because QImage pads each to a multiple of 4 bytes: 3 pixels
        // take 9 bytes in a 12-byte row. The cast only satisfies libjpeg's non-const row type.
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool StartsAsJpeg(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xD8\xFF");
}

} // namespace

TPictureKind PictureKindOfName(const QString& fileName, bool takeJpeg)
{
    // Only the part after the last dot counts: "a.bmp.jpg" is a JPEG, and a name without a dot is
    // Unknown.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("bmp"))
        return TPictureKind::Bitmap;
    if (extension == QLatin1String("jpg") || (takeJpeg && extension == QLatin1String("jpeg")))
        return TPictureKind::Jpeg;
    return TPictureKind::Unknown;
}

QImage StretchPictureToSize(const QImage& picture, QSize size)
{
    if (picture.isNull() || picture.size() == size)
        return picture;
    // The aspect ratio is given up on purpose: 1600 x 480 brought to 800 x 480 is halved in width
    // and keeps its height.
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage StretchPictureTo800x480(const QImage& picture)
{
    return StretchPictureToSize(picture, ScreenPictureSize);
}

QImage StretchRoomPic(const QImage& picture)
{
    return StretchPictureToSize(picture, RoomPictureSize);
}

QImage DecodePictureOfKind(const QByteArray& bytes, TPictureKind kind, QString* error)
{
    QImage picture;
    if (kind == TPictureKind::Jpeg && StartsAsJpeg(bytes))
        picture = DecodeDesignerPicture(bytes, error);
    else if (kind == TPictureKind::Bitmap && bytes.startsWith("BM"))
        picture.loadFromData(bytes, "BMP");
    // A reason the decoder has already given is kept; the general one only fills a string that is
    // still empty, as after a wrong signature.
    if (picture.isNull() && error && error->isEmpty())
        *error = kind == TPictureKind::Jpeg ? QStringLiteral("not a JPEG picture") : QStringLiteral("not a BMP picture");
    return picture;
}

QImage JPEGFileToBitmap(const QString& path, QString* error)
{
    const std::optional<QByteArray> bytes = ReadDesignerPictureBytes(path, error);
    return bytes ? DecodePictureOfKind(*bytes, TPictureKind::Jpeg, error) : QImage();
}

QByteArray BitmapToJPEG(const QImage& bitmap, QString* error)
{
    if (bitmap.isNull()) {
        if (error)
            *error = QStringLiteral("no picture");
        return QByteArray();
    }
    // Three bytes a pixel in red, green, blue order, as the encoder declares with input_components
    // 3 and JCS_RGB.
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB888);
    TJpegOutput output;
    char reason[JMSG_LENGTH_MAX] = {};
    const bool encoded = EncodePictureJpeg(rgb, output, reason);
    QByteArray jpeg = encoded ? QByteArray(reinterpret_cast<const char*>(output.Data), qsizetype(output.Size))
                              : QByteArray();
    std::free(output.Data);
    if (!encoded && error)
        *error = QString::fromLocal8Bit(reason);
    return jpeg;
}
