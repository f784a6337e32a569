#pragma once

#include "game/content/Volumes.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace game {

namespace DataTypes {

// The built-in table of volumes, in the order the browsers list them.
class SheetVolumes {
public:
    static constexpr int kRowCount = 34;

    // Walks the rows in order; starts before the first row and stops on the last.
    struct SheetEnumerator {
        int idx = -1;
        const SheetVolumes* t = nullptr;

        bool MoveNext();
        void Reset() { idx = -1; }
        const Volumes& Current() const { return t->Item(idx); }
    };

    std::chrono::sys_seconds updated;
    std::array<std::string, 8> labels;

    SheetVolumes();
    void Init();

    int Length() const { return static_cast<int>(_rows.size()); }
    const Volumes& Item(int row) const { return _rows.at(row); }
    SheetEnumerator GetEnumerator() const { return SheetEnumerator{-1, this}; }
    const std::vector<Volumes>& ToArray() const { return _rows; }
    const Volumes& Random() const;

    // The first row with this id, or null.
    const Volumes* Find(int32_t id) const;

private:
    std::vector<Volumes> _rows;
};

} // namespace DataTypes

} // namespace game
