#include "app/AssetCheck.h"

#include "app/ShippedAssets.h"
#include "engine/assets/Assets.h"

#include <filesystem>
#include <map>
#include <vector>

namespace app {

namespace AssetCheck {
namespace {

// Past this many names a list of what is missing ends with a count.
constexpr size_t namesTold = 10;

bool Optional(std::string_view asset) {
    return asset.starts_with("music/");
}

std::string_view FolderOf(std::string_view asset) {
    const size_t slash = asset.find('/');
    return slash == std::string_view::npos ? std::string_view{} : asset.substr(0, slash + 1);
}

// The missing files (in the list's order), a folder that lacks all its files named once.
std::string Describe(const std::vector<std::string_view>& missing) {
    std::map<std::string_view, size_t> shippedIn;
    for (const std::string_view asset : ShippedAssets())
        ++shippedIn[FolderOf(asset)];
    std::vector<std::string> names;
    for (size_t first = 0; first < missing.size();) {
        const std::string_view folder = FolderOf(missing[first]);
        size_t end = first;
        while (end < missing.size() && FolderOf(missing[end]) == folder)
            ++end;
        if (!folder.empty() && end - first == shippedIn[folder])
            names.push_back(std::string(folder) + " (all " + std::to_string(end - first) +
                            " files)");
        else
            names.insert(names.end(), missing.begin() + long(first), missing.begin() + long(end));
        first = end;
    }
    std::string text;
    for (size_t i = 0; i < names.size() && i < namesTold; ++i)
        text += (i ? ", " : "") + names[i];
    if (names.size() > namesTold)
        text += " and " + std::to_string(names.size() - namesTold) + " more";
    return text;
}

} // namespace

Findings Check() {
    const std::string& folder = engine::Assets::Root();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return {"the assets folder " + folder + " is missing", {}};
    std::vector<std::string_view> needed, optional;
    size_t present = 0;
    for (const std::string_view asset : ShippedAssets()) {
        if (engine::Assets::Exists(std::string(asset)))
            ++present;
        else
            (Optional(asset) ? optional : needed).push_back(asset);
    }
    Findings findings;
    if (present == 0)
        findings.problem = "the assets folder " + folder + " does not hold the game's assets";
    else if (!needed.empty())
        findings.problem = "the assets folder " + folder + " lacks " + Describe(needed);
    if (!optional.empty())
        findings.notice = "no music: the assets folder " + folder + " lacks " + Describe(optional) +
                          "; the game plays on without it";
    return findings;
}

} // namespace AssetCheck

} // namespace app
