#pragma once

#include <QDialog>
#include <QString>

class QLabel;

/// The bar of a progress window: a frame whose filled part is the percentage of its
/// inner width (whole pixels, the fraction dropped), with the percentage ("4%")
/// centred over it.
class ProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int percent() const { return m_percent; }
    /// Clamped to 0..100.
    void setPercent(int percent);
    /// The whole number followed by "%".
    QString text() const;
    /// Width of the filled part in pixels.
    int filledWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect inner() const;

    int m_percent = 0;
};

/// A small window that shows how far a long piece of work has come: a title line, a
/// task line and a bar with its percentage. It has no caption, close box or window
/// buttons, stands centred on the screen and cannot be moved. The work runs in the
/// caller while the window is shown: setPercent() repaints at once without giving the
/// user's input a turn, so nothing else can be reached until the work is done (the
/// window needs no modality of its own, which would stand in the way of the message
/// dialogs the work may show).
///
///     ProgressWindow w(title, task);
///     w.start();
///     for (...) { work(); w.setPercent(p); }
///     w.finish();
class ProgressWindow : public QDialog
{
    Q_OBJECT

public:
    ProgressWindow(const QString& title, const QString& task, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    QString title() const;
    void setTitle(const QString& title);
    QString task() const;
    void setTask(const QString& task);

    int percent() const;
    /// Moves the bar (clamped to 0..100) and repaints it when the value changed.
    void setPercent(int percent);
    QString percentText() const;
    const ProgressBar* bar() const { return m_bar; }

    /// Shows the window centred at 0 % and paints it.
    void start();
    /// Closes the window; only this closes it.
    void finish();

protected:
    void done(int result) override; ///< only finish() ends it
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintNow();

    QLabel* m_title = nullptr;
    QLabel* m_task = nullptr;
    ProgressBar* m_bar = nullptr;
    bool m_finishing = false;
};
