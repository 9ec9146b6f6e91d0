#include "clientcore/app/CAlertCallbacks.h"

#include <utility>

namespace Poker::cc {

std::uint64_t CAlertCallbacks::add(Callback callback)
{
    if (!callback)
        return add(CodeCallback());
    return add(CodeCallback([callback = std::move(callback)](bool accepted, int) { callback(accepted); }));
}

std::uint64_t CAlertCallbacks::add(CodeCallback callback)
{
    const std::uint64_t key = ++m_lastKey;
    m_waiting.emplace(key, std::move(callback));
    return key;
}

bool CAlertCallbacks::answer(std::uint64_t key, int result)
{
    const auto found = m_waiting.find(key);
    if (found == m_waiting.end())
        return false;
    // Taken out first: the callback may open the next alert, or answer again.
    CodeCallback callback = std::move(found->second);
    m_waiting.erase(found);
    if (callback)
        callback(result == 1, result);
    return true;
}

} // namespace Poker::cc
