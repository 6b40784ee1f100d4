#pragma once

#include <QString>

class QByteArray;

namespace ladovir {

// Writes `data` to `path` in full or not at all: when it fails, a file that was there keeps
// every byte it had. Returns a message in Russian that names the file, or nothing on success.
QString SaveFileWhole(const QString &path, const QByteArray &data);

} // namespace ladovir
