#pragma once

#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <memory>

class QSvgRenderer;

// The process-wide caches of the image viewers: decoded pixmaps per URL and pixel size, and one
// parsed SVG renderer per URL, each with a use count. Every operation takes its cache's lock for its
// whole run and may be called from any thread; no operation holds both locks.
namespace Poker::ui::imagecache {

// "120x34", "120x34.5": the shortest decimal form of each dimension.
QString sizeKey(const QSizeF& size);

void storePixmap(const QUrl& url, const QSizeF& size, const QPixmap& pixmap);
bool findPixmap(const QUrl& url, const QSizeF& size, QPixmap& out);
void releasePixmap(const QUrl& url, const QSizeF& size);

void storeSvg(const QUrl& url, const std::shared_ptr<QSvgRenderer>& renderer);
std::shared_ptr<QSvgRenderer> findSvg(const QUrl& url);
void releaseSvg(const QUrl& url);

// Drops entries nobody uses, at most once per purge period; the first call only starts the period.
void removeUnused();
void clear();

// The pixmap cache is also bounded in bytes: a store that takes it past the budget drops unused
// entries at once instead of waiting for the next purge. Entries in use are never dropped.
void setPixmapBudgetBytes(qint64 bytes);
qint64 pixmapBytes();
int pixmapEntryCount();
int svgEntryCount();
// Purge period in milliseconds of the monotonic clock (300 s); tests shorten it.
void setPurgePeriodMs(qint64 ms);

} // namespace Poker::ui::imagecache
