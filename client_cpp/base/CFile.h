#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>
#include <vector>

namespace vex::base {

// A file over a descriptor, with UTF-8 line reading. Every failing call raises EOSError.
class CFile {
public:
    // The library's own open flags; translated to the platform's when the file is opened.
    static constexpr std::int32_t kReadOnly = 0x0000;
    static constexpr std::int32_t kWriteOnly = 0x0001;
    static constexpr std::int32_t kReadWrite = 0x0002;
    static constexpr std::int32_t kAppend = 0x0008;
    static constexpr std::int32_t kCreate = 0x0100;
    static constexpr std::int32_t kTruncate = 0x0200;
    static constexpr std::int32_t kExclusive = 0x0400;
    static constexpr std::int32_t kText = 0x4000;
    static constexpr std::int32_t kBinary = 0x8000;

    static constexpr std::int32_t kSeekSet = 0;
    static constexpr std::int32_t kSeekCur = 1;
    static constexpr std::int32_t kSeekEnd = 2;

    // Read and write for the owner.
    static constexpr std::int32_t kDefaultPermission = 0x180;

    CFile(const CStringUtf8& path, std::int32_t flags, std::int32_t permission = kDefaultPermission);
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    std::int32_t read(void* buffer, std::int32_t size);
    CStringUtf8 readLine();
    std::size_t readLines(std::vector<CStringUtf8>& lines);
    std::int32_t write(const void* data, std::int32_t size);
    void writeLine(const CStringUtf8& line);
    void seek(std::int32_t offset, std::int32_t origin);
    std::int32_t tell();
    bool eof();

    std::int32_t descriptor() const noexcept { return m_descriptor; }
    std::int32_t flags() const noexcept { return m_flags; }

private:
    CStringUtf8 readLineBinary();
    CStringUtf8 readLineText();
    std::int64_t position();

    std::int32_t m_descriptor = -1;
    std::int32_t m_flags = 0;
};

// The whole file as text (validated UTF-8, ending at the first NUL).
CStringUtf8 loadFileToString(const CStringUtf8& path);

} // namespace vex::base
