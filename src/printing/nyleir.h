#pragma once

#include "platform/forms/baseform.h"

class QPlainTextEdit;

/// "Nyomtató beállítása": how to set up the printer for A4 paper ('A') or for fanfold paper
/// (any other `tip`), justified, with a button that prints the text.
class nyleir : public kep1
{
    Q_OBJECT

public:
    explicit nyleir(QChar tip, QWidget* parent = nullptr);
    /// Shows the window (modal).
    static void run(QChar tip);

    /// The justified help text the window shows (`sz`).
    const QString& sz() const { return m_sz; }
    QPlainTextEdit* textBox() const { return m_box; }

private:
    void printText();

    QString m_sz;
    QPlainTextEdit* m_box = nullptr;
};
