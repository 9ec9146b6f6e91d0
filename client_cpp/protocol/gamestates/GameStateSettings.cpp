#include "protocol/gamestates/GameStateSettings.h"

#include <atomic>

namespace Poker {

namespace {

const IGameStateSettings& defaults() noexcept
{
    static const IGameStateSettings instance;
    return instance;
}

std::atomic<const IGameStateSettings*> s_installed{nullptr};

} // namespace

const IGameStateSettings& gameStateSettings() noexcept
{
    const IGameStateSettings* installed = s_installed.load(std::memory_order_acquire);
    return installed != nullptr ? *installed : defaults();
}

void setGameStateSettings(const IGameStateSettings* settings) noexcept
{
    s_installed.store(settings, std::memory_order_release);
}

} // namespace Poker
