#include "items/CImageViewer.h"

#include "items/CImageViewerLoaderSignalHandler.h"
#include "items/CImageViewerPixmapLoader.h"
#include "items/CImageViewerSvgLoader.h"
#include "items/DevicePixelRatio.h"
#include "items/ImageCaches.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QSvgRenderer>
#include <QThreadPool>
#include <cmath>

namespace Poker::ui {

namespace {

bool usableSize(const QSizeF& size)
{
    return size.isValid() && !size.isEmpty();
}

QSizeF roundedSize(const QSizeF& size)
{
    return size.isValid() ? QSizeF(std::round(size.width()), std::round(size.height())) : size;
}

double applicationPixelRatio()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}

// Registered once for the queued signals of the loaders.
void registerLoaderTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<std::shared_ptr<QSvgRenderer>>("std::shared_ptr<QSvgRenderer>");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

CImageViewer::CImageViewer(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    registerLoaderTypes();
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(500);
    connect(&m_reloadTimer, &QTimer::timeout, this, &CImageViewer::onCheckToReloadPixmapOnSizeChange);
    connect(this, &QQuickItem::widthChanged, this, &CImageViewer::restartReloadTimer);
    connect(this, &QQuickItem::heightChanged, this, &CImageViewer::restartReloadTimer);
    connect(&m_imageHelper, &CImageHelper::imageSizeGotten, this, &CImageViewer::onImageSizeGotten);
}

CImageViewer::~CImageViewer()
{
    imagecache::releasePixmap(m_source, m_sourceSize);
    imagecache::releaseSvg(m_source);
}

bool CImageViewer::applyPadding() const
{
    return m_padding != 0 && usableSize(m_originalSize);
}

// ---- small state changes -------------------------------------------------------------------

void CImageViewer::setStatus(Status status, bool always)
{
    if (!always && status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}

void CImageViewer::setImagePixelRatio(double ratio)
{
    if (ratio == m_imagePixelRatio)
        return;
    m_imagePixelRatio = ratio;
    emit imagePixelRatioChanged();
}

bool CImageViewer::setOriginalSize(const QSizeF& size, bool forced)
{
    if (!forced && size == m_originalSize)
        return false;
    const bool hadPadding = applyPadding();
    m_originalSize = size;
    emit originalSizeChanged();
    if (forced || hadPadding != applyPadding())
        emit paddingChanged();
    return true;
}

bool CImageViewer::updateAutoSourceSize(double ratio)
{
    if (!m_autoSourceSize)
        return false;
    const QSizeF candidate = m_originalSize.isValid()
                                 ? QSizeF(std::round(m_originalSize.width() * ratio), std::round(m_originalSize.height() * ratio))
                                 : m_originalSize;
    if (m_sourceSize.isValid() && m_sourceSize == candidate)
        return false;
    m_sourceSize = candidate;
    emit sourceSizeChanged();
    return true;
}

void CImageViewer::followPixmapSize(const QPixmap& pixmap)
{
    const QSizeF pixels = pixmap.size();
    if (!m_sourceSize.isValid() || m_sourceSize != pixels) {
        m_sourceSize = pixels;
        emit sourceSizeChanged();
    }
}

void CImageViewer::restartReloadTimer()
{
    m_reloadTimer.stop();
    m_reloadTimer.start();
}

void CImageViewer::repaint()
{
    if (m_status == Ready && isVisible())
        update();
}

// ---- setters -------------------------------------------------------------------------------

void CImageViewer::setSource(const QUrl& url)
{
    if (url == m_source)
        return;
    imagecache::releasePixmap(m_source, m_sourceSize);
    imagecache::releaseSvg(m_source);
    m_reloadTimer.stop();
    m_lastRequestedSize = QSizeF();
    setStatus(Null);
    if (hasSource()) {
        m_source = QUrl();
        emit hasSourceChanged();
        emit sourceChanged(m_source);
        if (m_wasOriginalSizeGotten) {
            m_wasOriginalSizeGotten = false;
            emit wasOriginalSizeGottenChanged();
        }
    }
    m_source = url;
    if (!hasSource()) {
        m_isSvg = false;
    } else {
        const QString text = url.toString().toUpper();
        m_isSvg = text.endsWith(QLatin1String(".SVG")) || text.endsWith(QLatin1String(".SVGZ"));
    }
    emit isSvgChanged();
    emit sourceChanged(m_source);
    emit hasSourceChanged();
    if (hasSource()) {
        if (m_autoLoad)
            m_imageHelper.requestImageSize(m_source, m_asynchronous);
        return;
    }
    load();
}

void CImageViewer::setAsynchronous(bool value)
{
    if (value == m_asynchronous)
        return;
    m_asynchronous = value;
    emit asynchronousChanged();
}

void CImageViewer::setCache(bool value)
{
    if (value == m_cache)
        return;
    m_cache = value;
    emit cacheChanged();
}

void CImageViewer::setCacheSvgPixmap(bool value)
{
    if (value == m_cacheSvgPixmap)
        return;
    m_cacheSvgPixmap = value;
    emit cacheSvgPixmapChanged();
    if (!m_isSvg || m_status != Ready)
        return;
    if (!value) {
        if (!m_pixmap.isNull()) {
            m_pixmap = QPixmap();
            imagecache::releasePixmap(m_source, m_sourceSize);
        }
    } else if (m_pixmap.isNull() && m_svgRenderer) {
        if (!imagecache::findPixmap(m_source, m_sourceSize, m_pixmap)) {
            m_pixmap = CImageViewerSvgLoader::renderSvgToPixmap(*m_svgRenderer, m_sourceSize, antialiasing(), smooth());
            if (m_cache)
                imagecache::storePixmap(m_source, m_sourceSize, m_pixmap);
        }
    }
    repaint();
}

void CImageViewer::setAutoLoad(bool value)
{
    if (value == m_autoLoad)
        return;
    m_autoLoad = value;
    emit autoLoadChanged();
    if (value && m_status == Null && hasSource())
        requestOriginalSize();
}

void CImageViewer::setMirror(bool value)
{
    if (value == m_mirror)
        return;
    m_mirror = value;
    emit mirrorChanged();
    repaint();
}

void CImageViewer::setPadding(double value)
{
    if (value == m_padding)
        return;
    m_padding = value;
    emit paddingChanged();
    repaint();
}

void CImageViewer::setOpacityMaskColor(const QColor& color)
{
    if (color == m_opacityMaskColor)
        return;
    m_opacityMaskColor = color;
    emit opacityMaskColorChanged();
    repaint();
}

void CImageViewer::resetOpacityMaskColor()
{
    setOpacityMaskColor(Qt::transparent);
}

void CImageViewer::setMatrixCols(int value)
{
    if (value <= 0 || value == m_matrixCols)
        return;
    const bool wasMatrix = isMatrix();
    m_matrixCols = value;
    emit matrixColsChanged();
    if (wasMatrix != isMatrix())
        emit isMatrixChanged();
    repaint();
}

void CImageViewer::setMatrixRows(int value)
{
    if (value <= 0 || value == m_matrixRows)
        return;
    const bool wasMatrix = isMatrix();
    m_matrixRows = value;
    emit matrixRowsChanged();
    if (wasMatrix != isMatrix())
        emit isMatrixChanged();
    repaint();
}

void CImageViewer::setFillMode(FillMode mode)
{
    if (mode == Tile || mode == TileVertically || mode == TileHorizontally) {
        qWarning() << "!!!! ImageViewer fillMode" << QMetaEnum::fromType<FillMode>().valueToKey(mode)
                   << "is not supported!";
        return;
    }
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    emit fillModeChanged();
    repaint();
    restartReloadTimer();
}

void CImageViewer::setSourceSize(const QSizeF& size)
{
    if (!usableSize(size)) {
        resetSourceSize();
        return;
    }
    m_autoSourceSize = false;
    const QSizeF rounded = roundedSize(size);
    if (m_sourceSize.isValid() && m_sourceSize == rounded)
        return;
    m_sourceSize = rounded;
    emit sourceSizeChanged();
    afterSourceSizeChange();
}

void CImageViewer::resetSourceSize()
{
    if (m_autoSourceSize)
        return;
    m_autoSourceSize = true;
    if (updateAutoSourceSize(m_imagePixelRatio))
        afterSourceSizeChange();
}

void CImageViewer::afterSourceSizeChange()
{
    m_reloadTimer.stop();
    m_lastRequestedSize = QSizeF();
    if (m_status == Ready && !(m_isSvg && !m_cacheSvgPixmap)) {
        imagecache::releasePixmap(m_source, m_sourceSize);
        imagecache::releaseSvg(m_source);
        load();
    }
}

void CImageViewer::setSourceClipRect(const QRectF& rect)
{
    if (!rect.isValid() || rect.isEmpty()) {
        resetSourceClipRect();
        return;
    }
    if (rect == m_sourceClipRect)   // QRectF compares fuzzily
        return;
    m_sourceClipRect = rect;
    emit sourceClipRectChanged();
    repaint();
}

void CImageViewer::resetSourceClipRect()
{
    if (!m_sourceClipRect.isValid() || m_sourceClipRect.isEmpty())
        return;
    m_sourceClipRect = QRectF(0, 0, 0, 0);
    emit sourceClipRectChanged();
    repaint();
}

void CImageViewer::setImageMaskProvider(QObject* object)
{
    auto* viewer = qobject_cast<CImageViewer*>(object);
    if (viewer == m_imageMaskProvider)
        return;
    if (m_imageMaskProvider)
        disconnect(m_imageMaskProvider, &CImageViewer::statusChanged, this, &CImageViewer::onImageMaskProviderStatusChanged);
    m_imageMaskProvider = viewer;
    if (viewer) {
        viewer->setCacheSvgPixmap(true);   // an SVG mask needs a pixmap
        if (viewer->status() == Ready && m_status == Ready && isVisible())
            update();
        connect(viewer, &CImageViewer::statusChanged, this, &CImageViewer::onImageMaskProviderStatusChanged);
    } else {
        repaint();
    }
    emit imageMaskProviderChanged();
}

void CImageViewer::setUseImageMaskAlphaBlendingCompositionMode(bool value)
{
    if (value == m_useMaskAlphaBlending)
        return;
    m_useMaskAlphaBlending = value;
    if (m_imageMaskProvider && m_imageMaskProvider->status() == Ready && m_status == Ready && isVisible())
        update();
    emit useImageMaskAlphaBlendingCompositionModeChanged();
}

void CImageViewer::setPixmapProvider(IPixmapProvider* provider)
{
    if (provider == m_pixmapProvider)
        return;
    if (m_pixmapProvider)
        disconnect(m_pixmapProvider, nullptr, this, nullptr);
    m_pixmapProvider = provider;
    if (provider)
        connect(provider, &IPixmapProvider::pixmapReady, this, &CImageViewer::load);
    emit pixmapProviderChanged();
    load();
}

// ---- size requests and loading --------------------------------------------------------------

void CImageViewer::requestOriginalSize()
{
    if (!hasSource()) {
        setOriginalSize(QSizeF(0, 0), true);
        return;
    }
    if (m_wasOriginalSizeGotten)
        onImageSizeGotten(m_source, m_originalSize);
    else if (!m_imageHelper.isImageSizeRequesting(m_source))
        m_imageHelper.requestImageSize(m_source, m_asynchronous);
}

void CImageViewer::startLoading()
{
    if (m_wasOriginalSizeGotten)
        load();
    else
        requestOriginalSize();
}

void CImageViewer::onImageSizeGotten(const QUrl& url, const QSizeF& size)
{
    if (url != m_source)
        return;
    setImagePixelRatio(utils::objectDevicePixelRatio(this));
    if (!m_wasOriginalSizeGotten) {
        m_wasOriginalSizeGotten = true;
        emit wasOriginalSizeGottenChanged();
    }
    setOriginalSize(size, true);
    if (m_autoLoad)
        load();
}

void CImageViewer::onImageMaskProviderStatusChanged(Status status)
{
    if (status == Ready && m_status == Ready && isVisible())
        update();
}

void CImageViewer::load()
{
    m_reloadTimer.stop();
    m_lastRequestedSize = QSizeF();
    setStatus(Null);
    if (!hasSource()) {
        if (m_pixmapProvider)
            loadFromProvider();
        else
            clearImage();
        return;
    }
    if (!utils::isLocalOrResourceUrl(m_source)) {
        qWarning() << "!!!! ImageViewer: only local files and resources are shown, not" << m_source;
        setStatus(Error);
        clearImage();
        return;
    }
    setStatus(Loading);
    if (m_isSvg)
        startSvgLoad();
    else
        startRasterLoad();
}

void CImageViewer::loadFromProvider()
{
    IPixmapProvider* provider = m_pixmapProvider;
    if (!provider->hasContent()) {
        setStatus(Error);
        clearImage();
        return;
    }
    setStatus(Loading);
    const QSizeF size = provider->pixmapSize();
    if (size != m_originalSize)
        setOriginalSize(size, false);
    if (!provider->isReady())
        return;   // pixmapReady loads again
    const QPixmap pixmap = provider->pixmap();
    setImagePixelRatio(pixmap.devicePixelRatio());
    m_pixmap = pixmap;
    emit pixmapChanged();
    emit hasPixmapChanged();
    followPixmapSize(pixmap);
    setStatus(Ready);
    update();
}

QSizeF CImageViewer::wantedPixelSize() const
{
    const QSizeF target = paintTargetRect(false).size();
    return roundedSize(target * applicationPixelRatio());
}

void CImageViewer::startRasterLoad()
{
    auto& pending = PendingImageLoads::instance().pixmapLoads;
    if (auto* handler = pending.value(m_source)) {
        handler->addViewer(this);
        return;
    }
    auto* handler = new CImageViewerLoaderSignalHandler(this);
    pending.insert(m_source, handler);
    m_lastRequestedSize = m_autoSourceSize ? wantedPixelSize() : QSizeF();
    auto* loader = new CImageViewerPixmapLoader(m_source, m_cache, m_autoSourceSize ? m_lastRequestedSize : m_sourceSize,
                                                utils::objectDevicePixelRatio(this), true, !m_autoSourceSize);
    connect(loader, &CImageViewerPixmapLoader::loadFinished, handler,
            &CImageViewerLoaderSignalHandler::onPixmapLoadFinished);
    QThreadPool::globalInstance()->start(loader, m_asynchronous ? 2 : 3);
}

void CImageViewer::startSvgLoad()
{
    auto& pending = PendingImageLoads::instance().svgLoads;
    if (auto* handler = pending.value(m_source)) {
        handler->addViewer(this);
        return;
    }
    auto* handler = new CImageViewerLoaderSignalHandler(this);
    pending.insert(m_source, handler);
    CImageViewerSvgLoader::Request request;
    request.url = m_source;
    request.cache = m_cache;
    request.cacheSvgPixmap = m_cacheSvgPixmap;
    request.antialiasing = antialiasing();
    request.smooth = smooth();
    request.naturalSize = m_autoSourceSize ? m_originalSize : QSizeF();
    request.explicitSize = m_autoSourceSize ? QSizeF() : m_sourceSize;
    request.pixelRatio = utils::objectDevicePixelRatio(this);
    auto* loader = new CImageViewerSvgLoader(request);
    connect(loader, &CImageViewerSvgLoader::loadFinished, handler, &CImageViewerLoaderSignalHandler::onSvgLoadFinished);
    QThreadPool::globalInstance()->start(loader, m_asynchronous ? 2 : 3);
}

void CImageViewer::clearImage()
{
    if (m_originalSize != QSizeF(0, 0))
        setOriginalSize(QSizeF(0, 0), false);
    updateAutoSourceSize(m_imagePixelRatio);
    m_pixmap = QPixmap();
    m_svgRenderer.reset();
    if (isVisible())
        update();
}

void CImageViewer::applyPixmapLoadResult(const QUrl& url, bool ok, const QPixmap& pixmap, double pixelRatio,
                                         bool isFullReloading)
{
    if (url != m_source)
        return;
    if (!isFullReloading) {
        if (!ok || m_status != Ready || PendingImageLoads::instance().pixmapLoads.contains(url))
            return;
        m_pixmap = pixmap;
        setImagePixelRatio(pixelRatio);
        if (m_autoSourceSize)
            followPixmapSize(pixmap);
        if (isVisible())
            update();
        restartReloadTimer();
        return;
    }
    m_svgRenderer.reset();
    if (ok) {
        m_pixmap = pixmap;
        setImagePixelRatio(pixelRatio);
        if (m_autoSourceSize)
            followPixmapSize(pixmap);
        setStatus(Ready, true);
        if (m_autoSourceSize || m_sourceSize == QSizeF(pixmap.size()))
            restartReloadTimer();
        else
            load();
    } else {
        qWarning() << "!!!! ImageViewer: cannot load" << url;
        setStatus(Error, true);
        setOriginalSize(QSizeF(0, 0), false);
        updateAutoSourceSize(m_imagePixelRatio);
        m_pixmap = QPixmap();
    }
    if (isVisible())
        update();
}

void CImageViewer::applySvgLoadResult(const QUrl& url, bool ok, const std::shared_ptr<QSvgRenderer>& renderer,
                                      const QPixmap& pixmap, double pixelRatio)
{
    if (url != m_source)
        return;
    if (ok) {
        if (!m_cacheSvgPixmap || pixmap.isNull()) {
            m_svgRenderer = renderer;
            m_pixmap = QPixmap();
        } else {
            m_svgRenderer.reset();
            m_pixmap = pixmap;
        }
        setImagePixelRatio(pixelRatio);
        if (m_autoSourceSize)
            updateAutoSourceSize(pixelRatio);
        setStatus(Ready, true);
        if (!m_autoSourceSize && m_cacheSvgPixmap && !m_pixmap.isNull() && QSizeF(m_pixmap.size()) != m_sourceSize)
            load();
    } else {
        qWarning() << "!!!! ImageViewer: cannot load" << url;
        setStatus(Error, true);
        if (m_originalSize != QSizeF(0, 0))
            setOriginalSize(QSizeF(0, 0), false);
        updateAutoSourceSize(m_imagePixelRatio);
        m_pixmap = QPixmap();
        m_svgRenderer.reset();
    }
    if (isVisible())
        update();
}

void CImageViewer::onCheckToReloadPixmapOnSizeChange()
{
    if (!m_autoSourceSize || !usableSize(m_sourceSize) || !hasSource() || m_isSvg || m_status != Ready)
        return;
    const QSizeF wanted = wantedPixelSize();
    if (!usableSize(wanted) || wanted == m_lastRequestedSize || wanted == m_sourceSize)
        return;
    auto& pending = PendingImageLoads::instance().pixmapReloads;
    if (auto* handler = pending.value(m_source)) {
        handler->addViewer(this);
        return;
    }
    m_lastRequestedSize = wanted;
    auto* handler = new CImageViewerLoaderSignalHandler(this);
    pending.insert(m_source, handler);
    auto* loader = new CImageViewerPixmapLoader(m_source, m_cache, m_lastRequestedSize, utils::objectDevicePixelRatio(this),
                                                false, false);
    connect(loader, &CImageViewerPixmapLoader::loadFinished, handler,
            &CImageViewerLoaderSignalHandler::onPixmapLoadFinished);
    QThreadPool::globalInstance()->start(loader, m_asynchronous ? 2 : 3);
}

void CImageViewer::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemVisibleHasChanged && value.boolValue && m_status == Ready)
        update();
    QQuickPaintedItem::itemChange(change, value);
}

void CImageViewer::clearCaches()
{
    imagecache::clear();
}

void CImageViewer::removeUnusedCacheItems()
{
    imagecache::removeUnused();
}

} // namespace Poker::ui
