#pragma once

#include <atomic>
#include <string>

namespace Poker::cc {

// What the services ask of the application manager: the busy cursor, alerts, failure tracking and
// translated texts. The services sit below the manager, so they reach it only through this link,
// which the manager installs for the life of the process.
class IAppManagerLink {
public:
    // `receiver`: the IQueuedNotificationSink whose first request started (busy) or whose last
    // one finished; null for the whole application.
    virtual void setBusyCursor(const void* receiver, bool busy) = 0;
    virtual void showErrorAlertMessage(const std::string& text, const std::string& caption) = 0;
    virtual void showInfoAlert(const std::string& text, const std::string& caption) = 0;
    // Reported only when the application's analytics switches allow it; the caller need not ask.
    virtual void trackException(const std::string& text, bool fatal) = 0;
    virtual void trackApplicationFailure(const std::string& text) = 0;
    // The text of a translation key in the client's language.
    virtual std::string localizedText(const std::string& key) { return key; }
    // The configured prefix of phone-number logins; empty when phone logins take no prefix.
    virtual std::string phoneNumberLogonPrefix() { return {}; }

    // The process's application manager, or null (then nothing is shown or tracked).
    static IAppManagerLink* instance() noexcept { return s_instance.load(); }
    static void setInstance(IAppManagerLink* link) noexcept { s_instance.store(link); }

protected:
    ~IAppManagerLink() = default;

private:
    static std::atomic<IAppManagerLink*> s_instance;
};

} // namespace Poker::cc
