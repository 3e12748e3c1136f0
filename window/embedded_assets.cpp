#include "window/embedded_assets.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

namespace arvandel {

namespace {

// The font's bytes as compiled in. Registered by file name, the font database would copy the
// whole file into memory, and the font engine would read it once more for every face it opens;
// registered from data that points into the program image, it makes no copy at all.
QByteArray compiledInFont(const char *path) {
    const QResource resource{QString::fromLatin1(path)};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

} // namespace

QString dialogFontFamily() {
    static const QString family = [] {
        QString name;
        for (const char *file :
             {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFontFromData(compiledInFont(file));
            if (id >= 0 && name.isEmpty())
                name = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return name;
    }();
    return family;
}

// The larger sizes serve only the desktop's menus, which take them from the icon theme;
// decoding them for every window would cost more than half of the window's start-up.
QIcon arvandelIcon() {
    QIcon icon(QStringLiteral(":/icon.png"));
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/arvandel-%1.png").arg(size));
    return icon;
}

} // namespace arvandel
