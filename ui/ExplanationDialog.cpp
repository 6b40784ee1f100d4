#include "ExplanationDialog.h"

#include "Explanation.h"
#include "Texts.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ladovir {

ExplanationDialog::ExplanationDialog(const CalcState &couple, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("%1 — %2").arg(QString::fromUtf8(kExplanationTitle),
                                                 QString::fromUtf8(kProgramName)));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QTextBrowser(this);
    QString markdown;
    for (const ExplainedStep &step : ExplanationOf(couple))
        markdown
            += QStringLiteral("### %1\n\n%2\n\n")
                   .arg(QString::fromStdString(step.Heading), QString::fromStdString(step.Text));
    text->setMarkdown(markdown);
    text->setAccessibleName(QString::fromUtf8(kExplanationTitle));
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(640, 600);
}

} // namespace ladovir
