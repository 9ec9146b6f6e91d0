#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// Small pictures written by the tests themselves: solid colours and grids of coloured cells, so the
// expected pixels are known without reading any picture through the code under test.
namespace fixtures {

inline QString writeSolid(const QTemporaryDir& dir, const QString& name, int w, int h, QColor colour = Qt::red,
                          const char* format = "PNG")
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, format);
    return path;
}

// Cell (c, r) of a cols x rows grid has the colour cellColour(c, r).
inline QColor cellColour(int col, int row)
{
    return QColor(40 + col * 50, 40 + row * 60, 200);
}

inline QString writeGrid(const QTemporaryDir& dir, const QString& name, int cols, int rows, int cellW, int cellH)
{
    QImage image(cols * cellW, rows * cellH, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, cellColour(x / cellW, y / cellH));
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

inline QString writeText(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// The same grid as an SVG of rectangles.
inline QString writeSvgGrid(const QTemporaryDir& dir, const QString& name, int cols, int rows, int cellW, int cellH)
{
    QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">")
                         .arg(cols * cellW).arg(rows * cellH).toUtf8();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
                       .arg(c * cellW).arg(r * cellH).arg(cellW).arg(cellH).arg(cellColour(c, r).name()).toUtf8();
    return writeText(dir, name, svg + "</svg>");
}

} // namespace fixtures
