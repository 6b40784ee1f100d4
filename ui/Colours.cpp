#include "Colours.h"

#include <QPalette>

#include <cmath>

namespace ladovir {

namespace {

constexpr QColor kNavy {0x00, 0x00, 0x80};

double Linear(float channel)
{
    return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF())
        + 0.0722 * Linear(rgb.blueF());
}

QColor Mix(const QColor &from, const QColor &to, double amount)
{
    const auto channel
        = [amount](float a, float b) { return static_cast<float>(a + (b - a) * amount); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QPalette &palette)
{
    return RelativeLuminance(palette.color(QPalette::Window))
        < RelativeLuminance(palette.color(QPalette::WindowText));
}

QColor LinkColour(const QPalette &palette, const QColor &background)
{
    if (!IsDark(palette))
        return kNavy;
    // White or black, whichever stands out more, reaches 4.58 : 1 on any background, so the
    // last step always reads.
    const QColor extreme
        = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
        ? QColor(Qt::white)
        : QColor(Qt::black);
    const QColor desktopLink = palette.color(QPalette::Link);
    constexpr int kSteps = 10;
    QColor link = desktopLink;
    for (int step = 1; step <= kSteps && ContrastRatio(link, background) < kMinimumTextContrast;
         ++step)
        link = Mix(desktopLink, extreme, static_cast<double>(step) / kSteps);
    return link;
}

} // namespace ladovir
