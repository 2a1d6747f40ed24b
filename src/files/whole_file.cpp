/*
 * Reads an ordinary file whole through POSIX calls. It opens without blocking and checks the type
 * and size with fstat on the open descriptor. It then switches back to blocking and reads in a
 * loop through the given ReadCall. stampOf and fileStamp give the device, inode, size and
 * modification time that changedSinceKnown compares. Each failure is returned as a FileFault with
 * no bytes.
 */
#include "files/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tirenka {

namespace {

// Maps the errno of a failed open; any code not listed counts as readError.
FileFault faultOfOpen(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return FileFault::noPermission;
        case ENAMETOOLONG: return FileFault::nameTooLong;
        case ENOENT:
        case ENOTDIR:
        case ELOOP: return FileFault::notFound;
        case ENXIO:
        case ENODEV:
        case EISDIR: return FileFault::notAFile;
        default: return FileFault::readError;
    }
}

// Closes the descriptor however the read ends.
struct Descriptor {
    // A negative descriptor is one that failed to open, so there is nothing to close.
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

FileBytes fault(FileFault why) { return {{}, why}; }

}  // namespace

FileStamp stampOf(const struct stat& status) {
    // The modification time is in nanoseconds: 2 s and 5 ns give 2000000005.
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return stampOf(status);
}

FileBytes readFileBytes(const std::string& path, std::size_t limit, ReadCall readCall) {
    // Without blocking: opening a pipe with no writer, or a device, must not wait.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return fault(faultOfOpen(errno));
    struct stat opened {};
    if (::fstat(file.fd, &opened) != 0) return fault(FileFault::readError);
    if (!S_ISREG(opened.st_mode)) return fault(FileFault::notAFile);
    if (static_cast<std::size_t>(opened.st_size) > limit) return fault(FileFault::tooLarge);
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    FileBytes read;
    read.stamp = stampOf(opened);
    read.bytes.resize(static_cast<std::size_t>(opened.st_size));
    std::size_t got = 0;
    // One byte more than the limit allows shows a file that grew since fstat.
    for (;;) {
        // The buffer grows by at most 16384 bytes and never beyond limit + 1. With a size of 100
        // and a limit of 1000, it grows to 1001 and the next read returns 0.
        if (got == read.bytes.size()) read.bytes.resize(std::min(limit + 1, got + 16384));
        // The buffer is full at limit + 1 and cannot grow, so reading stops and the check below
        // refuses the file.
        if (got == read.bytes.size()) break;
        const ssize_t n = readCall(file.fd, read.bytes.data() + got, read.bytes.size() - got);
        // A read cut short by a signal is retried.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fault(FileFault::readError);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) return fault(FileFault::tooLarge);
    // Drops the unused tail that was added for the growth check.
    read.bytes.resize(got);
    return read;
}

}  // namespace tirenka
