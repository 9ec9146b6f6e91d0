#pragma once

#include "base/CStringUtf8.h"
#include "base/CStringUtf8Hash.h"
#include "base/NoCopy.h"
#include "base/xml/IConfigurable.h"
#include "base/logging/CBufferAppender.h"
#include "base/logging/CReaderGate.h"
#include "base/logging/IAppender.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace vex::base::logging {

class CLogger;
struct CLoggingItem;

// One selection rule of the configuration: loggers whose names start with `prefix`.
struct CLoggerEntry {
    CStringUtf8 prefix;
    std::vector<CStringUtf8> appenders;
    std::int32_t level = LevelInfo;
};

// Knows every logger, owns the appenders and binds each logger to a level and its appenders.
// Lines written before any configuration are kept by the "InitLogger" buffer and replayed into
// the first appender that a configuration creates. Delivery is synchronous. Lines of many threads
// are delivered side by side (the read side of a CReaderGate): only a change of loggers,
// bindings or appenders holds the lines back, and each appender keeps its own state safe.
class CLoggingManager : public config::IConfigurable, public NoCopy {
public:
    // Created on first use (the first logger), alive until the process ends; the final flush runs at exit.
    static CLoggingManager& instance();

    CLoggingManager();
    ~CLoggingManager() override;

    // Takes ownership of `factory`. ELoggingException for a name already registered.
    void registerAppenderType(const CStringUtf8& typeName, IAppenderFactory* factory);

    void configure(const xml::CXmlElem& element) override;
    void setDefault() override;
    void save(xml::CXmlWriter& writer) override;

    // Has every appender write out the lines it holds back (file appenders batch their lines).
    void flush();
    // Hands what the buffer still holds to the system log and releases everything; runs once.
    void finalFlush();

    // Used by CLogger.
    void registerLogger(CLogger& logger);
    void deliver(const CLoggingItem& item);

    // The text held for the first appender (tests and diagnostics).
    CStringUtf8 bufferedText();
    // The appender of that name in the current configuration, or nullptr.
    IAppender* findAppender(const CStringUtf8& name);

private:
    struct AppenderRecord {
        CStringUtf8 typeName;
        std::unique_ptr<IAppender> appender;
    };
    using Binding = std::vector<IAppender*>;

    void resetBindings();
    void createAppender(const xml::CXmlElem& element);
    static CLoggerEntry readEntry(const xml::CXmlElem& element, const CStringUtf8& prefix);
    void addEntry(CLoggerEntry entry);
    // The entry of the longest prefix of the logger's name: null (find) or raised (select) when none.
    const CLoggerEntry* findEntry(const CLogger& logger) const;
    const CLoggerEntry& selectEntry(const CLogger& logger) const;
    void bindAll();
    void bindLate(CLogger& logger);
    void writeEntry(xml::CXmlWriter& writer, const CLoggerEntry& entry) const;

    // Taken first, by every change and look-up of the configuration (re-entered while configuring).
    std::recursive_mutex m_lock;
    // Guards what delivery reads (m_bindings and the appenders they name): read while lines
    // are delivered, written (under m_lock) while any of it changes.
    CReaderGate m_deliveryGate;
    std::unordered_map<CStringUtf8, std::unique_ptr<IAppenderFactory>, CStringUtf8Hash> m_appenderTypes;
    std::vector<CLoggerEntry> m_entries;
    std::vector<AppenderRecord> m_appenders; // in creation order
    std::vector<CLogger*> m_loggers;
    CBufferAppender m_buffer;
    std::unordered_map<const CLogger*, Binding> m_bindings;
    bool m_destroyed = false;
    bool m_configured = false; // the last configuration loaded whole

};

} // namespace vex::base::logging
