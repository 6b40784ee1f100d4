#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ladovir"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ладовир"));
    QApplication::setDesktopFileName(QStringLiteral("example.zvezdoslov.Ladovir"));
    ladovir::TForm1 form1;
    form1.show();
    // Ask for the focus at once: without a window manager nobody else would give it.
    form1.activateWindow();
    return QApplication::exec();
}
