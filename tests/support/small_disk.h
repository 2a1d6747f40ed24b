#pragma once
// A small file system of its own (tmpfs) for tests of a full disk. Mounting needs the
// privilege to mount; without it, `reason` says why and the test skips.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace tirenka::test {

class SmallDisk {
public:
    SmallDisk(const std::string& folder, const std::string& size) : folder_(folder) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        const std::string options = "size=" + size;
        if (::mount("tirenka-test", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            reason = std::string("a small tmpfs cannot be mounted here: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount(folder_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& folder() const { return folder_; }

    // Takes every block still free.
    void fill() const {
        std::ofstream filler(folder_ + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    }

    std::string reason;

private:
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace tirenka::test
