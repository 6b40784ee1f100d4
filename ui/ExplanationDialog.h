#pragma once

#include "CalcState.h"

#include <QDialog>

namespace ladovir {

// «Как это считается» for the couple, to read and scroll.
class ExplanationDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExplanationDialog)

public:
    ExplanationDialog(const CalcState &couple, QWidget *parent);
    ~ExplanationDialog() override = default;
};

} // namespace ladovir
