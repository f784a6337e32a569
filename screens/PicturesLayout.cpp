#include "screens/PicturesLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/pictures/PictureImporter.h"
#include "game/windows/PictureMade.h"
#include "screens/LayoutBuilder.h"
#include "screens/WindowParts.h"

namespace screens {

namespace {
using engine::Vector2;
using namespace WindowParts;

constexpr float kNameFontSize = 50;
constexpr float kFactsFontSize = 40;
constexpr float kNoteFontSize = 32;

// The puzzle's picture on the left, what it is on the right: its name, its figures, and what
// was changed for it to have a single solution.
void BuildPictureMade(engine::GameObject& root) {
    engine::GameObject* window = Backdrop(root, "PictureMade", engine::Color::Clear());
    auto* made = window->AddComponent<game::PictureMade>();
    const Vector2 panel = FitPanel(*window, {1100, 820}, {900, 640});
    Panel(*window, panel);
    made->heading = Title(*window, "import_title", {0, TitleY(panel)}, panel.x - 2 * kInset);
    Vector2 centre, size;
    BodyBox(panel, TitleY(panel) - 70, centre, size);
    const float side = std::min(size.y, size.x * 0.44f);
    const Vector2 picture{centre.x - size.x / 2 + side / 2, centre.y};
    Layout::AddImage(*Layout::Object(*window, "pictureBack", picture, {side + 24, side + 24}),
                     "panel", {0.95f, 0.96f, 0.98f, 1})
        ->raycastTarget = false;
    made->preview = Icon(*window, "preview", "", picture, {side, side});
    made->working = Layout::Object(*window, "working", {0, centre.y}, {160, 160});
    Layout::AddImage(*made->working, "loading")->raycastTarget = false;

    const float textLeft = picture.x + side / 2 + 40;
    const float textWidth = centre.x + size.x / 2 - textLeft;
    const float textX = textLeft + textWidth / 2;
    const float top = centre.y + size.y / 2;
    made->title = Label(*window, "title", {textX, top - 40}, {textWidth, 80}, kNameFontSize);
    made->title->bold = true;
    made->title->hAlign = engine::Text::HAlign::Left;
    made->facts = Label(*window, "facts", {textX, top - 80 - 90}, {textWidth, 180}, kFactsFontSize);
    made->facts->hAlign = engine::Text::HAlign::Left;
    made->facts->vAlign = engine::Text::VAlign::Top;
    const float noteTop = top - 80 - 180 - 20;
    const float noteHeight = noteTop - (centre.y - size.y / 2);
    made->note = Label(*window, "note", {textX, noteTop - noteHeight / 2}, {textWidth, noteHeight},
                       kNoteFontSize);
    made->note->hAlign = engine::Text::HAlign::Left;
    made->note->vAlign = engine::Text::VAlign::Top;

    const float x = (kButtonSize.x + kButtonGap) / 2;
    made->play = PillButton(*window, "play", {-x, ButtonRowY(panel)});
    Caption(*made->play, "playText", "play");
    made->later = PillButton(*window, "later", {x, ButtonRowY(panel)});
    Caption(*made->later, "laterText", "import_later");
}

} // namespace

void BuildPictureImport(engine::GameObject& root, game::Pavlon& board, game::Menu& browser) {
    auto* importer = root.AddChild("PictureImporter")->AddComponent<game::PictureImporter>();
    importer->pavlon = &board;
    importer->menu = &browser;
    BuildPictureMade(root);
}

} // namespace screens
