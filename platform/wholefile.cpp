#include "wholefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray Native(const QString& path)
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
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

QString ReplaceFileWhole(const QString& path, const QByteArray& content)
{
    // A settings file kept elsewhere behind a link: the link stays, its target is replaced.
    const QFileInfo link(path);
    const QFileInfo info(link.isSymLink() ? link.symLinkTarget() : path);
    const QByteArray name = Native(info.fileName());
    const QByteArray temp = name + ".saving";
    Fd folder{::open(Native(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.Value < 0)
        return Reason(errno);

    struct stat old = {};
    const bool replacing = ::fstatat(folder.Value, name.constData(), &old, 0) == 0;
    const mode_t mode = replacing ? (old.st_mode & 07777) : 0666;

    // Written, given the old file's mode (the umask may have taken bits away) and synced.
    const auto writeOut = [&](int fd) {
        return WriteAll(fd, content) && (!replacing || ::fchmod(fd, mode) == 0) && ::fsync(fd) == 0;
    };
    ::unlinkat(folder.Value, temp.constData(), 0); // left by a run killed while renaming
    // A file without a name leaves nothing behind if this process is killed while writing; it
    // gets its name once it is whole. Without that, a named file is written instead.
    Fd file{::openat(folder.Value, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode)};
    if (file.Value >= 0) {
        if (!writeOut(file.Value))
            return Reason(errno);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.Value);
        if (::linkat(AT_FDCWD, self.constData(), folder.Value, temp.constData(),
                     AT_SYMLINK_FOLLOW) != 0)
            ::close(std::exchange(file.Value, -1));
    }
    if (file.Value < 0) {
        file.Value =
            ::openat(folder.Value, temp.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (file.Value < 0)
            return Reason(errno);
        if (!writeOut(file.Value)) {
            const int error = errno;
            ::unlinkat(folder.Value, temp.constData(), 0);
            return Reason(error);
        }
    }
    if (::renameat(folder.Value, temp.constData(), folder.Value, name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(folder.Value, temp.constData(), 0);
        return Reason(error);
    }
    // The rename itself reaches the disk only with the folder.
    if (::fsync(folder.Value) != 0)
        return Reason(errno);
    return {};
}

bool ReadWholeFile(const QString& path, QByteArray& content, bool& exists, QString& error)
{
    content.clear();
    exists = false;
    Fd file{::open(Native(path).constData(), O_RDONLY | O_CLOEXEC)};
    if (file.Value < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return true;
        error = Reason(errno);
        return false;
    }
    exists = true;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Value, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason(errno);
            return false;
        }
        if (n == 0)
            return true;
        content.append(buffer, n);
    }
}

FolderLock::FolderLock(const QString& folder, int waitMs)
{
    FFd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FFd < 0) {
        FError = Reason(errno);
        return;
    }
    // Holders keep it for the few milliseconds of a save.
    for (int waited = 0;; waited += 5) {
        if (::flock(FFd, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || waited >= waitMs) {
            FError = errno == EWOULDBLOCK ? QStringLiteral("another program kept it locked")
                                          : Reason(errno);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FolderLock::~FolderLock()
{
    if (FFd >= 0)
        ::close(FFd); // drops the lock
}
