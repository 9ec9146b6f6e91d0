#pragma once

#include "base/CStringUtf8.h"

#include <cstdint>

namespace Poker::cc {

class CFileDownload;

// What the update procedure tells the loader window. Called on the updater thread, except the
// per-file progress of the downloading stage, which comes from download reports on the thread of
// the network client; an implementation must accept both.
class IUpdateProgressNotifier {
public:
    virtual ~IUpdateProgressNotifier() = default;
    virtual void onUpdateProgress(std::int32_t stage, const vex::base::CStringUtf8& text, std::uint64_t item,
                                  std::uint64_t items, std::int32_t step, std::int32_t steps) = 0;
    virtual void onUpdateResult(std::int32_t code, const vex::base::CStringUtf8& text) = 0;
    virtual void confirmRetry() = 0;
    virtual void onDownloadsStarted(std::uint64_t /*files*/) {}
    virtual void onFileDownloaded(const vex::base::CStringUtf8& /*name*/, std::uint64_t /*done*/,
                                  std::uint64_t /*total*/)
    {
    }
};

// The receiver of one download's reports.
class IDownloadNotifier {
public:
    virtual ~IDownloadNotifier() = default;
    virtual void onDownloadProgress(CFileDownload& download, const vex::base::CStringUtf8& fileName,
                                    std::int32_t received, std::int32_t total) = 0;
    virtual void onDownloadFinished(CFileDownload& download, const vex::base::CStringUtf8& text) = 0;
};

} // namespace Poker::cc
