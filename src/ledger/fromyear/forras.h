#pragma once

#include "ledger/fromyear/forrascore.h"
#include "platform/forms/baseform.h"

#include <QStringList>
#include <functional>

class InputBox;
class QLabel;

/// What a take-over window from another client/year says of itself.
struct ForrasTexts
{
    QString name;    ///< object name: "atemk", "atszov", "fokat"
    QString caption; ///< window title
    QStringList heading;
    QString explanation; ///< the read-only explanation
    QString prompt;      ///< the line above the code field
};

/// The window shared by the take-overs from another client/year: the source's client code
/// (padded to three digits when left, F1 opens the client list) and year (the open year
/// minus one at the start), "Átvesz" and "Kilépés". What "Átvesz" does is the window's own;
/// it closes the window when it returns true. Modeless: the menu stays usable.
class forras : public kep1
{
    Q_OBJECT

public:
    using TakeOver = std::function<bool(const ledger::ClientYearRef& source)>;

    forras(const ForrasTexts& texts, TakeOver takeOver, QWidget* parent = nullptr);

    /// Opens the window over the main window once the client register is positioned on the
    /// open client; nullptr when it could not be (the reason was shown).
    static forras* run(const ForrasTexts& texts, TakeOver takeOver);

    InputBox* codeBox() const { return m_code; }
    InputBox* yearBox() const { return m_year; }
    ledger::ClientYearRef source() const;

protected:
    bool previewKey(QKeyEvent* event) override;

private:
    void pick();
    void take();

    TakeOver m_takeOver;
    InputBox* m_code = nullptr;
    InputBox* m_year = nullptr;
    QLabel* m_hint = nullptr;
};
