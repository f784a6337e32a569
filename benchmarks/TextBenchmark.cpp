// Text: laying out and drawing the labels of the screens and windows in a language, drawing
// them again unchanged, a window of them popping open, and what the fonts cost at start-up.
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "game/content/Data.h"
#include "game/content/LanguageCodes.h"
#include "game/content/Typefaces.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kCodes[] = {"en", "jp", "es", "ch", "fr", "de", "pt"};
constexpr int kScreenRows = 55;   // the texts of the screens, windows and tutorial
constexpr int kDesktopFrom = 183; // then the level titles; the desktop menus' texts follow
constexpr int kDesktopRows = 35;

// The texts of every screen and window in one language, as window labels.
class Labels {
public:
    explicit Labels(const std::string& code) : window(true, 720, 1280, "bench") {
        engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
        game::Typefaces::Register();
        game::Typefaces::Follow(&code);
        const auto column = game::FindLanguage(code)->column;
        const auto& rows = game::Data::lang().ToArray();
        for (int i = 0; i < kScreenRows + kDesktopRows; ++i) {
            const int row = i < kScreenRows ? i : kDesktopFrom + i - kScreenRows;
            if (!(rows[row].*column).empty()) texts.push_back(rows[row].*column);
        }
    }
    ~Labels() {
        engine::Scene::Clear();
        engine::Fonts::CloseAll();
    }
    engine::GameObject& Make() {
        engine::GameObject& parent = *engine::Scene::Root().AddChild("labels");
        for (const std::string& text : texts) {
            engine::GameObject* object = parent.AddChild("label");
            object->Rect().sizeDelta = {1100, 300};
            auto* label = object->AddComponent<engine::Text>();
            label->text = text;
            label->fontSize = 44;
        }
        return parent;
    }
    void Draw(engine::GameObject& labels) { engine::Canvas::Draw(labels, window.GetRenderer()); }
    size_t Count() const { return texts.size(); }

private:
    engine::Window window;
    std::vector<std::string> texts;
};

void Counters(benchmark::State& state, const Labels& labels, long drawnBefore) {
    const engine::Fonts::Counters fonts = engine::Fonts::Count();
    state.counters["labels"] = static_cast<double>(labels.Count());
    state.counters["facesOpen"] = fonts.facesOpen;
    state.counters["fontMB"] = static_cast<double>(fonts.bytesHeld) / 1e6;
    state.counters["drawnPerIteration"] =
        benchmark::Counter(static_cast<double>(engine::TextCache::Count().drawn - drawnBefore),
                           benchmark::Counter::kAvgIterations);
}

// Every label laid out and drawn from nothing, as when a screen opens or the language changes.
void LayOutAndDrawLabels(benchmark::State& state) {
    Labels labels(kCodes[state.range(0)]);
    const long drawnBefore = engine::TextCache::Count().drawn;
    for (auto _ : state) {
        engine::GameObject& made = labels.Make();
        labels.Draw(made);
        engine::Scene::Clear(); // the labels and their drawings go
    }
    Counters(state, labels, drawnBefore);
    state.SetLabel(kCodes[state.range(0)]);
}
BENCHMARK(LayOutAndDrawLabels)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The same labels drawn again, nothing changed: what text costs a frame.
void DrawLabelsAgain(benchmark::State& state) {
    Labels labels(kCodes[state.range(0)]);
    engine::GameObject& made = labels.Make();
    labels.Draw(made);
    const long drawnBefore = engine::TextCache::Count().drawn;
    for (auto _ : state)
        labels.Draw(made);
    Counters(state, labels, drawnBefore);
    state.SetLabel(kCodes[state.range(0)]);
}
BENCHMARK(DrawLabelsAgain)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// A window of new labels popping open (0.8 to 1 over twelve frames) and holding still for two.
void PopLabels(benchmark::State& state) {
    Labels labels("en");
    const long drawnBefore = engine::TextCache::Count().drawn;
    for (auto _ : state) {
        engine::GameObject& made = labels.Make();
        for (int frame = 0; frame <= 14; ++frame) {
            const float scale = 0.8f + 0.2f * std::min(frame, 12) / 12;
            made.localScale = {scale, scale};
            labels.Draw(made);
        }
        engine::Scene::Clear();
    }
    Counters(state, labels, drawnBefore);
    state.counters["drawnPerLabelAndPop"] =
        benchmark::Counter(static_cast<double>(engine::TextCache::Count().drawn - drawnBefore) /
                               static_cast<double>(labels.Count()),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(PopLabels)->Unit(benchmark::kMillisecond);

// The fonts from nothing to the first label drawn: files read, faces opened.
void FontsToFirstLabel(benchmark::State& state) {
    engine::Window window(true, 720, 1280, "bench");
    engine::Assets::SetRoot(HUEGRID_ASSETS_DIR);
    engine::Fonts::Counters fonts;
    for (auto _ : state) {
        game::Typefaces::Register();
        engine::GameObject* object = engine::Scene::Root().AddChild("play");
        object->Rect().sizeDelta = {400, 120};
        object->AddComponent<engine::Text>()->text = "Play";
        engine::Canvas::Draw(*object, window.GetRenderer());
        fonts = engine::Fonts::Count();
        engine::Scene::Clear();
        engine::Fonts::CloseAll();
    }
    state.counters["filesRead"] = fonts.filesRead;
    state.counters["facesOpened"] = fonts.facesOpened;
    state.counters["fontMB"] = static_cast<double>(fonts.bytesHeld) / 1e6;
}
BENCHMARK(FontsToFirstLabel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
