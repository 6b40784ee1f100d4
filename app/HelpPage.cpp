#include "HelpPage.h"

#include "Help.h"
#include "Product.h"

namespace ladovir {

namespace {

QString Escaped(const std::string &text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString OptionsList(const QList<DocumentedOption> &options)
{
    QString list = QStringLiteral("<dl class=\"options\">\n");
    for (const DocumentedOption &option : options) {
        const QString value = option.Value.isEmpty()
            ? QString()
            : u' ' + ("<var>" + option.Value.toHtmlEscaped() + "</var>");
        list += QStringLiteral("<dt><code>%1</code>%2</dt><dd>%3</dd>\n")
                    .arg(option.Names.toHtmlEscaped(), value, option.Text.toHtmlEscaped());
    }
    return list + QStringLiteral("</dl>\n");
}

} // namespace

QString HelpPage(const QList<DocumentedOption> &options)
{
    QString page = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<meta name=\"color-scheme\" content=\"light dark\">\n<title>%1</title>\n"
                       "<style>body{font-family:sans-serif;line-height:1.5;max-width:46em;"
                       "margin:0 auto;padding:1em}dt{margin-top:.6em}dd{margin-left:1.5em}"
                       "</style>\n</head>\n<body>\n<h1>%1</h1>\n")
                       .arg(QString::fromUtf8(kHelpTitle).toHtmlEscaped());
    for (const ExplainedStep &step : HelpOf(std::chrono::year {kReleaseYear})) {
        page += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
                    .arg(Escaped(step.Heading), Escaped(step.Text));
        if (step.Heading == kCommandLineHeading)
            page += OptionsList(options);
    }
    return page + QStringLiteral("</body>\n</html>\n");
}

} // namespace ladovir
