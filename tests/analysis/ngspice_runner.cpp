/*
 * Runs ngspice as a shell child process on a deck written into a directory under the build tree,
 * and gathers what the run produced. runNgspice drops the deck's control block and asks for an
 * ASCII raw file with -r. It then parses that file: a "No. Points:" header sets how many points
 * each block holds, a "Variables:" list gives the column names in order, and each "Values:" block
 * becomes SpicePoints. runNgspiceBatch runs the deck unchanged and keeps only the exit status,
 * standard output and standard error. The batch run always removes its directory; runNgspice
 * removes it only when points were read, so on failure its deck, raw and log files stay in place.
 */
#include "analysis/ngspice_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tirenka::test {

namespace {

namespace fs = std::filesystem;

// A missing or unopenable file copies nothing from its buffer, so the result is an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One "Values:" block of an ASCII raw file: per point, an index, then one "re,im"
// field per variable, variable 0 being the frequency.
void readValues(std::istream& in, const std::vector<std::string>& names, int pointCount,
                std::vector<SpicePoint>& points) {
    for (int p = 0; p < pointCount; ++p) {
        int index = 0;
        in >> index;
        SpicePoint point;
        for (size_t v = 0; v < names.size(); ++v) {
            std::string field;
            in >> field;
            // strtod on the whole field stops at the comma, so "1.5e3,-2e0" gives re 1500 and im
            // -2; a field with no comma gets im 0.
            const size_t comma = field.find(',');
            const Complex value{std::strtod(field.c_str(), nullptr),
                                comma == std::string::npos ? 0 : std::strtod(field.c_str() + comma + 1, nullptr)};
            if (v == 0)
                point.frequency = value.re;
            else
                point.values[names[v]] = value;
        }
        points.push_back(point);
    }
}

std::vector<SpicePoint> readRawFile(const fs::path& path) {
    std::ifstream in(path);
    std::vector<SpicePoint> points;
    std::vector<std::string> names;
    int pointCount = 0;
    bool inVariables = false;
    std::string line;
    while (std::getline(in, line)) {
        // 11 is the length of "No. Points:", and atoi skips the spaces after it, so "No. Points:
        // 21" gives 21. A Values block met before this header reads no points.
        if (line.rfind("No. Points:", 0) == 0) pointCount = std::atoi(line.c_str() + 11);
        // Checked before inVariables, so the "Values:" line ends the name list instead of being
        // taken as a name. Each analysis's block appends to the same points.
        if (line.rfind("Values:", 0) == 0) {
            inVariables = false;
            readValues(in, names, pointCount, points);
        } else if (inVariables) {
            std::istringstream fields(line);
            std::string index, name;
            // A line such as "1 v(3) voltage" yields the name "v(3)"; the type column is ignored.
            fields >> index >> name;
            names.push_back(name);
        } else if (line.rfind("Variables:", 0) == 0) {
            inVariables = true;
            names.clear();
        }
    }
    return points;
}

}  // namespace

// Only lines exactly equal to ".control" and ".endc" are matched, and both are dropped along with
// everything between them; every kept line ends in a newline.
std::string withoutControlBlock(const std::string& deck) {
    std::istringstream in(deck);
    std::string out, line;
    bool inBlock = false;
    while (std::getline(in, line)) {
        if (line == ".control") inBlock = true;
        if (!inBlock) out += line + "\n";
        if (line == ".endc") inBlock = false;
    }
    return out;
}

BatchRun runNgspiceBatch(const std::string& deck, const std::string& name) {
    // The process id keeps concurrent test processes apart, and "-batch-" keeps this directory
    // apart from runNgspice's for the same name.
    const fs::path dir = fs::path(TIRENKA_BINARY_DIR) / "ngspice" / (name + "-batch-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path deckFile = dir / "deck.cir", outFile = dir / "out.txt", errFile = dir / "err.txt";
    std::ofstream(deckFile) << deck;
    // Paths are single-quoted for the shell, and standard input comes from /dev/null so ngspice
    // reads nothing from the terminal.
    const std::string command = "ngspice -b '" + deckFile.string() + "' > '" + outFile.string() + "' 2> '" +
                                errFile.string() + "' < /dev/null";
    const int status = std::system(command.c_str());
    // system() returns a wait status; a run ended by a signal reports -1.
    BatchRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outFile), readFile(errFile)};
    fs::remove_all(dir);
    return run;
}

SpiceRun runNgspice(const std::string& deck, const std::string& name) {
    const fs::path dir = fs::path(TIRENKA_BINARY_DIR) / "ngspice" / (name + "-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path deckFile = dir / "deck.cir", rawFile = dir / "out.raw", logFile = dir / "log.txt";
    std::ofstream(deckFile) << withoutControlBlock(deck);
    // Clears a raw file left by an earlier failed run in this directory, so a run that writes none
    // yields no stale points.
    fs::remove(rawFile);
    // SPICE_ASCIIRAWFILE=1 makes ngspice write the text raw format that readRawFile parses.
    const std::string command = "SPICE_ASCIIRAWFILE=1 ngspice -b -r '" + rawFile.string() + "' '" +
                                deckFile.string() + "' > '" + logFile.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    SpiceRun run;
    run.log = readFile(logFile);
    if (status != 0) {
        run.log = "ngspice failed (status " + std::to_string(status) + "):\n" + run.log;
        return run;
    }
    run.points = readRawFile(rawFile);
    // A zero exit status with no points read still counts as failure.
    run.ok = !run.points.empty();
    if (run.ok) fs::remove_all(dir);
    return run;
}

}  // namespace tirenka::test
