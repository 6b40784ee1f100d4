#include "CommandLine.h"
#include "Product.h"
#include "Texts.h"
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    if (ladovir::WantsCommandLine(argc, argv))
        return ladovir::RunCommandLine(argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ladovir"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(ladovir::kProgramName));
    QApplication::setDesktopFileName(QString::fromUtf8(ladovir::kApplicationId));
    const std::unique_ptr<QTranslator> qtTexts = ladovir::LoadQtTranslations();
    if (qtTexts)
        QApplication::installTranslator(qtTexts.get());
    ladovir::TForm1 form1;
    form1.show();
    // Ask for the focus at once: without a window manager nobody else would give it.
    form1.activateWindow();
    return QApplication::exec();
}
