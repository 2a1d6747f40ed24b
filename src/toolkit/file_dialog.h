#pragma once
// The file dialog through which every file is named: it shows the working directory and
// the file name, lets the user type either, pick an existing file from the file
// selector, confirm the action or abort.
#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/graphics.h"
#include "core/language.h"

namespace tirenka {

inline constexpr std::size_t DirectoryFieldMaxLength = 47;

// The rows of the dialog; `outside` is a click outside it (Escape answers `abort`).
enum class FileDialogChoice { outside = 0, directory = 1, name = 2, list = 3, action = 4, abort = 5 };

// Adds the "/" that separates the directory from a file name; an empty directory
// becomes the root.
void endWithSeparator(std::string& directory);

// The dialog's items for a directory that already ends with its separator.
std::string fileDialogScript(Language language, std::string_view actionCaption, std::string_view extension,
                             const std::string& directory, std::string_view name);

// Runs the dialog once at (x, y) for a file of the extension (".CIR", with its dot) and
// does what the chosen row asks: edits the directory or the name in a text field, takes
// a name from the file selector ("File not found" and an empty name when it has none),
// or, for the action with an empty name, says "Invalid name". Directory and name are
// changed in place; the directory keeps its separator.
FileDialogChoice fileDialog(Graphics& g, Language language, int x, int y, std::string_view actionCaption,
                            std::string_view extension, std::string& directory, std::string& name);

// Shows the file dialog at the main dialog place until the user has a name and chose it from the
// list or confirmed the action (true), or aborted (false).
bool askFileName(Graphics& g, Language language, std::string_view actionCaption, std::string_view extension,
                 std::string& directory, std::string& name);

}  // namespace tirenka
