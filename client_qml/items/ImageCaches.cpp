#include "items/ImageCaches.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QRecursiveMutex>
#include <QSvgRenderer>

namespace Poker::ui::imagecache {

namespace {

struct PixmapEntry {
    QPixmap pixmap;
    int useCount = 0;
};

struct SvgEntry {
    std::shared_ptr<QSvgRenderer> renderer;
    int useCount = 0;
};

qint64 bytesOf(const QPixmap& pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
}

struct PixmapCache {
    QRecursiveMutex mutex;
    QHash<QUrl, QHash<QString, PixmapEntry>> groups;
    qint64 bytes = 0;
    qint64 budget = 256ll * 1024 * 1024;

    // Caller holds the lock.
    void dropUnused(bool log)
    {
        for (auto group = groups.begin(); group != groups.end();) {
            for (auto entry = group->begin(); entry != group->end();) {
                if (entry->useCount < 1) {
                    if (log)
                        qDebug() << "--** Remove cached pixmap for:" << group.key() << ", size:" << entry.key();
                    bytes -= bytesOf(entry->pixmap);
                    entry = group->erase(entry);
                } else {
                    ++entry;
                }
            }
            group = group->isEmpty() ? groups.erase(group) : std::next(group);
        }
    }
};

struct SvgCache {
    QRecursiveMutex mutex;
    QHash<QUrl, SvgEntry> entries;
};

// Function statics: created on first use, before any viewer loads, and kept for the process.
PixmapCache& pixmapCache()
{
    static PixmapCache cache;
    return cache;
}

SvgCache& svgCache()
{
    static SvgCache cache;
    return cache;
}

struct PurgeClock {
    QRecursiveMutex mutex;
    QElapsedTimer sinceLast;   // monotonic; invalid until the first purge call
    qint64 periodMs = 300 * 1000;
};

PurgeClock& purgeClock()
{
    static PurgeClock clock;
    return clock;
}

bool usable(const QUrl& url, const QSizeF& size)
{
    return url.isValid() && !url.isEmpty() && size.isValid() && !size.isEmpty();
}

} // namespace

QString sizeKey(const QSizeF& size)
{
    return QStringLiteral("%1x%2").arg(size.width(), 0, 'g', -1).arg(size.height(), 0, 'g', -1);
}

void storePixmap(const QUrl& url, const QSizeF& size, const QPixmap& pixmap)
{
    if (!usable(url, size) || pixmap.isNull())
        return;
    PixmapCache& cache = pixmapCache();
    QMutexLocker lock(&cache.mutex);
    PixmapEntry& entry = cache.groups[url][sizeKey(size)];
    cache.bytes += bytesOf(pixmap) - bytesOf(entry.pixmap);
    entry = {pixmap, 1};
    if (cache.bytes > cache.budget)
        cache.dropUnused(false);
}

bool findPixmap(const QUrl& url, const QSizeF& size, QPixmap& out)
{
    if (!usable(url, size))
        return false;
    PixmapCache& cache = pixmapCache();
    QMutexLocker lock(&cache.mutex);
    const auto group = cache.groups.find(url);
    if (group == cache.groups.end())
        return false;
    const auto entry = group->find(sizeKey(size));
    if (entry == group->end())
        return false;
    out = entry->pixmap;
    ++entry->useCount;
    return true;
}

void releasePixmap(const QUrl& url, const QSizeF& size)
{
    if (!usable(url, size))
        return;
    PixmapCache& cache = pixmapCache();
    QMutexLocker lock(&cache.mutex);
    const auto group = cache.groups.find(url);
    if (group == cache.groups.end())
        return;
    const auto entry = group->find(sizeKey(size));
    if (entry != group->end())
        --entry->useCount;
}

void storeSvg(const QUrl& url, const std::shared_ptr<QSvgRenderer>& renderer)
{
    if (!url.isValid() || url.isEmpty() || !renderer)
        return;
    SvgCache& cache = svgCache();
    QMutexLocker lock(&cache.mutex);
    cache.entries[url] = {renderer, 1};
}

std::shared_ptr<QSvgRenderer> findSvg(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return {};
    SvgCache& cache = svgCache();
    QMutexLocker lock(&cache.mutex);
    const auto entry = cache.entries.find(url);
    if (entry == cache.entries.end())
        return {};
    ++entry->useCount;
    return entry->renderer;
}

void releaseSvg(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return;
    SvgCache& cache = svgCache();
    QMutexLocker lock(&cache.mutex);
    const auto entry = cache.entries.find(url);
    if (entry != cache.entries.end())
        --entry->useCount;
}

void removeUnused()
{
    {
        PurgeClock& clock = purgeClock();
        QMutexLocker lock(&clock.mutex);
        if (!clock.sinceLast.isValid()) {
            clock.sinceLast.start();
            return;
        }
        if (clock.sinceLast.elapsed() < clock.periodMs)
            return;
        clock.sinceLast.restart();
    }
    qDebug() << "---- Remove unused image cache items";
    {
        PixmapCache& cache = pixmapCache();
        QMutexLocker lock(&cache.mutex);
        cache.dropUnused(true);
    }
    SvgCache& cache = svgCache();
    QMutexLocker lock(&cache.mutex);
    for (auto entry = cache.entries.begin(); entry != cache.entries.end();) {
        if (entry->useCount < 1) {
            qDebug() << "--** Remove cached svg for:" << entry.key();
            entry = cache.entries.erase(entry);
        } else {
            ++entry;
        }
    }
}

void clear()
{
    {
        PixmapCache& cache = pixmapCache();
        QMutexLocker lock(&cache.mutex);
        cache.groups.clear();
        cache.bytes = 0;
    }
    SvgCache& cache = svgCache();
    QMutexLocker lock(&cache.mutex);
    cache.entries.clear();
}

void setPixmapBudgetBytes(qint64 bytes)
{
    PixmapCache& cache = pixmapCache();
    QMutexLocker lock(&cache.mutex);
    cache.budget = bytes;
    if (cache.bytes > cache.budget)
        cache.dropUnused(false);
}

qint64 pixmapBytes()
{
    PixmapCache& cache = pixmapCache();
    QMutexLocker lock(&cache.mutex);
    return cache.bytes;
}

int pixmapEntryCount()
{
    PixmapCache& cache = pixmapCache();
    QMutexLocker lock(&cache.mutex);
    int count = 0;
    for (const auto& group : std::as_const(cache.groups))
        count += int(group.size());
    return count;
}

int svgEntryCount()
{
    SvgCache& cache = svgCache();
    QMutexLocker lock(&cache.mutex);
    return int(cache.entries.size());
}

void setPurgePeriodMs(qint64 ms)
{
    PurgeClock& clock = purgeClock();
    QMutexLocker lock(&clock.mutex);
    clock.periodMs = ms;
    clock.sinceLast.invalidate();
}

} // namespace Poker::ui::imagecache
