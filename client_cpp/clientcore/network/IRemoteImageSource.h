#pragma once

#include <QUrl>

namespace Poker::cc {

// Where pictures shown by URL come from: a cached local copy, or a download whose end is announced
// as ntRemoteImageDownloaded with the URL as tag.
class IRemoteImageSource {
public:
    // The local-file URL of the cached image, or an empty URL.
    virtual QUrl localFileUrl(const QUrl& url) const = 0;
    virtual void requestImage(const QUrl& url) = 0;

protected:
    ~IRemoteImageSource() = default;
};

} // namespace Poker::cc
