#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Writes the generated pictures under one output folder and remembers every file, with the resource
// path it is compiled under, for the resource list written at the end. Files whose bytes did not
// change are left alone, so a rebuild does not recompile the resources.
class AssetWriter {
public:
    explicit AssetWriter(QString outputDir) : m_outputDir(std::move(outputDir)) {}

    void writeText(const QString& resourcePath, const QByteArray& bytes);
    // A raster picture at 1x, 2x and 3x: paint(scale) draws it; files "name.png", "name@2x.png", ...
    template <typename Paint>
    void writeScaledPng(const QString& resourcePath, int w, int h, Paint paint)
    {
        for (int scale = 1; scale <= 3; ++scale) {
            QImage image(w * scale, h * scale, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            paint(image, scale);
            writePng(scale == 1 ? resourcePath : variantName(resourcePath, scale), image);
        }
    }
    void writePng(const QString& resourcePath, const QImage& image);
    // A file of the system taken as it is (flags, icons): listed in the resources by its own path.
    void addExternal(const QString& resourcePath, const QString& filePath);

    bool writeResourceList(const QString& qrcPath) const;
    int count() const { return m_entries.size(); }

private:
    static QString variantName(const QString& path, int scale);
    void store(const QString& resourcePath, const QByteArray& bytes);

    QString m_outputDir;
    QStringList m_entries;   // "alias\tfile"
};
