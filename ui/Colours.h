#pragma once

#include "YearPainter.h"

#include <QColor>

#include <initializer_list>

class QPalette;

namespace ladovir {

// The contrast that WCAG 2.1 asks of normal text (level AA).
inline constexpr double kMinimumTextContrast = 4.5;

// WCAG 2.1 contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// A dark palette draws light text on a dark window.
bool IsDark(const QPalette &palette);

// The colour of the window's links on `background`: navy on a light palette; on a dark one
// the desktop's own link colour, lightened (or darkened) just enough to be read.
QColor LinkColour(const QPalette &palette, const QColor &background);

// `colour`, lightened (or darkened) just enough to be read on every one of `backgrounds`; the
// first decides which way.
QColor Readable(const QColor &colour, std::initializer_list<QColor> backgrounds);

// The year's colours on the window's palette, light or dark, every text readable.
YearColours ScreenYearColours(const QPalette &palette);

} // namespace ladovir
