/*
 * Fetches a page's picture from the Qt resources and decodes it to a QImage. loadSchematic derives
 * path and format from the page number, and decodeSchematic picks the decoder by format; failures
 * of a bitmap raise JpegError too.
 */
#include "schematics.h"

#include "embedded_resources.h"
#include "jpeg_decoder.h"

#include <QFile>

namespace zvenar::ui {

QImage decodeSchematic(const QByteArray& bytes, const QString& format) {
    if (format == QLatin1String("bmp")) {
        QImage bitmap = QImage::fromData(bytes, "BMP");
        if (bitmap.isNull()) {
            throw JpegError("The circuit picture is damaged: not a readable bitmap");
        }
        return bitmap;
    }
    // The row length is passed because rows are packed: 5 pixels take 15 bytes, where QImage would
    // assume 16.
    RgbImage rgb =
        decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    // A deep copy: QImage then owns its pixels.
    return QImage(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888).copy();
}

QImage loadSchematic(int page) {
    registerEmbeddedResources();
    const QString format = page == 1 ? QStringLiteral("bmp") : QStringLiteral("jpg");
    QFile file(QStringLiteral(":/schematics/page%1.%2").arg(page).arg(format));
    if (!file.open(QIODevice::ReadOnly)) {
        throw JpegError("The circuit picture is missing from the program");
    }
    return decodeSchematic(file.readAll(), format);
}

}  // namespace zvenar::ui
