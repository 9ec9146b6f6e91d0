#pragma once

namespace Poker {

// The configuration switches that the game states' event application reads. The
// application's configuration object provides them once it exists; until then (and in
// tests and tools) the defaults below apply. Defaults live here and nowhere else.
class IGameStateSettings {
public:
    virtual ~IGameStateSettings() = default;
    // Also treat the further targets of a combined event.
    virtual bool useParallelAnimations() const { return false; }
    // Sort a dealt omaha-family hand before taking the dealt card from it.
    virtual bool useSortedHandCardsInOmaha() const { return false; }
    // The same for hold'em, six-plus, pineapple, courchevel and short deck.
    virtual bool useSortedHandCardsInHoldem() const { return false; }
};

// The settings in force: the installed object, or the defaults when none is installed.
const IGameStateSettings& gameStateSettings() noexcept;
// Installs the application's settings (not owned; must outlive its use); null restores the defaults.
void setGameStateSettings(const IGameStateSettings* settings) noexcept;

} // namespace Poker
