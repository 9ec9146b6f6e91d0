#include "clientcore/services/images/CImage.h"
#include "clientcore/services/images/TemporaryImage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using Poker::scl::CImage;
using Poker::scl::CImageAnchor;
using vex::base::CStringUtf8;

// A 64x32 drawing: left half red, right half blue.
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32">
<rect x="0" y="0" width="32" height="32" fill="#ff0000"/><rect x="32" y="0" width="32" height="32" fill="#0000ff"/></svg>)";

// Hand-assembled GIF89a, 1x1 pixel, two-colour table (red, blue). Each frame: graphic control
// extension (delay 10), image descriptor, LZW minimum code size 2 and the codes clear, 0, end.
QByteArray gifBytes(int frames)
{
    QByteArray bytes = QByteArray::fromHex("474946383961" "01000100" "800000" "ff0000" "0000ff");
    for (int i = 0; i < frames; ++i)
        bytes += QByteArray::fromHex("21f904000a000000" "2c000000000100010000" "02" "024401" "00");
    bytes += QByteArray::fromHex("3b");
    return bytes;
}

QColor pixel(const QPixmap& pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CImage::removeFromCache("");
        CImage::setDevicePixelRatioOverride(1.0);
    }
    void TearDown() override { CImage::setDevicePixelRatioOverride(0.0); }

    // A picture whose left half is red and right half blue.
    QString png(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter(&image).fillRect(0, 0, width / 2, height, Qt::red);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    static CStringUtf8 u8(const QString& path) { return CStringUtf8(path.toUtf8().constData()); }

    QTemporaryDir m_dir;
};

TEST(ImageAnchorTest, EdgesAndScalingFollowTheAnchorKinds)
{
    struct Row {
        CImageAnchor anchor;
        int left, top;
    };
    const Row rows[] = {
        {{10, 10, 20, 20, 0, 0}, 10, 10},
        {{10, 10, 20, 20, 1, 1}, 0, 0},
        {{10, 10, 20, 20, 2, 7}, -10, -10},
        {{10, 10, 5, 3, 1, 1}, 7, 8}, // 2.5 -> 3, 1.5 -> 2: halves away from zero
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.anchor.left(), row.left);
        EXPECT_EQ(row.anchor.top(), row.top);
        EXPECT_EQ(row.anchor.rect(), QRect(row.left, row.top, row.anchor.width, row.anchor.height));
    }
    const CImageAnchor anchor(3, -3, 5, 1, 1, 2);
    EXPECT_EQ(anchor.scaled(1.5, true), CImageAnchor(5, -5, 8, 2, 1, 2)); // 4.5 and -4.5 away from zero
    EXPECT_EQ(anchor.scaled(1.5, false), CImageAnchor(4, -4, 7, 1, 1, 2));
    EXPECT_TRUE(CImageAnchor().isEmpty());
    EXPECT_FALSE(CImageAnchor(0, 0, 0, 0, 1, 0) != CImageAnchor(0, 0, 0, 0, 1, 0));
    EXPECT_TRUE(CImageAnchor(0, 0, 0, 0, 1, 0) != CImageAnchor(0, 0, 0, 0, 0, 0));
}

TEST_F(ImageTest, HighDensityScreenReadsTheDoubleSizeFile)
{
    const QString path = png("card.png", 10, 8);
    png("card@2x.png", 20, 16);
    png("plain.png", 10, 8);

    CImage::setDevicePixelRatioOverride(2.0);
    CImage image;
    ASSERT_TRUE(image.load(u8(path)));
    EXPECT_EQ(image.scale(), 2);
    EXPECT_EQ(image.pixmap().size(), QSize(20, 16));
    EXPECT_EQ(image.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(image.naturalSize(), QSize(10, 8));
    EXPECT_EQ(image.path(), u8(path)); // the asked-for path, not the variant

    ASSERT_TRUE(image.load(u8(m_dir.filePath("plain.png"))));
    EXPECT_EQ(image.scale(), 1);

    CImage::setDevicePixelRatioOverride(1.0);
    ASSERT_TRUE(image.load(u8(path)));
    EXPECT_EQ(image.scale(), 1);
    EXPECT_EQ(image.pixmap().size(), QSize(10, 8));
}

TEST_F(ImageTest, VariantNamesPutTheFactorBeforeTheLastDot)
{
    png("sheet.v1.png", 4, 4);
    png("sheet.v1@3x.png", 12, 12);
    png("noext@2x", 8, 8);
    std::int32_t factor = 0;
    EXPECT_EQ(CImage::highResolutionPath(m_dir.filePath("sheet.v1.png"), 4, factor), m_dir.filePath("sheet.v1@3x.png"));
    EXPECT_EQ(factor, 3);
    EXPECT_EQ(CImage::highResolutionPath(m_dir.filePath("noext"), 2, factor), m_dir.filePath("noext@2x"));
    EXPECT_EQ(factor, 2);
    EXPECT_EQ(CImage::highResolutionPath(m_dir.filePath("sheet.v1.png"), 2, factor), m_dir.filePath("sheet.v1.png"));
    EXPECT_EQ(factor, 1);
}

TEST_F(ImageTest, AnchorCutsTheRasterAndAnEmptyAnchorShowsAll)
{
    const QString path = png("halves.png", 20, 10);
    CImage image;
    ASSERT_TRUE(image.load(u8(path), CImageAnchor(12, 2, 4, 4, 0, 0)));
    EXPECT_EQ(image.size(), QSize(4, 4));
    EXPECT_EQ(image.naturalSize(), QSize(4, 4));
    EXPECT_EQ(pixel(image.pixmap(), 0, 0), QColor(Qt::blue));

    ASSERT_TRUE(image.load(u8(path), CImageAnchor(5, 5, 0, 6, 0, 0)));
    EXPECT_EQ(image.anchor(), CImageAnchor(0, 0, 20, 10, 0, 0));
    EXPECT_EQ(image.size(), QSize(20, 10));

    // Ratio 2 with a variant: the cut is made in the variant's pixels.
    png("halves@2x.png", 40, 20);
    CImage::setDevicePixelRatioOverride(2.0);
    ASSERT_TRUE(image.load(u8(path), CImageAnchor(8, 0, 4, 4, 0, 0)));
    EXPECT_EQ(image.pixmap().size(), QSize(8, 8));
    EXPECT_EQ(pixel(image.pixmap(), 0, 0), QColor(Qt::red));
    EXPECT_EQ(pixel(image.pixmap(), 7, 0), QColor(Qt::blue));
}

TEST_F(ImageTest, SvgRendersAtDisplaySizeAndScreenRatio)
{
    const QString path = file("icon.svg", kSvg);
    CImage image;
    ASSERT_TRUE(image.load(u8(path)));
    EXPECT_TRUE(image.isSvg());
    EXPECT_EQ(image.naturalSize(), QSize(64, 32));
    ASSERT_EQ(image.pixmap().size(), QSize(64, 32));
    EXPECT_EQ(pixel(image.pixmap(), 10, 10), QColor(Qt::red));
    EXPECT_EQ(pixel(image.pixmap(), 50, 10), QColor(Qt::blue));
    EXPECT_EQ(CImage::rendererCacheSize(), 1u);
    EXPECT_EQ(CImage::pixmapCacheSize(), 1u); // the rendering under its render key

    // Only the right half, through the anchor: the whole pixmap is blue.
    ASSERT_TRUE(image.load(u8(path), CImageAnchor(32, 0, 32, 32, 0, 0)));
    EXPECT_EQ(pixel(image.pixmap(), 1, 1), QColor(Qt::blue));
    EXPECT_EQ(CImage::pixmapCacheSize(), 2u);

    // Renderings are keyed by sizes, not by the screen: drop them before the ratio changes.
    CImage::removeFromCache(u8(path + " ("));
    CImage::setDevicePixelRatioOverride(2.0);
    ASSERT_TRUE(image.load(u8(path)));
    EXPECT_EQ(image.pixmap().size(), QSize(128, 64));
    EXPECT_EQ(image.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(CImage::rendererCacheSize(), 1u); // the renderer is shared
}

TEST_F(ImageTest, UnreadableFilesFailAndLeaveTheImageNull)
{
    const QString bad[] = {file("broken.svg", "<svg"), file("noise.png", "not a picture"), m_dir.filePath("missing.png")};
    for (const QString& path : bad) {
        CImage image;
        EXPECT_FALSE(image.load(u8(path))) << path.toStdString();
        EXPECT_TRUE(image.isNull());
        EXPECT_TRUE(image.path().empty());
    }
    EXPECT_EQ(CImage::rendererCacheSize(), 0u);
}

TEST_F(ImageTest, OnlyAGifWithSeveralFramesIsAnimated)
{
    CImage still;
    ASSERT_TRUE(still.load(u8(file("still.gif", gifBytes(1)))));
    EXPECT_FALSE(still.isAnimated());
    EXPECT_TRUE(still.hasPixmap());

    const QString path = file("spin.gif", gifBytes(2));
    file("spin@2x.gif", gifBytes(3));
    CImage spin;
    ASSERT_TRUE(spin.load(u8(path)));
    EXPECT_TRUE(spin.isAnimated());
    EXPECT_FALSE(spin.hasPixmap());
    EXPECT_EQ(spin.naturalSize(), QSize(1, 1));
    EXPECT_EQ(pixel(spin.pixmap(), 0, 0), QColor(Qt::red)); // the first frame on demand

    CImage copy;
    copy = spin;
    EXPECT_FALSE(copy.hasPixmap()); // assignment drops an animation's frame
    EXPECT_TRUE(CImage(spin).hasPixmap());

    CImage::setDevicePixelRatioOverride(2.0);
    ASSERT_TRUE(spin.load(u8(path)));
    EXPECT_TRUE(spin.isAnimated());
    EXPECT_EQ(spin.scale(), 2);
}

TEST_F(ImageTest, PixmapCacheIsDroppedOnlyAboveItsLimit)
{
    const QString svg = file("fill.svg", kSvg);
    CImage source;
    ASSERT_TRUE(source.load(u8(svg)));
    // Each display size is one cached rendering.
    for (int i = 1; CImage::pixmapCacheSize() < 2048; ++i) {
        CImage out;
        source.scaled(i % 64 + 1, i / 64 + 1, out);
    }
    const QString first = png("a.png", 2, 2);
    const QString second = png("b.png", 2, 2);
    CImage image;
    ASSERT_TRUE(image.load(u8(first)));
    EXPECT_EQ(CImage::pixmapCacheSize(), 2049u); // 2048 entries are kept
    ASSERT_TRUE(image.load(u8(second)));
    EXPECT_EQ(CImage::pixmapCacheSize(), 1u); // 2049 were dropped before reading b.png
}

TEST_F(ImageTest, RemoveFromCacheDropsEveryKeyWithThePrefix)
{
    const QString svg = file("logo.svg", kSvg);
    const QString other = file("logo.svg2.svg", kSvg);
    const QString raster = png("photo.png", 4, 4);
    CImage image, out;
    ASSERT_TRUE(image.load(u8(svg)));
    image.scaled(16, 8, out);
    ASSERT_TRUE(image.load(u8(other)));
    ASSERT_TRUE(image.load(u8(raster)));
    ASSERT_EQ(CImage::pixmapCacheSize(), 4u);
    ASSERT_EQ(CImage::rendererCacheSize(), 2u);

    CImage::removeFromCache(u8(svg));
    EXPECT_EQ(CImage::pixmapCacheSize(), 1u); // both renderings of logo.svg and the other file
    EXPECT_EQ(CImage::rendererCacheSize(), 0u);
    EXPECT_TRUE(image.hasPixmap()); // loaded images keep their picture
}

TEST_F(ImageTest, ScalingKeepsOrRedrawsThePicture)
{
    const QString path = png("wide.png", 20, 10);
    CImage image, out;
    ASSERT_TRUE(image.load(u8(path)));
    image.scaled(20, 10, out);
    EXPECT_EQ(out.pixmap().cacheKey(), image.pixmap().cacheKey());

    image.scaled(40, 20, out);
    EXPECT_EQ(out.size(), QSize(40, 20));
    ASSERT_EQ(out.pixmap().size(), QSize(40, 20));
    EXPECT_EQ(pixel(out.pixmap(), 5, 10), QColor(Qt::red));
    EXPECT_EQ(pixel(out.pixmap(), 35, 10), QColor(Qt::blue));

    image.scaled(0, 10, out);
    EXPECT_FALSE(out.hasPixmap());

    // An enlargement above 1.5 on a ratio-1 screen takes the larger file when there is one.
    png("wide@2x.png", 40, 20);
    QImage marked(40, 20, QImage::Format_ARGB32);
    marked.fill(Qt::green);
    ASSERT_TRUE(marked.save(m_dir.filePath("wide@2x.png")));
    image.scaled(40, 20, out);
    EXPECT_EQ(pixel(out.pixmap(), 5, 10), QColor(Qt::green));

    const QString svg = file("s.svg", kSvg);
    ASSERT_TRUE(image.load(u8(svg)));
    image.scaled(32, 16, out);
    ASSERT_EQ(out.pixmap().size(), QSize(32, 16));
    EXPECT_EQ(pixel(out.pixmap(), 28, 8), QColor(Qt::blue));
}

TEST_F(ImageTest, DrawIntoCopiesAPartOrComposes)
{
    const QString path = png("parts.png", 20, 10);
    CImage image;
    ASSERT_TRUE(image.load(u8(path)));

    CImage target;
    image.drawInto(QRect(0, 0, 20, 10), target, 0, 0);
    EXPECT_EQ(target.pixmap().cacheKey(), image.pixmap().cacheKey()); // the whole image: a plain copy

    image.drawInto(QRect(10, 0, 10, 10), target, -1, -1);
    EXPECT_EQ(target.size(), QSize(10, 10));
    EXPECT_EQ(target.anchor().x, 10);
    EXPECT_EQ(target.anchor().width, 10);
    ASSERT_EQ(target.pixmap().size(), QSize(10, 10));
    EXPECT_EQ(pixel(target.pixmap(), 5, 5), QColor(Qt::blue));

    // A negative position hides the cut-off part; a positive one makes a composition.
    CImage composed;
    image.drawInto(QRect(0, 0, 20, 10), composed, 5, 0);
    EXPECT_EQ(composed.subImages().size(), 1u);
    EXPECT_EQ(composed.size(), QSize(20, 10));
    EXPECT_EQ(composed.subImages()[0].x, 5);

    CImage clipped;
    image.drawInto(QRect(0, 0, 20, 10), clipped, -15, 0);
    EXPECT_EQ(clipped.size(), QSize(5, 10));
    image.drawInto(QRect(0, 0, 20, 10), clipped, -25, -1);
    EXPECT_EQ(clipped.size(), QSize(5, 10)); // nothing visible: unchanged
}

TEST(TemporaryImageTest, NamesFromQmlStayInTheImagesFolder)
{
    struct Row {
        const char* name;
        bool accepted;
    };
    const Row rows[] = {{"tmp-image.jpeg", true}, {"avatar.v2.png", true},   {"", false},
                        {"../evil.png", false},   {"a/b.png", false},        {"..", false},
                        {"x..png", false},        {"..\\up.png", false}};
    for (const Row& row : rows) {
        const QString path = Poker::scl::temporaryImagePath("/data", QString::fromUtf8(row.name));
        EXPECT_EQ(!path.isEmpty(), row.accepted) << row.name;
        if (row.accepted) {
            EXPECT_EQ(path, QString("/data/images/") + row.name);
        }
    }

    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString written = Poker::scl::writeTemporaryImage(image, dir.path(), "tmp-image.png");
    EXPECT_EQ(written, dir.path() + "/images/tmp-image.png");
    EXPECT_EQ(QImage(written).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(Poker::scl::writeTemporaryImage(image, dir.path(), "../out.png").isEmpty());
    EXPECT_FALSE(QFile::exists(dir.path() + "/out.png"));
    EXPECT_TRUE(Poker::scl::writeTemporaryImage(QImage(), dir.path(), "empty.png").isEmpty());
}

} // namespace
