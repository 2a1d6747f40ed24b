#include "files/save_target.h"

#include <filesystem>

#include "files/file_command_texts.h"
#include "platform/directory_listing.h"
#include "core/text_entries.h"
#include "toolkit/file_dialog.h"

namespace tirenka {

std::optional<std::string> chooseSaveTarget(Context& ctx, std::string& name, std::string_view extension) {
    std::string& directory = ctx.state.workingDirectory;
    if (!askFileName(ctx.gfx, ctx.settings.language, labelText(ctx, labelEntry::Save), extension, directory, name))
        return {};
    std::string path = platform::resolveFilePath(directory, name, extension);
    ctx.state.filePath = path;
    std::error_code error;
    if (std::filesystem::exists(path, error) && !confirmReplace(ctx, name + std::string(extension))) return {};
    return path;
}

}  // namespace tirenka
