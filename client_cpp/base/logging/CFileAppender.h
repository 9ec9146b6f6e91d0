#pragma once

#include "base/CFile.h"
#include "base/logging/IAppender.h"

#include <memory>
#include <mutex>

namespace vex::base::logging {

// Writes lines to one file. The folder is made absolute when configured, so that every later
// use (rolling, clean-up) means the same place whatever the working folder becomes.
class CFileAppender : public IAppender {
public:
    CFileAppender(const CStringUtf8& name, std::int32_t level);
    ~CFileAppender() override;

    void configure(const xml::CXmlElem& element) override;
    void setDefault() override;
    void save(xml::CXmlWriter& writer) override;
    void write(const char* text, std::size_t length) override;

    // Opens `path` (an empty path closes the file); the previous file is replaced only once the new one is open.
    void openFile(const CStringUtf8& path);

    const CStringUtf8& fileName() const noexcept { return m_fileName; }
    const CStringUtf8& folder() const noexcept { return m_folder; }
    bool isOpen();

protected:
    void readCommonAttributes(const xml::CXmlElem& element);
    // The folder's absolute form: relative to the working folder, which an empty folder means.
    static CStringUtf8 absoluteFolder(const CStringUtf8& folder);
    CStringUtf8 inFolder(const CStringUtf8& name) const;
    void writeToFile(const char* text, std::size_t length);

    CStringUtf8 m_fileName;
    CStringUtf8 m_folder;
    CStringUtf8 m_owner;
    CStringUtf8 m_group;
    std::mutex m_lock;
    std::unique_ptr<CFile> m_file;
    bool m_truncate = false;
};

using CFileAppenderFactory = CAppenderFactory<CFileAppender>; // type "file"

} // namespace vex::base::logging
