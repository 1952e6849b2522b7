/*
 * Reads and writes a file through POSIX descriptors held by Fd, which closes them on each way out.
 * Both functions open without waiting, let checkRegular judge the open descriptor rather than the
 * path, then loop until the bytes are through. Failures of system calls come back as text built by
 * describe() from errno.
 */
#include "shindig/script_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shindig {

namespace {

std::string describe(int error, const std::filesystem::path& file)
{
    return std::string(std::strerror(error)) + " (" + file.string() + ")";
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, for the error a close may report.
    int close()
    {
        const int r = ::close(fd_);
        // Keeps the destructor from closing the number again, which might belong to another file
        // by then.
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

// Opened without waiting: a pipe with no writer would block the game.
int openNoWait(const std::filesystem::path& file, int flags)
{
    return ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
}

std::optional<std::string> checkRegular(const Fd& fd, const std::filesystem::path& file)
{
    // Must come before any other system call, while errno still holds the reason open() failed.
    if (fd.get() < 0) return describe(errno, file);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return describe(errno, file);
    // A folder can be opened for reading without error, so it is caught here; fstat succeeded,
    // hence the error code is given by hand.
    if (S_ISDIR(st.st_mode)) return describe(EISDIR, file);
    if (!S_ISREG(st.st_mode)) return "Not a regular file (" + file.string() + ")";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> readScriptFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes)
{
    Fd fd(openNoWait(file, O_RDONLY));
    if (auto error = checkRegular(fd, file)) return error;
    std::string read(limit, '\0');
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd.get(), read.data() + got, limit - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return describe(errno, file);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    read.resize(got);
    // Reached only on success, so a failed read leaves the caller's string as it was.
    bytes = std::move(read);
    return std::nullopt;
}

std::optional<std::string> writeScriptFile(const std::filesystem::path& file, std::string_view bytes)
{
    // Emptied only once it is known to be a regular file.
    Fd fd(openNoWait(file, O_WRONLY | O_CREAT));
    if (auto error = checkRegular(fd, file)) return error;
    if (::ftruncate(fd.get(), 0) != 0) return describe(errno, file);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return describe(errno, file);
        // write() may take fewer bytes than asked; the next round sends the rest from here.
        done += static_cast<std::size_t>(n);
    }
    if (fd.close() != 0) return describe(errno, file);
    return std::nullopt;
}

}  // namespace shindig
