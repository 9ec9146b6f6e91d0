#include "base/CDirectoryIterator.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vex::base {

namespace {

// Folder text as the platform's calls receive it: an empty folder stands for the program's folder.
CStringUtf8 folderOrExecutable(const CStringUtf8& folder)
{
    return folder.empty() ? executableFolder() : folder;
}

bool isFolder(const char* path)
{
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

struct CDirectoryIterator::Search {
    DIR* handle = nullptr;
    explicit Search(DIR* dir) : handle(dir) {}
    ~Search()
    {
        if (handle)
            ::closedir(handle);
    }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // The next entry's name, or empty when the search is exhausted or fails.
    CStringUtf8 next()
    {
        while (handle) {
            const dirent* entry = ::readdir(handle);
            if (!entry)
                break;
            try {
                return CStringUtf8(entry->d_name);
            } catch (const std::exception&) {
                // A name that is not UTF-8 cannot be represented; such entries are skipped.
            }
        }
        return CStringUtf8();
    }
};

CDirectoryIterator& CDirectoryIterator::operator++()
{
    m_name = m_search ? m_search->next() : CStringUtf8();
    if (m_name.empty())
        m_search.reset();
    return *this;
}

CDirectoryIterator directoryBegin(const CStringUtf8& folder)
{
    const CStringUtf8 path = folderOrExecutable(folder);
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return CDirectoryIterator::end();
    CDirectoryIterator it;
    it.m_search = std::make_shared<CDirectoryIterator::Search>(dir);
    ++it;
    return it;
}

CStringUtf8 executableFolder()
{
    char buffer[PATH_MAX + 1];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    if (length <= 0)
        return CStringUtf8();
    std::size_t end = static_cast<std::size_t>(length);
    while (end > 0 && buffer[end - 1] != '/')
        --end;
    if (end > 1)
        --end; // drop the separator itself, except for the root folder
    return CStringUtf8(buffer, buffer + end);
}

bool directoryExists(const CStringUtf8& path)
{
    return path.empty() || isFolder(path.c_str());
}

bool isDirectory(const CStringUtf8& folder, const CStringUtf8& name)
{
    return isFolder((folder + name).c_str());
}

bool createDirectories(const CStringUtf8& path)
{
    if (directoryExists(path))
        return true;
    const std::string_view rest = path.view();
    std::size_t done = 0;
    while (done < rest.size()) {
        // Take the part up to and including the next separator found after its first character.
        std::size_t separator = rest.find('/', done + 1);
        const std::size_t end = separator == std::string_view::npos ? rest.size() : separator + 1;
        done = end;
        const std::string current(rest.substr(0, end));
        if (!isFolder(current.c_str()) && ::mkdir(current.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return isFolder(path.c_str());
}

void deleteFile(const CStringUtf8& folder, const CStringUtf8& name)
{
    const CStringUtf8 path = folderOrExecutable(folder) + pathSeparator() + name;
    ::unlink(path.c_str());
}

CStringUtf8 absolutePath(const CStringUtf8& path)
{
    if (!path.startsWith(CStringUtf8(".")))
        return path;
    char buffer[PATH_MAX + 1];
    CStringUtf8 result;
    if (::getcwd(buffer, sizeof buffer)) {
        try {
            result = CStringUtf8(buffer);
        } catch (const std::exception&) {
            result.clear();
        }
    }
    return result.append(pathSeparator()).append(path);
}

CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName)
{
    const std::string_view text = path.view();
    const std::size_t separator = text.find_last_of("/\\");
    if (separator == std::string_view::npos) {
        if (!text.empty() && (text.front() == '~' || text.front() == '.'))
            return path;
        fileName = path;
        return CStringUtf8();
    }
    const std::string_view tail = text.substr(separator + 1);
    if (tail.find('.') == std::string_view::npos)
        return path;
    fileName = CStringUtf8(path.begin() + separator + 1, path.end());
    return CStringUtf8(path.begin(), path.begin() + separator);
}

const CStringUtf8& pathSeparator()
{
    static const CStringUtf8 separator("/");
    return separator;
}

} // namespace vex::base
