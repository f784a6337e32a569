/*
 * Parses tab-separated text into rows and indexes them by key. Init cuts the text into lines and
 * hands each content line to ParseRow, which splits it into cells and decodes them with
 * DecodeCell; the number of a line that fails is recorded instead. A lookup by key goes through
 * firstRowOfKey to a position in _rows, so the two must be rebuilt together. Before Init the table
 * has its full length, but its rows are blank and no key is found.
 */
#include "game/content/SheetLang.h"

#include "engine/core/Random.h"
#include "game/content/LangTableText.h"

#include <optional>

namespace game {

namespace DataTypes {
namespace {

constexpr int kColumnCount = 8;

// Undoes the format's two escapes, \n and \\; any other backslash makes the cell invalid.
bool DecodeCell(std::string_view cell, std::string& text) {
    text.clear();
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
            continue;
        }
        // A backslash that ends the cell has nothing to escape, so the cell is invalid.
        if (++i == cell.size()) return false;
        if (cell[i] == 'n') {
            text += '\n';
        } else if (cell[i] == '\\') {
            text += '\\';
        } else {
            return false;
        }
    }
    return true;
}

std::optional<Lang> ParseRow(std::string_view line) {
    std::array<std::string, kColumnCount> cells;
    size_t start = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        const size_t tab = line.find('\t', start);
        const bool lastColumn = column == kColumnCount - 1;
        // The last cell must run to the end of the line and each earlier one must end at a tab, so
        // seven cells fail as well as nine.
        if (lastColumn != (tab == std::string_view::npos)) return std::nullopt;
        const size_t end = lastColumn ? line.size() : tab;
        if (!DecodeCell(line.substr(start, end - start), cells[column])) return std::nullopt;
        start = end + 1;
    }
    // A row needs a key, but its translations may be empty.
    if (cells[0].empty()) return std::nullopt;
    return Lang(std::move(cells[0]), std::move(cells[1]), std::move(cells[2]), std::move(cells[3]),
                std::move(cells[4]), std::move(cells[5]), std::move(cells[6]), std::move(cells[7]));
}

} // namespace

bool SheetLang::SheetEnumerator::MoveNext() {
    if (idx + 1 >= t->Length()) return false;
    ++idx;
    return true;
}

SheetLang::SheetLang()
    : updated(std::chrono::sys_days{std::chrono::year{2020} / 11 / 20} + std::chrono::hours{5} +
              std::chrono::minutes{18} + std::chrono::seconds{22}),
      labels{"string id", "string en", "string jp", "string es",
             "string ch", "string fr", "string de", "string pt"},
      _rows(kRowCount) {}

void SheetLang::Init() {
    Init(kLangTableText);
}

void SheetLang::Init(std::string_view tsv) {
    std::vector<Lang> rows;
    rows.reserve(kRowCount);
    malformedLines.clear();
    int lineNumber = 0;
    for (size_t start = 0; start < tsv.size();) {
        size_t end = tsv.find('\n', start);
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines are counted too, so the recorded numbers match the positions in
        // the text.
        ++lineNumber;
        // Text with Windows line endings would otherwise keep a carriage return in its last cell.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // A bad line is a content fault that the table tests report; the game just leaves it out.
        if (std::optional<Lang> row = ParseRow(line)) {
            rows.push_back(std::move(*row));
        } else {
            malformedLines.push_back(lineNumber);
        }
    }
    _rows = std::move(rows);
    firstRowOfKey.clear();
    // try_emplace leaves an existing entry alone, so a repeated key keeps its first row; the later
    // rows stay in _rows.
    for (int row = 0; row < Length(); ++row)
        firstRowOfKey.try_emplace(_rows[row].id, row);
}

const Lang* SheetLang::Item(std::string_view key) const {
    const auto found = firstRowOfKey.find(key);
    // The pointer leads into _rows and is no longer valid once Init runs again.
    return found == firstRowOfKey.end() ? nullptr : &_rows[found->second];
}

const Lang& SheetLang::Random() const {
    return Item(engine::Random::Range(0, Length()));
}

} // namespace DataTypes

} // namespace game
