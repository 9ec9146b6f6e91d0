#include "protocol/strings/CStringBundle.h"

#include "base/CFile.h"
#include "base/Exceptions.h"
#include "base/logging/CLogger.h"
#include "base/system/CCrashReportMessage.h"
#include "protocol/strings/ILocaleContext.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Poker {

using vex::base::CStringUtf8;

namespace {

VEX_LOG_CATEGORY(s_logger, "Poker.Config.CStringBundle")

constexpr std::string_view kAssign = ":=";
constexpr std::string_view kQualifier1 = "::";
constexpr std::string_view kQualifier2 = "=:";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

CStringUtf8 textOf(std::string_view bytes)
{
    CStringUtf8 text(bytes.size() + 1);
    text.append(bytes.data(), bytes.size());
    return text;
}

// Backslash escapes of a value: \n \r \t \v, any other ASCII character stands for itself,
// a backslash at the very end is dropped. A backslash before a non-ASCII byte is an error.
CStringUtf8 unescape(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i == value.size())
            break;
        const char next = value[i];
        if (static_cast<unsigned char>(next) > 0x7F)
            throw vex::base::EUtf8EncodingException();
        switch (next) {
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'v': out.push_back('\v'); break;
        default: out.push_back(next); break;
        }
    }
    return textOf(out);
}

} // namespace

std::size_t CStringBundle::EntryKeyHash::operator()(const EntryKey& k) const noexcept
{
    const vex::base::CStringUtf8Hash hash;
    std::size_t h = hash(k.key);
    h = h * 31 + hash(k.qualifier1);
    return h * 31 + hash(k.qualifier2);
}

CStringBundle::CStringBundle() = default;
CStringBundle::~CStringBundle() = default;

void CStringBundle::load(const CStringUtf8& path, bool qualifiedSyntax)
{
    VEX_LOG_INFO(s_logger(), "Loading strings bundle from: " << path);
    clear();
    std::vector<CStringUtf8> lines;
    {
        vex::base::CFile file(path, vex::base::CFile::kReadOnly | vex::base::CFile::kBinary);
        file.readLines(lines);
    }
    if (!lines.empty() && lines.front().view().starts_with(kUtf8Bom))
        lines.front() = textOf(lines.front().view().substr(kUtf8Bom.size()));
    if (!lines.empty())
        parseLines(lines, qualifiedSyntax);
    VEX_LOG_INFO(s_logger(), "Loaded strings bundle from: " << path);
}

void CStringBundle::parseLines(const std::vector<CStringUtf8>& lines, bool qualifiedSyntax)
{
    Lock lock(m_lock);
    m_entries.clear();
    m_entries.reserve(lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        try {
            parseLine(lines[index], qualifiedSyntax);
        } catch (const vex::base::EEncodingException&) {
            VEX_LOG_ERROR(s_logger(), "Encoding error at line " << index << ": \"" << lines[index] << "\"");
            vex::base::system::CCrashReportMessage report(2);
            report << "Encoding error";
            report.addExtra("line", CStringUtf8::fromUInt64(index));
            report.addExtra("text", lines[index]);
        }
    }
}

CStringBundle::EntryKey CStringBundle::splitPlainKey(std::string_view keyPart) const
{
    // The last dotted piece; an empty piece at the very end does not count.
    std::string_view pieces = keyPart;
    if (pieces.ends_with('.'))
        pieces.remove_suffix(1);
    if (pieces.empty() || m_parameters.empty())
        return {textOf(keyPart), {}, {}};
    const std::size_t dot = pieces.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? pieces : pieces.substr(dot + 1);
    CStringUtf8 qualifier = textOf(last);
    if (m_parameters.count(qualifier) == 0)
        return {textOf(keyPart), {}, {}};
    const std::string_view key = dot == std::string_view::npos ? std::string_view{} : pieces.substr(0, dot);
    return {textOf(key), std::move(qualifier), {}};
}

namespace {
// "key::q1=:q2"; a "=:" before the "::" leaves the whole key part as the key.
void splitQualifiedKey(std::string_view keyPart, std::string_view& key, std::string_view& q1,
                       std::string_view& q2)
{
    const std::size_t first = keyPart.find(kQualifier1);
    const std::size_t second = keyPart.find(kQualifier2, first == std::string_view::npos ? 0 : first + 2);
    if (first != std::string_view::npos && keyPart.find(kQualifier2) < first) {
        key = keyPart;
        return;
    }
    key = keyPart.substr(0, std::min(first, second));
    if (first != std::string_view::npos)
        q1 = keyPart.substr(first + 2, second == std::string_view::npos ? std::string_view::npos
                                                                         : second - first - 2);
    if (second != std::string_view::npos)
        q2 = keyPart.substr(second + 2);
}
} // namespace

void CStringBundle::parseLine(const CStringUtf8& line, bool qualifiedSyntax)
{
    const std::string_view text = line.view();
    if (text.empty())
        return;
    const std::size_t assign = text.find(kAssign);
    const std::string_view keyPart = text.substr(0, assign);
    CStringUtf8 value = assign == std::string_view::npos ? CStringUtf8() : unescape(text.substr(assign + 2));

    EntryKey entryKey;
    if (qualifiedSyntax) {
        std::string_view key, q1, q2;
        splitQualifiedKey(keyPart, key, q1, q2);
        entryKey = {textOf(key), textOf(q1), textOf(q2)};
    } else {
        entryKey = splitPlainKey(keyPart);
    }

    if (m_entries.count(entryKey) != 0) {
        VEX_LOG_WARN(s_logger(), "Duplicate key in Strings bundle found; ignored: "
                                   << entryKey.key << "." << entryKey.qualifier1 << "." << entryKey.qualifier2);
        return;
    }
    m_entries.emplace(std::move(entryKey), std::move(value));
}

void CStringBundle::clear()
{
    Lock lock(m_lock);
    m_entries.clear();
}

const CStringUtf8* CStringBundle::find(const CStringUtf8& key, const CStringUtf8& qualifier1,
                                       const CStringUtf8& qualifier2) const
{
    static const CStringUtf8 none;
    const auto lookup = [&](const CStringUtf8& q1, const CStringUtf8& q2) -> const CStringUtf8* {
        const auto it = m_entries.find(EntryKey{key, q1, q2});
        return it == m_entries.end() ? nullptr : &it->second;
    };
    const CStringUtf8* found = nullptr;
    if (!qualifier1.empty() && !qualifier2.empty())
        found = lookup(qualifier1, qualifier2);
    if (found == nullptr && !qualifier1.empty())
        found = lookup(qualifier1, none);
    if (found == nullptr && !qualifier2.empty())
        found = lookup(none, qualifier2);
    if (found == nullptr)
        found = lookup(none, none);
    return found;
}

bool CStringBundle::hasKey(const CStringUtf8& key, const CStringUtf8& qualifier1,
                           const CStringUtf8& qualifier2) const
{
    Lock lock(m_lock);
    return find(key, qualifier1, qualifier2) != nullptr;
}

bool CStringBundle::hasKey(const CStringUtf8& key, const ILocaleContext& context) const
{
    return hasKey(key, context.firstQualifier(), context.secondQualifier());
}

CStringUtf8 CStringBundle::translate(const CStringUtf8& key, const CStringUtf8& qualifier1,
                                     const CStringUtf8& qualifier2) const
{
    Lock lock(m_lock);
    const CStringUtf8* text = find(key, qualifier1, qualifier2);
    return text == nullptr ? key : *text;
}

CStringUtf8 CStringBundle::translate(const CStringUtf8& key, const ILocaleContext& context) const
{
    return translate(key, context.firstQualifier(), context.secondQualifier());
}

void CStringBundle::setParameters(Parameters parameters)
{
    Lock lock(m_lock);
    m_parameters = std::move(parameters);
}

CStringBundle::Parameters CStringBundle::getParameters() const
{
    Lock lock(m_lock);
    return m_parameters;
}

} // namespace Poker
