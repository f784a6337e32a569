#include "scenario/NameFieldScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/content/LocalizedString.h"
#include "screens/LayoutBuilder.h"
#include "screens/SharedObjects.h"
#include "screens/WindowParts.h"

namespace {

using engine::Vector2;
using namespace screens;

void BuildNameFieldScreen(engine::GameObject& root) {
    SharedObjects::Add(root);
    engine::GameObject* window = WindowParts::Backdrop(root, "NameWindow", engine::Color::Clear());
    const Vector2 panel = WindowParts::FitPanel(*window, {1040, 620}, {860, 460});
    WindowParts::Panel(*window, panel);
    WindowParts::Title(*window, "enterprofile", {0, WindowParts::TitleY(panel)},
                       panel.x - 2 * WindowParts::kInset);
    WindowParts::LocalizedLabel(*window, "nameLabel", "name", {0, 70}, {panel.x - 200, 70}, 44);

    engine::GameObject* box = Layout::Object(*window, "field", {0, -60}, {panel.x - 200, 130});
    Layout::AddImage(*box, "loading_bar_back");
    auto* field = box->AddComponent<engine::InputField>();
    field->characterLimit = 16;
    engine::GameObject* shown = Layout::Stretched(*box, "text");
    shown->Rect().sizeDelta = {-60, -20};
    field->textComponent = Layout::AddText(*shown, "", 60, WindowParts::kTextColor);
    field->textComponent->wrap = false;
    engine::GameObject* hint = Layout::Stretched(*box, "placeholder");
    hint->Rect().sizeDelta = {-60, -20};
    field->placeholder = Layout::AddText(*hint, "defaultplayer", 60, {0.55f, 0.57f, 0.62f, 1});
    hint->AddComponent<game::LocalizedString>();
}

} // namespace

void RegisterNameFieldScreen() {
    engine::Scene::RegisterScreen("name_field", BuildNameFieldScreen);
}
