#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace Poker::common::test {

inline unsigned modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The spooled events (files "*.json" except feedback records), oldest first by name order of arrival.
inline std::vector<QJsonObject> spooledEvents(const QString& folder)
{
    std::vector<QJsonObject> events;
    const QFileInfoList files = QDir(folder).entryInfoList({"*.json"}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        if (file.fileName().endsWith(".feedback.json"))
            continue;
        QFile in(file.filePath());
        in.open(QIODevice::ReadOnly);
        events.push_back(QJsonDocument::fromJson(in.readAll()).object());
    }
    return events;
}

inline void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
}

} // namespace Poker::common::test
