/*
 * Checks the volume table against known values and the names and paths that LevelNames derives
 * from its rows. Data::volumes() supplies one shared table, read by row number with Item, by id
 * with Find, or in order with the enumerator. LevelNames takes a row for what depends on its
 * order, count or bgcount, and bare numbers for plain text keys and paths. Changes to the table's
 * rows or their order must be matched here.
 */
#include "game/content/Data.h"
#include "game/content/LevelNames.h"

#include <gtest/gtest.h>
#include <set>

using namespace game;

namespace {

// Picks the flag to filter by, orvane or mobile, and keeps the ids in table order, so the callers'
// lists check the order as well as the membership.
std::vector<int> ListedIds(bool orvane) {
    std::vector<int> ids;
    auto e = Data::volumes().GetEnumerator();
    while (e.MoveNext()) {
        const auto& row = e.Current();
        if (orvane ? row.orvane : row.mobile) ids.push_back(row.id);
    }
    return ids;
}

TEST(SheetVolumes, RowsInTableOrderWithTheirValues) {
    const auto& table = Data::volumes();
    ASSERT_EQ(table.Length(), 34);
    // The table isn't sorted by id: 17 follows 108, and 1000 stands between 11 and 18. Code that
    // walks the rows sees this order.
    const std::vector<int> ids{1,   2,    3,   4,   5,  6,  7,  8,  101, 102, 103, 104,
                               105, 106,  107, 108, 17, 12, 15, 13, 16,  9,   10,  14,
                               11,  1000, 18,  19,  20, 21, 22, 23, 24,  25};
    for (int i = 0; i < table.Length(); ++i)
        EXPECT_EQ(table.Item(i).id, ids[static_cast<size_t>(i)]) << i;

    struct Row {
        int id;
        const char* music;
        int count;
        size_t orderLength;
        bool pc, mobile, orvane;
        int bgcount;
    };
    // orderLength and count are separate values: volume 23 has ten entries in its order but a
    // count of 9, and volume 24 has ten but a count of 8. Volumes with an empty order show up as
    // length 0.
    const Row samples[] = {{1, "1", 8, 0, false, true, false, 1},
                           {3, "2", 8, 0, false, true, false, 1},
                           {17, "4", 8, 0, false, true, false, 1},
                           {12, "france", 10, 10, false, false, true, 2},
                           {11, "england", 10, 10, false, false, true, 2},
                           {1000, "menu", 1, 0, false, false, false, 1},
                           {18, "spain", 10, 10, true, false, true, 2},
                           {23, "southafrica", 9, 10, true, false, true, 2},
                           {24, "greece", 8, 10, true, false, true, 2},
                           {25, "turkey", 10, 10, true, false, true, 2}};
    for (const Row& s : samples) {
        // Find takes a volume id, while Item above takes a row number; id 1000 is far beyond the
        // 34 rows.
        const DataTypes::Volumes* row = table.Find(s.id);
        ASSERT_NE(row, nullptr) << s.id;
        EXPECT_EQ(row->music, s.music) << s.id;
        EXPECT_EQ(row->count, s.count) << s.id;
        EXPECT_EQ(row->order.size(), s.orderLength) << s.id;
        EXPECT_EQ(row->pc, s.pc) << s.id;
        EXPECT_EQ(row->mobile, s.mobile) << s.id;
        EXPECT_EQ(row->orvane, s.orvane) << s.id;
        EXPECT_EQ(row->bgcount, s.bgcount) << s.id;
    }
    EXPECT_EQ(table.Find(12)->order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(table.Find(999), nullptr);
    EXPECT_EQ(table.updated.time_since_epoch().count(), 1605849505); // 2020-11-20 05:18:25 UTC
    EXPECT_EQ(table.labels[3], "int[] order");
}

TEST(SheetVolumes, EachGameListsItsVolumes) {
    // The two lists hold 17 and 16 ids. Together with volume 1000, which has neither flag and so
    // appears in neither, they make up the 34 rows.
    EXPECT_EQ(ListedIds(false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105,
                                                  106, 107, 108, 17}));
    EXPECT_EQ(ListedIds(true),
              (std::vector<int>{12, 15, 13, 16, 9, 10, 14, 11, 18, 19, 20, 21, 22, 23, 24, 25}));
}

TEST(SheetVolumes, EnumeratorStopsOnTheLastRowAndResets) {
    auto e = Data::volumes().GetEnumerator();
    int steps = 0;
    while (e.MoveNext())
        ++steps;
    // The call that ended the loop returned false without leaving the last row, so one more call
    // changes nothing and Current still gives volume 25.
    EXPECT_EQ(steps, 34);
    EXPECT_FALSE(e.MoveNext());
    EXPECT_EQ(e.Current().id, 25);
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().id, 1);
}

TEST(SheetVolumes, RandomAndToArrayGiveRowsOfTheTable) {
    const auto& table = Data::volumes();
    EXPECT_EQ(&table.ToArray(), &table.ToArray());
    std::set<const DataTypes::Volumes*> rows;
    // The reference matters: a copy would put the address of the loop variable into the set
    // instead of the row's own. Random has to return one of these addresses, so a copy with equal
    // values would not pass.
    for (const auto& row : table.ToArray())
        rows.insert(&row);
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(rows.count(&table.Random()));
}

TEST(LevelNames, SlotsShowTheirLevelsUpToTheCount) {
    const auto& v23 = *Data::volumes().Find(23);
    const auto& v24 = *Data::volumes().Find(24);
    EXPECT_EQ(v23.count, 9);
    EXPECT_EQ(v24.count, 8);
    // Slots count from 0 and levels from 1. LevelInSlot doesn't stop at the count: slot 9 gives
    // level 10 in both volumes, so a caller has to limit the slots itself.
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(LevelNames::LevelInSlot(v23, slot), slot + 1);
    EXPECT_EQ(LevelNames::LevelInSlot(*Data::volumes().Find(1), 7), 8); // empty order: slot + 1
}

TEST(LevelNames, BackgroundNumbering) {
    struct Case {
        int vol, lvl;
        const char* path;
    };
    // With two backgrounds the levels are split in halves by the count, the first half rounded up.
    // A count of 10 or 9 puts levels 1 to 5 on bg1, and a count of 8 puts 1 to 4 there, so level 5
    // differs between volumes 23 and 24. With a single background the path has no number.
    const Case cases[] = {{12, 1, "vol12/bg1"},  {12, 5, "vol12/bg1"},   {12, 6, "vol12/bg2"},
                          {12, 10, "vol12/bg2"}, {23, 5, "vol23/bg1"},   {23, 6, "vol23/bg2"},
                          {24, 4, "vol24/bg1"},  {24, 5, "vol24/bg2"},   {3, 1, "vol3/bg"},
                          {3, 8, "vol3/bg"},     {1000, 1, "vol1000/bg"}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelNames::BackgroundPath(*Data::volumes().Find(c.vol), c.lvl), c.path)
            << c.vol << "/" << c.lvl;
}

// Title keys have the same form as the level keys of the language table, such as level_103_7, so a
// change of format here would make those lookups miss.
TEST(LevelNames, TextsFormedFromVolumeAndLevel) {
    EXPECT_EQ(LevelNames::LevelId(12, 3), "12_3");
    EXPECT_EQ(LevelNames::TitleKey(12, 3), "level_12_3");
    EXPECT_EQ(LevelNames::FactKey(9, 2), "level_9_2_desc");
    EXPECT_EQ(LevelNames::PicturePath(3, 7), "vol3/7");
    EXPECT_EQ(LevelNames::ThumbnailPath(101), "vol101/thumb");
}

} // namespace
