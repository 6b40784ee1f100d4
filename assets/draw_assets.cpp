// Draws Ladovir's picture of two wedding rings and its two-hearts icon, in every size the
// program and the desktop need. Usage: draw_assets OUTPUT_DIR
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdio>

namespace {

// A heart in a unit square, as four cubic segments starting at its lower tip.
struct Cubic
{
    QPointF c1, c2, end;
};
constexpr QPointF kHeartTip {0.5, 0.92};
const std::array<Cubic, 4> kHeart {
    Cubic {{0.18, 0.68}, {0.0, 0.46}, {0.06, 0.27}},
    Cubic {{0.13, 0.06}, {0.42, 0.04}, {0.5, 0.26}},
    Cubic {{0.58, 0.04}, {0.87, 0.06}, {0.94, 0.27}},
    Cubic {{1.0, 0.46}, {0.82, 0.68}, kHeartTip},
};

// The two hearts of the icon: the red one behind on the left, the light blue one in front.
struct PlacedHeart
{
    QPointF origin;
    qreal scale;
    QColor fill, light, outline;
};
const PlacedHeart kRedHeart {{0.02, 0.06},
                             0.66,
                             QColor(0xd8, 0x1e, 0x2c),
                             QColor(0xff, 0x7a, 0x80),
                             QColor(0x70, 0x08, 0x10)};
const PlacedHeart kBlueHeart {{0.32, 0.30},
                              0.66,
                              QColor(0x78, 0xc4, 0xf0),
                              QColor(0xd8, 0xf0, 0xff),
                              QColor(0x1c, 0x50, 0x90)};

QPainterPath HeartPath(const PlacedHeart &heart, qreal size)
{
    const auto place = [&](QPointF p) { return (heart.origin + p * heart.scale) * size; };
    QPainterPath path(place(kHeartTip));
    for (const Cubic &segment : kHeart)
        path.cubicTo(place(segment.c1), place(segment.c2), place(segment.end));
    path.closeSubpath();
    return path;
}

QString SvgPath(const PlacedHeart &heart)
{
    const auto point = [&](QPointF p) {
        const QPointF placed = (heart.origin + p * heart.scale) * 256.0;
        return QStringLiteral("%1,%2").arg(placed.x(), 0, 'f', 1).arg(placed.y(), 0, 'f', 1);
    };
    QString d = QStringLiteral("M") + point(kHeartTip);
    for (const Cubic &segment : kHeart)
        d += QStringLiteral(" C") + point(segment.c1) + u' ' + point(segment.c2) + u' '
            + point(segment.end);
    return d + QStringLiteral(" Z");
}

void PaintHeart(QPainter &painter, const PlacedHeart &heart, qreal size)
{
    const QPainterPath path = HeartPath(heart, size);
    const QRectF box = path.boundingRect();
    QRadialGradient shine(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                          box.width() * 0.75);
    shine.setColorAt(0, heart.light);
    shine.setColorAt(0.55, heart.fill);
    shine.setColorAt(1, heart.fill.darker(130));
    painter.setBrush(shine);
    painter.setPen(QPen(heart.outline, qMax(1.0, size / 32.0)));
    painter.drawPath(path);
}

QImage DrawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintHeart(painter, kRedHeart, size);
    PaintHeart(painter, kBlueHeart, size);
    return image;
}

// The window icon keeps to sixteen colours, one of them transparent, like the icons of old.
QImage DrawSixteenColourIcon()
{
    const QImage full = DrawIcon(32).convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> palette {qRgba(0, 0, 0, 0)};
    for (const PlacedHeart *heart : {&kRedHeart, &kBlueHeart}) {
        for (int step = 0; step < 7; ++step) {
            const qreal t = step / 6.0;
            const QColor a = step < 3 ? heart->outline : heart->fill;
            const QColor b = step < 3 ? heart->fill : heart->light;
            const qreal u = step < 3 ? t * 2.0 : (t - 0.5) * 2.0;
            palette << qRgb(int(a.red() + (b.red() - a.red()) * u),
                            int(a.green() + (b.green() - a.green()) * u),
                            int(a.blue() + (b.blue() - a.blue()) * u));
        }
    }
    palette << qRgb(0x40, 0x10, 0x30);
    QImage indexed(32, 32, QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = full.pixel(x, y);
            int best = 0;
            if (qAlpha(pixel) >= 128) {
                int bestDistance = INT_MAX;
                for (int i = 1; i < palette.size(); ++i) {
                    const int dr = qRed(pixel) - qRed(palette[i]);
                    const int dg = qGreen(pixel) - qGreen(palette[i]);
                    const int db = qBlue(pixel) - qBlue(palette[i]);
                    const int distance = dr * dr + dg * dg + db * db;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = i;
                    }
                }
            }
            indexed.setPixel(x, y, static_cast<uint>(best));
        }
    }
    return indexed;
}

QString IconSvg()
{
    const auto gradient = [](const char *id, const PlacedHeart &heart) {
        return QStringLiteral(R"(<radialGradient id="%1" cx="0.35" cy="0.3" r="0.75">)"
                              R"(<stop offset="0" stop-color="%2"/>)"
                              R"(<stop offset="0.55" stop-color="%3"/>)"
                              R"(<stop offset="1" stop-color="%4"/></radialGradient>)")
            .arg(QLatin1StringView(id), heart.light.name(), heart.fill.name(),
                 heart.fill.darker(130).name());
    };
    const auto path = [](const char *id, const PlacedHeart &heart) {
        return QStringLiteral(
                   R"svg(<path d="%1" fill="url(#%2)" stroke="%3" stroke-width="8"/>)svg")
            .arg(SvgPath(heart), QLatin1StringView(id), heart.outline.name());
    };
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<defs>
%1
%2
</defs>
%3
%4
</svg>
)")
        .arg(gradient("red", kRedHeart), gradient("blue", kBlueHeart), path("red", kRedHeart),
             path("blue", kBlueHeart));
}

// One gold ring seen at a slant: an elliptical band shaded like polished metal.
void PaintRing(QPainter &painter, QPointF centre, qreal radiusX, qreal radiusY, qreal band,
               qreal light)
{
    QPainterPath ring;
    ring.addEllipse(centre, radiusX, radiusY);
    ring.addEllipse(centre, radiusX - band, radiusY - band * 0.8);
    ring.setFillRule(Qt::OddEvenFill);

    QLinearGradient metal(centre.x() - radiusX, centre.y() - radiusY, centre.x() + radiusX,
                          centre.y() + radiusY);
    metal.setColorAt(0.0, QColor(0x8a, 0x5c, 0x10));
    metal.setColorAt(0.18 + light, QColor(0xff, 0xf0, 0xb0));
    metal.setColorAt(0.35 + light, QColor(0xe0, 0xa8, 0x30));
    metal.setColorAt(0.6, QColor(0xa8, 0x70, 0x14));
    metal.setColorAt(0.8, QColor(0xf4, 0xcc, 0x5c));
    metal.setColorAt(1.0, QColor(0x6c, 0x44, 0x08));
    painter.setPen(QPen(QColor(0x5a, 0x3a, 0x06, 160), 1.0));
    painter.setBrush(metal);
    painter.drawPath(ring);

    // A thin highlight along the upper inner edge catches the light.
    painter.setPen(QPen(QColor(255, 252, 230, 170), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - radiusX + band * 0.45, centre.y() - radiusY + band * 0.4,
                           2 * (radiusX - band * 0.45), 2 * (radiusY - band * 0.4)),
                    30 * 16, 120 * 16);
}

QImage DrawRings()
{
    QImage image(250, 176, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QRadialGradient backdrop(125, 70, 170);
    backdrop.setColorAt(0, QColor(0xff, 0xfd, 0xf6));
    backdrop.setColorAt(1, QColor(0xea, 0xe2, 0xd2));
    painter.fillRect(image.rect(), backdrop);

    // Soft shadows on the surface below the rings.
    for (const QPointF shadow : {QPointF(92, 146), QPointF(160, 150)}) {
        QRadialGradient blur(shadow, 60);
        blur.setColorAt(0, QColor(0x70, 0x60, 0x40, 90));
        blur.setColorAt(1, QColor(0x70, 0x60, 0x40, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(blur);
        painter.drawEllipse(shadow, 64, 16);
    }

    const QPointF left(98, 86);
    const QPointF right(152, 92);
    PaintRing(painter, left, 58, 50, 13, 0.0);
    PaintRing(painter, right, 56, 48, 12, 0.06);
    // Lay the left ring over the right one again where it passes in front, so they interlock.
    painter.save();
    painter.setClipRect(QRectF(right.x() - 60, left.y() - 60, 60, 60));
    PaintRing(painter, left, 58, 50, 13, 0.0);
    painter.restore();
    return image;
}

QByteArray Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void AppendLittleEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

void AppendBigEndian(QByteArray &out, quint32 value)
{
    for (int i = 3; i >= 0; --i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A Windows icon holding PNG images, which Windows reads from Vista on.
QByteArray Ico(const QList<QImage> &images)
{
    QByteArray header;
    QByteArray data;
    AppendLittleEndian(header, 0, 2);
    AppendLittleEndian(header, 1, 2); // an icon, not a cursor
    AppendLittleEndian(header, static_cast<quint32>(images.size()), 2);
    const int dataStart = 6 + 16 * static_cast<int>(images.size());
    for (const QImage &image : images) {
        const QByteArray png = Png(image);
        const quint32 side = image.width() >= 256 ? 0 : static_cast<quint32>(image.width());
        AppendLittleEndian(header, side, 1);
        AppendLittleEndian(header, side, 1);
        AppendLittleEndian(header, 0, 2); // no palette, reserved
        AppendLittleEndian(header, 1, 2); // planes
        AppendLittleEndian(header, 32, 2); // bits per pixel
        AppendLittleEndian(header, static_cast<quint32>(png.size()), 4);
        AppendLittleEndian(header, static_cast<quint32>(dataStart + data.size()), 4);
        data += png;
    }
    return header + data;
}

// A macOS icon of PNG images, each under the type code for its size.
QByteArray Icns(const QList<QPair<QByteArray, QImage>> &images)
{
    QByteArray body;
    for (const auto &[type, image] : images) {
        const QByteArray png = Png(image);
        body += type;
        AppendBigEndian(body, static_cast<quint32>(png.size() + 8));
        body += png;
    }
    QByteArray file("icns");
    AppendBigEndian(file, static_cast<quint32>(body.size() + 8));
    return file + body;
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool Save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    if (image.save(path, format, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

// Draws with QPainter on images only, so it needs no display and no application object.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_assets OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(DrawRings(), out.filePath(QStringLiteral("rings.jpg")), "JPEG", 90);
    ok = Save(DrawSixteenColourIcon(), out.filePath(QStringLiteral("ladovir-32.png")), "PNG") && ok;
    for (int size : {16, 24, 48, 64, 128, 256})
        ok = Save(DrawIcon(size), out.filePath(QStringLiteral("ladovir-%1.png").arg(size)), "PNG")
            && ok;
    ok = Write(out.filePath(QStringLiteral("ladovir.svg")), IconSvg().toUtf8()) && ok;
    ok = Write(out.filePath(QStringLiteral("ladovir.ico")),
               Ico({DrawIcon(16), DrawIcon(24), DrawIcon(32), DrawIcon(48), DrawIcon(256)}))
        && ok;
    ok = Write(out.filePath(QStringLiteral("ladovir.icns")),
               Icns({{"icp4", DrawIcon(16)},
                     {"icp5", DrawIcon(32)},
                     {"icp6", DrawIcon(64)},
                     {"ic07", DrawIcon(128)},
                     {"ic08", DrawIcon(256)}}))
        && ok;
    return ok ? 0 : 1;
}
