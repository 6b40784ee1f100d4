// Decodes the window's JPEG picture when the program is built, so that the program itself
// needs no JPEG decoder (Qt's JPEG plugin and libjpeg) to show its first frame. Writes the
// whole picture as PNG, and beside it the picture decoded at the size it is drawn on screens
// of each given density, exactly as Qt's JPEG reader decodes it at that size.
// Usage: decode_picture PICTURE.jpg OUTPUT_DIR RATIO...
#include "PictureSize.h"

#include <QDir>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

namespace {

bool Save(const QImage &image, const QString &path)
{
    if (image.isNull() || !image.save(path, "png")) {
        std::fprintf(stderr, "decode_picture: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage Decode(const QString &picture, QSize size = {})
{
    QImageReader reader(picture, "jpeg");
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: decode_picture PICTURE.jpg OUTPUT_DIR RATIO...\n");
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QImage whole = Decode(picture);
    if (!Save(whole, out.filePath(QStringLiteral("rings.png"))))
        return 1;
    for (int i = 3; i < argc; ++i) {
        const QSize size
            = ladovir::DevicePictureSize(whole.size(), ladovir::kPictureArea, std::atof(argv[i]));
        if (size == whole.size())
            continue;
        const QString name = QStringLiteral("rings-%1x%2.png").arg(size.width()).arg(size.height());
        if (!Save(Decode(picture, size), out.filePath(name)))
            return 1;
    }
    return 0;
}
