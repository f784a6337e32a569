#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Picture;

// Assets by path below the assets folder, the folder of supplied files and the persistent
// data folder. A missing asset is null, never an error.
class Assets {
public:
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    static std::string FullPath(const std::string& assetPath);

    // No picture of the game is larger; a far larger file is taken for a damaged one.
    static constexpr int maxPictureSide = 4096;

    // A picture by asset path, with or without ".png"/".jpg"; loaded once and shared. A PNG
    // larger than maxSide on either side, or a file that is not the picture its name says, is
    // refused with a line in the log and reads as missing. A PNG larger than a level picture
    // has its pixels read when they are first asked for (drawn); damage found only then draws
    // it transparent, with a line in the log.
    static std::shared_ptr<Picture> LoadPicture(const std::string& assetPath,
                                                int maxSide = maxPictureSide);
    // Files that arrive after the start: a browser fetches each when it is first wanted. An
    // expected picture asked for before its file is there is a picture of this size that draws
    // nothing until the file arrives, and is wanted when it would first be drawn.
    static void ExpectPicture(const std::string& assetPath, int width, int height);
    static void ExpectFile(const std::string& assetPath);
    // An expected file (a path below the assets folder, as opened) that has not arrived yet.
    static bool OnItsWay(const std::string& file);
    // A file on its way is needed now: the listener hears of it once.
    static void Want(const std::string& file);
    static void SetWantListener(std::function<void(const std::string& assetPath)> listener);
    // An expected file that will not come (it could not be fetched): from now on it is missing.
    static void GiveUp(const std::string& assetPath);
    // There, or on its way.
    static bool Exists(const std::string& assetPath);
    static void ForgetPictures();
    // Forgets only the misses, so that a picture that arrived since (a browser fetches some
    // after the start) is read when it is asked for again.
    static void ForgetMissingPictures();
    // Asset paths of pictures asked for but missing since the last ForgetPictures.
    static std::vector<std::string> MissingPictures();

    // Supplied files live in the "supplied" folder of the assets.
    static std::string SuppliedFolder();
    // A "file://" request for a local file as text; nullopt when it cannot be read.
    static std::optional<std::string> RequestText(const std::string& url);
    // A "file://" request for a local picture file (PNG or JPEG); null when it cannot be read.
    static std::shared_ptr<Picture> RequestPicture(const std::string& url);

    static void SetDataFolder(const std::string& folder);
    static const std::string& DataFolder();
};

} // namespace engine
