#pragma once
// Runs part of a test in a child process, for conditions that must not reach
// the test process: another user, a file-size limit, a mount of its own.

#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace lagwell::test {

// Thrown in the child when the machine cannot give the condition.
struct Unavailable {
    std::string why;
};

struct ChildResult {
    bool skipped = false;
    std::string text;  // what the body returned, or why it was skipped
    bool crashed = false;
};

// Runs body in a forked child and hands back the text it returns.
inline ChildResult RunInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {true, "no pipe", false};
    const pid_t pid = fork();
    if (pid < 0) return {true, "no fork", false};
    if (pid == 0) {
        close(fds[0]);
        std::string out(1, 'R');
        try {
            out += body();
        } catch (const Unavailable& u) {
            out = 'S';
            out += u.why;
        } catch (...) {
            out = 'X';
        }
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildResult result;
    if (!WIFEXITED(status) || out.empty() || out[0] == 'X') {
        result.crashed = true;
        return result;
    }
    result.skipped = out[0] == 'S';
    result.text = out.substr(1);
    return result;
}

// In the child: from root to "nobody"; a non-root user stays who it is.
inline void BecomeNonRoot() {
    if (geteuid() != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
        throw Unavailable{"cannot drop to an unprivileged user"};
}

// In the child: a file-size limit of `bytes`, with its signal ignored as the
// program does.
inline void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw Unavailable{"no file-size limit"};
}

// In the child: a small file system of its own over `folder`, seen by this
// child only.
inline void MountSmallFileSystem(const std::filesystem::path& folder, const char* size) {
    if (unshare(CLONE_NEWNS) != 0) throw Unavailable{"no mount namespace"};
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) throw Unavailable{"no private mounts"};
    const std::string options = std::string("size=") + size;
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) throw Unavailable{"no tmpfs"};
}

// In the child: fills the file system that holds `folder` to the last byte.
inline void FillFileSystem(const std::filesystem::path& folder) {
    const int fd = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {}
    while (write(fd, block.data(), 1) > 0) {}
    close(fd);
}

}  // namespace lagwell::test
