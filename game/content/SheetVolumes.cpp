/*
 * Keeps the volume table as literals in code. The constructor only makes blank rows; Init replaces
 * them with the listed ones, which the enumerator, Random and Find then read. A row's position is
 * not its id: id 17 stands at row 16 and id 1000 at row 25, so code that holds an id must go
 * through Find and not Item.
 */
#include "game/content/SheetVolumes.h"

#include "engine/core/Random.h"

namespace game {

namespace DataTypes {
namespace {
using namespace std::chrono;

// Gives the same result as the fallback in LevelInSlot, with slot 0 showing level 1. The rows of
// ids 23 and 24 use this list with counts of 9 and 8, so its length does not tell how many levels
// a volume has.
std::vector<int32_t> OneToTen() {
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}
} // namespace

SheetVolumes::SheetVolumes()
    : updated(sys_days{year{2020} / 11 / 20} + hours{5} + minutes{18} + seconds{25}),
      labels{"int id",  "string music", "int count",   "int[] order",
             "bool pc", "bool mobile",  "bool orvane", "int bgcount"},
      _rows(kRowCount) {}

void SheetVolumes::Init() {
    // The values of a row follow the order of the labels in the constructor: in the row of id 12,
    // 10 is the level count and the final 2 the number of backgrounds.
    _rows = {
        {1, "1", 8, {}, false, true, false, 1},
        {2, "1", 8, {}, false, true, false, 1},
        {3, "2", 8, {}, false, true, false, 1},
        {4, "1", 8, {}, false, true, false, 1},
        {5, "3", 8, {}, false, true, false, 1},
        {6, "2", 8, {}, false, true, false, 1},
        {7, "1", 8, {}, false, true, false, 1},
        {8, "3", 8, {}, false, true, false, 1},
        {101, "1", 8, {}, false, true, false, 1},
        {102, "2", 8, {}, false, true, false, 1},
        {103, "1", 8, {}, false, true, false, 1},
        {104, "3", 8, {}, false, true, false, 1},
        {105, "2", 8, {}, false, true, false, 1},
        {106, "1", 8, {}, false, true, false, 1},
        {107, "1", 8, {}, false, true, false, 1},
        {108, "1", 8, {}, false, true, false, 1},
        {17, "4", 8, {}, false, true, false, 1},
        {12, "france", 10, OneToTen(), false, false, true, 2},
        {15, "thailand", 10, OneToTen(), false, false, true, 2},
        {13, "italy", 10, OneToTen(), false, false, true, 2},
        {16, "usa", 10, OneToTen(), false, false, true, 2},
        {9, "mexico", 10, OneToTen(), false, false, true, 2},
        {10, "australia", 10, OneToTen(), false, false, true, 2},
        {14, "japan", 10, OneToTen(), false, false, true, 2},
        {11, "england", 10, OneToTen(), false, false, true, 2},
        {1000, "menu", 1, {}, false, false, false, 1},
        {18, "spain", 10, OneToTen(), true, false, true, 2},
        {19, "china", 10, OneToTen(), true, false, true, 2},
        {20, "brazil", 10, OneToTen(), true, false, true, 2},
        {21, "russia", 10, OneToTen(), true, false, true, 2},
        {22, "egypt", 10, OneToTen(), true, false, true, 2},
        {23, "southafrica", 9, OneToTen(), true, false, true, 2},
        {24, "greece", 8, OneToTen(), true, false, true, 2},
        {25, "turkey", 10, OneToTen(), true, false, true, 2},
    };
}

// With 34 rows, the 34th call moves to index 33 and the 35th returns false. An empty table returns
// false at once and leaves the index at -1, where Current must not be called.
bool SheetVolumes::SheetEnumerator::MoveNext() {
    if (idx + 1 >= t->Length()) return false; // stays on the last row
    ++idx;
    return true;
}

const Volumes& SheetVolumes::Random() const {
    // Unlike Item, this does not check the index, so it relies on Range staying below Length().
    return _rows[engine::Random::Range(0, Length())];
}

const Volumes* SheetVolumes::Find(int32_t id) const {
    for (const auto& row : _rows)
        if (row.id == id) return &row;
    return nullptr;
}

} // namespace DataTypes

} // namespace game
