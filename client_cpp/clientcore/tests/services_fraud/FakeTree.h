#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A throw-away root folder in which tests lay out /proc, /sys and /etc files.
class FakeTree {
public:
    QString root() const { return m_dir.path(); }
    void file(const QString& relative, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    void link(const QString& relative, const QString& target)
    {
        const QString path = m_dir.filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(QFile::link(target, path));
    }

private:
    QTemporaryDir m_dir;
};
