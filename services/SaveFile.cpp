#include "SaveFile.h"

#include "CalendarFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <array>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace ladovir {

namespace {

QString Failure(const QByteArray &path, const QString &reason)
{
    return QStringLiteral("Не удалось сохранить файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(QFile::decodeName(path)), reason);
}

#ifdef Q_OS_UNIX

// Closes on every path out; the close of a written file is checked where it counts.
class Descriptor
{
public:
    explicit Descriptor(int fd) : Fd(fd) { }
    ~Descriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    [[nodiscard]] int Get() const { return Fd; }
    [[nodiscard]] bool Close() { return ::close(std::exchange(Fd, -1)) == 0; }

private:
    int Fd;
};

// 0, or the errno of the write that failed: a short write is followed by one that says why.
int WriteAll(int fd, const QByteArray &data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t step = ::write(fd, data.constData() + written,
                                     static_cast<std::size_t>(data.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return step < 0 ? errno : EIO;
        written += step;
    }
    return 0;
}

// A device, a FIFO or a socket cannot be replaced: what is written goes to it. Opened without
// waiting, so that a FIFO nobody reads says so (ENXIO) rather than hanging; then written to
// as any file is.
int WriteThrough(const QByteArray &path, const QByteArray &data)
{
    Descriptor file(::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0)
        return errno;
    if (const int flags = ::fcntl(file.Get(), F_GETFL);
        flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return errno;
    if (const int error = WriteAll(file.Get(), data))
        return error;
    return file.Close() ? 0 : errno;
}

// Where a path's symbolic links lead, to the file that is or is to be there: a link to no
// file yet leads to where that file will be.
QByteArray LinkTarget(QByteArray path)
{
    // As many links as the system follows itself, then ELOOP from the rename.
    for (int hops = 0; hops < 40; ++hops) {
        std::array<char, PATH_MAX> target {};
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) == target.size())
            return path;
        const QByteArray next(target.data(), length);
        path = next.startsWith('/') ? next : path.left(path.lastIndexOf('/') + 1) + next;
    }
    return path;
}

// A file written beside the old one and renamed over it, so that the old one is whole until
// the new one is: a symbolic link keeps pointing where it did, at the new file.
int Replace(const QByteArray &path, const QByteArray &data)
{
    const QByteArray target = LinkTarget(path);
    struct stat old
    {
    };
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && ::access(target.constData(), W_OK) != 0)
        return errno;
    // A short name of its own: the file's name may already be as long as names go.
    QByteArray temporary = target.left(target.lastIndexOf('/') + 1) + ".ladovir-XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        return errno;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::fchmod(file.Get(), exists ? old.st_mode & 07777 : 0666 & ~mask) == 0 ? 0 : errno;
    if (error == 0)
        error = WriteAll(file.Get(), data);
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (error == 0 && !file.Close())
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    return error;
}

#endif

} // namespace

// The system's reasons in the program's language; Qt and the C library would give them in
// English.
QString SystemReason(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("такой папки нет");
    case ENOTDIR:
        return QStringLiteral("часть пути — не папка");
    case EISDIR:
        return QStringLiteral("это папка");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("диск только для чтения");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("нет места на устройстве");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("устройство недоступно");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EBADF:
        return QStringLiteral("поток закрыт или открыт только для чтения");
    case EPIPE:
        return QStringLiteral("читающая сторона закрыла канал");
    default:
        return QStringLiteral("системная ошибка %1").arg(error);
    }
}

QString SaveFileWhole(const QByteArray &path, const QByteArray &data)
{
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    int error = 0;
    if (::stat(path.constData(), &status) != 0 || S_ISREG(status.st_mode))
        error = Replace(path, data);
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    else
        error = WriteThrough(path, data);
    if (error == ENXIO && S_ISFIFO(status.st_mode))
        return Failure(path, QStringLiteral("из этого канала никто не читает"));
    return error == 0 ? QString() : Failure(path, SystemReason(error));
#else
    QSaveFile file(QFile::decodeName(path));
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return {};
    return Failure(path, file.errorString());
#endif
}

QByteArray CalendarFileMadeNow(const CalcState &couple, const Setting &setting)
{
    return CalendarFileMadeNow(CalendarEvents(couple, setting));
}

QByteArray CalendarFileMadeNow(const std::vector<CalendarEvent> &events)
{
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return QByteArray::fromStdString(CalendarText(events, now));
}

} // namespace ladovir
