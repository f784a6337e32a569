#include "app/PicturesState.h"

#include "app/DumpValues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/pictures/KeptPictures.h"
#include "game/pictures/PictureImporter.h"
#include "game/windows/PictureMade.h"

using namespace game;

namespace app {

namespace PicturesState {
namespace {
using DumpValues::Shown;
using DumpValues::TextOf;
using nlohmann::json;

json WindowState(const PictureMade* made) {
    if (!made) return {{"shown", false}};
    const auto shown = [](const auto* part) { return part && Shown(part->gameObject); };
    return {{"shown", made->IsShown()},
            {"working", Shown(made->working)},
            {"heading", TextOf(made->heading)},
            {"title", shown(made->title) ? TextOf(made->title) : ""},
            {"facts", shown(made->facts) ? TextOf(made->facts) : ""},
            {"note", shown(made->note) ? TextOf(made->note) : ""},
            {"picture", shown(made->preview) ? DumpValues::Fingerprint(made->preview->sprite.get())
                                             : json(nullptr)},
            {"play", shown(made->play)},
            {"later", shown(made->later)}};
}

} // namespace

void AddTo(json& state) {
    json kept = json::array();
    for (const KeptPictures::Picture& picture : KeptPictures::Current().All())
        kept.push_back({{"number", picture.number}, {"title", picture.title}});
    state["pictures"] = {
        {"kept", kept},
        {"importing", PictureImporter::importer && PictureImporter::importer->Busy()}};
    state["windows"]["PictureMade"] = WindowState(PictureMade::wnd);
}

} // namespace PicturesState

} // namespace app
