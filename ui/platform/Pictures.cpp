/*
 * Turns picture files under the program directory into QImages and draws masked sprites onto a
 * frame. Each read first tries the raw plain format: a header with a magic prefix, a little-endian
 * width at byte 8 and height at byte 12, then 32-bit little-endian pixels. Qt's image readers are
 * used only when that fails. LoadPicture returns an RGB32 image, white when nothing could be read,
 * while KeptPicture caches by path for the whole run. BlitMasked combines a frame with an AND mask
 * and an XOR colour sheet, and CompactMask shrinks an all-grey mask to one byte per pixel for it.
 */
#include "ui/platform/Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSysInfo>
#include <cstring>
#include <map>
#include <sys/mman.h>

#include "ui/platform/ProgramDir.h"
#include "ui/platform/PlainPicture.h"

QImage LoadPlainPicture(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // This read leaves the file at the first pixel, which the row-by-row copy below relies on. A
    // short file or a wrong prefix gives a null image, so ReadPicture falls back to the Qt
    // readers.
    const QByteArray header = f.read(kPlainPictureHeader);
    if (header.size() != kPlainPictureHeader || !header.startsWith(QByteArray(kPlainPictureMagic, sizeof kPlainPictureMagic)))
        return {};
    const quint32 w = qFromLittleEndian<quint32>(header.constData() + 8);
    const quint32 h = qFromLittleEndian<quint32>(header.constData() + 12);
    // Sizes are capped at 16384 a side so the pixel count and the int casts below stay in range.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return {};
    // Worked in 64 bits, since 16384 × 16384 × 4 is 1,073,741,824. For w=100 and h=50 the pixels
    // take 20,000 bytes, and the file must be exactly the header plus 20,000, with no trailing
    // bytes.
    const qint64 bytes = static_cast<qint64>(w) * h * 4;
    if (f.size() != kPlainPictureHeader + bytes) return {};
    // Stored words are little-endian, the layout Format_RGB32 already has in memory on a
    // little-endian host. Only a big-endian host needs this copy, which swaps each word into a
    // fresh image.
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        QImage img(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            const QByteArray line = f.read(static_cast<qint64>(w) * 4);
            if (line.size() != static_cast<qint64>(w) * 4) return {};
            auto* to = reinterpret_cast<quint32*>(img.scanLine(y));
            for (quint32 x = 0; x < w; ++x) to[x] = qFromLittleEndian<quint32>(line.constData() + x * 4);
        }
        return img;
    }
    // Mapped whole and at once (one call rather than a fault per page); the
    // picture lives as long as an image or brush holds it.
    const std::size_t length = static_cast<std::size_t>(kPlainPictureHeader + bytes);
    // The descriptor closes when f goes out of scope on return, but the mapping stays valid until
    // munmap.
    void* map = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, f.handle(), 0);
    if (map == MAP_FAILED) return {};
    struct Mapping {
        void* at;
        std::size_t length;
    };
    auto* mapping = new Mapping{map, length};
    // The image reads straight from the mapping past the header, each row w × 4 bytes. Because it
    // is built on const data, it is copied before any write, so the read-only pages are never
    // written.
    return QImage(
        static_cast<const uchar*>(map) + kPlainPictureHeader, static_cast<int>(w), static_cast<int>(h),
        static_cast<qsizetype>(w) * 4, QImage::Format_RGB32,
        [](void* cookie) {
            // Runs once the last QImage sharing this data is gone, and frees both the mapping and
            // the record of its address and length.
            auto* m = static_cast<Mapping*>(cookie);
            munmap(m->at, m->length);
            delete m;
        },
        mapping);
}

namespace {

// The picture at `path` as it is stored, or a null image.
QImage ReadPicture(const QString& path) {
    // Any failure of the plain format, from a missing file to a wrong size, falls through to here.
    // The reader then picks the format from the content, not the extension, and returns a null
    // image if it cannot read the file.
    if (QImage plain = LoadPlainPicture(path); !plain.isNull()) return plain;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

}  // namespace

QImage LoadPicture(const QString& relativePath, QSize fallback) {
    QImage img = ReadPicture(QString::fromStdString(ProgramFile(relativePath.toStdString())));
    if (img.isNull()) {
        // An unreadable file becomes a white image of the fallback size. When fallback is invalid
        // or empty, as a default QSize() is, the image is 1×1.
        img = QImage(fallback.isValid() && !fallback.isEmpty() ? fallback : QSize(1, 1), QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }
    // Converted so that every image returned here is 32-bit RGB, the layout BlitMasked reads as
    // words.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage KeptPicture(const QString& relativePath) {
    // Kept as images, which may outlive the application object.
    static std::map<QString, QImage> kept;
    const QString path = QString::fromStdString(ProgramFile(relativePath.toStdString()));
    auto it = kept.find(path);
    // A failed read is kept too, as a null image, so a missing file is tried only once. Unlike
    // LoadPicture, there is no white replacement and no conversion to RGB32.
    if (it == kept.end()) it = kept.emplace(path, ReadPicture(path)).first;
    return it->second;
}

QIcon GameIcon() {
    QIcon icon;
    for (const char* file : {"Graphic/Icon/Game16.png", "Graphic/Icon/Game32.png", "Graphic/Icon/Game48.png"})
        if (const QImage img = KeptPicture(QLatin1String(file)); !img.isNull()) icon.addPixmap(QPixmap::fromImage(img));
    return icon;
}

void BlitMasked(QImage& frame, QPoint to, const QImage& mask, const QImage& colour, QRect src) {
    // Clip to the frame and to the sheets.
    QRect dst(to, src.size());
    // Example: with a 100×100 frame, to=(-3,5) and src=(10,0,8,8), dst is (-3,5,8,8) and clipped
    // is (0,5,5,8). The shift is then (3,0), and the source becomes (13,0,5,8).
    QRect clipped = dst.intersected(frame.rect());
    if (clipped.isEmpty()) return;
    QPoint shift = clipped.topLeft() - dst.topLeft();
    QRect s(src.topLeft() + shift, clipped.size());
    s = s.intersected(mask.rect()).intersected(colour.rect());
    if (s.isEmpty()) return;
    // The frame rectangle takes s's size so that both walk the same rows and columns after the
    // sheets trim s.
    clipped.setSize(s.size());
    // Word by word, as the two raster operations would do it; four words at
    // a time where the row allows (the pixels are the same either way).
    using Words4 = quint32 __attribute__((vector_size(16)));
    constexpr quint32 kOpaque = 0xFF000000u;
    constexpr quint32 kGreyToWord = 0x010101u;  // a grey byte g as the word of (g, g, g)
    // frame and colour are read as 32-bit words, so both must have 32 bits per pixel. The mask is
    // either one grey byte per pixel, as CompactMask makes, or 32-bit words.
    const bool greyMask = mask.format() == QImage::Format_Grayscale8;
    const int w = clipped.width();
    uchar* frameBits = frame.bits();
    const qsizetype frameStride = frame.bytesPerLine();
    const uchar* maskBits = mask.constBits();
    const qsizetype maskStride = mask.bytesPerLine();
    const uchar* colourBits = colour.constBits();
    const qsizetype colourStride = colour.bytesPerLine();
    for (int row = 0; row < clipped.height(); ++row) {
        auto* d = reinterpret_cast<quint32*>(frameBits + (clipped.top() + row) * frameStride) + clipped.left();
        const uchar* maskRow = maskBits + (s.top() + row) * maskStride;
        const auto* c = reinterpret_cast<const quint32*>(colourBits + (s.top() + row) * colourStride) + s.left();
        int x = 0;
        if (greyMask) {
            const uchar* m = maskRow + s.left();
            // memcpy moves each group of four words without assuming the rows are 16-byte aligned.
            for (; x + 4 <= w; x += 4) {
                Words4 dv, cv;
                std::memcpy(&dv, d + x, sizeof dv);
                std::memcpy(&cv, c + x, sizeof cv);
                // Each grey byte becomes a word holding that byte in all three colour channels. A
                // byte of 0xFF keeps the frame pixel for the colour to XOR onto, while 0 clears it
                // so the colour shows alone.
                const Words4 mv = Words4{m[x], m[x + 1], m[x + 2], m[x + 3]} * kGreyToWord;
                dv = ((dv & mv) ^ cv) | kOpaque;
                std::memcpy(d + x, &dv, sizeof dv);
            }
            // Handles the leftover pixels, e.g. the last 3 of a 7-wide row after one group of
            // four.
            for (; x < w; ++x) d[x] = ((d[x] & (m[x] * kGreyToWord)) ^ c[x]) | kOpaque;
            continue;
        }
        const auto* m = reinterpret_cast<const quint32*>(maskRow) + s.left();
        for (; x + 4 <= w; x += 4) {
            Words4 dv, mv, cv;
            std::memcpy(&dv, d + x, sizeof dv);
            std::memcpy(&mv, m + x, sizeof mv);
            std::memcpy(&cv, c + x, sizeof cv);
            dv = ((dv & mv) ^ cv) | kOpaque;
            std::memcpy(d + x, &dv, sizeof dv);
        }
        for (; x < w; ++x) d[x] = ((d[x] & m[x]) ^ c[x]) | kOpaque;
    }
}

QImage CompactMask(const QImage& mask) {
    // Only RGB32 masks are compacted, and their alpha byte is ignored. This matches BlitMasked,
    // where the forced opaque bits hide whatever the mask did to alpha, so both mask forms draw
    // the same pixels.
    if (mask.format() != QImage::Format_RGB32) return mask;
    QImage grey(mask.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < mask.height(); ++y) {
        const auto* from = reinterpret_cast<const quint32*>(mask.constScanLine(y));
        uchar* to = grey.scanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            const quint32 p = from[x] & 0xFFFFFFu;
            const quint32 g = p & 0xFFu;
            // Example: 0xFF808080 gives 0x80, while 0x00807F80 stops the scan and the mask is
            // returned unchanged.
            if (p != g * 0x010101u) return mask;  // not a grey: kept as it is
            to[x] = static_cast<uchar>(g);
        }
    }
    return grey;
}
