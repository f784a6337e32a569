#pragma once

#include "game/windows/Window.h"

#include <array>
#include <cstdint>

namespace engine {
class Button;
}

namespace game {

// A shop that sells packs of one kind of item for coins. With too few coins a purchase opens
// the coin shop and the shop stays open. While the shop is open the game stays paused.
class PackShop : public engine::RemapsReferences<PackShop, Window> {
public:
    engine::Button* close = nullptr;
    std::array<engine::Button*, 3> buy{};

    void Show();
    void OK();
    // Offer i: a pack when the coins suffice, otherwise the coin shop.
    void Buy(int offer);

    bool HoldsPause() const override { return true; }

    void Start() override;
    template <class Visit> void VisitReferences(Visit& visit) { visit(close, buy); }

protected:
    // The stock the packs add to.
    virtual int32_t& Stock() = 0;
    virtual void Register() = 0;
};

} // namespace game
