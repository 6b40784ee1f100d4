#pragma once

#include <QSize>

namespace ladovir {

// The window's picture area, in device-independent pixels.
inline constexpr QSize kPictureArea {337, 89};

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
