#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace Poker::startup {

// The stages of the start: the loader window (update check) and the main window.
inline constexpr int kStageLoader = 0;
inline constexpr int kStageLoaderDone = 1;
inline constexpr int kStageMain = 2;

// The compiled-in root window of an idiom (1 desktop, 2 tablet, 3 phone) and stage (0 or 2):
// "qrc:/qml/<idiom folder>/<window><idiom suffix>.qml".
QUrl rootWindowResourceUrl(int idiom, int stage);
// The same window below the content folder ("ui/qml/..."), relative to it.
QString rootWindowContentPath(int idiom, int stage);

// Whether a file of the content folder came through the authenticated update path.
using ContentCheck = std::function<bool(const QString& contentFolder, const QString& relativePath)>;

struct RootWindowChoice {
    QUrl url;         // empty when refused
    QString refusal;  // why nothing may be loaded
};

// The compiled-in window first. Only the tablet idiom, whose windows are not compiled in, may use
// the content folder's file, and only when `isVerified` accepts it.
RootWindowChoice chooseRootWindow(int idiom, int stage, const QString& contentFolder, const ContentCheck& isVerified);

// The signed update manifest kept in the content folder ("Loader.ini.sha256" and its ".sig")
// verifies with the publisher's key (PEM) and lists "Content/<relativePath>" with the file's digest.
bool isContentFileVerified(const QString& contentFolder, const QString& relativePath, const QByteArray& publicKeyPem);
// The same with the key of the settings (never one from the download).
bool isVerifiedContentFile(const QString& contentFolder, const QString& relativePath);

} // namespace Poker::startup
