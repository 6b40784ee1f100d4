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
};

} // namespace ladovir
