/*
 * Searches a directory for the files of one extension and looks up one file by name, comparing
 * ASCII letters without regard to case. listFiles walks the directory once through forEachEntry,
 * keeps the matching ordinary, non-hidden files, and sorts only as many as the limit asks for.
 * findFile tries the exact spelling with one status call before scanning, and resolveFilePath
 * falls back to the spelling as given, so a new file can be written there. Filesystem errors are
 * taken as error codes rather than exceptions.
 */
#include "platform/directory_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tirenka::platform {

namespace fs = std::filesystem;

namespace {

// Only A to Z are folded; every other byte, including those of non-ASCII names, compares as it is.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWithIgnoringCase(std::string_view name, std::string_view ending) {
    // The size test comes first, so the start of substr never underflows.
    return name.size() >= ending.size() && equalIgnoringCase(name.substr(name.size() - ending.size()), ending);
}

bool isOrdinaryFile(const fs::directory_entry& entry) {
    std::error_code error;
    // status follows symbolic links; on an error it yields a status that is not a regular file, so
    // an unreadable entry is skipped.
    return fs::is_regular_file(entry.status(error));
}

bool isOrdinaryFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::status(path, error));
}

// Calls visit(name, entry) for each entry of the directory in directory order until it
// returns false; an entry that cannot be read ends the search.
template <typename Visit>
void forEachEntry(const std::string& directory, Visit visit) {
    std::error_code error;
    // An empty directory text means the current directory; when opening fails, the loop below
    // visits nothing.
    fs::directory_iterator it(directory.empty() ? fs::path(".") : fs::path(directory), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        if (!visit(it->path().filename().string(), *it)) return;
    }
}

}  // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string joinPath(const std::string& directory, std::string_view name) {
    // An empty directory leaves the name relative, and a trailing slash is not doubled: "a/" and
    // "a" both give "a/b".
    if (directory.empty() || directory.back() == '/') return directory + std::string(name);
    return directory + "/" + std::string(name);
}

FileList listFiles(const std::string& directory, std::string_view extension, const StemFilter& accept,
                   std::size_t limit) {
    FileList list;
    forEachEntry(directory, [&](const std::string& name, const fs::directory_entry& entry) {
        const bool hidden = !name.empty() && name.front() == '.';
        // The size test keeps a file named exactly the extension out, so every stem has at least
        // one byte. The cheap name tests run before isOrdinaryFile, which asks the filesystem.
        if (!hidden && name.size() > extension.size() && endsWithIgnoringCase(name, extension) &&
            accept(std::string_view(name).substr(0, name.size() - extension.size())) && isOrdinaryFile(entry))
            list.names.push_back(name);
        return true;
    });
    // Counted before the cut to the limit.
    list.total = list.names.size();
    const auto stem = [&](const std::string& name) {
        return std::string_view(name).substr(0, name.size() - extension.size());
    };
    // min keeps the cut inside the vector: a limit of 10 with 3 matches cuts at the end.
    const auto listed = list.names.begin() + static_cast<std::ptrdiff_t>(std::min(limit, list.total));
    // Stems, not whole names, are compared: "A.cir" comes before "A-B.cir", although '-' sorts
    // before '.'.
    std::partial_sort(list.names.begin(), listed, list.names.end(),
                      [&](const std::string& a, const std::string& b) { return stem(a) < stem(b); });
    list.names.erase(listed, list.names.end());
    return list;
}

std::optional<std::string> findFile(const std::string& directory, std::string_view stem, std::string_view extension) {
    const std::string wanted = std::string(stem) + std::string(extension);
    const std::string exact = joinPath(directory, wanted);
    if (isOrdinaryFile(exact)) return exact;

    // No exact spelling: the first whose stem is spelt exactly, else the first of all.
    std::optional<std::string> found;
    forEachEntry(directory, [&](const std::string& name, const fs::directory_entry& entry) {
        if (!equalIgnoringCase(name, wanted) || !isOrdinaryFile(entry)) return true;
        // Names equal without regard to case have equal length, so comparing the first stem.size()
        // bytes checks the stem's spelling.
        const bool stemExact = name.compare(0, stem.size(), stem) == 0;
        // The first match is kept in case no other comes; a stem-exact match replaces it.
        if (stemExact || !found) found = joinPath(directory, name);
        // Returning false ends the scan at the first stem-exact match.
        return !stemExact;
    });
    return found;
}

std::string resolveFilePath(const std::string& directory, std::string_view stem, std::string_view extension) {
    std::optional<std::string> found = findFile(directory, stem, extension);
    // With no match, the joined name as given, which need not exist yet.
    return found ? *found : joinPath(directory, std::string(stem) + std::string(extension));
}

}  // namespace tirenka::platform
