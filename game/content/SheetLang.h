#pragma once

#include "game/content/Lang.h"

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

namespace DataTypes {

// The built-in localisation table: every text of the game by key, in row order.
class SheetLang {
public:
    static constexpr int kRowCount = 588;

    // Walks the rows in order; starts before the first row and stops on the last.
    struct SheetEnumerator {
        int idx = -1;
        const SheetLang* t = nullptr;

        bool MoveNext();
        void Reset() { idx = -1; }
        const Lang& Current() const { return t->Item(idx); }
    };

    std::chrono::sys_seconds updated;
    std::array<std::string, 8> labels;

    SheetLang();

    // Fills the table from the compiled-in TSV blocks.
    void Init();
    // Fills the table from TSV text in the same format; lines that are not exactly eight
    // cells with valid escapes are skipped and listed in MalformedLines().
    void Init(std::string_view tsv);

    int Length() const { return static_cast<int>(_rows.size()); }
    const Lang& Item(int row) const { return _rows.at(row); }
    // The first row with this key, or null.
    const Lang* Item(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Item(key) != nullptr; }

    SheetEnumerator GetEnumerator() const { return SheetEnumerator{-1, this}; }
    const std::vector<Lang>& ToArray() const { return _rows; }
    const Lang& Random() const;

    // 1-based line numbers of the text given to the last Init that were skipped.
    const std::vector<int>& MalformedLines() const { return malformedLines; }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Lang> _rows;
    std::unordered_map<std::string, int, KeyHash, std::equal_to<>> firstRowOfKey;
    std::vector<int> malformedLines;
};

} // namespace DataTypes

} // namespace game
