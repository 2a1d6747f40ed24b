#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace tirenka {

namespace fs = std::filesystem;

namespace {

constexpr int CreateAttempts = 100;
constexpr int LinksFollowed = 40;  // as the system gives up on a loop of links
constexpr std::string_view TemporaryEnd = ".tmp";

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The file a path names once its links are followed; a link to nothing names the file
// it would create.
std::string linkTarget(const std::string& path) {
    fs::path current(path);
    for (int step = 0; step < LinksFollowed; ++step) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) break;
        const fs::path next = fs::read_symlink(current, error);
        if (error) break;
        current = next.is_absolute() ? next : folderOf(current) / next;
    }
    return current.string();
}

// Hidden, so the file selector never lists it: "." NAME "." digits ".tmp".
std::string temporaryPrefix(const std::string& target) { return "." + fs::path(target).filename().string() + "."; }

bool isTemporaryOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(TemporaryEnd)) return false;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - TemporaryEnd.size());
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A save in progress holds a lock on its temporary file; one that nobody holds was left
// by a save that never finished.
void removeStaleTemporaries(const std::string& target) {
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (fs::directory_iterator it(folderOf(target), error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (!isTemporaryOf(it->path().filename().string(), prefix)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// The owner always reads and writes what they saved: a mask that takes that away (the
// browser's file system starts with 0777) would leave a file nobody can open.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return (0666 & ~mask) | 0600;
}

// The mode, owner and group of the file being replaced, or the usual mode of a new file.
void takeOldAttributes(int fd, const std::string& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        ::fchmod(fd, newFileMode());
        return;
    }
    // Only a privileged user may give a file away; others keep their own ownership.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    ::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

AtomicFile::AtomicFile(const std::string& targetPath) : target_(linkTarget(targetPath)) {
    removeStaleTemporaries(target_);
    std::random_device random;
    const std::string stem = (folderOf(target_) / temporaryPrefix(target_)).string();
    for (int attempt = 0; attempt < CreateAttempts && fd_ < 0; ++attempt) {
        temporary_ = stem + std::to_string(random()) + std::string(TemporaryEnd);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        temporary_.clear();
        return;
    }
    ::flock(fd_, LOCK_EX);
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::write(std::string_view bytes) {
    while (ok() && !bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool AtomicFile::commit() {
    if (!ok()) {
        discard();
        return false;
    }
    takeOldAttributes(fd_, target_);
    // Renamed while still open and locked, so no other save takes it for a stale one.
    if (::fsync(fd_) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        discard();
        return false;
    }
    temporary_.clear();
    ::close(fd_);  // what it held is on disk already
    fd_ = -1;
    return true;
}

void AtomicFile::discard() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    file.write(bytes);
    return file.commit();
}

}  // namespace tirenka
