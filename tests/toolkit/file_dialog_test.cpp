/*
 * Tests the file dialog stack from the bottom up: the platform's directory listing and path
 * helpers, the paging two-column file selector, the file dialog that edits a directory and a name,
 * and the askFileName loop that reopens it. Each test builds a real temporary directory with
 * TempDir and a Rig whose headless backend replays pointer moves, clicks and keys queued before
 * the blocking call. That call consumes the script, and scriptDone confirms nothing was left over.
 * SelectorBox finds where the selector will sit by placing and closing a dialog of the same size,
 * so Gesture clicks can aim at its buttons and rows.
 */
#include "toolkit/file_dialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "core/codepage860.h"
#include "platform/directory_listing.h"
#include "core/settings.h"
#include "support/golden.h"
#include "support/ui/dialog_driver.h"
#include "toolkit/file_selector.h"
#include "toolkit/panels.h"

namespace tirenka {
namespace {

namespace fs = std::filesystem;
using test::DialogBox;
using test::Rig;

// The corner every dialog in these tests asks for. placeDialog may move it, which is why
// selectorBox asks for the position actually used.
constexpr int WishX = 220, WishY = 200;

// A fresh directory, removed with everything in it.
class TempDir {
public:
    // mkdtemp replaces the X's inside the buffer, so on success the pattern is the created
    // directory's path. On failure path_ stays empty and the test records an error.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "tirenka-files-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        EXPECT_FALSE(path_.empty()) << "no temporary directory";
    }
    // The error_code overload keeps a failed cleanup from throwing out of a destructor.
    ~TempDir() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string slashed() const { return path_ + "/"; }
    std::string at(const std::string& name) const { return path_ + "/" + name; }
    // The temporary stream is flushed and closed at the end of the statement, so the one-byte file
    // exists before the next call.
    void touch(const std::string& name) const { std::ofstream(at(name)) << "x"; }
    void touchAll(const std::vector<std::string>& names) const {
        for (const std::string& name : names) touch(name);
    }
    // Returns the directory with a trailing slash, so a file name can be appended directly.
    std::string subdirectory(const std::string& name) const {
        fs::create_directories(at(name));
        return at(name) + "/";
    }

private:
    std::string path_;
};

std::string cp860(const std::string& utf8) { return utf8ToCp860(utf8); }

// ---------------------------------------------------------------- geometry of the scripts

// Chooses an item of the file dialog once it is open.
void choose(Rig& rig, FileDialogChoice item) { test::choose(rig, static_cast<int>(item)); }

// Screen positions of the selector's parts, derived from the placed box: the x of each column, a
// row's y through DialogBox, and the three buttons on the strip along the bottom.
struct SelectorBox {
    DialogBox box;

    int leftX() const { return box.x + 20; }
    int rightX() const { return box.x + box.width / 2 + 30; }
    int rowY(int k) const { return box.rowY(k); }
    // The button strip lies two pixels above the box's bottom edge, SelectorHeight being the box's
    // full height.
    int buttonsY() const { return box.y + SelectorHeight - 2; }
    int backX() const { return box.x + 12; }
    int forwardX() const { return box.x + box.width - 2; }
    int escapeX() const { return box.x + box.width / 2 + 5; }
};

// Places a dialog of the selector's size at WishX, WishY and closes it again, restoring the screen
// from scratch. This yields the corner placeDialog picks, and the gestures rely on selectFile
// landing on the same box.
SelectorBox selectorBox(Rig& rig) {
    Graphics& g = rig.ctx.gfx;
    g.dialogs.width = selectorWidth(g);
    g.dialogs.height = SelectorHeight;
    int x = WishX, y = WishY;
    SavedRegion scratch;
    placeDialog(g, x, y, "Files", scratch);
    closeDialog(g, scratch);
    return {{x, y, g.dialogs.width, g.dialogs.height}};
}

// One step of the user in the selector.
struct Gesture {
    // Back, Forward and Escape are the buttons on the strip. Left and Right pick row `row` of that
    // column.
    enum Kind { Back, Forward, Escape, Left, Right } kind;
    int row = 0;
};

// Only queues input on the backend. Nothing is replayed until the selector polls for it.
void play(platform::HeadlessBackend& b, const SelectorBox& s, const std::vector<Gesture>& gestures) {
    for (const Gesture& g : gestures) {
        switch (g.kind) {
            case Gesture::Back:
                b.click(s.backX(), s.buttonsY());
                break;
            case Gesture::Forward:
                b.click(s.forwardX(), s.buttonsY());
                break;
            case Gesture::Escape:
                b.click(s.escapeX(), s.buttonsY());
                break;
            case Gesture::Left:
                // The pointer first goes to the column's x on the button strip, then clicks the
                // wanted row in that column.
                b.move(s.leftX(), s.buttonsY()).click(s.leftX(), s.rowY(g.row));
                break;
            case Gesture::Right:
                b.move(s.rightX(), s.buttonsY()).click(s.rightX(), s.rowY(g.row));
                break;
        }
    }
}

// Queues the gestures against the box for WishX, WishY, then runs the selector on directory with
// ".CIR". Returns the picked stem, or an empty string when the selector is left without a pick.
std::string select(Rig& rig, const std::string& directory, const std::vector<Gesture>& gestures) {
    play(rig.backend, selectorBox(rig), gestures);
    std::string picked = selectFile(rig.ctx.gfx, Language::English, WishX, WishY, directory, ".CIR");
    // Gestures still queued mean the selector returned before the script ended, for instance on a
    // pick made before a scripted escape.
    EXPECT_TRUE(rig.backend.scriptDone()) << "the selector ended before its script";
    return picked;
}

// Reads the names back from the dialog items the selector filled, counting from 1 and stopping at
// the first index that is not a choice.
std::vector<std::string> listedNames(const Rig& rig) {
    std::vector<std::string> names;
    for (int k = 1; rig.ctx.gfx.dialogs.isChoice(k); ++k) names.push_back(rig.ctx.gfx.dialogs.item(k).text);
    return names;
}

std::vector<std::string> numberedNames(const std::string& prefix, int count, const std::string& extension) {
    std::vector<std::string> names;
    // Zero-pads to two digits so name order equals number order. For example "F", 7 and ".CIR"
    // give "F07.CIR".
    for (int i = 1; i <= count; ++i) names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i) + extension);
    return names;
}

// ---------------------------------------------------------------- the platform's file services

TEST(DirectoryListing, ListsOrdinaryFilesOfTheExtensionWhateverTheirCase) {
    TempDir dir;
    dir.touchAll({"rc.cir", "Amp.Cir", "LOW.CIR", "abcdefgh.cir", "x.net", "ok.cirx", ".hidden.cir", "toolong12.cir",
                  "a.b.cir", "sp ace.cir", ".cir", "\xff\xfe.cir", "\xc3\xa7\xc3\xa3o.cir", "\xe6\x97\xa5.cir"});
    fs::create_directory(dir.at("folder.cir"));
    fs::create_symlink(dir.at("rc.cir"), dir.at("link.cir"));
    fs::create_symlink(dir.at("missing.cir"), dir.at("dangling.cir"));

    // With isListableName, names whose stem is longer than eight characters, has a second dot, a
    // blank or bytes outside plain ASCII are dropped. The extension matches in any case, and a
    // link to a file counts as a file.
    std::vector<std::string> names = platform::listFiles(dir.path(), ".CIR", isListableName, MaxListedFiles).names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Amp.Cir", "LOW.CIR", "abcdefgh.cir", "link.cir", "rc.cir"}));

    // Whatever the filter takes, hidden files, directories and broken links stay out.
    names = platform::listFiles(
        dir.path(), ".cir", [](std::string_view) { return true; }, MaxListedFiles).names;
    // Sorted only for the comparison. "x.net" and "ok.cirx" still fail the extension, and ".cir"
    // starts with a dot, so it counts as hidden.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Amp.Cir", "LOW.CIR", "a.b.cir", "abcdefgh.cir", "link.cir", "rc.cir",
                                               "sp ace.cir", "toolong12.cir", "\xc3\xa7\xc3\xa3o.cir",
                                               "\xe6\x97\xa5.cir", "\xff\xfe.cir"}));
}

TEST(DirectoryListing, UnreadableDirectoriesListNothing) {
    TempDir dir;
    dir.touch("plain.cir");
    // Covers a missing directory and a regular file used as a directory, each with and without a
    // trailing slash, plus an absent path under /proc. All of them yield an empty list rather than
    // an error.
    for (const std::string& directory : {dir.at("absent"), dir.at("absent/"), dir.at("plain.cir"), dir.at("plain.cir/"),
                                         std::string("/proc/no-such-directory")}) {
        EXPECT_TRUE(platform::listFiles(directory, ".CIR", isListableName, MaxListedFiles).names.empty()) << directory;
    }
}

TEST(DirectoryListing, TakesTheFirstInNameOrderAndCountsTheRest) {
    TempDir dir;
    std::vector<std::string> files = numberedNames("N", 30, ".CIR");
    files.push_back("N$.CIR");  // "$" comes before "." but its stem after "N"
    files.push_back("N.CIR");
    std::reverse(files.begin(), files.end());
    dir.touchAll(files);
    // A limit of 7 over 32 matching files. The files were created in reverse, so the seven kept
    // must be the first seven in name order, not the first seven read, and total still counts all
    // 32.
    const platform::FileList list = platform::listFiles(dir.path(), ".cir", isListableName, 7);
    EXPECT_EQ(list.names, (std::vector<std::string>{"N.CIR", "N$.CIR", "N01.CIR", "N02.CIR", "N03.CIR", "N04.CIR",
                                                    "N05.CIR"}));
    EXPECT_EQ(list.total, 32u);
    // With a limit of 100, all 32 come back.
    EXPECT_EQ(platform::listFiles(dir.path(), ".cir", isListableName, 100).names.size(), 32u);
}

TEST(DirectoryListing, FindsTheFileWhateverTheCaseAndPrefersTheExactSpelling) {
    TempDir dir;
    dir.touchAll({"rc.cir", "Mix.cir", "MIX.CIR", "mix.CIR"});
    fs::create_directory(dir.at("FOLDER.CIR"));
    struct Case {
        const char* stem;
        const char* extension;
        std::set<std::string> found;  // empty: none
    } cases[] = {
        {"RC", ".CIR", {"rc.cir"}},
        {"rc", ".cir", {"rc.cir"}},
        {"Rc", ".Cir", {"rc.cir"}},
        {"MIX", ".CIR", {"MIX.CIR"}},
        {"mix", ".cir", {"mix.CIR"}},
        {"Mix", ".CIR", {"Mix.cir"}},
        {"mIX", ".cir", {"Mix.cir", "MIX.CIR", "mix.CIR"}},
        {"folder", ".CIR", {}},
        {"absent", ".CIR", {}},
        {"rc", ".NET", {}},
    };
    // An exact spelling wins, so "MIX" finds "MIX.CIR". With no exact match, as for "mIX", any of
    // the case variants is accepted. A directory spelled like the file never counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + c.extension);
        // findFile is given the slashed directory and resolveFilePath the bare one, so both forms
        // are exercised.
        std::optional<std::string> found = platform::findFile(dir.slashed(), c.stem, c.extension);
        const std::string resolved = platform::resolveFilePath(dir.path(), c.stem, c.extension);
        // When nothing matches, resolveFilePath falls back to the directory joined with the stem
        // and extension as given.
        if (c.found.empty()) {
            EXPECT_FALSE(found.has_value());
            EXPECT_EQ(resolved, dir.at(std::string(c.stem) + c.extension));
            continue;
        }
        ASSERT_TRUE(found.has_value());
        // The path resolveFilePath builds must name the same file that findFile returned.
        EXPECT_EQ(c.found.count(fs::path(*found).filename().string()), 1u) << *found;
        EXPECT_EQ(resolved, dir.at(fs::path(*found).filename().string()));
    }
}

TEST(DirectoryListing, JoinsWithExactlyOneSeparator) {
    EXPECT_EQ(platform::joinPath("/a/b", "C.CIR"), "/a/b/C.CIR");
    EXPECT_EQ(platform::joinPath("/a/b/", "C.CIR"), "/a/b/C.CIR");
    EXPECT_EQ(platform::joinPath("/", "C.CIR"), "/C.CIR");
    // An empty directory leaves the name relative instead of putting it under the root.
    EXPECT_EQ(platform::joinPath("", "C.CIR"), "C.CIR");
}

// ---------------------------------------------------------------- the file selector

TEST(FileSelector, TwentyFilesPageOneColumnAtATime) {
    // Twenty files at eight rows per column. The first view shows F01 to F08 on the left and F09
    // to F16 on the right. Each Forward shifts one column, so the left column starts at F09 and
    // then at F17. On that last page F17 to F20 fill left rows 1 to 4 and the right column is
    // empty.
    TempDir dir;
    std::vector<std::string> files = numberedNames("F", 20, ".CIR");
    // Created in reverse, so the order shown has to come from sorting and not from creation.
    std::reverse(files.begin(), files.end());
    dir.touchAll(files);
    using G = Gesture;
    const G forward{G::Forward}, back{G::Back}, escape{G::Escape};
    struct Case {
        const char* name;
        std::vector<Gesture> gestures;
        std::string picked;
    } cases[] = {
        {"first view, left column", {{G::Left, 1}}, "F01"},
        {"first view, right column", {{G::Right, 8}}, "F16"},
        {"one forward", {forward, {G::Left, 1}}, "F09"},
        {"one forward, right column", {forward, {G::Right, 1}}, "F17"},
        {"two forward", {forward, forward, {G::Left, 4}}, "F20"},
        {"two forward: nothing on the right", {forward, forward, {G::Right, 1}, escape}, ""},
        {"two forward: below the last name", {forward, forward, {G::Left, 5}, escape}, ""},
        {"a third forward does nothing", {forward, forward, forward, {G::Left, 1}}, "F17"},
        {"back returns", {forward, forward, forward, back, {G::Left, 1}}, "F09"},
        {"back again", {forward, forward, back, back, {G::Left, 1}}, "F01"},
        {"back at the start does nothing", {back, {G::Left, 2}}, "F02"},
        {"escape", {escape}, ""},
    };
    for (const Case& c : cases) {
        // A fresh Rig per case, so each run has its own screen and input script.
        Rig rig;
        EXPECT_EQ(select(rig, dir.slashed(), c.gestures), c.picked) << c.name;
    }
}

TEST(FileSelector, PagesOnlyWhileANameFollowsTheNextColumn) {
    // Seventeen names: from 9 the next column would start at the last name, 17, which
    // the right column already shows.
    TempDir dir;
    dir.touchAll(numberedNames("F", 17, ".CIR"));
    const Gesture forward{Gesture::Forward};
    Rig rig;
    // After one Forward the left column shows F09 to F16 and the right shows F17. The second
    // Forward is refused, so left row 1 is still F09 and right row 1 is still F17.
    EXPECT_EQ(select(rig, dir.path(), {forward, forward, {Gesture::Left, 1}}), "F09");
    Rig right;
    EXPECT_EQ(select(right, dir.path(), {forward, forward, {Gesture::Right, 1}}), "F17");
}

TEST(FileSelector, TheRightColumnIsEmptyOnTheLastPage) {
    TempDir dir;
    dir.touchAll(numberedNames("F", 20, ".CIR"));
    Rig rig;
    const SelectorBox s = selectorBox(rig);
    const DialogBox& b = s.box;
    // The x of the line between the columns. Each column is counted strictly on its own side of
    // it.
    const int divider = b.x + b.width / 2 + 7;
    // Dark grey pixels of the names in a column's part of the list.
    auto written = [&](int x1, int x2) {
        int count = 0;
        for (int y = b.y + 8; y < b.y + SelectorHeight - 28; ++y)
            for (int x = x1; x <= x2; ++x) count += rig.screen.pixel(x, y) == colour::DarkGrey;
        return count;
    };
    // The start values make any lambda that never ran fail its later check: 0 fails EXPECT_GT, and
    // -1 fails EXPECT_EQ against 0.
    int firstLeft = 0, firstRight = 0, lastLeft = -1, lastRight = -1;
    // The pointer is parked on the button strip, away from the names, and the first view is
    // counted when the selector polls.
    rig.backend.move(s.escapeX(), s.buttonsY()).call([&] {
        firstLeft = written(b.x + 8, divider - 1);
        firstRight = written(divider + 1, b.x + b.width + 6);
    });
    play(rig.backend, s, {{Gesture::Forward}, {Gesture::Forward}});
    rig.backend.call([&] {
        lastLeft = written(b.x + 8, divider - 1);
        lastRight = written(divider + 1, b.x + b.width + 6);
    });
    play(rig.backend, s, {{Gesture::Escape}});
    // The escape queued above makes this return an empty name. The counts compared below are only
    // set while this call runs.
    EXPECT_EQ(selectFile(rig.ctx.gfx, Language::English, WishX, WishY, dir.slashed(), ".CIR"), "");
    EXPECT_GT(firstLeft, 0);
    EXPECT_GT(firstRight, 0);
    EXPECT_GT(lastLeft, 0);
    EXPECT_LT(lastLeft, firstLeft);  // four names instead of eight
    EXPECT_EQ(lastRight, 0);
}

// The first hundred by name, whatever the directory's order, and the count of the rest
// below them.
TEST(FileSelector, MoreThanAHundredFilesListTheFirstHundredByNameAndCountTheRest) {
    TempDir dir;
    const std::string circuits = dir.subdirectory("circuits");  // a title the same in every run
    // 37 and 130 share no factor, so i*37 mod 130 visits each of 0 to 129 once. The files N1000 to
    // N1129 are therefore created in a scrambled order.
    for (int i = 0; i < 130; ++i) std::ofstream(circuits + "N" + std::to_string(1000 + (i * 37) % 130) + ".cir") << "x";
    // Neither file qualifies: one has the wrong extension and the other has a stem longer than
    // eight characters.
    for (const char* other : {"other.NET", "toolongname.CIR"}) std::ofstream(circuits + other) << "x";
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) expected.push_back("N" + std::to_string(1000 + i));

    Rig rig;
    const SelectorBox s = selectorBox(rig);
    // The golden picture is taken while the first view is up, with the pointer at the left
    // column's x on the button strip.
    rig.backend.move(s.leftX(), s.buttonsY()).idle().call([&] {
        EXPECT_TRUE(test::matchesGolden(rig.screen, "toolkit/file_selector_more", s.box.x - 10, s.box.y - 30,
                                        s.box.x + s.box.width + 20, s.box.y + SelectorHeight + 10));
    });
    EXPECT_EQ(select(rig, circuits, {{Gesture::Escape}}), "");
    // Only N1000 to N1099 become dialog items. The other thirty matching files never reach the
    // items.
    EXPECT_EQ(listedNames(rig), expected);

    // The last page starts at 97: its names are the last four.
    Rig paged;
    // Twelve Forwards reach the page starting at 97. The thirteenth is refused because no name
    // follows that column, and left row 4 holds the hundredth name.
    std::vector<Gesture> toTheEnd(13, Gesture{Gesture::Forward});
    toTheEnd.push_back({Gesture::Left, 4});
    EXPECT_EQ(select(paged, circuits, toTheEnd), expected[99]);
}

TEST(FileSelector, SortsByPlainCharacterCodes) {
    TempDir dir;
    dir.touchAll({"b.cir", "B.CIR", "a_.cir", "A1.cir", "$x.cir", "-y.cir", "Z.cir", "9.cir"});
    Rig rig;
    EXPECT_EQ(select(rig, dir.path(), {{Gesture::Escape}}), "");
    // Plain byte order puts "$" and "-" before digits, digits before capitals and capitals before
    // lower case. Names are shown without their extension.
    EXPECT_EQ(listedNames(rig), (std::vector<std::string>{"$x", "-y", "9", "A1", "B", "Z", "a_", "b"}));
}

TEST(FileSelector, NoListableFileGivesTheQuestionMarkAndDrawsNothing) {
    TempDir dir;
    dir.touchAll({"x.NET", ".hidden.CIR", "much-too-long.CIR", "\xff.CIR"});
    // Every file present fails the filter, and the other two paths are not directories. Each time
    // selectFile returns NoFileFound without polling input or drawing over the pattern.
    for (const std::string& directory : {dir.path(), dir.at("absent/"), dir.at("x.NET/")}) {
        Rig rig;
        test::paintPattern(rig.screen);
        const auto before = test::snapshot(rig.screen);
        EXPECT_EQ(selectFile(rig.ctx.gfx, Language::English, WishX, WishY, directory, ".CIR"), NoFileFound) << directory;
        EXPECT_TRUE(test::snapshot(rig.screen) == before) << directory;
        EXPECT_EQ(rig.backend.polls(), 0) << directory;
    }
}

TEST(FileSelector, PutsTheScreenBackWhateverTheWayOut) {
    TempDir dir;
    dir.touchAll(numberedNames("F", 20, ".CIR"));
    // The two ways out: Escape, and a pick from the right column after one Forward.
    const std::vector<Gesture> ways[] = {{{Gesture::Escape}}, {{Gesture::Forward}, {Gesture::Right, 3}}};
    for (const auto& gestures : ways) {
        Rig rig;
        test::paintPattern(rig.screen);
        const auto before = test::snapshot(rig.screen);
        select(rig, dir.path(), gestures);
        // Either way out must restore the painted pattern exactly.
        EXPECT_TRUE(test::snapshot(rig.screen) == before);
    }
}

TEST(FileSelector, ListsFilesInDirectoriesWithAnyBytesInTheirNames) {
    TempDir dir;
    // The directory name's bytes go through unchanged: listing, picking and resolving all work
    // under it.
    const std::string odd = dir.subdirectory("\xc3\xa7\xc3\xa3o-\xe6\x97\xa5-\xff");
    std::ofstream(odd + "Amp.cir") << "x";
    Rig rig;
    EXPECT_EQ(select(rig, odd, {{Gesture::Left, 1}}), "Amp");
    // Resolution ignores case, so "AMP" with ".CIR" finds the file spelled "Amp.cir".
    EXPECT_EQ(platform::resolveFilePath(odd, "AMP", ".CIR"), odd + "Amp.cir");
}

TEST(FileSelector, ShownDirectoriesAreCodePage860AndKeepTheirEnd) {
    EXPECT_EQ(shownDirectory("/tmp/", 16, 13), "/tmp/");
    // The path is 19 characters, more than the first limit of 16. It is shown as "... " followed
    // by its last 13 characters, 13 being the second argument.
    EXPECT_EQ(shownDirectory("/home/ana/circuits/", 16, 13), "... ana/circuits/");
    EXPECT_EQ(shownDirectory("/a/\xc3\xa7\xc3\xa3o/", 16, 13), "/a/\x87\x84o/");
    EXPECT_EQ(shownDirectory("/a/\xe6\x97\xa5\xff/", 16, 13), "/a//");  // what code page 860 lacks is left out
    // The kept tail may be the whole path. Eleven characters exceed 10, so "... " is prefixed to
    // all 11, while a path of exactly 10 characters is shown as it is.
    EXPECT_EQ(shownDirectory("/abcdefghi*", 10, 11), "... /abcdefghi*");
    EXPECT_EQ(shownDirectory("/abcdefgh*", 10, 11), "/abcdefgh*");
}

TEST(FileSelector, GoldenPicture) {
    TempDir dir;
    const std::string circuits = dir.subdirectory("circuits");
    for (const char* name :
         {"AMP1", "amp2", "Filter", "BANDPASS", "rc", "RLC-3", "notch", "Tone_2", "mixer", "OSC", "bridge", "ladder"})
        std::ofstream(circuits + name + ".CIR") << "x";
    Rig rig;
    // A cyan backdrop, so the picture shows where the dialog's frame ends.
    rig.ctx.painter.setFillStyle(1, colour::Cyan);
    rig.ctx.painter.bar(0, 0, 639, 479);
    const SelectorBox s = selectorBox(rig);
    // The picture is compared while the pointer rests on row 3 of the left column.
    rig.backend.move(s.leftX(), s.rowY(3)).idle().call([&] {
        EXPECT_TRUE(test::matchesGolden(rig.screen, "toolkit/file_selector", s.box.x - 30, s.box.y - 60,
                                        s.box.x + s.box.width + 40, s.box.y + SelectorHeight + 30));
    });
    play(rig.backend, s, {{Gesture::Escape}});
    EXPECT_EQ(selectFile(rig.ctx.gfx, Language::English, WishX, WishY, circuits, ".CIR"), "");
}

// ---------------------------------------------------------------- the file dialog

struct DialogRun {
    std::string directory;
    std::string name;
    FileDialogChoice choice;
};

// Queues the input first, since fileDialog blocks and consumes the script. directory and name are
// taken by value and copied into the result, which fileDialog edits in place. The outside choice
// is only a start value that the call overwrites.
DialogRun runFileDialog(Rig& rig, std::string directory, std::string name, const std::function<void(Rig&)>& input) {
    input(rig);
    DialogRun run{directory, name, FileDialogChoice::outside};
    run.choice =
        fileDialog(rig.ctx.gfx, rig.ctx.settings.language, WishX, WishY, "Load", ".CIR", run.directory, run.name);
    EXPECT_TRUE(rig.backend.scriptDone()) << "the dialog ended before its script";
    return run;
}

// Items 1 and 2 show the directory and the name with its extension, "--" is a separator, and items
// 3 to 5 are the choices. Item 4 uses the caller's action word.
TEST(FileDialog, TheScriptShowsDirectoryNameAndChoices) {
    EXPECT_EQ(fileDialogScript(Language::English, "Load", ".CIR", "/tmp/", "AMP"),
              "01Subdir : /tmp/!02Name   : AMP.CIR!--!03- Diretory!04- Load!05- Abort");
    EXPECT_EQ(fileDialogScript(Language::Portuguese, "Gravar", ".NET", "/home/ana/circuits/", ""),
              cp860("01Subdir : ... ana/circuits/!02Nome   : .NET!--!03- Diretório!04- Gravar!05- Abortar"));
}

// endWithSeparator appends "/" only when it is missing, and an empty directory becomes the root.
TEST(FileDialog, TheDirectoryGetsItsSeparator) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "/"}, {"/", "/"}, {"/tmp", "/tmp/"}, {"/tmp/", "/tmp/"}, {".", "./"}};
    for (const auto& [given, expected] : cases) {
        std::string directory = given;
        endWithSeparator(directory);
        EXPECT_EQ(directory, expected) << given;
    }
}

TEST(FileDialog, ReturnsTheChosenRowAndLeavesTheScreenAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Rig&)> input;
        FileDialogChoice choice;
    } cases[] = {
        {"abort", [](Rig& r) { choose(r, FileDialogChoice::abort); }, FileDialogChoice::abort},
        {"outside",
         [](Rig& r) {
             // A quick click at (5, 5), far from the dialog, ends it with the outside choice.
             test::waitForDialog(r);
             r.backend.move(5, 5).quickClick();
         },
         FileDialogChoice::outside},
        {"action with a name", [](Rig& r) { choose(r, FileDialogChoice::action); }, FileDialogChoice::action},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        test::paintPattern(rig.screen);
        const auto before = test::snapshot(rig.screen);
        DialogRun run = runFileDialog(rig, "/tmp", "AMP", c.input);
        EXPECT_EQ(run.choice, c.choice);
        // Every way out adds the missing separator and keeps the name unchanged.
        EXPECT_EQ(run.directory, "/tmp/");
        EXPECT_EQ(run.name, "AMP");
        // None of these exits is an error, so nothing beeps.
        EXPECT_EQ(rig.backend.beeps(), 0);
        EXPECT_TRUE(test::snapshot(rig.screen) == before);
    }
}

TEST(FileDialog, TheActionWithoutANameSaysInvalidName) {
    Rig rig;
    int messageY = 0;
    DialogRun run = runFileDialog(rig, "/tmp", "", [&](Rig& r) {
        choose(r, FileDialogChoice::action);
        test::waitForDialog(r);
        // The pointer's top limit is read while the message is open, which gives the message box's
        // vertical position.
        r.backend.call([&] { messageY = r.backend.limitY1(); });
        test::dismissMessage(r);
    });
    EXPECT_EQ(run.choice, FileDialogChoice::action);
    // The single beep comes from the invalid-name message.
    EXPECT_EQ(rig.backend.beeps(), 1);
    EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, "Invalid name");
    EXPECT_EQ(messageY, WishY + 50 + 30);  // asked for 50 below the dialog, placed 30 lower
}

TEST(FileDialog, TheNameFieldTakesOnlyWhatAFileNameMayHold) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        std::string result;
    } cases[] = {
        {"typing replaces the name", {'N', 'E', 'W', key::Enter}, "NEW"},
        {"an arrow keeps the name to add to it", {key::Extended, key::Right, '2', key::Enter}, "AMP2"},
        {"a dot cannot be typed", {'a', 'b', '.', 'c', key::Enter}, "abc"},
        {"at most eight characters", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', key::Enter}, "abcdefgh"},
        {"letters, digits, dollar, dash, underscore",
         {key::Backspace, key::Backspace, key::Backspace, 'R', '-', '1', '_', '$', 'z', key::Enter},
         "R-1_$z"},
        {"no blanks, slashes or accents", {' ', '/', '\\', 0x87, '*', key::Enter}, "AMP"},
        {"Escape keeps the name", {'x', 'y', key::Escape}, "AMP"},
    };
    // Each case opens the name field on "AMP". A first printable key replaces the whole name, an
    // extended arrow first keeps it for appending, and refused keys such as the dot, blanks,
    // slashes and byte 0x87 are dropped.
    for (const Case& c : cases) {
        Rig rig;
        DialogRun run = runFileDialog(rig, "/tmp", "AMP", [&](Rig& r) {
            choose(r, FileDialogChoice::name);
            test::keysIntoField(r, c.keys);
        });
        EXPECT_EQ(run.choice, FileDialogChoice::name) << c.name;
        EXPECT_EQ(run.name, c.result) << c.name;
        EXPECT_EQ(run.directory, "/tmp/") << c.name;
    }
}

TEST(FileDialog, TheDirectoryFieldTakesPathsUpToItsLimit) {
    // Extended Delete empties the field before the typed path.
    const std::vector<int> clear = {key::Extended, key::Delete};
    const std::string longPath = "/a234567890/b234567890/c234567890/d234567890/e234567890";
    struct Case {
        const char* name;
        std::string directory;
        std::vector<std::vector<int>> keys;
        std::string result;
    } cases[] = {
        {"slashes and dots", "/tmp", {clear, {'.', '.', '/', 'x', '_', 'Y', '-', '1', key::Enter}}, "../x_Y-1"},
        {"at most 47 characters",
         "/tmp",
         {clear, std::vector<int>(longPath.begin(), longPath.end()), {key::Enter}},
         longPath.substr(0, 47)},
        {"a long path is shortened only by hand",
         longPath + "/f234567890",
         {{key::Backspace, key::Enter}},
         longPath + "/f234567890"},
        {"typing onto a long path adds nothing", longPath, {{'z', key::Enter}}, longPath + "/"},
        {"typing goes on at the end of the path", "/tmp", {{'x', key::Enter}}, "/tmp/x"},
        {"blanks and stars are refused", "/tmp", {{' ', '*', '?', key::Enter}}, "/tmp/"},
        {"Escape keeps the directory", "/tmp", {{key::Backspace, key::Escape}}, "/tmp/"},
        {"untouched bytes stay as they were", "/tmp/\xe6\x97\xa5\xff", {{key::Enter}}, "/tmp/\xe6\x97\xa5\xff/"},
        {"edited, the code page 860 letters come back",
         "/tmp/\xc3\xa7\xc3\xa3o\xe6\x97\xa5",
         {{key::Backspace, 'x', key::Enter}},
         "/tmp/\xc3\xa7\xc3\xa3ox"},
    };
    // The field opens on the directory with its separator already added, so typing continues after
    // the "/". A path already at or past 47 characters accepts no more typing, and a Backspace
    // removes the added separator.
    for (const Case& c : cases) {
        Rig rig;
        DialogRun run = runFileDialog(rig, c.directory, "AMP", [&](Rig& r) {
            choose(r, FileDialogChoice::directory);
            test::waitForDialog(r);
            for (const auto& group : c.keys) r.backend.keys(group);
        });
        EXPECT_EQ(run.choice, FileDialogChoice::directory) << c.name;
        EXPECT_EQ(run.directory, c.result) << c.name;
        // Typing never grows the path past DirectoryFieldMaxLength, but a longer given path keeps
        // its length plus the added separator, hence the max.
        EXPECT_LE(run.directory.size(), std::max(DirectoryFieldMaxLength, c.directory.size() + 1)) << c.name;
        EXPECT_EQ(run.name, "AMP") << c.name;
    }
}

TEST(FileDialog, TheListGivesTheNameAndItsFileOpens) {
    TempDir dir;
    dir.touchAll({"rc.cir", "Amp.Cir", "notes.txt"});
    Rig rig;
    const SelectorBox s = selectorBox(rig);
    DialogRun run = runFileDialog(rig, dir.path(), "OLD", [&](Rig& r) {
        choose(r, FileDialogChoice::list);
        // Left row 2 is "rc", because "Amp" sorts before it and notes.txt is not listed.
        play(r.backend, s, {{Gesture::Left, 2}});
    });
    EXPECT_EQ(run.choice, FileDialogChoice::list);
    EXPECT_EQ(run.name, "rc");
    EXPECT_EQ(rig.backend.beeps(), 0);
    // The picked stem, resolved with ".CIR" regardless of case, opens the existing "rc.cir".
    std::ifstream opened(platform::resolveFilePath(run.directory, run.name, ".CIR"));
    EXPECT_TRUE(opened.good());
}

TEST(FileDialog, LeavingTheListWithEscapeEmptiesTheName) {
    TempDir dir;
    dir.touch("rc.cir");
    Rig rig;
    const SelectorBox s = selectorBox(rig);
    DialogRun run = runFileDialog(rig, dir.path(), "OLD", [&](Rig& r) {
        choose(r, FileDialogChoice::list);
        play(r.backend, s, {{Gesture::Escape}});
    });
    EXPECT_EQ(run.choice, FileDialogChoice::list);
    // Leaving the list with Escape clears the old name, while the choice still reports the list.
    EXPECT_EQ(run.name, "");
}

TEST(FileDialog, ADirectoryWithoutMatchesSaysFileNotFound) {
    TempDir dir;
    dir.touchAll({"rc.net", "rc.cir.bak", ".rc.cir", "\xc3\xa7.cir"});
    // No file here passes the filter, and the other two paths are not directories. The list choice
    // then shows "File not found", which the script dismisses, and returns with the name cleared.
    for (const std::string& directory : {dir.path(), dir.at("absent"), dir.at("rc.net")}) {
        SCOPED_TRACE(directory);
        Rig rig;
        test::paintPattern(rig.screen);
        const auto before = test::snapshot(rig.screen);
        DialogRun run = runFileDialog(rig, directory, "OLD", [](Rig& r) {
            choose(r, FileDialogChoice::list);
            test::dismissMessage(r);
        });
        EXPECT_EQ(run.choice, FileDialogChoice::list);
        EXPECT_EQ(run.name, "");
        // The separator is added even to a path that names a file.
        EXPECT_EQ(run.directory, directory + "/");
        EXPECT_EQ(rig.backend.beeps(), 1);
        EXPECT_EQ(rig.ctx.gfx.dialogs.item(1).text, "File not found");
        EXPECT_TRUE(test::snapshot(rig.screen) == before);
    }
}

TEST(FileDialog, GoldenPicture) {
    Rig rig;
    rig.ctx.settings.language = Language::Portuguese;
    rig.ctx.painter.setFillStyle(1, colour::Cyan);
    rig.ctx.painter.bar(0, 0, 639, 479);
    std::string directory = "/home/ana/circuitos";
    std::string name = "FILTRO";
    // The script is built from the slashed directory, matching what fileDialog shows after adding
    // the separator, so probeDialog finds the same box.
    const std::string script = fileDialogScript(Language::Portuguese, "Carregar", ".CIR", directory + "/", name);
    const DialogBox box = test::probeDialog(rig, WishX, WishY, cp860("Arquivos"), script);
    // The picture is taken with the pointer on the action row.
    test::pointAt(rig, static_cast<int>(FileDialogChoice::action));
    rig.backend.call([&] {
        EXPECT_TRUE(test::matchesGolden(rig.screen, "toolkit/file_dialog_pt", box.x - 30, box.y - 60,
                                        box.x + box.width + 40, box.y + box.height + 30));
    });
    // Abort is queued after the picture, and fileDialog then replays the whole script.
    choose(rig, FileDialogChoice::abort);
    EXPECT_EQ(fileDialog(rig.ctx.gfx, Language::Portuguese, WishX, WishY, "Carregar", ".CIR", directory, name),
              FileDialogChoice::abort);
}

// ---------------------------------------------------------------- the callers' loop

TEST(AskFileName, RepeatsUntilANameIsChosenOrTheUserAborts) {
    TempDir dir;
    dir.touch("Amp.cir");
    Rig rig;
    const SelectorBox s = selectorBox(rig);
    platform::HeadlessBackend& b = rig.backend;
    // The queued steps walk askFileName through each reopening. First, action with an empty name
    // gives "Invalid name". Then come a click outside, Escape from the list, and typing NEW into
    // the name. Finally action is chosen and accepted.
    choose(rig, FileDialogChoice::action);
    test::dismissMessage(rig);  // "Invalid name"
    test::waitForDialog(rig);
    b.move(5, 5).quickClick();  // outside: shown again
    choose(rig, FileDialogChoice::list);
    play(b, s, {{Gesture::Escape}});
    choose(rig, FileDialogChoice::name);
    test::keysIntoField(rig, {'N', 'E', 'W', key::Enter});
    choose(rig, FileDialogChoice::action);

    // The name starts empty, which is why the first action is refused.
    std::string directory = dir.path(), name;
    EXPECT_TRUE(askFileName(rig.ctx.gfx, Language::English, "Save", ".CIR", directory, name));
    EXPECT_TRUE(b.scriptDone());
    EXPECT_EQ(name, "NEW");
    // The loop also leaves the directory with its separator added.
    EXPECT_EQ(directory, dir.slashed());
    // Only the invalid-name message beeps; the outside click and the Escape from the list do not.
    EXPECT_EQ(b.beeps(), 1);

    Rig again;
    // A fresh Rig whose only step is Abort, so askFileName returns false on the first showing.
    choose(again, FileDialogChoice::abort);
    EXPECT_FALSE(askFileName(again.ctx.gfx, Language::English, "Save", ".CIR", directory, name));
    EXPECT_TRUE(again.backend.scriptDone());
}

// A click outside shows the dialog again; Escape gives up as "Abort" does.
TEST(AskFileName, EscapeAborts) {
    Rig rig;
    test::waitForDialog(rig);
    rig.backend.move(5, 5).quickClick();
    test::waitForDialog(rig);
    rig.backend.key(key::Escape);
    std::string directory = "/tmp/", name = "AMP";
    EXPECT_FALSE(askFileName(rig.ctx.gfx, Language::English, "Save", ".CIR", directory, name));
    EXPECT_TRUE(rig.backend.scriptDone());
    // Giving up leaves the name as it was.
    EXPECT_EQ(name, "AMP");
}

TEST(AskFileName, PickingFromTheListGoesAhead) {
    TempDir dir;
    dir.touch("Amp.cir");
    Rig rig;
    const SelectorBox s = selectorBox(rig);
    choose(rig, FileDialogChoice::list);
    play(rig.backend, s, {{Gesture::Left, 1}});
    std::string directory = dir.path(), name;
    // A pick from the list ends the loop with that stem, without choosing action afterwards.
    EXPECT_TRUE(askFileName(rig.ctx.gfx, Language::English, "Load", ".CIR", directory, name));
    EXPECT_EQ(name, "Amp");
}

}  // namespace
}  // namespace tirenka
