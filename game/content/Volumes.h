/*
 * Holds one volume as plain data; the menus select rows by the mobile and orvane flags and run
 * through count levels.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

namespace DataTypes {

// One row of the volume table.
struct Volumes {
    // Menu keeps 0 for no open volume, so an id of 0 would read as closed.
    int32_t id = 0;
    std::string music;
    int32_t count = 0;
    std::vector<int32_t> order;
    bool pc = false;
    bool mobile = false;
    bool orvane = false;
    int32_t bgcount = 0;

    Volumes() = default;
    Volumes(int32_t id, std::string music, int32_t count, std::vector<int32_t> order, bool pc,
            bool mobile, bool orvane, int32_t bgcount)
        : id(id), music(std::move(music)), count(count), order(std::move(order)), pc(pc),
          mobile(mobile), orvane(orvane), bgcount(bgcount) {}
};

} // namespace DataTypes

} // namespace game
