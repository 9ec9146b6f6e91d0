#pragma once

namespace Poker::cc {

// Data-model notification types of the avatar and remote-image downloaders.
enum DownloaderNotificationType : int {
    ntAvatarRequested = 60,
    ntAvatarDownloaded = 61,
    ntAvatarDownloadFailed = 62,
    ntDefaultAvatarChanged = 63,
    ntRemoteImageRequested = 126,
    ntRemoteImageDownloaded = 127,
    ntRemoteImageDownloadFailed = 128,
};

} // namespace Poker::cc
