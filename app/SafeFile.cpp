#include "app/SafeFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lagwell {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "Permission denied.";
    case ENOSPC:
        return "The disk is full.";
    case EDQUOT:
        return "The disk quota is used up.";
    case EFBIG:
        return "The file would exceed the file size limit.";
    case EROFS:
        return "The file system is read-only.";
    case ENOENT:
        return "The folder does not exist.";
    default:
        return std::string(std::strerror(error)) + ".";
    }
}

fs::path TemporaryPathBeside(const fs::path& file) {
    std::random_device rd;
    const unsigned long long tag = (static_cast<unsigned long long>(rd()) << 32) ^ rd();
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix = ".";
    for (int shift = 60; shift >= 0; shift -= 4) suffix += kHex[(tag >> shift) & 0xF];
    suffix += ".tmp";
    fs::path tmp = file;
    tmp += suffix;
    return tmp;
}

// Writes everything; errno tells why when it returns false.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The file a path names, through any symbolic links; the path itself when
// nothing is there yet.
fs::path ResolvedTarget(const fs::path& file) {
    std::error_code ec;
    const fs::path target = fs::canonical(file, ec);
    return ec ? file : target;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename is done either way; this only hurries it to the disk.
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string ReplaceFileContent(const fs::path& file, std::string_view bytes) {
    const fs::path target = ResolvedTarget(file);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Root may write anything, so the permission bits decide what the user
    // meant to protect.
    if (exists) {
        // A rename would fail over a folder and would put a file in place of
        // a device or a pipe.
        if (S_ISDIR(old.st_mode)) return "It is a folder, not a file.";
        if (!S_ISREG(old.st_mode)) return "It is not an ordinary file.";
        if ((old.st_mode & 0222) == 0) return "The file is read-only.";
        if (::access(target.c_str(), W_OK) != 0) return errno == EROFS ? Reason(EROFS) : "The file is read-only.";
    }

    const fs::path tmp = TemporaryPathBeside(target);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (fd < 0) return Reason(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return Reason(error);
    };
    if (!WriteAll(fd, bytes)) return fail(errno);
    if (exists) {
        if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
        // Only root can give the file back to its owner; for anyone else it
        // is theirs already or the folder is shared and it becomes theirs.
        if (::geteuid() == 0) (void)::fchown(fd, old.st_uid, old.st_gid);
    }
    // On disk before the rename, so a power cut leaves the old or the new
    // file, never an empty one.
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        return Reason(error);
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        return Reason(error);
    }
    SyncFolder(target.parent_path());
    return {};
}

std::string AppendToFile(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return Reason(errno);
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        return Reason(error);
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        // A partial record would glue the next one onto it.
        (void)::ftruncate(fd, before.st_size);
        ::close(fd);
        return Reason(error);
    }
    if (::close(fd) != 0) return Reason(errno);
    return {};
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace lagwell
