#include "engine/platform/web/BrowserPage.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Fonts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

#include <emscripten.h>
#include <emscripten/html5.h>

// The page's hooks (web/loader.js); a page without them is left alone.
EM_JS(void, PageCall, (const char* name, double value), {
    const hook = Module.page && Module.page[UTF8ToString(name)];
    if (hook) hook(value);
});
EM_JS(int, PageContextKeepsFrames, (), {
    const context = Module.preinitializedWebGLContext;
    const attributes = context && context.getContextAttributes();
    return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
});
EM_JS(void, PageWant, (const char* path), {
    if (Module.page && Module.page.want) Module.page.want(UTF8ToString(path));
});

EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

// The phone's Back gesture, turned into history navigation by the page.
extern "C" EMSCRIPTEN_KEEPALIVE void huegrid_back() {
    engine::Input::QueueEscape();
    engine::BrowserPage::Wake();
}

// Files the page has written below the assets folder since the start: what missed them is
// tried again, and a frame shows what changed.
extern "C" EMSCRIPTEN_KEEPALIVE void huegrid_asset_arrived() {
    engine::AudioSource::RetryMusic();
    engine::Fonts::RetryMissing();
    engine::Assets::ForgetMissingPictures();
    engine::Engine::RequestFrameIn(0);
    engine::BrowserPage::Wake();
}

// A file the page could not fetch: what waits for it goes on without it.
extern "C" EMSCRIPTEN_KEEPALIVE void huegrid_asset_failed(const char* path) {
    engine::Assets::GiveUp(path);
    engine::BrowserPage::Wake();
}

// Files the page fetches after the start, from the build's list of files; pictures with their
// size, so that what shows one meanwhile is laid out for it.
extern "C" EMSCRIPTEN_KEEPALIVE void huegrid_expect_file(const char* path) {
    engine::Assets::ExpectFile(path);
}
extern "C" EMSCRIPTEN_KEEPALIVE void huegrid_expect_picture(const char* path, int width,
                                                            int height) {
    engine::Assets::ExpectPicture(path, width, height);
}

// The page copies the saved data to IndexedDB: what waited for that copy is written first.
extern "C" EMSCRIPTEN_KEEPALIVE void huegrid_write_waiting() {
    engine::DataFile::WriteWaiting();
    engine::BrowserPage::Wake(); // a write that failed is told on the next frame
}

// Where the page writes the picture the player chose; the file's own name is only its title.
constexpr const char* kChosenPicture = "/import/chosen";

// A picture the player chose in the page's chooser has been written to kChosenPicture.
extern "C" EMSCRIPTEN_KEEPALIVE void huegrid_picture_chosen(const char* name) {
    engine::Input::QueueFileDrop(kChosenPicture, name);
    engine::Engine::RequestFrameIn(0);
}

// Tells the page where to write a chosen picture.
extern "C" EMSCRIPTEN_KEEPALIVE const char* huegrid_chosen_picture_path() {
    return kChosenPicture;
}

namespace engine::BrowserPage {
namespace {
bool firstFrameShown = false;

// A hidden tab runs no frames but would go on sounding: the game pauses as it does when a
// phone sends an app to the background.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    Engine::ApplicationPause(event->hidden != 0);
    Wake();
    return EM_FALSE;
}

void DataChanged() {
    PageCall("syncData", 0);
}
} // namespace

void Attach() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
    DataFile::SetChangeListener(DataChanged);
    DataFile::SetWritesWait(true);
    // Asked for at once: the game is drawn with it the moment it arrives.
    Assets::SetWantListener([](const std::string& path) { PageWant(path.c_str()); });
}

bool CanvasKeepsFrames() {
    return PageContextKeepsFrames() != 0;
}

void FrameRan(double milliseconds) {
    PageCall("frameRan", milliseconds);
    if (firstFrameShown) return;
    firstFrameShown = true;
    PageCall("firstFrame", 0);
}

void Leave() {
    PageCall("leave", 0);
}

void OpenInNewTab(const std::string& url) {
    OpenTab(url.c_str());
}

void ChoosePicture() {
    PageCall("choosePicture", 0);
}

} // namespace engine::BrowserPage
