#pragma once

#include "database/progress.h"
#include "platform/forms/progresswindow.h"

#include <QPointer>
#include <memory>

/// The progress window for the database layer's long work: it shows itself
/// when the work starts and goes when this object does (or at finish()).
class WindowProgress : public Progress
{
public:
    WindowProgress(QString title, QString task, QWidget* parent);
    ~WindowProgress() override;

    void started() override;
    void percent(int percent) override;
    void finish();

private:
    QString m_title, m_task;
    QPointer<QWidget> m_parent;
    std::unique_ptr<ProgressWindow> m_window;
};
