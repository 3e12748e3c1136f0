#include "window/embedded_assets.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QImage>
#include <QList>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>

namespace arvandel {

namespace {

// A compiled-in file's bytes where they lie in the program image. Registered by file name, the
// font database would copy a whole font file into memory, and the font engine would read it
// once more for every face it opens; from data that points into the program image it makes no
// copy at all.
QByteArray compiledIn(const QString &path) {
    const QResource resource{path};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

// Pictures compiled in as pixels, as the artwork generator writes them: for each picture its
// width and height as 32-bit little-endian numbers, then its rows top to bottom, 4 bytes a
// pixel in the order blue, green, red, alpha (an ARGB32 word as a little-endian machine keeps
// it). `format` is QImage::Format_ARGB32, or Format_RGB32 for pictures whose alpha is 255
// throughout. Each image is made on the bytes where they lie, and keeps them (shared, not
// copied) for as long as it lives.
QList<QImage> compiledInPictures(const QString &path, QImage::Format format) {
    const QByteArray bytes = compiledIn(path);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    QList<QImage> pictures;
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        const int width = static_cast<int>(qFromLittleEndian<quint32>(data + at));
        const int height = static_cast<int>(qFromLittleEndian<quint32>(data + at + 4));
        const uchar *bits = data + at + 8;
        const qsizetype bytesPerLine = qsizetype{width} * 4;
        at += 8 + bytesPerLine * height;
        if (width <= 0 || height <= 0 || at > bytes.size())
            break;
        if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
            const QImage::Format bytewise =
                format == QImage::Format_RGB32 ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888;
            pictures << QImage(bits, width, height, bytewise).rgbSwapped();
            continue;
        }
        QImage picture(
            bits, width, height, bytesPerLine, format,
            [](void *kept) { delete static_cast<QByteArray *>(kept); }, new QByteArray(bytes));
        // QImage wants 4-byte aligned rows; the resource keeps them so (see CMakeLists.txt), and
        // should it ever not, a copy is still right.
        if (reinterpret_cast<quintptr>(bits) % 4 != 0)
            picture = picture.copy();
        pictures << picture;
    }
    return pictures;
}

QPixmap compiledInPicture(const QString &path) {
    return QPixmap::fromImage(compiledInPictures(path, QImage::Format_RGB32).value(0));
}

} // namespace

QString dialogFontFamily() {
    static const QString family = [] {
        QString name;
        for (const char *file :
             {":/fonts/ArvandelSans-Regular.ttf", ":/fonts/ArvandelSans-Bold.ttf"}) {
            const int id =
                QFontDatabase::addApplicationFontFromData(compiledIn(QString::fromLatin1(file)));
            if (id >= 0 && name.isEmpty())
                name = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return name;
    }();
    return family;
}

QPixmap backgroundPicture() {
    return compiledInPicture(QStringLiteral(":/background.argb32"));
}

QPixmap stripPicture() {
    return compiledInPicture(QStringLiteral(":/strip.argb32"));
}

QIcon arvandelIcon() {
    QIcon icon;
    for (const QImage &picture :
         compiledInPictures(QStringLiteral(":/window-icon.argb32"), QImage::Format_ARGB32))
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

} // namespace arvandel
