#pragma once

// This test program started again in a process of its own, running one test in a child
// role (a test that does nothing unless its environment variable is set).

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>

class ChildRun
{
public:
    /// Runs the test `test` ("Suite.Name") with `variable` set to `value`.
    ChildRun(const char* test, const char* variable, const QString& value)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(variable), value);
        m_p.setProcessEnvironment(env);
        m_p.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
        EXPECT_TRUE(m_p.waitForStarted());
    }
    ~ChildRun() { kill(); }
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    /// In the child: says `text` to the parent and waits there until it is killed.
    static void stopHere(const char* text)
    {
        std::printf("%s\n", text);
        std::fflush(stdout);
        QThread::sleep(60);
    }

    /// Waits until the child has printed `text` (true) or has ended without it.
    bool waitFor(const QByteArray& text)
    {
        while (!m_out.contains(text) && m_p.state() == QProcess::Running) {
            m_p.waitForReadyRead(100);
            m_out += m_p.readAllStandardOutput();
        }
        m_out += m_p.readAllStandardOutput();
        return m_out.contains(text);
    }
    /// Waits for the child's end; what it printed.
    QString finish()
    {
        EXPECT_TRUE(m_p.waitForFinished(30000));
        m_out += m_p.readAllStandardOutput();
        return QString::fromUtf8(m_out);
    }
    /// Ends the child as a kill does: nothing of it runs on.
    void kill()
    {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished();
        }
    }

private:
    QProcess m_p;
    QByteArray m_out;
};
