#pragma once

#include <QDir>
#include <QTemporaryDir>

/// A real, empty temporary folder removed when the test ends; paths end with '/'.
class TempFolder
{
public:
    TempFolder() { m_dir.setAutoRemove(true); }
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path() + '/'; }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString mkdir(const QString& name) const
    {
        QDir(m_dir.path()).mkpath(name);
        return m_dir.filePath(name) + '/';
    }

private:
    QTemporaryDir m_dir;
};
