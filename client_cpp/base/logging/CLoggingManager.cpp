#include "base/logging/CLoggingManager.h"

#include "base/logging/CConsoleAppender.h"
#include "base/logging/CFileAppender.h"
#include "base/logging/CLogger.h"
#include "base/logging/CLoggingItem.h"
#include "base/logging/CRollupFileAppender.h"
#include "base/logging/CSystemAppender.h"
#include "base/logging/ELoggingException.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"
#include "base/xml/EXmlException.h"

#include <cstdlib>
#include <optional>

namespace vex::base::logging {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The manager whose delivery lock this thread holds exclusively: a logger created or a line
// logged while the configuration changes (on the changing thread) must not wait for itself.
thread_local const CLoggingManager* t_changing = nullptr;

class Exclusive {
public:
    Exclusive(const CLoggingManager& manager, CReaderGate& lock) : m_lock(t_changing == &manager ? nullptr : &lock)
    {
        if (m_lock) {
            m_lock->lock();
            t_changing = &manager;
        }
    }
    ~Exclusive()
    {
        if (m_lock) {
            t_changing = nullptr;
            m_lock->unlock();
        }
    }
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;

private:
    CReaderGate* m_lock;
};

constexpr const char* kDefaultConfiguration =
    "<logging appenders=\"main\" level=\"info\"><appender name=\"main\" type=\"console\"/></logging>";

std::vector<CStringUtf8> splitAppenderNames(const CStringUtf8& text)
{
    std::vector<CStringUtf8> names;
    for (const CStringUtf8& part : text.split(CStringUtf8(","))) {
        CStringUtf8 name = part.trim();
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

CStringUtf8 joinNames(const std::vector<CStringUtf8>& names)
{
    CStringUtf8 out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out.append(", ");
        out.append(names[i]);
    }
    return out;
}

CLoggingManager* g_instance = nullptr;

void flushAtExit()
{
    g_instance->finalFlush();
}

} // namespace

CLoggingManager& CLoggingManager::instance()
{
    // Never destroyed: loggers live in other files' statics and may write during their own
    // destruction; the final flush runs from an exit handler instead.
    static CLoggingManager* const manager = [] {
        g_instance = new CLoggingManager();
        std::atexit(flushAtExit);
        return g_instance;
    }();
    return *manager;
}

CLoggingManager::CLoggingManager() : m_buffer("InitLogger", LevelDebug)
{
    registerAppenderType("console", new CConsoleAppenderFactory());
    registerAppenderType("file", new CFileAppenderFactory());
    registerAppenderType("rollup-file", new CRollupFileAppenderFactory());
}

CLoggingManager::~CLoggingManager()
{
    try {
        finalFlush();
    } catch (...) {
        // Nothing left to report to at this point.
    }
}

void CLoggingManager::registerAppenderType(const CStringUtf8& typeName, IAppenderFactory* factory)
{
    std::unique_ptr<IAppenderFactory> owned(factory);
    Lock lock(m_lock);
    if (m_appenderTypes.count(typeName))
        throw ELoggingException("Duplicate appender type name: " + typeName);
    m_appenderTypes.emplace(typeName, std::move(owned));
}

void CLoggingManager::registerLogger(CLogger& logger)
{
    Lock lock(m_lock);
    Exclusive exclusive(*this, m_deliveryGate);
    m_loggers.push_back(&logger);
    m_bindings[&logger] = Binding{&m_buffer};
    // Categories are created on first use, often after the configuration was loaded: such a
    // one takes its place in the configuration at once rather than writing into the buffer.
    if (m_configured)
        bindLate(logger);
}

void CLoggingManager::bindLate(CLogger& logger)
{
    const CLoggerEntry* best = findEntry(logger);
    if (!best)
        return;
    Binding binding;
    for (const CStringUtf8& name : best->appenders) {
        IAppender* appender = findAppender(name);
        // An entry no earlier logger used may name a missing appender: such a logger stays on
        // the buffer, as every logger does after a failed configuration.
        if (!appender)
            return;
        binding.push_back(appender);
    }
    logger.setLevel(best->level);
    m_bindings[&logger] = std::move(binding);
}

void CLoggingManager::deliver(const CLoggingItem& item)
{
    std::optional<CReaderGate::Reading> reading;
    if (t_changing != this)
        reading.emplace(m_deliveryGate);
    const auto found = m_bindings.find(item.logger);
    if (found == m_bindings.end())
        return;
    for (IAppender* appender : found->second) {
        if (item.level >= appender->level())
            appender->writeLine(item.level, item.text, item.length);
    }
}

void CLoggingManager::resetBindings()
{
    for (CLogger* logger : m_loggers)
        m_bindings[logger] = Binding{&m_buffer};
}

void CLoggingManager::configure(const xml::CXmlElem& element)
{
    if (element.isNull())
        throw xml::EXmlNullNode();
    Lock lock(m_lock);
    Exclusive exclusive(*this, m_deliveryGate);
    m_configured = false;
    resetBindings();
    m_appenders.clear();
    for (const xml::CXmlElem& child : element.children("appender"))
        createAppender(child);

    m_entries.clear();
    CLoggerEntry root;
    root.appenders = splitAppenderNames(element.attribute("appenders").value());
    root.level = levelFromName(element.attribute("level").value());
    m_entries.push_back(std::move(root));
    for (const xml::CXmlElem& child : element.children("logger"))
        addEntry(readEntry(child, child.attribute("prefix").value()));
    bindAll();
    m_configured = true;
}

void CLoggingManager::createAppender(const xml::CXmlElem& element)
{
    const CStringUtf8 name = element.attribute("name").value();
    if (findAppender(name))
        throw ELoggingException("Appender with name:" + name + " already exists.");
    const CStringUtf8 type = element.attribute("type").value();
    const auto factory = m_appenderTypes.find(type);
    if (factory == m_appenderTypes.end())
        throw ELoggingException("Unknown appender type: '" + type + "'");
    const std::int32_t level =
        element.hasAttribute("level") ? levelFromName(element.attribute("level").value()) : LevelDebug;

    std::unique_ptr<IAppender> appender(factory->second->create(name, level));
    appender->configure(element);
    IAppender& created = *appender;
    m_appenders.push_back({type, std::move(appender)});

    // The first appender of a configuration receives everything written before it, whatever its level.
    const CStringUtf8 held = m_buffer.text();
    if (!held.empty()) {
        m_buffer.clear();
        created.write(held.c_str(), held.size());
    }
}

CLoggerEntry CLoggingManager::readEntry(const xml::CXmlElem& element, const CStringUtf8& prefix)
{
    CLoggerEntry entry;
    entry.prefix = prefix;
    entry.appenders = splitAppenderNames(element.attribute("appenders").value());
    entry.level = levelFromName(element.attribute("level").value());
    return entry;
}

void CLoggingManager::addEntry(CLoggerEntry entry)
{
    for (const CLoggerEntry& existing : m_entries) {
        if (existing.prefix == entry.prefix)
            throw ELoggingException("Logger entry with name: '" + entry.prefix + "' already exists.");
    }
    m_entries.push_back(std::move(entry));
}

const CLoggerEntry& CLoggingManager::selectEntry(const CLogger& logger) const
{
    const CLoggerEntry* best = findEntry(logger);
    if (!best)
        throw ELoggingException("Cannot select config entry for logger '" + logger.name() + "'");
    return *best;
}

const CLoggerEntry* CLoggingManager::findEntry(const CLogger& logger) const
{
    const CLoggerEntry* best = nullptr;
    for (const CLoggerEntry& entry : m_entries) {
        if (logger.name().startsWith(entry.prefix) && (!best || entry.prefix.size() > best->prefix.size()))
            best = &entry;
    }
    return best;
}

void CLoggingManager::bindAll()
{
    // Everything is resolved first, so that a failure leaves every logger on the buffer.
    std::vector<std::pair<const CLoggerEntry*, Binding>> resolved;
    resolved.reserve(m_loggers.size());
    for (const CLogger* logger : m_loggers) {
        const CLoggerEntry& entry = selectEntry(*logger);
        Binding binding;
        for (const CStringUtf8& name : entry.appenders) {
            IAppender* appender = findAppender(name);
            if (!appender)
                throw ELoggingException("Cannot find appender '" + name + "' for logger '" + logger->name() + "'");
            binding.push_back(appender);
        }
        resolved.emplace_back(&entry, std::move(binding));
    }
    for (std::size_t i = 0; i < m_loggers.size(); ++i) {
        m_loggers[i]->setLevel(resolved[i].first->level);
        m_bindings[m_loggers[i]] = std::move(resolved[i].second);
    }
}

IAppender* CLoggingManager::findAppender(const CStringUtf8& name)
{
    Lock lock(m_lock);
    for (const AppenderRecord& record : m_appenders) {
        if (record.appender->name() == name)
            return record.appender.get();
    }
    return nullptr;
}

CStringUtf8 CLoggingManager::bufferedText()
{
    Lock lock(m_lock);
    return m_buffer.text();
}

void CLoggingManager::setDefault()
{
    const xml::CXmlDocument document{CStringUtf8(kDefaultConfiguration)};
    configure(xml::rootElement(document));
}

void CLoggingManager::writeEntry(xml::CXmlWriter& writer, const CLoggerEntry& entry) const
{
    writer.writeAttribute("prefix", entry.prefix);
    writer.writeAttribute("appenders", joinNames(entry.appenders));
    writer.writeAttribute("level", levelName(entry.level));
}

void CLoggingManager::save(xml::CXmlWriter& writer)
{
    Lock lock(m_lock);
    if (!m_entries.empty())
        writeEntry(writer, m_entries.front());
    for (const AppenderRecord& record : m_appenders) {
        writer.writeStartElement("appender");
        writer.writeAttribute("name", record.appender->name());
        writer.writeAttribute("type", record.typeName);
        if (record.appender->level() != LevelDebug)
            writer.writeAttribute("level", levelName(record.appender->level()));
        record.appender->save(writer);
        writer.writeEndElement();
    }
    for (std::size_t i = 1; i < m_entries.size(); ++i) {
        writer.writeStartElement("logger");
        writeEntry(writer, m_entries[i]);
        writer.writeEndElement();
    }
}

void CLoggingManager::flush()
{
    Lock lock(m_lock);
    for (const AppenderRecord& record : m_appenders)
        record.appender->flush();
}

void CLoggingManager::finalFlush()
{
    Lock lock(m_lock);
    Exclusive exclusive(*this, m_deliveryGate);
    if (m_destroyed)
        return;
    resetBindings();
    const CStringUtf8 held = m_buffer.text();
    if (!held.empty()) {
        CSystemAppender failAppender("FailAppender", LevelDebug);
        failAppender.write(held.c_str(), held.size());
        m_buffer.clear();
    }
    m_loggers.clear();
    m_bindings.clear();
    m_entries.clear();
    m_appenders.clear();
    m_appenderTypes.clear();
    m_destroyed = true;
}

} // namespace vex::base::logging
