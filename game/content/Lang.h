#pragma once

#include <string>
#include <utility>

namespace game {

namespace DataTypes {

// One row of the localisation table: a key and its text in each of the seven languages.
// A missing translation is the empty text.
struct Lang {
    std::string id;
    std::string en;
    std::string jp;
    std::string es;
    std::string ch;
    std::string fr;
    std::string de;
    std::string pt;

    Lang() = default;
    Lang(std::string id, std::string en, std::string jp, std::string es, std::string ch,
         std::string fr, std::string de, std::string pt)
        : id(std::move(id)), en(std::move(en)), jp(std::move(jp)), es(std::move(es)),
          ch(std::move(ch)), fr(std::move(fr)), de(std::move(de)), pt(std::move(pt)) {}
};

} // namespace DataTypes

} // namespace game
