#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>

class QObject;

namespace Poker::utils {

// The device pixel ratio of the screen an object is shown on: the window of the first item up its
// item parents, then of its QObject parents; else the application's ratio; 1 without a GUI.
double objectDevicePixelRatio(const QObject* object);

// Scales to whole pixels: rounded (halves away from zero), or with inner the largest whole-pixel
// rectangle inside (position up, size down). Invalid values come back unchanged.
QRectF scaleRect(const QRectF& rect, double horizontal, double vertical, bool inner);
QRectF scaleRect(const QRectF& rect, double factor, bool inner);
QSizeF scaleSize(const QSizeF& size, double factor, bool inner);

// Pictures come from local files and compiled-in resources only.
bool isLocalOrResourceUrl(const QUrl& url);
// The path a file API opens: the local path, or ":" and the path of a "qrc" URL.
QString localPathOfUrl(const QUrl& url);

} // namespace Poker::utils
