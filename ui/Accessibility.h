#pragma once

#include <QWidget>

namespace ladovir {

// The window's controls, placed by hand and stacked so that the pickers and the buttons lie
// on top. Assistive technology reads them as a person does, top to bottom and left to right,
// whatever their stacking order.
class ControlArea : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ControlArea)

public:
    using QWidget::QWidget;
};

// Lets screen readers see links as links that can be pressed, and the control area in reading
// order. Safe to call more than once.
void InstallAccessibility();

} // namespace ladovir
