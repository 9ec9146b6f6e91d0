#include "base/logging/CFileAppender.h"

#include "base/CDirectoryIterator.h"
#include "base/Exceptions.h"
#include "base/xml/CXmlElem.h"
#include "base/xml/CXmlWriter.h"

#include <climits>
#include <cstdio>
#include <unistd.h>

namespace vex::base::logging {

namespace {

CStringUtf8 optionalAttribute(const xml::CXmlElem& element, const char* name)
{
    return element.hasAttribute(name) ? element.attribute(name).value() : CStringUtf8();
}

CStringUtf8 workingFolder()
{
    char buffer[PATH_MAX + 1];
    if (!::getcwd(buffer, sizeof buffer))
        return CStringUtf8();
    try {
        return CStringUtf8(buffer);
    } catch (const std::exception&) {
        return CStringUtf8();
    }
}

} // namespace

CFileAppender::CFileAppender(const CStringUtf8& name, std::int32_t level) : IAppender(name, level) {}

CFileAppender::~CFileAppender() = default;

void CFileAppender::readCommonAttributes(const xml::CXmlElem& element)
{
    m_owner = optionalAttribute(element, "owner");
    m_group = optionalAttribute(element, "group");
    m_truncate = optionalAttribute(element, "truncate") == "true";
}

CStringUtf8 CFileAppender::absoluteFolder(const CStringUtf8& folder)
{
    if (folder.startsWith(pathSeparator()))
        return folder;
    CStringUtf8 base = workingFolder();
    if (folder.empty())
        return base;
    return base.append(pathSeparator()).append(folder);
}

CStringUtf8 CFileAppender::inFolder(const CStringUtf8& name) const
{
    return m_folder.empty() ? name : m_folder + pathSeparator() + name;
}

void CFileAppender::configure(const xml::CXmlElem& element)
{
    readCommonAttributes(element);
    const CStringUtf8 path = element.attribute("file-name").value();
    CStringUtf8 fileName;
    const CStringUtf8 folder = splitPath(path, fileName);
    m_folder = absoluteFolder(folder);
    m_fileName = fileName;
    openFile(path.startsWith(pathSeparator()) ? path : absoluteFolder(CStringUtf8()) + pathSeparator() + path);
}

void CFileAppender::setDefault()
{
    m_fileName.clear();
    openFile(CStringUtf8());
}

void CFileAppender::save(xml::CXmlWriter& writer)
{
    writer.writeAttribute("file-name", inFolder(m_fileName));
    if (!m_owner.empty())
        writer.writeAttribute("owner", m_owner);
    if (!m_group.empty())
        writer.writeAttribute("group", m_group);
    if (m_truncate)
        writer.writeAttribute("truncate", "true");
}

void CFileAppender::openFile(const CStringUtf8& path)
{
    std::unique_ptr<CFile> opened;
    if (!path.empty()) {
        const std::int32_t flags = CFile::kWriteOnly | CFile::kCreate | CFile::kBinary |
                                   (m_truncate ? CFile::kTruncate : CFile::kAppend);
        opened = std::make_unique<CFile>(path, flags, CFile::kDefaultPermission);
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_file.swap(opened);
}

bool CFileAppender::isOpen()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_file != nullptr;
}

void CFileAppender::write(const char* text, std::size_t length)
{
    writeToFile(text, length);
}

void CFileAppender::writeToFile(const char* text, std::size_t length)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_file)
        return;
    try {
        std::size_t done = 0;
        while (done < length) {
            const std::size_t chunk = length - done > 0x40000000u ? 0x40000000u : length - done;
            const std::int32_t written = m_file->write(text + done, static_cast<std::int32_t>(chunk));
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
        }
    } catch (const EOSError& error) {
        std::fprintf(stderr, "%s\n%s\n", error.what(), text);
    }
}

} // namespace vex::base::logging
