/*
 * Fills in PackShop's two hooks for undos; showing, paying and closing are inherited.
 */
#pragma once

#include "game/windows/PackShop.h"
#include "game/windows/ShopOffers.h"
#include "game/windows/WindowSlot.h"

namespace game {

// Sells packs of undos.
class UndoShop : public WindowSlot<UndoShop, PackShop> {
public:
    // PackShop::Buy reads ShopOffers itself, so changing these alone would not change a sale.
    static constexpr auto price = ShopOffers::price;
    static constexpr auto count = ShopOffers::count;

protected:
    int32_t& Stock() override;
    void Register() override;
};

} // namespace game
