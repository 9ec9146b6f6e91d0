#include "AssetWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString AssetWriter::variantName(const QString& path, int scale)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

void AssetWriter::store(const QString& resourcePath, const QByteArray& bytes)
{
    const QString file = m_outputDir + QLatin1Char('/') + resourcePath;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile existing(file);
    if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != bytes) {
        existing.close();
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }
    m_entries.append(resourcePath + QLatin1Char('\t') + file);
}

void AssetWriter::writeText(const QString& resourcePath, const QByteArray& bytes)
{
    store(resourcePath, bytes);
}

void AssetWriter::writePng(const QString& resourcePath, const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    store(resourcePath, bytes);
}

void AssetWriter::addExternal(const QString& resourcePath, const QString& filePath)
{
    m_entries.append(resourcePath + QLatin1Char('\t') + filePath);
}

bool AssetWriter::writeResourceList(const QString& qrcPath) const
{
    QByteArray text = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& entry : m_entries) {
        const QStringList parts = entry.split(QLatin1Char('\t'));
        text += "  <file alias=\"" + parts[0].toUtf8() + "\">" + parts[1].toUtf8() + "</file>\n";
    }
    text += "</qresource>\n</RCC>\n";
    // Written every time: its date tells the build that the pictures are new.
    QFile out(qrcPath);
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}
