#include "base/logging/CLogger.h"

#include "base/Clock.h"
#include "base/Utf8Tables.h"
#include "base/logging/CLoggingItem.h"
#include "base/logging/CLoggingManager.h"
#include "base/logging/ELoggingException.h"

#include <cstring>
#include <ctime>
#include <new>
#include <sys/syscall.h>
#include <unistd.h>

namespace vex::base::logging {

namespace {

constexpr std::size_t kLineOverhead = 80;
constexpr std::size_t kTimeLength = 19;
// U+FFFD, written in place of every byte that does not belong to a valid sequence.
constexpr char kReplacement[] = "\xEF\xBF\xBD";
constexpr std::size_t kReplacementLength = 3;

std::uint32_t threadDigits() noexcept
{
    thread_local const auto digits = static_cast<std::uint32_t>(::syscall(SYS_gettid) % 10000);
    return digits;
}

void putTwo(char* out, int value) noexcept
{
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
}

// "YYYY-MM-DD hh:mm:ss" of the current UTC time; the text is formatted once per second and thread.
const char* currentTimeText() noexcept
{
    thread_local std::int64_t cachedSecond = -1;
    thread_local char text[kTimeLength + 1] = "0000-00-00 00:00:00";
    std::int64_t now = 0;
    try {
        now = utcNowMillis() / 1000;
    } catch (...) {
        return text;
    }
    if (now == cachedSecond)
        return text;
    const std::time_t seconds = static_cast<std::time_t>(now);
    std::tm fields{};
    if (!::gmtime_r(&seconds, &fields))
        return text;
    const int year = fields.tm_year + 1900;
    putTwo(text, year / 100);
    putTwo(text + 2, year % 100);
    putTwo(text + 5, fields.tm_mon + 1);
    putTwo(text + 8, fields.tm_mday);
    putTwo(text + 11, fields.tm_hour);
    putTwo(text + 14, fields.tm_min);
    putTwo(text + 17, fields.tm_sec);
    cachedSecond = now;
    return text;
}

// Length of the valid sequence at `p` (at most `left` bytes available), or 0 when the bytes there
// do not form one. `cut` tells whether the message continues past `left` (it was cut to the limit).
std::size_t sequenceAt(const char* p, std::size_t left) noexcept
{
    const std::size_t length = detail::leadLength(*p);
    if (length == 0 || length > left)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!detail::isContinuation(p[i]))
            return 0;
    }
    return length;
}

// Bytes of `message` after repair: a sequence cut by the byte limit is dropped, every other
// invalid byte becomes U+FFFD. Returns the repaired length; writes it when `out` is given.
std::size_t repairMessage(const char* message, std::size_t length, bool wasCut, char* out) noexcept
{
    std::size_t written = 0;
    for (std::size_t i = 0; i < length;) {
        const std::size_t sequence = sequenceAt(message + i, length - i);
        if (sequence == 0 && wasCut && detail::leadLength(message[i]) > length - i)
            break;
        if (sequence == 0) {
            if (out)
                std::memcpy(out + written, kReplacement, kReplacementLength);
            written += kReplacementLength;
            ++i;
            continue;
        }
        if (out)
            std::memcpy(out + written, message + i, sequence);
        written += sequence;
        i += sequence;
    }
    return written;
}

// Length of the leading run of ASCII bytes, looked at eight at a time: most messages are
// ASCII throughout and need no byte-by-byte check.
std::size_t asciiRun(const char* text, std::size_t length) noexcept
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, 8);
        if (word & kHighBits)
            break;
    }
    while (i < length && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

char* put(char* out, const char* text, std::size_t length) noexcept
{
    std::memcpy(out, text, length);
    return out + length;
}

// The thread's formatting buffer, for lines up to kKeptCapacity: a rare long line does not
// pin its size in every thread that once logged one.
constexpr std::size_t kKeptCapacity = 16 * 1024;

// Trivially destructible, so that it stays usable for lines logged while the thread's other
// objects are destroyed (and on the main thread, from static destructors): its memory is
// released by BufferRelease, after which lines get buffers of their own.
struct ThreadBuffer {
    char* data = nullptr;
    bool inUse = false;
    bool released = false;
};

thread_local ThreadBuffer t_buffer;

struct BufferRelease {
    ~BufferRelease()
    {
        delete[] t_buffer.data;
        t_buffer.data = nullptr;
        t_buffer.released = true;
    }
};

thread_local BufferRelease t_release;

// Points `item` at room for `capacity` bytes: the thread's buffer when it is free and large
// enough, otherwise a buffer of the item's own.
bool reserveText(CLoggingItem& item, std::size_t capacity) noexcept
{
    ThreadBuffer& buffer = t_buffer;
    if (!buffer.inUse && capacity <= kKeptCapacity) {
        if (!buffer.data && !buffer.released) {
            buffer.data = new (std::nothrow) char[kKeptCapacity];
            (void)&t_release; // registers the release at thread exit
        }
        if (buffer.data) {
            buffer.inUse = true;
            item.borrowed = true;
            item.text = buffer.data;
            return true;
        }
    }
    item.owned.reset(new (std::nothrow) char[capacity]);
    item.text = item.owned.get();
    return item.text != nullptr;
}

} // namespace

CLoggingItem::~CLoggingItem()
{
    if (borrowed)
        t_buffer.inUse = false;
}

bool formatLine(CLoggingItem& item, const CLogger& logger, std::int32_t level, const char* message) noexcept
{
    const std::size_t raw = message ? ::strnlen(message, CLogger::kMaxMessageBytes) : 0;
    const bool wasCut = raw == CLogger::kMaxMessageBytes && message[raw] != '\0';
    const std::size_t ascii = asciiRun(message, raw);
    const std::size_t repaired = ascii + repairMessage(message + ascii, raw - ascii, wasCut, nullptr);
    const bool clean = repaired == raw && !wasCut;

    item.logger = &logger;
    item.level = level;
    if (!reserveText(item, repaired + logger.name().size() + kLineOverhead))
        return false;

    char* out = item.text;
    *out++ = '-';
    out = put(out, levelTag(level), 5);
    out = put(out, ":<*", 3);
    const std::uint32_t digits = threadDigits();
    *out++ = static_cast<char>('0' + digits / 1000);
    *out++ = static_cast<char>('0' + digits / 100 % 10);
    *out++ = static_cast<char>('0' + digits / 10 % 10);
    *out++ = static_cast<char>('0' + digits % 10);
    out = put(out, "> ", 2);
    out = put(out, currentTimeText(), kTimeLength);
    out = put(out, " [", 2);
    out = put(out, logger.name().data(), logger.name().size());
    out = put(out, "] ", 2);
    if (clean)
        out = put(out, message, raw);
    else
        out += repairMessage(message + ascii, raw - ascii, wasCut, put(out, message, ascii)) + ascii;
    out = put(out, "\n\n", 2);
    *out = '\0';
    item.length = static_cast<std::size_t>(out - item.text);
    return true;
}

CLogger::CLogger(const CStringUtf8& name) : CLogger(name, CLoggingManager::instance()) {}

CLogger::CLogger(const CStringUtf8& name, CLoggingManager& manager) : m_name(name), m_manager(&manager)
{
    m_manager->registerLogger(*this);
}

void CLogger::write(std::int32_t level, const char* text) const
{
    if (!isValidLevel(level))
        throw ELoggingException(CStringUtf8("Wrong level value: ").append(level));
    CLoggingItem item;
    if (!formatLine(item, *this, level, text))
        return;
    m_manager->deliver(item);
}

} // namespace vex::base::logging
