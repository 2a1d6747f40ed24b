#pragma once
// Every file the program writes goes through here: the bytes go to a temporary file
// in the target's directory, which replaces the target only once it is complete, so a
// failed or stopped save leaves the previous file as it was (or no file).
#include <string>
#include <string_view>

namespace tirenka {

class AtomicFile {
public:
    explicit AtomicFile(std::string targetPath);  // creates the temporary file
    ~AtomicFile();                                // removes it unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool ok() const { return fd_ >= 0 && !failed_; }  // false once anything failed
    void write(std::string_view bytes);
    // Puts the complete file in place of the target; false (and no change) on failure.
    bool commit();

private:
    void discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool failed_ = false;
};

// The whole file at once.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tirenka
