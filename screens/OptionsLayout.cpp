#include "screens/OptionsLayout.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/Data.h"
#include "game/content/LanguageCodes.h"
#include "game/content/Localization.h"
#include "game/windows/BackdropFade.h"
#include "game/windows/Options.h"
#include "game/windows/OptionsPC.h"
#include "screens/LayoutBuilder.h"
#include "screens/UiArt.h"
#include "screens/WindowParts.h"

#include <algorithm>
#include <string>

using namespace game;

namespace screens {

namespace {
using engine::Vector2;
using namespace WindowParts;

constexpr int kLanguageCount = 7;
constexpr float kSectionLabelHeight = 60;
constexpr float kSectionLabelFontSize = 44;
constexpr float kDescriptionFontSize = 38;
constexpr float kMarkMargin = 12;
constexpr engine::Color kMarkColor{0.98f, 0.76f, 0.18f, 1};
constexpr float kToggleSize = 90;
constexpr float kToggleGap = 20; // between a switch and its label

// A column of the panel that its sections fill from the top down.
struct Column {
    float centreX;
    float width;
    float top;
};

// How big the choices are drawn; an upright phone has room for larger ones.
struct Metrics {
    int coverColumns;
    float coverTile;
    int languageColumns;
    Vector2 languageButton;
    Vector2 difficultyButton;
    bool difficultyStacked;
    float descriptionHeight;
};

// The centre of item index of count items laid out in rows of columns from the column's top;
// a short last row is centred.
Vector2 GridCentre(const Column& column, int index, int count, int columns, Vector2 item,
                   Vector2 gap) {
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    const float x = column.centreX + ((index % columns) - (inRow - 1) / 2.0f) * (item.x + gap.x);
    const float y = column.top - item.y / 2 - row * (item.y + gap.y);
    return {x, y};
}

float GridHeight(int count, int columns, Vector2 item, Vector2 gap) {
    const int rows = (count + columns - 1) / columns;
    return rows * item.y + (rows - 1) * gap.y;
}

void SectionLabel(engine::GameObject& window, const std::string& key, Column& column) {
    engine::Text* label =
        LocalizedLabel(window, key + "Text", key, {column.centreX, column.top - 30},
                       {column.width, kSectionLabelHeight - 8}, kSectionLabelFontSize);
    label->bold = true;
    column.top -= kSectionLabelHeight + 10;
}

// The mark of a chosen item: a golden rim around it, drawn behind it.
engine::GameObject* Mark(engine::GameObject& marks, int index, Vector2 centre, Vector2 item) {
    engine::Image* rim = Icon(marks, std::to_string(index), "clue_strip", centre,
                              item + Vector2{2 * kMarkMargin, 2 * kMarkMargin});
    rim->aspect = engine::Image::Aspect::Stretch;
    rim->color = kMarkColor;
    return rim->gameObject;
}

void CoverSection(engine::GameObject& window, Options& options, Column& column, const Metrics& m) {
    SectionLabel(window, "tilecover", column);
    const Vector2 tile{m.coverTile, m.coverTile};
    const Vector2 gap{2.5f * kMarkMargin, 2.5f * kMarkMargin};
    column.top -= kMarkMargin;
    engine::GameObject* marks = Layout::Object(window, "selection");
    engine::GameObject* buttons = Layout::Object(window, "covers");
    for (int i = 0; i < UiArt::kTileCovers; ++i) {
        const Vector2 centre = GridCentre(column, i, UiArt::kTileCovers, m.coverColumns, tile, gap);
        options.selection.push_back(Mark(*marks, i, centre, tile));
        engine::GameObject* object = Layout::Object(*buttons, std::to_string(i), centre, tile);
        auto* preview = object->AddComponent<engine::Image>();
        preview->sprite =
            engine::Assets::LoadPicture("covers/cover_" + std::to_string(i) + "_preview");
        auto* button = object->AddComponent<engine::Button>();
        button->targetGraphic = preview;
        options.covers.push_back(button);
    }
    column.top -= GridHeight(UiArt::kTileCovers, m.coverColumns, tile, gap) + kMarkMargin;
}

void DifficultySection(engine::GameObject& window, Options& options, Column& column,
                       const Metrics& m) {
    SectionLabel(window, "difficulty", column);
    column.top -= kMarkMargin;
    const int columns = m.difficultyStacked ? 1 : 2;
    const Vector2 gap{kButtonGap, 2.5f * kMarkMargin};
    engine::GameObject* marks = Layout::Object(window, "checkers");
    engine::GameObject* buttons = Layout::Object(window, "checkbox");
    const char* const keys[] = {"easy", "advanced"};
    for (int i = 0; i < 2; ++i) {
        const Vector2 centre = GridCentre(column, i, 2, columns, m.difficultyButton, gap);
        options.checkers.push_back(Mark(*marks, i, centre, m.difficultyButton));
        engine::Button* button =
            PillButton(*buttons, std::to_string(i), centre, m.difficultyButton);
        Caption(*button, "text", keys[i]);
        options.checkbox.push_back(button);
    }
    column.top -= GridHeight(2, columns, m.difficultyButton, gap) + 2 * kMarkMargin;
    // Written by the window in the player's language, after the chosen difficulty.
    options.message =
        Label(window, "message", {column.centreX, column.top - m.descriptionHeight / 2},
              {column.width, m.descriptionHeight}, kDescriptionFontSize);
    column.top -= m.descriptionHeight;
}

// Each language by its own name, as its speakers read it.
std::string LanguageName(int id) {
    const std::string code = IDToLang(id);
    return LocalizeIn(Data::lang(), "lang", &code, false);
}

void LanguageSection(engine::GameObject& window, Options& options, Column& column,
                     const Metrics& m) {
    column.top -= kMarkMargin;
    const Vector2 gap{2.5f * kMarkMargin, 1.5f * kMarkMargin};
    engine::GameObject* marks = Layout::Object(window, "langSelection");
    engine::GameObject* buttons = Layout::Object(window, "langIcons");
    for (int i = 0; i < kLanguageCount; ++i) {
        const Vector2 centre =
            GridCentre(column, i, kLanguageCount, m.languageColumns, m.languageButton, gap);
        options.langSelection.push_back(Mark(*marks, i, centre, m.languageButton));
        engine::Button* button = PillButton(*buttons, std::to_string(i), centre, m.languageButton);
        const Vector2 face = m.languageButton - Vector2{40, 40};
        ButtonText(*button->gameObject, "text", LanguageName(i), {0, 4}, face, 40);
        options.langIcons.push_back(button);
    }
    column.top -= GridHeight(kLanguageCount, m.languageColumns, m.languageButton, gap);
}

engine::Toggle* DisplayToggle(engine::GameObject& window, const std::string& name, bool on,
                              Vector2 centre = {0, 0}) {
    engine::GameObject* box = Layout::Object(window, name, centre, {kToggleSize, kToggleSize});
    Layout::AddImage(*box, "clue_strip", kTitleColor);
    auto* toggle = box->AddComponent<engine::Toggle>();
    toggle->isOn = on;
    toggle->graphic = Icon(*box, "check", "icon_check", {0, 0}, {70, 70})->gameObject;
    return toggle;
}

// The colour-symbols switch: its box with the check mark and its label to its right, in a box
// `labelWidth` wide; a press on either flips it. `centre` is the check box's centre.
engine::Toggle* SymbolsSwitch(engine::GameObject& window, const std::string& name, Vector2 centre,
                              float labelWidth, float fontSize) {
    const float width = kToggleSize + kToggleGap + labelWidth;
    engine::GameObject* row = Layout::Object(
        window, name, {centre.x - kToggleSize / 2 + width / 2, centre.y}, {width, kToggleSize});
    Layout::AddImage(*row, "", engine::Color::Clear());
    const float boxX = -width / 2 + kToggleSize / 2;
    engine::Image* box = Icon(*row, "box", "clue_strip", {boxX, 0}, {kToggleSize, kToggleSize});
    box->aspect = engine::Image::Aspect::Stretch;
    box->color = kTitleColor;
    auto* toggle = row->AddComponent<engine::Toggle>();
    toggle->graphic = Icon(*row, "check", "icon_check", {boxX, 0}, {70, 70})->gameObject;
    engine::Text* label = LocalizedLabel(
        *row, "text", "colorsymbols", {width / 2 - labelWidth / 2, 0}, {labelWidth, 60}, fontSize);
    label->hAlign = engine::Text::HAlign::Left;
    return toggle;
}

// The switch and its label, the pair centred in the column.
void SymbolsSection(engine::GameObject& window, Options& options, Column& column) {
    const float labelWidth = std::min(column.width - kToggleSize - kToggleGap, 440.0f);
    const float pairWidth = kToggleSize + kToggleGap + labelWidth;
    const Vector2 centre{column.centreX - pairWidth / 2 + kToggleSize / 2,
                         column.top - kToggleSize / 2};
    options.colorSymbols =
        SymbolsSwitch(window, "colorSymbols", centre, labelWidth, kSectionLabelFontSize);
    column.top -= kToggleSize;
}

// The pair centred on `centreX`.
void OkAndCancel(engine::GameObject& window, Options& options, Vector2 panel, float centreX = 0) {
    const float x = (kButtonSize.x + kButtonGap) / 2;
    options.ok = PillButton(window, "ok", {centreX - x, ButtonRowY(panel)});
    Caption(*options.ok, "okText", "ok");
    options.cancel = PillButton(window, "cancel", {centreX + x, ButtonRowY(panel)});
    Caption(*options.cancel, "cancelText", "cancel");
}

// An upright phone stacks the sections under a title; a wide screen sets them side by side.
void BuildOptions(engine::GameObject& root) {
    engine::GameObject* window = Backdrop(root, "Options", engine::Color::Clear());
    auto* options = window->AddComponent<Options>();
    const Vector2 screen = engine::Scene::ScreenSize();
    if (screen.y > screen.x) {
        const Vector2 panel = FitPanel(*window, {1040, 1730}, {1010, 1730});
        Panel(*window, panel);
        Title(*window, "options", {0, TitleY(panel)}, panel.x - 2 * kInset);
        const Metrics m{4, 170, 3, {270, 100}, {380, 110}, false, 130};
        Column column{0, panel.x - 2 * kInset, TitleY(panel) - 70};
        CoverSection(*window, *options, column, m);
        column.top -= 20;
        DifficultySection(*window, *options, column, m);
        column.top -= 20;
        SymbolsSection(*window, *options, column);
        column.top -= 40;
        LanguageSection(*window, *options, column, m);
        OkAndCancel(*window, *options, panel);
        return;
    }
    const Vector2 panel = FitPanel(*window, {1300, 700}, {1300, 700});
    Panel(*window, panel);
    // No title: a tall screen's title would stand where the sections start.
    Title(*window, "options", {0, TitleY(panel)}, panel.x - 2 * kInset)
        ->gameObject->SetActive(false);
    const Metrics m{3, 100, 2, {176, 90}, {340, 100}, true, 120};
    const float top = panel.y / 2 - 36;
    const float inner = panel.x - 100;
    const float coverWidth = 3 * m.coverTile + 2 * 2.5f * kMarkMargin;
    const float languageWidth = 2 * m.languageButton.x + 2.5f * kMarkMargin;
    const float middleWidth = inner - coverWidth - languageWidth - 2 * kButtonGap;
    const float left = -inner / 2;
    Column covers{left + coverWidth / 2, coverWidth, top};
    Column difficulty{left + coverWidth + kButtonGap + middleWidth / 2, middleWidth, top};
    // No heading over the languages: their own names say what they are.
    Column languages{inner / 2 - languageWidth / 2, languageWidth, top};
    CoverSection(*window, *options, covers, m);
    DifficultySection(*window, *options, difficulty, m);
    LanguageSection(*window, *options, languages, m);
    // The sections fill the height: the symbols' switch shares the buttons' row, at its left
    // end, and the buttons move to its right end.
    const float pairWidth = 2 * kButtonSize.x + kButtonGap;
    const float buttonsX = inner / 2 - pairWidth / 2;
    const float switchX = -inner / 2 + kToggleSize / 2;
    const float labelWidth =
        buttonsX - pairWidth / 2 - kButtonGap - (switchX + kToggleSize / 2) - kToggleGap;
    options->colorSymbols = SymbolsSwitch(*window, "colorSymbols", {switchX, ButtonRowY(panel)},
                                          labelWidth, kSectionLabelFontSize);
    OkAndCancel(*window, *options, panel, buttonsX);
}

constexpr float kIconSize = 70;
constexpr float kRowLabelWidth = 330; // the label of a row of the desktop window

// A row of the desktop window: its icon, its label and the slider filling the rest.
engine::Slider* VolumeSlider(engine::GameObject& window, const std::string& name,
                             const std::string& icon, Vector2 centre, float width) {
    constexpr float kTrackHeight = 100;
    constexpr float kTroughHeight = 36;
    constexpr float kHandleSize = 76;
    const float left = centre.x - width / 2;
    Icon(window, name + "Icon", icon, {left + kIconSize / 2, centre.y}, {kIconSize, kIconSize})
        ->color = kTitleColor;
    engine::Text* label = LocalizedLabel(
        window, name + "Text", name, {left + kIconSize + kToggleGap + kRowLabelWidth / 2, centre.y},
        {kRowLabelWidth, 60}, 44);
    label->hAlign = engine::Text::HAlign::Left;
    // Room for half the handle beyond each end of the track, so that it stays on the panel.
    const float trackWidth =
        width - kIconSize - kToggleGap - kRowLabelWidth - kHandleSize / 2 - kHandleSize / 2;
    engine::GameObject* track = Layout::Object(
        window, name, {centre.x + width / 2 - kHandleSize / 2 - trackWidth / 2, centre.y},
        {trackWidth, kTrackHeight});
    Layout::AddImage(*track, "", engine::Color::Clear());
    auto* slider = track->AddComponent<engine::Slider>();
    engine::GameObject* trough = Layout::Stretched(*track, "trough");
    trough->Rect().anchorMin.y = trough->Rect().anchorMax.y = 0.5f;
    trough->Rect().sizeDelta = {0, kTroughHeight};
    Layout::AddImage(*trough, "loading_bar_back")->raycastTarget = false;
    engine::GameObject* fill = Layout::Stretched(*trough, "fill");
    slider->fillRect = Layout::AddImage(*fill, "loading_bar_fill");
    slider->fillRect->raycastTarget = false;
    engine::GameObject* handle =
        Layout::Object(*track, "handle", {0, 0}, {kHandleSize, kHandleSize});
    Layout::AddImage(*handle, "button_small_round");
    slider->handleRect = handle;
    return slider;
}

void BuildOptionsPC(engine::GameObject& root) {
    engine::GameObject* window =
        Backdrop(root, "OptionsPC", engine::Color::Black().WithAlpha(kBackdropAlpha));
    window->AddComponent<engine::CanvasGroup>();
    auto* options = window->AddComponent<OptionsPC>();
    const Vector2 panel = FitPanel(*window, {1040, 760}, {960, 680});
    options->maxScale = window->localScale.x;
    Panel(*window, panel);
    const float width = panel.x - 2 * kInset;
    // The full-screen switch shares the title's row, at its right end.
    // The title stays centred and keeps clear of the label, which may be long (Japanese).
    constexpr float kToggleLabelWidth = 200;
    constexpr float kLabelGap = 16;
    const float toggleX = width / 2 - kToggleSize / 2;
    const float toggleLabelX = toggleX - kToggleSize / 2 - kLabelGap - kToggleLabelWidth / 2;
    Title(*window, "options", {0, TitleY(panel)},
          width - 2 * (kToggleSize + kLabelGap + kToggleLabelWidth + kLabelGap));
    // The two volumes and the profile's colour symbols share the room between the title and
    // the buttons, a row each.
    const float top = TitleY(panel) - 60;
    const float rowHeight = (top - (ButtonRowY(panel) + kButtonSize.y / 2 + 10)) / 3;
    float y = top - rowHeight / 2;
    const struct {
        const char* name;
        const char* icon;
    } volumes[] = {{"soundvolume", "icon_sound"}, {"musicvolume", "icon_music"}};
    for (const auto& volume : volumes) {
        VolumeSlider(*window, volume.name, volume.icon, {0, y}, width);
        y -= rowHeight;
    }
    // The switch stands in the column of the volumes' icons.
    SymbolsSwitch(*window, "colorsymbols", {-width / 2 + kToggleSize / 2, y},
                  width - kToggleSize - kToggleGap, 44);
    engine::Text* fullscreenLabel =
        LocalizedLabel(*window, "fullscreenText", "fullscreen", {toggleLabelX, TitleY(panel)},
                       {kToggleLabelWidth, 60}, 34);
    fullscreenLabel->hAlign = engine::Text::HAlign::Right;
    DisplayToggle(*window, "fullscreen", true, {toggleX, TitleY(panel)});
    // Built for the setting it stores; the window keeps it hidden.
    DisplayToggle(*window, "customcursor", false);
    constexpr Vector2 kMoreSize{440, 120};
    const float moreX = -(kButtonSize.x + kButtonGap) / 2 - (kMoreSize.x - kButtonSize.x) / 2;
    engine::Button* more =
        PillButton(*window, "moreoptions", {moreX, ButtonRowY(panel)}, kMoreSize);
    Caption(*more, "moreoptionsText", "moreoptions");
    engine::Button* close =
        PillButton(*window, "close", {(kButtonSize.x + kButtonGap) / 2, ButtonRowY(panel)});
    Caption(*close, "closeText", "close");
}

} // namespace

void BuildOptionsWindows(engine::GameObject& root) {
    BuildOptionsPC(root);
    BuildOptions(root);
}

} // namespace screens
