#pragma once

#include <QSize>
#include <QString>

namespace ladovir {

// The window's picture area, in device-independent pixels, and the picture's own size.
inline constexpr QSize kPictureArea {337, 89};
inline constexpr QSize kPictureSize {250, 176};

// The picture decoded at a size as raw pixels, "rings-126x89.rgb32".
inline QString DecodedPictureName(QSize size)
{
    return QStringLiteral("rings-%1x%2.rgb32").arg(size.width()).arg(size.height());
}

// The icon of `size` pixels square decoded as raw pixels, "ladovir-32.argb32".
inline QString DecodedIconName(int size)
{
    return QStringLiteral("ladovir-%1.argb32").arg(size);
}

// The device pixels a picture of `source` size takes when fitted into `bounds` on a screen of
// `ratio` device pixels per pixel: as sharp as the screen allows, never above its own size.
inline QSize DevicePictureSize(QSize source, QSize bounds, qreal ratio)
{
    const QSize deviceBounds = bounds * ratio;
    if (source.width() <= deviceBounds.width() && source.height() <= deviceBounds.height())
        return source;
    return source.scaled(deviceBounds, Qt::KeepAspectRatio);
}

} // namespace ladovir
