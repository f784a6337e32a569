/*
 * Declares the pack shop for hints, with price and count taken from ShopOffers.
 */
#pragma once

#include "game/windows/PackShop.h"
#include "game/windows/ShopOffers.h"
#include "game/windows/WindowSlot.h"

namespace game {

// Sells packs of hints.
class HintShop : public WindowSlot<HintShop, PackShop> {
public:
    static constexpr auto price = ShopOffers::price;
    static constexpr auto count = ShopOffers::count;

protected:
    // Returned by reference, so the count can be changed in place; a player must exist.
    int32_t& Stock() override;
    void Register() override;
};

} // namespace game
