#include "schematics.h"

#include "embedded_resources.h"
#include "jpeg_decoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace zvenar::ui {

QImage decodeSchematic(const QByteArray& bytes, const QString& format) {
    if (format == QLatin1String("bmp")) {
        // Read by Qt's own bitmap reader alone: left to guess, Qt would load and ask every image
        // plug-in installed first, which costs more than the picture.
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoDetectImageFormat(false);
        QImage bitmap = reader.read();
        if (bitmap.isNull()) {
            throw PictureError("The circuit picture is damaged: not a readable bitmap");
        }
        return bitmap;
    }
    RgbImage rgb =
        decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    // A deep copy: QImage then owns its pixels.
    return QImage(rgb.pixels.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888).copy();
}

QImage loadSchematic(int page, int scale) {
    registerEmbeddedResources();
    const QString format = page == 1 && scale == 1 ? QStringLiteral("bmp") : QStringLiteral("jpg");
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    QFile file(QStringLiteral(":/schematics/page%1%2.%3").arg(page).arg(suffix, format));
    if (!file.open(QIODevice::ReadOnly)) {
        throw PictureError("The circuit picture is missing from the program");
    }
    QImage picture = decodeSchematic(file.readAll(), format);
    picture.setDevicePixelRatio(scale);
    return picture;
}

}  // namespace zvenar::ui
