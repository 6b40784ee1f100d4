#pragma once

#include <QLabel>

namespace ladovir {

// A text label that acts on a click, like a link: a press and a release of the left button
// inside it.
class ClickLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickLabel)

public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    // One that takes the focus is pressed by Enter or Space, and is underlined while it has
    // the focus, as a browser marks a focused link.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace ladovir
