#include "platform/posix/wholefile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// Its texts, in the user's language.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(Files)
};

// A path as the system calls take it.
QByteArray PathBytes(const QString& path)
{
    return QFile::encodeName(path);
}

// A descriptor closed on every way out.
struct Fd
{
    int Value = -1;
    ~Fd()
    {
        if (Value >= 0)
            ::close(Value);
    }
};

bool WriteAll(int fd, const QByteArray& content)
{
    const char* at = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// What a file that is no regular file is, for a message.
QString KindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return Texts::tr("a named pipe, not a file");
    if (S_ISCHR(mode))
        return Texts::tr("a character device, not a file");
    if (S_ISBLK(mode))
        return Texts::tr("a block device, not a file");
    if (S_ISSOCK(mode))
        return Texts::tr("a socket, not a file");
    return Texts::tr("not a file");
}

QString TooLarge(qint64 size, qint64 most)
{
    const auto megabytes = [](qint64 bytes) { return QString::number(bytes / 1048576.0, 'f', 1); };
    return Texts::tr("it is %1 MB, more than the %2 MB a settings file can hold")
        .arg(megabytes(size), megabytes(most));
}

// The folder part and the name part of a path, as the kernel reads it.
std::pair<QByteArray, QByteArray> SplitPath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

} // namespace

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool ReadWholeFile(const QString& path, QByteArray& content, bool& exists, QString& error,
                   qint64 maxBytes)
{
    content.clear();
    exists = false;
    // Opening a named pipe for reading waits for a writer, and a terminal may become ours:
    // neither happens with these flags.
    Fd file{::open(PathBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.Value < 0) {
        if (errno == ENOENT)
            return true;
        error = SystemReason(errno);
        return false;
    }
    exists = true;
    struct stat s = {};
    if (::fstat(file.Value, &s) != 0) {
        error = SystemReason(errno);
        return false;
    }
    if (S_ISDIR(s.st_mode)) {
        error = SystemReason(EISDIR);
        return false;
    }
    if (!S_ISREG(s.st_mode)) {
        error = KindOf(s.st_mode);
        return false;
    }
    if (s.st_size > maxBytes) {
        error = TooLarge(s.st_size, maxBytes);
        return false;
    }
    content.reserve(static_cast<qsizetype>(s.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Value, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = SystemReason(errno);
            return false;
        }
        if (n == 0)
            return true;
        // It may grow while it is read.
        if (content.size() + n > maxBytes) {
            error = TooLarge(content.size() + n, maxBytes);
            content.clear();
            return false;
        }
        content.append(buffer, n);
    }
}

ReplaceResult ReplaceFileWhole(const QString& path, const QByteArray& content,
                               std::optional<mode_t> mode)
{
    ReplaceResult result;
    const auto [folderPath, name] = SplitPath(PathBytes(path));
    const QByteArray temp = name + ".saving";
    const auto failed = [&result](int error) {
        result.Error = SystemReason(error);
        return result;
    };
    Fd folder{::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.Value < 0)
        return failed(errno);

    struct stat old = {};
    if (!mode && ::fstatat(folder.Value, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;
    const mode_t createMode = mode.value_or(0666);

    // Written, given its mode exactly (the umask may have taken bits away) and synced.
    const auto writeOut = [&](int fd) {
        return WriteAll(fd, content) && (!mode || ::fchmod(fd, *mode) == 0) && ::fsync(fd) == 0;
    };
    ::unlinkat(folder.Value, temp.constData(), 0); // left by a run killed while renaming
    // A file without a name leaves nothing behind if this process is killed while writing; it
    // gets its name once it is whole. Where the file system has no such files, a named file is
    // written instead.
    Fd file{::openat(folder.Value, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode)};
    if (file.Value >= 0) {
        if (!writeOut(file.Value))
            return failed(errno);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.Value);
        if (::linkat(AT_FDCWD, self.constData(), folder.Value, temp.constData(),
                     AT_SYMLINK_FOLLOW) != 0)
            ::close(std::exchange(file.Value, -1));
    }
    if (file.Value < 0) {
        file.Value = ::openat(folder.Value, temp.constData(),
                              O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, createMode);
        if (file.Value < 0)
            return failed(errno);
        if (!writeOut(file.Value)) {
            const int error = errno;
            ::unlinkat(folder.Value, temp.constData(), 0);
            return failed(error);
        }
    }
    if (::renameat(folder.Value, temp.constData(), folder.Value, name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(folder.Value, temp.constData(), 0);
        return failed(error);
    }
    result.Replaced = true;
    // The rename itself reaches the disk only with the folder. Some file systems cannot sync a
    // folder at all; the file is in place there all the same.
    if (::fsync(folder.Value) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EOPNOTSUPP)
        return failed(errno);
    return result;
}

LinkTarget FollowLinks(const QString& path)
{
    LinkTarget target;
    QByteArray current = PathBytes(path);
    for (int links = 0;; ++links) {
        struct stat s = {};
        if (::lstat(current.constData(), &s) != 0) {
            if (errno != ENOENT) {
                target.Error = SystemReason(errno);
                return target;
            }
            break; // nothing there yet: a save creates it
        }
        if (!S_ISLNK(s.st_mode)) {
            target.Exists = true;
            break;
        }
        target.ThroughLink = true;
        if (links >= 40) {
            target.Error = SystemReason(ELOOP);
            return target;
        }
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(current.constData(), link.data(), PATH_MAX);
        if (n < 0) {
            target.Error = SystemReason(errno);
            return target;
        }
        link.truncate(n);
        // A relative link leads on from the folder that holds it; its ".." is taken there by
        // the kernel, not by cutting the text.
        current = link.startsWith('/') ? link : SplitPath(current).first + '/' + link;
    }
    const auto [folder, name] = SplitPath(current);
    char* real = ::realpath(folder.constData(), nullptr);
    if (!real) {
        if (errno != ENOENT) {
            target.Error = SystemReason(errno);
            return target;
        }
        target.Path = QFile::decodeName(current); // a folder still to be made
        return target;
    }
    QByteArray resolved(real);
    std::free(real);
    if (!resolved.endsWith('/'))
        resolved += '/';
    target.Path = QFile::decodeName(resolved + name);
    return target;
}

QString MakeFolders(const QString& folder)
{
    const QByteArray path = PathBytes(folder);
    struct stat s = {};
    if (::stat(path.constData(), &s) == 0 && S_ISDIR(s.st_mode))
        return {};
    // Each level in turn, as written: ".." and links are the kernel's to follow.
    for (qsizetype at = path.indexOf('/', 1); at >= 0; at = path.indexOf('/', at + 1))
        if (::mkdir(path.left(at).constData(), 0777) != 0 && errno != EEXIST)
            return SystemReason(errno);
    if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST)
        return SystemReason(errno);
    if (::stat(path.constData(), &s) != 0)
        return SystemReason(errno);
    return S_ISDIR(s.st_mode) ? QString() : SystemReason(ENOTDIR);
}

std::optional<mode_t> FileMode(const QString& path)
{
    struct stat s = {};
    if (::stat(PathBytes(path).constData(), &s) != 0)
        return std::nullopt;
    return s.st_mode & 07777;
}

FileLock::FileLock(const QString& path, int waitMs)
{
    // Never a link or a pipe put in its place: it is opened as it stands, and must be a file.
    FFd = ::open(PathBytes(path).constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0600);
    if (FFd < 0) {
        FError = SystemReason(errno);
        return;
    }
    struct stat s = {};
    if (::fstat(FFd, &s) != 0) {
        FError = SystemReason(errno);
        return;
    }
    if (!S_ISREG(s.st_mode)) {
        FError = KindOf(s.st_mode);
        return;
    }
    // Holders keep it for the few milliseconds of a save.
    for (int waited = 0;; waited += 5) {
        if (::flock(FFd, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || waited >= waitMs) {
            FBusy = errno == EWOULDBLOCK;
            FError = FBusy ? Texts::tr("another program kept it locked") : SystemReason(errno);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FileLock::~FileLock()
{
    if (FFd >= 0)
        ::close(FFd); // drops the lock
}
