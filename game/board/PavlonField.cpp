// Selecting the active colour page and refreshing clue crossings, automatic empty marks and
// the solved colours.
#include "engine/core/GameObject.h"
#include "game/board/Cell.h"
#include "game/board/Number.h"
#include "game/board/Pavlon.h"

#include <algorithm>

void Pavlon::SelectColor(int id) {
    HideCounter();
    down = false; // ends a stroke in progress
    if (hint) hint->SetActive(false);
    activeColor = id;
    for (GameColor& page : pages)
        page.Activate(page.clr == id);
    UpdateField(false);
}

bool Pavlon::HasPaintedCellElsewhere(int pageIndex, int x, int y) const {
    for (const GameColor& other : pages)
        if (other.clr != pageIndex && other.At(x, y)->state == Cell::kPainted) return true;
    return false;
}

int Pavlon::GetColorAt(int x, int y) const {
    for (const GameColor& page : pages)
        if (page.At(x, y)->state == Cell::kPainted) return page.clr;
    return -1;
}

void Pavlon::AutoEmpty(GameColor& page, int x, int y) {
    if (HasPaintedCellElsewhere(page.clr, x, y)) return;
    Cell* c = page.At(x, y);
    switch (c->state) {
    case Cell::kUnpainted:
    case Cell::kEmpty:
    case Cell::kWrong:
        c->SetUnused(*cell);
        break;
    case Cell::kSettled:
        c->ShowUnused();
        break;
    default:
        break;
    }
}

namespace {
// Crosses a number exactly when every cell of its run is painted; false when it is not.
template <typename CellAt> bool CrossIfPainted(Number& n, float gray, CellAt cellAt) {
    int painted = 0;
    for (int i = n.start; i <= n.end && cellAt(i)->state == Cell::kPainted; ++i)
        ++painted;
    if (painted == n.num) {
        n.crossColor = gray;
        n.Cross(true);
        return true;
    }
    n.Cross(false);
    return false;
}

bool AllCrossed(const std::vector<Number*>& line) {
    return std::all_of(line.begin(), line.end(), [](const Number* n) { return n->crossed; });
}

// In hard mode a line with several numbers shows no crossing until all are crossed.
void UncrossUnfinished(std::vector<std::vector<Number*>>& lines) {
    for (auto& line : lines)
        if (line.size() >= 2 && !AllCrossed(line))
            for (Number* n : line)
                n->Cross(false);
}
} // namespace

void Pavlon::RefreshPage(GameColor& page) {
    const engine::Color& c = colors[static_cast<size_t>(page.clr)];
    const float gray = (1 - (0.299f * c.r + 0.587f * c.g + 0.114f * c.b)) * 0.5f;
    bool complete = true;
    for (int i = 0; i < h; ++i) {
        const int y = h - 1 - i;
        for (Number* n : page.hnums[static_cast<size_t>(i)])
            complete &= CrossIfPainted(*n, gray, [&](int x) { return page.At(x, y); });
        for (int x = 0; x < w; ++x)
            if (AllCrossed(page.vnums[static_cast<size_t>(w - 1 - x)])) AutoEmpty(page, x, y);
    }
    for (int i = 0; i < w; ++i) {
        const int x = w - 1 - i;
        for (Number* n : page.vnums[static_cast<size_t>(i)])
            complete &= CrossIfPainted(*n, gray, [&](int y) { return page.At(x, y); });
        for (int y = 0; y < h; ++y)
            if (AllCrossed(page.hnums[static_cast<size_t>(h - 1 - y)])) AutoEmpty(page, x, y);
    }
    if (hard == 1) {
        for (Cell* cellOfPage : page.field)
            cellOfPage->ClearUnused();
        UncrossUnfinished(page.vnums);
        UncrossUnfinished(page.hnums);
    }

    std::vector<int32_t>& done = *completeColors;
    const bool listed = std::find(done.begin(), done.end(), page.clr) != done.end();
    if (complete && !listed) {
        done.push_back(page.clr);
        const int count = static_cast<int>(colors.size());
        if (static_cast<int>(done.size()) < count) {
            for (int step = 1; step <= count; ++step) {
                const int next = (page.clr + step) % count;
                if (std::find(done.begin(), done.end(), next) == done.end()) {
                    SelectColor(next);
                    break;
                }
            }
        }
    } else if (!complete && listed) {
        done.erase(std::find(done.begin(), done.end(), page.clr));
    }
}

void Pavlon::UpdateField(bool all) {
    for (size_t p = 0; p < pages.size(); ++p) {
        GameColor& page = pages[p];
        if (!all && page.clr != activeColor) continue;
        RefreshPage(page);
    }
}
