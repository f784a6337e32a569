// The game's side of the interoperability check: writes the sample records with the game's
// serialiser and prints records read by it, in the same canonical text as the peer.

#include "engine/assets/DataFile.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SettingsData.h"

#include <bit>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

using namespace game;

namespace {

// Messages go to the error stream so that standard output carries nothing but the canonical text.
// The returned 1 serves as the exit code.
int Fail(const std::string& message) {
    std::cerr << message << "\n";
    return 1;
}

std::string Bool(bool v) {
    return v ? "true" : "false";
}

// Prints the bits of the float as eight hex digits, so two records compare exactly and no rounding
// of decimals gets in the way: 1.0f gives 3f800000. The buffer holds the eight digits and the
// closing zero.
std::string Float(float v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", std::bit_cast<uint32_t>(v));
    return text;
}

// Quotes a string so that it stays on one line: quotes and backslashes get a backslash, control
// characters become \x and two hex digits. "fr" with a line feed prints as "fr\x0a". Bytes from
// 0x80 up, as in UTF-8 text, pass unchanged.
std::string Text(const std::string& v) {
    std::string out = "\"";
    for (const char c : v) {
        // Where char is signed, a UTF-8 byte would be negative and count as a control character;
        // as unsigned it stays above 0x7f.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A string that is not set prints the same as an empty one.
std::string OptionalText(const std::optional<std::string>& v) {
    return Text(v.value_or(""));
}

template <class List, class Item> std::string Join(const List& list, Item item) {
    // A missing list prints as null and a list without items as [], so the two stay distinct in
    // the comparison.
    if (!list) return "null";
    std::string out = "[";
    for (size_t i = 0; i < list->size(); ++i)
        out += (i ? "," : "") + item((*list)[i]);
    return out + "]";
}

std::string Ints(const IntList& v) {
    return Join(v, [](int32_t i) { return std::to_string(i); });
}

// One field per line in a fixed order, which must match the peer's text exactly. Floats go through
// Float, strings through Text and lists through Join. A level prints as {"1_1",3,40,0}: id, count,
// time, mistakes.
std::string Dump(const PlayerData& p) {
    std::ostringstream out;
    out << "class=PlayerData\n"
        << "orvane=" << Bool(p.orvane) << "\n"
        << "completeColors=" << Ints(p.completeColors) << "\n"
        << "leveltime=" << p.leveltime << "\n"
        << "mistakes=" << p.mistakes << "\n"
        << "vol=" << p.vol << "\n"
        << "lvl=" << p.lvl << "\n"
        << "clr=" << p.clr << "\n"
        << "name=" << OptionalText(p.name) << "\n"
        << "sfx=" << p.sfx << "\n"
        << "time=" << Float(p.time) << "\n"
        << "tutorial=" << p.tutorial << "\n"
        << "hard=" << p.hard << "\n"
        << "score=" << p.score << "\n"
        << "stars=" << p.stars << "\n"
        << "currentLevel=" << Ints(p.currentLevel) << "\n"
        << "settings=" << Join(p.settings, Text) << "\n"
        << "levels="
        << Join(p.levels,
                [](const StringIntPair& l) {
                    return "{" + Text(l.id) + "," + std::to_string(l.count) + "," +
                           std::to_string(l.time) + "," + std::to_string(l.mistakes) + "}";
                })
        << "\n"
        << "cover=" << p.cover << "\n"
        << "gold=" << p.gold << "\n"
        << "hints=" << p.hints << "\n"
        << "undos=" << p.undos << "\n"
        << "lang=" << OptionalText(p.lang) << "\n"
        << "depletedLifes=" << p.depletedLifes << "\n";
    return out.str();
}

// Same layout for the other record; the class line at the top tells the two apart.
std::string Dump(const SettingsData& s) {
    std::ostringstream out;
    out << "class=SettingsData\n"
        << "profile=" << s.profile << "\n"
        << "sound=" << Float(s.sound) << "\n"
        << "music=" << Float(s.music) << "\n"
        << "fullscreen=" << Bool(s.fullscreen) << "\n"
        << "customcursor=" << Bool(s.customcursor) << "\n"
        << "levelsPlayed=" << s.levelsPlayed << "\n"
        << "appRated=" << Bool(s.appRated) << "\n"
        << "lastAppRateTime=" << s.lastAppRateTime << "\n";
    return out.str();
}

// A flat list of w * h values for each colour, filled with a pattern that can be worked out again
// anywhere. The values lie between 0 and 3 and repeat every five cells as 0 3 2 1 0: cell 6 gives
// (42 + 1) % 4 = 3.
IntList Board(int w, int h, int colors) {
    auto cells = std::make_shared<std::vector<int32_t>>(size_t(w * h * colors));
    for (int i = 0; i < int(cells->size()); ++i)
        (*cells)[size_t(i)] = (i * 7 + i / 5) % 4;
    return cells;
}

// The same samples as the peer builds under the same names.
std::optional<PlayerData> SamplePlayer(const std::string& name) {
    // The fields are filled in first and "full" returns them as they are; the other names change
    // just the fields they are about. New lists are made on each call, so changing one in place
    // does not reach another sample.
    PlayerData p;
    p.orvane = true;
    p.completeColors = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 2});
    p.leveltime = 75;
    p.mistakes = 1;
    p.vol = 3;
    p.lvl = 7;
    p.clr = 2;
    p.name = "player";
    p.sfx = 1;
    p.time = 0.0f;
    p.tutorial = -1;
    p.hard = 1;
    p.score = 5;
    p.stars = 100;
    p.currentLevel = Board(3, 2, 2);
    p.settings = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"gamestart", "scrolllist"});
    p.levels = std::make_shared<std::vector<StringIntPair>>(
        std::vector<StringIntPair>{{"1_1", 3, 40, 0}, {"1_2", 2, 95, 1}, {"1_3", -1, 0, 0}});
    p.cover = 5;
    p.gold = 100;
    p.hints = 5;
    p.undos = 4;
    // The line feed makes this field pass through the escaping in Text.
    p.lang = "fr\n";
    p.depletedLifes = 1;
    if (name == "full") return p;
    // Lists that are absent, as opposed to "empty" below, where they exist with no items.
    if (name == "nulls") {
        p.completeColors = nullptr;
        p.currentLevel = nullptr;
        p.settings = nullptr;
        p.levels = nullptr;
        return p;
    }
    if (name == "empty") {
        p.completeColors = std::make_shared<std::vector<int32_t>>();
        p.currentLevel = std::make_shared<std::vector<int32_t>>();
        p.settings = std::make_shared<std::vector<std::string>>();
        p.levels = std::make_shared<std::vector<StringIntPair>>();
        p.name = "";
        p.lang = "";
        return p;
    }
    // Text beyond ASCII, both in plain fields and in an id inside a list.
    if (name == "japanese") {
        p.name = "プレイヤー日本語";
        p.lang = "jp";
        (*p.levels)[0].id = "ステージ_1";
        return p;
    }
    // Long lists: 25 * 25 * 6 = 3750 board cells and 300 levels. The ids run in groups of 30, so i
    // = 29 is "1_30", i = 30 is "2_1" and i = 299 is "10_30". Counts cycle from -1 to 2.
    if (name == "large") {
        p.currentLevel = Board(25, 25, 6);
        p.completeColors =
            std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 1, 2, 3, 4});
        p.levels = std::make_shared<std::vector<StringIntPair>>();
        for (int i = 0; i < 300; ++i)
            p.levels->push_back({std::to_string(i / 30 + 1) + "_" + std::to_string(i % 30 + 1),
                                 i % 4 - 1, i * 7, i % 3});
        return p;
    }
    // Both ends of the 32-bit range, and negative values for a float and an integer.
    if (name == "extremes") {
        p.leveltime = INT32_MAX;
        p.mistakes = INT32_MIN;
        p.time = -1.5f;
        p.gold = -1;
        return p;
    }
    // An unknown name gives no record, which callers report as an error.
    return std::nullopt;
}

std::optional<SettingsData> SampleSettings(const std::string& name) {
    // Fields that a sample does not set keep the defaults of SettingsData.
    SettingsData s;
    if (name == "defaults") {
        s.profile = -1;
        s.sound = 1.0f;
        s.music = 0.3f;
        s.fullscreen = true;
        return s;
    }
    if (name == "changed") {
        s.profile = 4;
        s.sound = 0.25f;
        s.customcursor = true;
        s.levelsPlayed = 12;
        s.appRated = true;
        // Too large for 32 bits, so it shows whether the whole 64-bit value survives.
        s.lastAppRateTime = 638000000000000000LL;
        return s;
    }
    if (name == "extremes") {
        s.profile = INT32_MIN;
        // The largest finite float and the smallest positive one, which print as 7f7fffff and
        // 00000001.
        s.sound = std::numeric_limits<float>::max();
        s.music = std::numeric_limits<float>::denorm_min();
        s.lastAppRateTime = INT64_MIN;
        return s;
    }
    return std::nullopt;
}

template <class Record> int Write(const std::optional<Record>& record, const std::string& path) {
    // Checked before the path is touched, so a mistyped sample name writes no file.
    if (!record) return Fail("unknown sample");
    return engine::DataFile::WriteAtomically(path, record->ToBytes()) ? 0 : Fail("cannot write");
}

int Usage() {
    return Fail("usage: NrbfPeerDriver (write-player|write-settings|expect-player|expect-settings) "
                "SAMPLE [OUT] | dump FILE");
}

} // namespace

int main(int argc, char** argv) {
    // Both argv[1] and argv[2] are read next, so they must exist.
    if (argc < 3) return Usage();
    const std::string command = argv[1], argument = argv[2];
    if (command == "write-player" && argc == 4) return Write(SamplePlayer(argument), argv[3]);
    if (command == "write-settings" && argc == 4) return Write(SampleSettings(argument), argv[3]);
    // Prints the sample straight from memory, without serialising it. Its text can be compared
    // with the dump of a file holding the same sample.
    if (command == "expect-player" && argc == 3) {
        const auto p = SamplePlayer(argument);
        if (!p) return Fail("unknown sample");
        std::cout << Dump(*p);
        return 0;
    }
    if (command == "expect-settings" && argc == 3) {
        const auto s = SampleSettings(argument);
        if (!s) return Fail("unknown sample");
        std::cout << Dump(*s);
        return 0;
    }
    if (command == "dump" && argc == 3) {
        const auto bytes = engine::DataFile::ReadAll(argument);
        if (!bytes) return Fail("cannot read " + argument);
        // The command does not say which record the file holds, so the player record is tried
        // first and the settings after it.
        if (const auto p = PlayerData::FromBytes(*bytes))
            std::cout << Dump(*p);
        else if (const auto s = SettingsData::FromBytes(*bytes))
            std::cout << Dump(*s);
        else
            return Fail("not a readable record: " + argument);
        return 0;
    }
    // Also reached by a known command with the wrong number of arguments.
    return Usage();
}
