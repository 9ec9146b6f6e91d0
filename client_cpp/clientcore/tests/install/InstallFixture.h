#pragma once

#include "base/CStringUtf8.h"
#include "clientcore/app/CCoreSimpleAppManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace Poker::cc::install::test {

namespace fs = std::filesystem;

inline vex::base::CStringUtf8 u8(const fs::path& path)
{
    return vex::base::CStringUtf8(path.string().c_str());
}

inline void put(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline fs::path fixture(const char* name)
{
    return fs::path(VEX_TEST_DATA_DIR) / name;
}

// A private tree per test: "app/" (the application folder, with "content/" inside the data
// folder "data/") and "outside/" for what must never be touched.
class InstallFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("vex-install-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        app = root / "app";
        content = root / "data" / "content";
        outside = root / "outside";
        fs::create_directories(app);
        fs::create_directories(content);
        fs::create_directories(outside);
        AppFolders folders;
        folders.applicationFolder = u8(app) + "/";
        folders.dataFolder = u8(root / "data") + "/";
        folders.logsBaseFolder = folders.dataFolder;
        CCoreSimpleAppManager::setFolders(folders);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root, app, content, outside;
};

} // namespace Poker::cc::install::test
