// The clue strips of light colours (a gold page beside a brown, a cream page) and the
// mark-empty mode switched on, with a drag held so that the counter bubble shows.
#include "Shots.h"

#include <cmath>
#include <string>

namespace Shots {
namespace {

struct Page {
    const char* name;
    int vol, lvl;
    int r, g, b; // the page's colour
};
constexpr Page kPages[] = {{"gold", 18, 6, 246, 194, 30}, {"cream", 4, 8, 244, 236, 212}};

// The colour button of the page whose colour is nearest to the one asked for.
int PageOf(const nlohmann::json& board, const Page& page) {
    int best = 0;
    float nearest = 1e9f;
    for (size_t i = 0; i < board["colors"].size(); ++i) {
        const auto& c = board["colors"][i];
        const float d = std::fabs(c[0].get<float>() * 255 - page.r) +
                        std::fabs(c[1].get<float>() * 255 - page.g) +
                        std::fabs(c[2].get<float>() * 255 - page.b);
        if (d < nearest) nearest = d, best = static_cast<int>(i);
    }
    return best;
}

} // namespace

void MarkShots(Set& set) {
    for (const Window& window : kWindows) {
        for (const Page& page : kPages) {
            const ScenarioOptions options = On(window, "en", page.vol, page.lvl);
            const ScenarioResult opened = set.Run("wait 3\n", options);
            const int button = PageOf(opened.dump["board"], page);
            set.Run("wait 3\nclick UI/buttons/" + std::to_string(button) +
                        "\nwait 0.5\nscreenshot " +
                        set.File(std::string("strip_") + page.name + "_" + window.name) + "\n",
                    options);
        }
        set.Run("wait 3\nclick UI/mode/1\ndown @0,0\nmove @1,0\nmove @11,0\nwait 0.2\nscreenshot " +
                    set.File(std::string("mark_empty_") + window.name) + "\nup @11,0\n",
                On(window, "en", 21, 10));
    }
}

} // namespace Shots
