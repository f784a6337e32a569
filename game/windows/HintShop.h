#pragma once

#include "game/windows/PackShop.h"
#include "game/windows/ShopOffers.h"

// Sells packs of hints.
class HintShop : public engine::Cloneable<HintShop, PackShop> {
public:
    static inline HintShop* wnd = nullptr;
    static constexpr auto price = ShopOffers::price;
    static constexpr auto count = ShopOffers::count;

    void OnDestroy() override;

protected:
    int32_t& Stock() override;
    void Register() override;
};
