// velmora-gallery-check FILE WIDTH HEIGHT: exit 0 when the picture has that size and is not blank
// (more than one colour, and no single colour covering 99 % of it).
#include <QColor>
#include <QHash>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: velmora-gallery-check FILE WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    if (image.width() != width || image.height() != height) {
        std::fprintf(stderr, "size %dx%d, expected %dx%d\n", image.width(), image.height(), width, height);
        return 1;
    }
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    qint64 most = 0;
    for (const qint64 count : counts)
        most = std::max(most, count);
    const qint64 total = qint64(width) * height;
    std::printf("%lld colours; the commonest covers %.1f %%\n", static_cast<long long>(counts.size()),
                100.0 * double(most) / double(total));
    if (counts.size() < 2 || most * 100 > total * 99) {
        std::fprintf(stderr, "the picture is blank\n");
        return 1;
    }
    return 0;
}
