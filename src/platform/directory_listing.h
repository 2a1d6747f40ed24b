#pragma once
// The file services the file dialogs need: the search of a directory for the files of
// one extension, and the lookup of a file by name. Names match without regard to
// letter case, as on the platform the circuit files come from: "rc.cir" is the file
// RC.CIR. Directory texts and names are the operating system's bytes.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tirenka::platform {

// Decides, from a file's name without its extension, whether the file is listed.
using StemFilter = std::function<bool(std::string_view stem)>;

struct FileList {
    std::vector<std::string> names;
    std::size_t total = 0;  // the names there are, listed or not
};

// The names of the ordinary files of the directory (symbolic links followed; no
// directories, no hidden files) whose name ends in the extension, letter case ignored,
// and whose stem the filter accepts: the first `limit` of them in the order of their
// stems (byte by byte), and how many there are. Nothing when the directory cannot be read.
FileList listFiles(const std::string& directory, std::string_view extension, const StemFilter& accept,
                   std::size_t limit);

// ASCII letters compared without regard to case, every other byte as it is.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// The directory and a name joined by exactly one "/"; an empty directory adds nothing.
std::string joinPath(const std::string& directory, std::string_view name);

// The path of the existing ordinary file whose name is stem + extension without regard
// to case. Among several, the one spelt exactly wins, then one whose stem is spelt
// exactly, then the first in directory order.
std::optional<std::string> findFile(const std::string& directory, std::string_view stem, std::string_view extension);

// Where to open or write stem + extension: the file findFile finds, or, when there is
// none, the name as given.
std::string resolveFilePath(const std::string& directory, std::string_view stem, std::string_view extension);

}  // namespace tirenka::platform
