#include "ui/deviceviews/zanWholePicture.h"

#include "ui/deviceviews/zanJpegErrorManager.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

// libjpeg's input from a device, a block at a time.
struct TJpegDeviceSource {
    jpeg_source_mgr Base;
    QIODevice* Device;
    std::array<JOCTET, 64 * 1024> Block;
};

boolean FillFromDevice(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<TJpegDeviceSource*>(info->src);
    qint64 read = source->Device->read(reinterpret_cast<char*>(source->Block.data()), qint64(source->Block.size()));
    if (read <= 0) {
        // As libjpeg's own sources do: the end of the data is told, and an end marker stands in for what is missing.
        WARNMS(info, JWRN_JPEG_EOF);
        source->Block[0] = 0xFF;
        source->Block[1] = JPEG_EOI;
        read = 2;
    }
    source->Base.next_input_byte = source->Block.data();
    source->Base.bytes_in_buffer = std::size_t(read);
    return TRUE;
}

void SkipInDevice(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* source = info->src;
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        FillFromDevice(info);
    }
    if (count > 0) {
        source->next_input_byte += count;
        source->bytes_in_buffer -= std::size_t(count);
    }
}

void NoSourceStep(j_decompress_ptr) {}

// Only plain C state lives in this frame between setjmp and a jump: what the decoding needs is the caller's.
bool DecodeJpegFrom(jpeg_decompress_struct& info, TJpegErrorManager& error, TJpegDeviceSource& source,
                    std::vector<JSAMPLE>& row, bool& severalScans)
{
    if (setjmp(error.Jump))
        return false;
    jpeg_create_decompress(&info);
    info.src = &source.Base;
    jpeg_read_header(&info, TRUE);
    severalScans = jpeg_has_multiple_scans(&info);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    JSAMPROW rows[] = {row.data()};
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    return true;
}

quint32 Le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 Le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

bool IsJpegStart(const QByteArray& head)
{
    return head.size() >= 3 && quint8(head[0]) == 0xFF && quint8(head[1]) == 0xD8 && quint8(head[2]) == 0xFF;
}

bool JpegDecodesWhole(QIODevice& device, QString* reason)
{
    jpeg_decompress_struct info{};
    TJpegErrorManager error{};
    info.err = InstallJpegErrorManager(error);
    TJpegDeviceSource source{};
    source.Device = &device;
    source.Base.init_source = NoSourceStep;
    source.Base.fill_input_buffer = FillFromDevice;
    source.Base.skip_input_data = SkipInDevice;
    source.Base.resync_to_restart = jpeg_resync_to_restart;
    source.Base.term_source = NoSourceStep;
    std::vector<JSAMPLE> row;
    bool severalScans = false;
    const bool decoded = DecodeJpegFrom(info, error, source, row, severalScans);
    jpeg_destroy_decompress(&info);
    // A picture of one scan that ended early lacks only its end marker once no pixel was made up; one of several
    // lacks its later scans.
    const bool whole = decoded && !error.DataMissing && !(error.EndedEarly && severalScans);
    if (!whole && reason)
        *reason = QString::fromLocal8Bit(decoded ? error.Warning : error.Message);
    return whole;
}

bool BmpHoldsItsPixels(QIODevice& device, QString* reason)
{
    constexpr int FileHeader = 14;
    constexpr int CoreHeader = 12;       // the oldest information header: 16-bit sizes, no compression
    constexpr int InfoHeader = 40;
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;     // uncompressed too, its colours named by masks
    constexpr quint32 AlphaBitFields = 6;
    const QByteArray head = device.peek(FileHeader + InfoHeader);
    if (!head.startsWith("BM") || head.size() < FileHeader + CoreHeader)
        return true;
    const quint32 headerSize = Le32(head, 14);
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = Uncompressed;
    if (headerSize == CoreHeader) {
        width = Le16(head, 18);
        height = Le16(head, 20);
        bits = Le16(head, 24);
    } else if (headerSize >= InfoHeader && head.size() >= FileHeader + InfoHeader) {
        width = qint32(Le32(head, 18));
        height = std::abs(qint64(qint32(Le32(head, 22))));   // a picture stored top down has a negative height
        bits = Le16(head, 28);
        compression = Le32(head, 30);
    } else {
        return true;
    }
    if (compression != Uncompressed && compression != BitFields && compression != AlphaBitFields)
        return true;   // run-length coded: its length tells nothing
    if (width <= 0 || height <= 0 || bits <= 0)
        return true;   // the reader refuses it
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    const qint64 needed = qint64(Le32(head, 10)) + rowBytes * (height - 1) + (width * bits + 7) / 8;
    if (device.size() >= needed)
        return true;
    if (reason)
        *reason = QStringLiteral("Premature end of BMP file: %1 of %2 bytes").arg(device.size()).arg(needed);
    return false;
}
