#include "app/ImportFlag.h"

#include "game/content/Data.h"
#include "game/content/Localization.h"
#include "game/pictures/PendingPuzzle.h"
#include "game/pictures/PictureImport.h"

#include <filesystem>

namespace app {

namespace ImportFlag {

std::string Run(const std::string& file) {
    game::PictureImport import(file, std::filesystem::path(file).filename().string());
    import.Finish();
    auto kept = import.Keep();
    if (kept) {
        game::PendingPuzzle::Set(std::move(*kept));
        return {};
    }
    const std::string english = "en";
    std::string message =
        file + ": " +
        game::LocalizeIn(game::Data::lang(), game::PictureImport::MessageKey(import.Failed()),
                         &english, false);
    if (!import.ReadError().empty()) message += " (" + import.ReadError() + ")";
    return message;
}

} // namespace ImportFlag

} // namespace app
