#pragma once

// What runs leave in a folder where the program makes files: the work folder of a run that was
// killed half-way (its lock held by nobody now) and the one of a run still writing there.

#include "platform/files/savefile.h"
#include "platform/table/lockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

class Leftovers
{
public:
    /// Plants both in `folder`, each with a half-written `name` in it.
    Leftovers(const QString& folder, const QString& name) : m_name(name)
    {
        m_killed = QDir(folder).filePath(QString::fromLatin1(files::kSaveWorkPrefix) +
                                         QStringLiteral("killed"));
        EXPECT_TRUE(QDir().mkpath(m_killed));
        {
            // Taken and let go, as a run's lock goes when it is killed.
            tbl::LockFile lock(
                QDir(m_killed).filePath(QString::fromLatin1(files::kWorkFolderHolder)));
            EXPECT_TRUE(lock.tryLock(tbl::LockFile::kDatabaseByte, 1, tbl::LockFile::Type::Write));
        }
        half(m_killed);
        m_running = std::make_unique<files::WorkFolder>(
            folder, QString::fromLatin1(files::kSaveWorkPrefix));
        EXPECT_TRUE(m_running->isValid());
        half(m_running->path());
    }

    /// After the program wrote in the folder: the killed run's work folder is gone, the
    /// running one's is as it was.
    void expectOnlyTheRunningOnesLeft() const
    {
        EXPECT_FALSE(QFileInfo::exists(m_killed)) << m_killed.toStdString();
        QFile f(QDir(m_running->path()).filePath(m_name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == kHalf);
    }
    QString killed() const { return m_killed; }
    QString running() const { return m_running->path(); }

private:
    static constexpr char kHalf[] = "half written";
    void half(const QString& in) const
    {
        QFile f(QDir(in).filePath(m_name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kHalf);
    }

    QString m_name;
    QString m_killed;
    std::unique_ptr<files::WorkFolder> m_running;
};
