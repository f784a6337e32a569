/*
 * Checks the stored form of a player profile by writing records to bytes and reading them back.
 * FullPlayer supplies the record, ExpectSame compares two records member by member, and WithMember
 * edits the parsed object tree between reading and writing to build profiles that must be refused.
 * A refusal shows as an empty result from FromBytes, so the tests assert on the result before they
 * dereference it.
 */
#include "game/profile/PlayerData.h"

#include "engine/serial/GenericList.h"
#include "engine/serial/MemberWriter.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"
#include "game/profile/SettingsData.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Gives the members values that are easy to tell apart, so that a swapped or skipped member shows
// up in ExpectSame. A member added to PlayerData needs a line here and one in ExpectSame, or the
// round trip will not cover it.
PlayerData FullPlayer() {
    PlayerData p;
    p.orvane = true;
    p.completeColors = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 2});
    p.leveltime = 75;
    p.mistakes = 1;
    p.vol = 3;
    p.lvl = 7;
    p.clr = 2;
    p.name = "プレイヤー";
    p.sfx = 1;
    p.time = 0.5f;
    p.tutorial = -1;
    p.hard = 1;
    p.score = 5;
    p.stars = 100;
    // This makes 3750 entries, each holding 3.
    p.currentLevel = std::make_shared<std::vector<int32_t>>(25 * 25 * 6, 3);
    p.settings = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"gamestart", "scrolllist"});
    p.levels = std::make_shared<std::vector<StringIntPair>>(
        std::vector<StringIntPair>{{"1_1", 3, 40, 0}, {"1_2", -1, 0, 0}});
    p.cover = 5;
    p.gold = 100;
    p.hints = 5;
    p.undos = 4;
    p.lang = "fr\n";
    p.depletedLifes = 2;
    return p;
}

// Compares contents rather than pointers, yet keeps null apart from empty: two nulls match through
// the first test, while a null against an empty list fails both halves.
template <class T> bool SameList(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    return a == b || (a && b && *a == *b);
}

void ExpectSame(const PlayerData& a, const PlayerData& b) {
    EXPECT_EQ(a.orvane, b.orvane);
    EXPECT_TRUE(SameList(a.completeColors, b.completeColors));
    EXPECT_EQ(a.leveltime, b.leveltime);
    EXPECT_EQ(a.mistakes, b.mistakes);
    EXPECT_EQ(a.vol, b.vol);
    EXPECT_EQ(a.lvl, b.lvl);
    EXPECT_EQ(a.clr, b.clr);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.sfx, b.sfx);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.tutorial, b.tutorial);
    EXPECT_EQ(a.hard, b.hard);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.stars, b.stars);
    EXPECT_TRUE(SameList(a.currentLevel, b.currentLevel));
    EXPECT_TRUE(SameList(a.settings, b.settings));
    EXPECT_TRUE(SameList(a.levels, b.levels));
    EXPECT_EQ(a.cover, b.cover);
    EXPECT_EQ(a.gold, b.gold);
    EXPECT_EQ(a.hints, b.hints);
    EXPECT_EQ(a.undos, b.undos);
    EXPECT_EQ(a.lang, b.lang);
    EXPECT_EQ(a.depletedLifes, b.depletedLifes);
}

TEST(PlayerData, RoundTripsEveryMember) {
    const PlayerData written = FullPlayer();
    const auto read = PlayerData::FromBytes(written.ToBytes());
    ASSERT_TRUE(read);
    ExpectSame(*read, written);
    // Equal contents are not enough here: the two pointers must differ, so that changing the
    // record read cannot change the one written.
    EXPECT_NE(read->currentLevel, written.currentLevel) << "the array read is the reader's own";
}

// ExpectSame relies on SameList here, so a null list that came back empty, or an empty one that
// came back null, would fail.
TEST(PlayerData, KeepsNullListsApartFromEmptyOnes) {
    PlayerData nulls = FullPlayer();
    nulls.completeColors = nullptr;
    nulls.currentLevel = nullptr;
    nulls.settings = nullptr;
    nulls.levels = nullptr;
    PlayerData empties = FullPlayer();
    empties.completeColors = std::make_shared<std::vector<int32_t>>();
    empties.currentLevel = std::make_shared<std::vector<int32_t>>();
    empties.settings = std::make_shared<std::vector<std::string>>();
    empties.levels = std::make_shared<std::vector<StringIntPair>>();
    empties.name = "";
    empties.lang = "";

    for (const PlayerData& written : {nulls, empties}) {
        const auto read = PlayerData::FromBytes(written.ToBytes());
        ASSERT_TRUE(read);
        ExpectSame(*read, written);
    }
}

TEST(PlayerData, WritesTheSameBytesForTheSameRecord) {
    const PlayerData record = FullPlayer();
    PlayerData copy = record;
    // Copying the record copies only the shared pointers. This gives the copy a list of its own,
    // so equal bytes show that the output depends on contents and not on which object holds them.
    copy.levels = std::make_shared<std::vector<StringIntPair>>(*record.levels);
    EXPECT_EQ(record.ToBytes(), record.ToBytes());
    EXPECT_EQ(record.ToBytes(), copy.ToBytes());
}

TEST(PlayerData, WritesTheListsItHolds) {
    // A list shared with another holder is written as it is now, not as it was copied.
    PlayerData record = FullPlayer();
    // This is a second pointer to the same vector, so the push below turns the record's own list
    // from 0, 2 into 0, 2, 4.
    const auto board = record.completeColors;
    board->push_back(4);
    const auto read = PlayerData::FromBytes(record.ToBytes());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read->completeColors, (std::vector<int32_t>{0, 2, 4}));
}

TEST(PlayerData, RefusesEveryTruncationOfAProfile) {
    PlayerData small = FullPlayer();
    // Every prefix of the bytes is parsed in turn, so three cells stand in for the 3750 of the
    // full board to keep the loop short.
    small.currentLevel = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2, 3});
    const std::vector<uint8_t> bytes = small.ToBytes();
    // The bound leaves out the full length, which is a valid profile and would be accepted.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(PlayerData::FromBytes(std::span(bytes).first(length))) << length;
}

TEST(PlayerData, RefusesARecordOfAnotherClass) {
    EXPECT_FALSE(PlayerData::FromBytes(SettingsData().ToBytes()));
    EXPECT_FALSE(SettingsData::FromBytes(FullPlayer().ToBytes()));
}

// The profile with one member's value replaced.
std::vector<uint8_t> WithMember(std::string_view name, engine::serial::TypeInfo type,
                                engine::serial::Value value) {
    const auto root = engine::serial::Reader::Read(FullPlayer().ToBytes());
    // A name that matches no member leaves the profile unchanged and readable, so a misspelt name
    // in a test case fails there instead of passing unnoticed.
    for (auto& member : (*root)->members) {
        if (member.name != name) continue;
        // The declared type changes together with the value, so the member still describes what it
        // holds and only its type is wrong for a profile.
        member.type = std::move(type);
        member.value = std::move(value);
    }
    return engine::serial::Writer::Write(**root);
}

TEST(PlayerData, RefusesMembersOfTheWrongType) {
    using engine::serial::PrimitiveType;
    using engine::serial::TypeInfo;
    const auto stringList = engine::serial::GenericList::TypeName(
        "System.String", engine::serial::GenericList::coreLibrary);
    // Builds a well-formed list whose single item belongs to a class other than the level record,
    // so that only the element type is at fault.
    auto strangeLevel =
        std::make_shared<engine::serial::ClassObject>("Other", std::string(recordLibrary));
    auto strangeLevels = std::make_shared<engine::serial::ObjectArray>();
    strangeLevels->elementType = TypeInfo::Class("Other", std::string(recordLibrary));
    strangeLevels->items = {strangeLevel};
    const auto strangeList = engine::serial::GenericList::Make(
        engine::serial::GenericList::TypeName("Other", recordLibrary),
        TypeInfo::Class("Other[]", std::string(recordLibrary)), strangeLevels);

    // A value that would fit is still refused when its type differs: vol keeps its usual 3 but as
    // a 64-bit integer, and orvane is 1 instead of a boolean. The two list cases keep the list
    // shape and change only what the lists contain.
    const std::vector<std::tuple<const char*, TypeInfo, engine::serial::Value>> cases = {
        {"vol", TypeInfo::Primitive(PrimitiveType::Int64), int64_t{3}},
        {"orvane", TypeInfo::Primitive(PrimitiveType::Int32), int32_t{1}},
        {"name", TypeInfo::PrimitiveArray(PrimitiveType::Int32),
         std::make_shared<engine::serial::Int32Array>()},
        {"currentLevel", TypeInfo::String(), std::string("cells")},
        {"completeColors", TypeInfo::SystemClass(stringList),
         engine::serial::GenericList::Make(stringList, TypeInfo::StringArray(),
                                           std::make_shared<engine::serial::StringArray>())},
        {"levels", TypeInfo::SystemClass(strangeList->name), strangeList},
    };
    for (const auto& [name, type, value] : cases)
        EXPECT_FALSE(PlayerData::FromBytes(WithMember(name, type, value))) << name;
}

TEST(PlayerData, LeavesOutNullLevelRecords) {
    const auto root = engine::serial::Reader::Read(FullPlayer().ToBytes());
    auto& levels = *(*root)->Get<engine::serial::ObjectPtr>("levels");
    auto& items = **levels->Get<engine::serial::ObjectArrayPtr>("_items");
    // The references reach into the parsed tree, so the insertion changes what is written back.
    // The null goes first, which means the reader has to step over it to reach the two real
    // records.
    items.items.insert(items.items.begin(), nullptr);
    // The list keeps its item count in a member separate from the array. It must rise from 2 to 3
    // with the insertion, or the count and the array would disagree.
    levels->members[1].value = int32_t(items.items.size());

    const auto read = PlayerData::FromBytes(engine::serial::Writer::Write(**root));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read->levels, *FullPlayer().levels);
}

} // namespace
