#include "screens/SplashLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/boot/Splash.h"
#include "screens/LayoutBuilder.h"

namespace screens {

void BuildSplash(engine::GameObject& root) {
    engine::GameObject* object = Layout::Stretched(root, "Splash");
    engine::Image* picture = Layout::AddImage(*object, "", engine::Color::Black());
    picture->aspect = engine::Image::Aspect::Fill;
    object->AddComponent<game::Splash>()->startAtOnce = game::Splash::enabled;
}

} // namespace screens
