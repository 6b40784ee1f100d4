// Decodes the window's images when the program is built, so that the program itself needs no
// image decoder to show its first frame: the JPEG picture (no JPEG plugin, no libjpeg) and the
// PNG icons (no libpng, no zlib, no scan of the image plugins).
//   decode_picture PICTURE.jpg OUTPUT_DIR RATIO...
// writes the whole picture as PNG, and beside it, as raw pixels, the picture decoded at the
// size it is drawn on screens of each given density, exactly as Qt's JPEG reader decodes it
// at that size ("rings-126x89.rgb32");
//   decode_picture --icons OUTPUT_DIR ICON.png...
// writes each icon as raw pixels, named by its size ("ladovir-32.argb32").
// Raw pixels are QImage's 32-bit formats, row after row: RGB32 for the picture, premultiplied
// ARGB32 for the icons.
#include "PictureSize.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

namespace {

bool Fail(const QString &what)
{
    std::fprintf(stderr, "decode_picture: %s\n", qPrintable(what));
    return false;
}

bool SaveRaw(const QImage &image, QImage::Format format, const QString &path)
{
    const QImage pixels = image.convertToFormat(format);
    QFile file(path);
    if (pixels.isNull() || !file.open(QIODevice::WriteOnly))
        return Fail(QStringLiteral("cannot write ") + path);
    for (int y = 0; y < pixels.height(); ++y)
        if (file.write(reinterpret_cast<const char *>(pixels.constScanLine(y)),
                       qsizetype(pixels.width()) * 4)
            != qsizetype(pixels.width()) * 4)
            return Fail(QStringLiteral("cannot write ") + path);
    return file.flush() || Fail(QStringLiteral("cannot write ") + path);
}

QImage Decode(const QString &picture, QSize size = {})
{
    QImageReader reader(picture, "jpeg");
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}

int Picture(const QString &picture, const QDir &out, int count, char **ratios)
{
    const QImage whole = Decode(picture);
    if (whole.size() != ladovir::kPictureSize)
        return Fail(QStringLiteral("the picture is not of the size the window expects")) ? 0 : 1;
    if (!whole.save(out.filePath(QStringLiteral("rings.png")), "png"))
        return Fail(QStringLiteral("cannot write rings.png")) ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        const QSize size
            = ladovir::DevicePictureSize(whole.size(), ladovir::kPictureArea, std::atof(ratios[i]));
        if (size != whole.size()
            && !SaveRaw(Decode(picture, size), QImage::Format_RGB32,
                        out.filePath(ladovir::DecodedPictureName(size))))
            return 1;
    }
    return 0;
}

int Icons(const QDir &out, int count, char **icons)
{
    for (int i = 0; i < count; ++i) {
        const QString icon = QString::fromLocal8Bit(icons[i]);
        const QImage image(icon);
        if (image.isNull())
            return Fail(QStringLiteral("cannot read ") + icon) ? 0 : 1;
        if (!SaveRaw(image, QImage::Format_ARGB32_Premultiplied,
                     out.filePath(ladovir::DecodedIconName(image.width()))))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 4 && QLatin1StringView(argv[1]) == QLatin1StringView("--icons"))
        return Icons(QDir(QString::fromLocal8Bit(argv[2])), argc - 3, argv + 3);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: decode_picture PICTURE.jpg OUTPUT_DIR RATIO...\n"
                     "       decode_picture --icons OUTPUT_DIR ICON.png...\n");
        return 2;
    }
    return Picture(QString::fromLocal8Bit(argv[1]), QDir(QString::fromLocal8Bit(argv[2])), argc - 3,
                   argv + 3);
}
