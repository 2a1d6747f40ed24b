#pragma once
// Every file the program writes goes through here: the bytes go to a temporary file
// in the target's directory, which replaces the target only once it is complete, so a
// failed or stopped save leaves the previous file as it was (or no file).
//
// The temporary file is private while it is written and takes the target's mode (and,
// where allowed, its owner and group) when it is put in place. A target that is a
// symbolic link is followed: the file it names is replaced, in its own folder, and the
// link stays. A replaced file is a new file, so other hard links keep the old one.
// Temporary files that an earlier save left behind (a killed program) are removed when
// their target is next saved.
#include <string>
#include <string_view>

namespace tirenka {

class AtomicFile {
public:
    explicit AtomicFile(const std::string& targetPath);  // creates the temporary file
    ~AtomicFile();                                       // removes it unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool ok() const { return fd_ >= 0 && !failed_; }  // false once anything failed
    void write(std::string_view bytes);
    // Puts the complete file in place of the target; false (and no change) on failure.
    bool commit();

private:
    void discard();

    std::string target_;  // the file itself, links followed
    std::string temporary_;
    int fd_ = -1;
    bool failed_ = false;
};

// The whole file at once.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tirenka
