/*
 * Asks the user for a directory and a file name through a dialog of five item rows plus a
 * separator: directory, name, separator, list, action and abort. fileDialog runs the dialog once,
 * restoring the screen, and then does what the chosen row asks: it edits the directory or the name
 * in a text field, takes a name from the file selector, or warns about an empty name. askFileName
 * repeats fileDialog until the user aborts or has a non-empty name chosen through list or action.
 * The directory is edited in code page 860 and kept in UTF-8, and it gets its trailing "/" before
 * each showing.
 */
#include "toolkit/file_dialog.h"

#include "core/codepage860.h"
#include "core/text_entries.h"
#include "core/text_tables.h"
#include "toolkit/char_set.h"
#include "toolkit/dialog.h"
#include "toolkit/file_selector.h"
#include "toolkit/message_box.h"
#include "toolkit/text_field.h"
#include "toolkit/dialog_places.h"

namespace tirenka {

namespace {

constexpr int ShownDirectoryLimit = 16;
// A directory longer than 16 characters is shown as "... " and its last 13 characters. For
// example, "/home/user/circuits/" (20 characters) becomes "... ser/circuits/".
constexpr int ShownDirectoryKept = 13;

std::string messageScript(int entry, Language language) {
    // The "01" prefix makes the message a one-item dialog whose item has code 1.
    return "01" + std::string(text(TextTableId::Message, entry, language));
}

// "Name" padded with blanks, or cut, to the length of "Subdir", so that the colons align.
std::string nameLabel(Language language) {
    std::string padded = labelText(labelEntry::Name, language);
    // A 4-character name label beside a 6-character subdirectory label gains two blanks.
    padded.resize(labelText(labelEntry::Subdir, language).size(), ' ');
    return padded;
}

// The field edits the directory as the dialogs show it, in code page 860; a directory
// left as it was keeps its exact bytes, even those code page 860 lacks. A path is edited
// at its end (a folder typed after it, Backspace towards its parent): typed over whole,
// a folder's name would be taken from where the program started.
void editDirectory(Graphics& g, Language language, int x, int y, std::string& directory) {
    const std::string blanks(20, ' ');
    const std::string shown = utf8ToCp860(directory);
    std::string edited = shown;
    // The field starts at the end of the text, holds up to 47 characters and accepts only
    // directoryChars.
    editTextField(g, x, y + 50, blanks + labelText(labelEntry::Subdir, language) + blanks, edited, 0,
                  static_cast<int>(DirectoryFieldMaxLength), directoryChars(), FieldStart::atEnd);
    // An unchanged text is not converted back, so bytes with no code page 860 form survive.
    if (edited != shown) directory = cp860ToUtf8(edited);
}

void editName(Graphics& g, Language language, int x, int y, std::string& name) {
    // The name field starts from the current name and takes up to 8 fileNameChars.
    editTextField(g, x + 50, y + 50, "  " + labelText(labelEntry::Name, language) + "  ", name, 0,
                  static_cast<int>(FileNameMaxLength), fileNameChars());
}

void takeNameFromList(Graphics& g, Language language, int x, int y, std::string_view extension, const std::string& directory,
                      std::string& name) {
    name = selectFile(g, language, x, y, directory, extension);
    // When the user leaves the selector with "ESC", name is empty, so askFileName does not accept
    // that list choice.
    if (name != NoFileFound) return;
    showMessage(g, MainDialogPlace.x, MainDialogPlace.y, labelText(labelEntry::Attention, language),
                messageScript(messageEntry::FileNotFound, language),
                true);
    // The "?" marker is not kept as a name.
    name.clear();
}

}  // namespace

void endWithSeparator(std::string& directory) {
    // An empty directory becomes "/".
    if (directory.empty() || directory.back() != '/') directory.push_back('/');
}

std::string fileDialogScript(Language language, std::string_view actionCaption, std::string_view extension,
                             const std::string& directory, std::string_view name) {
    // The "--" item reads as code 0, which makes a separator. Each item's text is cut at 32
    // characters, so a long name row may be shortened.
    return "01" + labelText(labelEntry::Subdir, language) + " : " +
           shownDirectory(directory, ShownDirectoryLimit, ShownDirectoryKept) + "!02" + nameLabel(language) + " : " +
           std::string(name) + std::string(extension) + "!--!03- " + labelText(labelEntry::Directory, language) +
           "!04- " + std::string(actionCaption) + "!05- " + labelText(labelEntry::Abort, language);
}

FileDialogChoice fileDialog(Graphics& g, Language language, int x, int y, std::string_view actionCaption,
                            std::string_view extension, std::string& directory, std::string& name) {
    // The separator is added first, so the script shows the directory as it will be joined to the
    // name.
    endWithSeparator(directory);
    SavedRegion saved;
    const std::string script = fileDialogScript(language, actionCaption, extension, directory, name);
    auto choice =
        static_cast<FileDialogChoice>(runDialog(g, x, y, labelText(labelEntry::Files, language), script, saved, true));
    // A click outside shows the dialog again; Escape gives up as "Abort" does.
    if (choice == FileDialogChoice::outside && g.lastPointer().escape) choice = FileDialogChoice::abort;
    switch (choice) {
        case FileDialogChoice::directory:
            editDirectory(g, language, x, y, directory);
            break;
        case FileDialogChoice::name:
            editName(g, language, x, y, name);
            break;
        case FileDialogChoice::list:
            takeNameFromList(g, language, x, y, extension, directory, name);
            break;
        case FileDialogChoice::action:
            // The action row is accepted only with a name; otherwise the warning is shown and
            // askFileName loops.
            if (name.empty())
                showMessage(g, x, y + 50, labelText(labelEntry::Error, language),
                            messageScript(messageEntry::InvalidName, language), true);
            break;
        case FileDialogChoice::abort:
        case FileDialogChoice::outside:
            break;
    }
    return choice;
}

bool askFileName(Graphics& g, Language language, std::string_view actionCaption, std::string_view extension,
                 std::string& directory, std::string& name) {
    for (;;) {
        // Edits, a plain outside click and an empty-name action all end in the dialog being shown
        // again with the updated directory and name.
        const FileDialogChoice choice = fileDialog(g, language, MainDialogPlace.x, MainDialogPlace.y, actionCaption, extension, directory, name);
        if (choice == FileDialogChoice::abort) return false;
        if ((choice == FileDialogChoice::list || choice == FileDialogChoice::action) && !name.empty()) return true;
    }
}

}  // namespace tirenka
