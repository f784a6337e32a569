/*
 * Finds finished text pictures by key without keeping them alive. The table holds weak pointers,
 * and the labels own the textures through the shared pointers that Find and Store return. Dead
 * entries stay until Store lets the table reach its sweep size.
 */
#include "engine/ui/TextCache.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {
struct CacheState {
    std::unordered_map<std::string, std::weak_ptr<const Texture>> texts;
    size_t sweepAt = 64;
    long drawn = 0;
    long shared = 0;
};
CacheState& State() {
    static CacheState state;
    return state;
}
void SweepExpired(CacheState& s) {
    std::erase_if(s.texts, [](const auto& entry) { return entry.second.expired(); });
    // Doubling what survived keeps sweeps rare as the table grows: 100 live entries put the next
    // sweep at 200 and 10 put it at 64.
    s.sweepAt = std::max<size_t>(64, s.texts.size() * 2);
}
} // namespace

std::shared_ptr<const Texture> TextCache::Find(const std::string& key) {
    CacheState& s = State();
    auto it = s.texts.find(key);
    // An entry whose last owner is gone locks to null and counts as not found; Store then
    // overwrites it under the same key.
    std::shared_ptr<const Texture> found = it == s.texts.end() ? nullptr : it->second.lock();
    if (found) ++s.shared;
    return found;
}

std::shared_ptr<const Texture> TextCache::Store(const std::string& key,
                                                std::unique_ptr<Texture> texture) {
    CacheState& s = State();
    std::shared_ptr<const Texture> stored(std::move(texture));
    s.texts[key] = stored;
    ++s.drawn;
    if (s.texts.size() >= s.sweepAt) SweepExpired(s);
    return stored;
}

TextCache::Counters TextCache::Count() {
    const CacheState& s = State();
    Counters counters{s.drawn, s.shared, 0};
    for (const auto& entry : s.texts)
        counters.live += entry.second.expired() ? 0 : 1;
    return counters;
}

} // namespace engine
