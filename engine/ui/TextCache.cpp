#include "engine/ui/TextCache.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {
struct CacheState {
    std::unordered_map<std::string, std::weak_ptr<const Texture>> texts;
    size_t sweepAt = 64;
};
CacheState& State() {
    static CacheState state;
    return state;
}
void SweepExpired(CacheState& s) {
    std::erase_if(s.texts, [](const auto& entry) { return entry.second.expired(); });
    s.sweepAt = std::max<size_t>(64, s.texts.size() * 2);
}
} // namespace

std::shared_ptr<const Texture> TextCache::Find(const std::string& key) {
    auto it = State().texts.find(key);
    return it == State().texts.end() ? nullptr : it->second.lock();
}

std::shared_ptr<const Texture> TextCache::Store(const std::string& key,
                                                std::unique_ptr<Texture> texture) {
    CacheState& s = State();
    std::shared_ptr<const Texture> shared(std::move(texture));
    s.texts[key] = shared;
    if (s.texts.size() >= s.sweepAt) SweepExpired(s);
    return shared;
}

size_t TextCache::LiveTexts() {
    size_t live = 0;
    for (const auto& entry : State().texts)
        live += entry.second.expired() ? 0 : 1;
    return live;
}

} // namespace engine
