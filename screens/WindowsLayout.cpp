#include "screens/WindowsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/windows/BackdropFade.h"
#include "game/windows/DidYouKnow.h"
#include "game/windows/Fader.h"
#include "game/windows/Help.h"
#include "game/windows/MessageBox.h"
#include "screens/LayoutBuilder.h"
#include "screens/OptionsLayout.h"
#include "screens/ShopsLayout.h"
#include "screens/WindowParts.h"

#include <array>

namespace screens {

namespace {
using engine::Vector2;
using namespace WindowParts;

constexpr float kBodyFontSize = 52;
constexpr float kParagraphFontSize = 36;

void BuildMessageBox(engine::GameObject& root) {
    engine::GameObject* window = Backdrop(root, "MessageBox", engine::Color::Clear());
    auto* box = window->AddComponent<game::MessageBox>();
    const Vector2 panel = FitPanel(*window, {1040, 620}, {860, 460});
    Panel(*window, panel);
    Vector2 centre, size;
    BodyBox(panel, panel.y / 2 - 60, centre, size);
    box->message = Label(*window, "message", centre, size, kBodyFontSize);
    const float x = (kButtonSize.x + kButtonGap) / 2;
    box->ok = PillButton(*window, "ok", {-x, ButtonRowY(panel)});
    box->okText = Caption(*box->ok, "okText", "ok");
    box->cancel = PillButton(*window, "cancel", {x, ButtonRowY(panel)});
    box->cancelText = Caption(*box->cancel, "cancelText", "cancel");
}

void BuildDidYouKnow(engine::GameObject& root) {
    engine::GameObject* window = Backdrop(root, "DidYouKnow", engine::Color::Clear());
    auto* facts = window->AddComponent<game::DidYouKnow>();
    const Vector2 panel = FitPanel(*window, {1040, 1000}, {860, 500});
    Panel(*window, panel);
    Title(*window, "didyouknow", {0, TitleY(panel)}, panel.x - 2 * kInset);
    Vector2 centre, size;
    BodyBox(panel, TitleY(panel) - 70, centre, size);
    facts->text = Label(*window, "text", centre, size, kBodyFontSize);
    facts->ok = PillButton(*window, "ok", {0, ButtonRowY(panel)});
    Caption(*facts->ok, "okText", "ok");
}

void BuildHelp(engine::GameObject& root) {
    engine::GameObject* window =
        Backdrop(root, "Help", engine::Color::Black().WithAlpha(game::kBackdropAlpha));
    auto* help = window->AddComponent<game::Help>();
    // Two columns of text on a wide screen need the height of a desktop window.
    const Vector2 panel = FitPanel(*window, {1240, 1800}, {900, 688});
    Panel(*window, panel);
    Title(*window, "help_0", {0, TitleY(panel)}, panel.x - 2 * kInset);
    Vector2 centre, size;
    BodyBox(panel, TitleY(panel) - 70, centre, size);
    // Paragraphs fill their column from the top, each in a box in proportion to its length;
    // a wide screen has room for two columns.
    struct Paragraph {
        const char* key;
        int wideColumn;
        float tallShare;
        float wideShare;
    };
    constexpr std::array<Paragraph, 6> kParagraphs{{{"help_1", 0, 0.23f, 0.42f},
                                                    {"help_2", 0, 0.12f, 0.23f},
                                                    {"help_3", 1, 0.12f, 0.26f},
                                                    {"help_4", 1, 0.18f, 0.38f},
                                                    {"help_5", 1, 0.17f, 0.36f},
                                                    {"colorsymbolshelp", 0, 0.18f, 0.35f}}};
    const bool wide = engine::Scene::ScreenSize().x > engine::Scene::ScreenSize().y;
    const float columnWidth = wide ? (size.x - kButtonGap) / 2 : size.x;
    std::array<float, 2> top{centre.y + size.y / 2, centre.y + size.y / 2};
    for (const Paragraph& p : kParagraphs) {
        const int column = wide ? p.wideColumn : 0;
        const float height = size.y * (wide ? p.wideShare : p.tallShare);
        const float x = wide ? (column == 0 ? -1 : 1) * (columnWidth + kButtonGap) / 2 : 0;
        engine::Text* paragraph =
            LocalizedLabel(*window, p.key, p.key, {x, top[column] - height / 2},
                           {columnWidth, height - 20}, kParagraphFontSize);
        paragraph->hAlign = engine::Text::HAlign::Left;
        paragraph->vAlign = engine::Text::VAlign::Top;
        paragraph->minSizeFactor = 0.4f;
        top[column] -= height;
    }
    help->ok = PillButton(*window, "ok", {0, ButtonRowY(panel)});
    Caption(*help->ok, "okText", "ok");
}

// Laid out opaque: a screen opens with the cover clearing away.
void BuildFader(engine::GameObject& root) {
    engine::GameObject* cover = Layout::Stretched(root, "Fader");
    Layout::AddImage(*cover, "", {0.93f, 0.94f, 0.96f, 1});
    cover->AddComponent<engine::CanvasGroup>();
    cover->AddComponent<game::Fader>();
}

} // namespace

// The message box comes after the other windows so that it can ask its question over them, and the
// fader comes last so that it covers everything.
void BuildWindows(engine::GameObject& root) {
    BuildHelp(root);
    BuildDidYouKnow(root);
    BuildShopWindows(root);
    BuildOptionsWindows(root);
    BuildMessageBox(root);
    BuildFader(root);
}

} // namespace screens
