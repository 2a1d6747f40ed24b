#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace tirenka {

namespace {

constexpr int CreateAttempts = 100;

// A hidden name beside the target, so the file selector never lists it.
std::string temporaryName(const std::string& target, std::random_device& random) {
    const std::filesystem::path path(target);
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    const std::string name = "." + path.filename().string() + "." + std::to_string(random()) + ".tmp";
    return (directory / name).string();
}

}  // namespace

AtomicFile::AtomicFile(std::string targetPath) : target_(std::move(targetPath)) {
    std::random_device random;
    for (int attempt = 0; attempt < CreateAttempts && fd_ < 0; ++attempt) {
        temporary_ = temporaryName(target_, random);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) temporary_.clear();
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
    // A replaced file keeps its permissions.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
    const bool written = ::fsync(fd_) == 0 && ::close(fd_) == 0;
    fd_ = -1;
    if (!written || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    file.write(bytes);
    return file.commit();
}

}  // namespace tirenka
