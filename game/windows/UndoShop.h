#pragma once

#include "game/windows/PackShop.h"
#include "game/windows/ShopOffers.h"

// Sells packs of undos.
class UndoShop : public engine::Cloneable<UndoShop, PackShop> {
public:
    static inline UndoShop* wnd = nullptr;
    static constexpr auto price = ShopOffers::price;
    static constexpr auto count = ShopOffers::count;

    void OnDestroy() override;

protected:
    int32_t& Stock() override;
    void Register() override;
};
