#pragma once

#include <QList>
#include <QString>

namespace ladovir {

// An option of the command line as --help lists it: "-h, --help", its value's name, and what
// it does.
struct DocumentedOption
{
    QString Names;
    QString Value;
    QString Text;
};

// The help page installed with the program, as HTML: the core's help, with the command line's
// options listed under its section.
QString HelpPage(const QList<DocumentedOption> &options);

} // namespace ladovir
