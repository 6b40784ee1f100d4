#include "SaveFile.h"

#include <QDir>
#include <QSaveFile>

namespace ladovir {

namespace {

// Unbuffered, so that every short write is seen here: through Qt's buffer, a disk that fills
// up half-way lets the write and the commit report success over a truncated file. The write
// after a short one fails with the system's reason.
bool WriteAll(QSaveFile &file, const QByteArray &data)
{
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 step = file.write(data.constData() + written, data.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

} // namespace

QString SaveFileWhole(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, data)
        && file.commit())
        return {};
    return QStringLiteral("Не удалось сохранить файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}

} // namespace ladovir
