#include "platform/picture_decoding/jpeg_reader.h"

#include "platform/picture_decoding/picture_budget.h"
#include "platform/picture_decoding/row_shrinker.h"

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace platform {

namespace {

constexpr size_t InputBufferBytes = 64 * 1024;
constexpr int EighthsWhole = 8;

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

struct DeviceSource {
    jpeg_source_mgr manager;
    QIODevice* device;
    std::array<JOCTET, InputBufferBytes> buffer;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// A damaged picture is an unreadable picture; nothing is printed.
void keepQuiet(j_common_ptr) {}

void startReading(j_decompress_ptr) {}

// At the end of the device the file is ended for libjpeg, which then fills what is missing.
boolean fillBuffer(j_decompress_ptr info) {
    auto* source = reinterpret_cast<DeviceSource*>(info->src);
    qint64 read = source->device->read(reinterpret_cast<char*>(source->buffer.data()),
                                       qint64(source->buffer.size()));
    if (read <= 0) {
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        read = 2;
    }
    source->manager.next_input_byte = source->buffer.data();
    source->manager.bytes_in_buffer = size_t(read);
    return TRUE;
}

void skipBytes(j_decompress_ptr info, long count) {
    if (count <= 0)
        return;
    auto* source = reinterpret_cast<DeviceSource*>(info->src);
    if (size_t(count) <= source->manager.bytes_in_buffer) {
        source->manager.next_input_byte += count;
        source->manager.bytes_in_buffer -= size_t(count);
        return;
    }
    source->device->skip(qint64(count) - qint64(source->manager.bytes_in_buffer));
    source->manager.bytes_in_buffer = 0;
}

void stopReading(j_decompress_ptr) {}

// The scans read so far, and the blocks they covered.
struct ScanCount {
    jpeg_progress_mgr manager;
    int scan;
    qint64 blocks;
};

// Each scan of a progressive file costs a pass over the blocks it covers, however few bytes
// it holds. libjpeg calls this at least once within every scan.
void limitScans(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* count = reinterpret_cast<ScanCount*>(info->progress);
    if (info->input_scan_number == count->scan)
        return;
    count->scan = info->input_scan_number;
    for (int c = 0; c < info->comps_in_scan; ++c) {
        const jpeg_component_info* component = info->cur_comp_info[c];
        count->blocks += qint64(component->width_in_blocks) * component->height_in_blocks;
    }
    if (count->scan > MaxJpegScans || count->blocks > MaxJpegScanBlocks) {
        common->err->msg_code = JERR_NOT_COMPILED;
        common->err->error_exit(common);
    }
}

// One decode's libjpeg state. It lives outside the frames that run libjpeg, so that an error's
// jump back over those frames leaves nothing undestroyed.
struct Decoder {
    explicit Decoder(QIODevice& device) {
        info.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = jumpBack;
        error.manager.output_message = keepQuiet;
        source.device = &device;
        source.manager.init_source = startReading;
        source.manager.fill_input_buffer = fillBuffer;
        source.manager.skip_input_data = skipBytes;
        source.manager.resync_to_restart = jpeg_resync_to_restart;
        source.manager.term_source = stopReading;
        progress.manager.progress_monitor = limitScans;
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    jpeg_decompress_struct info{};
    ErrorJump error{};
    DeviceSource source{};
    ScanCount progress{};
    bool multipleScans = false;
};

// Runs libjpeg calls, and returns false when libjpeg met an error. `work` may hold only
// trivially destructible objects, since an error jumps over its frame.
template <typename Work> bool guarded(Decoder& decoder, Work work) {
    if (setjmp(decoder.error.jump))
        return false;
    work();
    return true;
}

bool readHeader(Decoder& d) {
    return guarded(d, [&d] {
        jpeg_create_decompress(&d.info);
        d.info.src = &d.source.manager;
        d.info.progress = &d.progress.manager;
        d.info.mem->max_memory_to_use = long(PictureMemoryBudget);
        jpeg_save_markers(&d.info, JPEG_APP0 + 1, 0xFFFF);
        jpeg_read_header(&d.info, TRUE);
        d.multipleScans = jpeg_has_multiple_scans(&d.info);
    });
}

qint64 roundedUp(qint64 value, qint64 step) {
    return (value + step - 1) / step * step;
}

// What a file stored in several scans keeps in memory until its last scan is read.
qint64 coefficientBytes(const Decoder& d) {
    if (!d.multipleScans)
        return 0;
    qint64 bytes = 0;
    for (int c = 0; c < d.info.num_components; ++c) {
        const jpeg_component_info& component = d.info.comp_info[c];
        bytes += roundedUp(component.width_in_blocks, component.h_samp_factor) *
                 roundedUp(component.height_in_blocks, component.v_samp_factor) *
                 qint64(DCTSIZE2 * sizeof(JCOEF));
    }
    return bytes;
}

bool withinBudget(const Decoder& d) {
    return qint64(d.info.image_width) * d.info.image_height <= MaxPicturePixels &&
           coefficientBytes(d) <= PictureMemoryBudget;
}

Orientation orientationOf(const Decoder& d) {
    for (auto* marker = d.info.marker_list; marker; marker = marker->next) {
        const QByteArray data(reinterpret_cast<const char*>(marker->data),
                              qsizetype(marker->data_length));
        if (marker->marker == JPEG_APP0 + 1 && data.startsWith("Exif"))
            return exifOrientation(data);
    }
    return Upright;
}

// The rows and columns of the decoded picture, at one scale, that cover a part of it.
struct Span {
    int first = 0;
    int end = 0;
    int count() const { return end - first; }
};

Span spanAt(int first, int count, int stored, int scaled) {
    const int begin = int(qint64(first) * scaled / stored);
    const int end = int((qint64(first + count) * scaled + stored - 1) / stored);
    return {begin, std::clamp(end, begin + 1, scaled)};
}

// The decode's scale in eighths, and the part of the scaled picture to read.
struct Plan {
    int eighths = EighthsWhole;
    JDIMENSION width = 0;
    JDIMENSION height = 0;
    Span columns;
    Span rows;
};

bool measure(Decoder& d, int eighths) {
    return guarded(d, [&d, eighths] {
        d.info.scale_num = unsigned(eighths);
        d.info.scale_denom = EighthsWhole;
        jpeg_calc_output_dimensions(&d.info);
    });
}

// The smallest scale at which the clip still has `size` pixels or more.
std::optional<Plan> planFor(Decoder& d, const QRect& clip, QSize size) {
    const int w = int(d.info.image_width);
    const int h = int(d.info.image_height);
    Plan plan;
    for (int eighths = 1; eighths <= EighthsWhole; ++eighths) {
        if (!measure(d, eighths))
            return std::nullopt;
        plan = {eighths, d.info.output_width, d.info.output_height,
                spanAt(clip.x(), clip.width(), w, int(d.info.output_width)),
                spanAt(clip.y(), clip.height(), h, int(d.info.output_height))};
        if (plan.columns.count() >= size.width() && plan.rows.count() >= size.height())
            break;
    }
    return plan;
}

bool isCmyk(const Decoder& d) {
    return d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
}

// Inverted CMYK as Adobe's programs write it, turned into RGB32 in place.
void cmykToRgb32(uchar* row, JDIMENSION width) {
    auto* pixel = reinterpret_cast<QRgb*>(row);
    for (JDIMENSION x = 0; x < width; ++x, row += 4) {
        const int k = row[3];
        pixel[x] = qRgb(k * row[0] / 255, k * row[1] / 255, k * row[2] / 255);
    }
}

bool decodeRows(Decoder& d, const Plan& plan, std::vector<uchar>& row, RowShrinker& shrinker) {
    return guarded(d, [&] {
        const bool cmyk = isCmyk(d);
        d.info.out_color_space = cmyk                              ? JCS_CMYK
                                 : Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA
                                                                   : JCS_EXT_ARGB;
        jpeg_start_decompress(&d.info);
        auto left = JDIMENSION(plan.columns.first);
        auto width = JDIMENSION(plan.columns.count());
        if (width < d.info.output_width)
            jpeg_crop_scanline(&d.info, &left, &width);
        else
            left = 0;
        if (plan.rows.first > 0)
            jpeg_skip_scanlines(&d.info, JDIMENSION(plan.rows.first));
        JSAMPROW rows[] = {row.data()};
        const uchar* wanted = row.data() + size_t(plan.columns.first - int(left)) * 4;
        for (int y = 0; y < plan.rows.count(); ++y) {
            jpeg_read_scanlines(&d.info, rows, 1);
            if (cmyk)
                cmykToRgb32(row.data(), d.info.output_width);
            shrinker.addRow(wanted);
        }
        jpeg_abort_decompress(&d.info);
    });
}

} // namespace

bool looksLikeJpeg(QIODevice& device) {
    return device.peek(3) == QByteArrayLiteral("\xFF\xD8\xFF");
}

std::optional<JpegHeader> readJpegHeader(QIODevice& device) {
    Decoder d(device);
    if (!readHeader(d) || !withinBudget(d))
        return std::nullopt;
    return JpegHeader{QSize(int(d.info.image_width), int(d.info.image_height)), orientationOf(d)};
}

QImage readJpeg(QIODevice& device, const QRect& clip, QSize size) {
    Decoder d(device);
    if (size.isEmpty() || !readHeader(d) || !withinBudget(d))
        return {};
    const QRect whole(0, 0, int(d.info.image_width), int(d.info.image_height));
    const QRect part = clip.intersected(whole);
    const auto plan = part.isEmpty() ? std::nullopt : planFor(d, part, size);
    if (!plan)
        return {};
    const QSize from(plan->columns.count(), plan->rows.count());
    const QSize shrunk = from.boundedTo(size);
    const qint64 imageBytes = (qint64(size.width()) * size.height() +
                               (shrunk == size ? 0 : qint64(shrunk.width()) * shrunk.height())) *
                              4;
    if (coefficientBytes(d) + imageBytes > PictureMemoryBudget)
        return {};
    std::vector<uchar> row(size_t(plan->width) * 4);
    RowShrinker shrinker(from, shrunk);
    if (shrinker.image().isNull() || !decodeRows(d, *plan, row, shrinker))
        return {};
    if (shrunk == size)
        return shrinker.image();
    return shrinker.image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace platform
