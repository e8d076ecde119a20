#pragma once

#include "statements/statementscreen.h"

class QTabWidget;

/// The balance-sheet entry screen: the version the register names (`mmod16`), with the
/// micro-entity questions as a second page for the micro version. Every way out (Kilépés,
/// Esc, the close box) checks the amounts and the balance.
class kmerleg : public statements::StatementScreen
{
    Q_OBJECT

public:
    explicit kmerleg(QWidget* parent = nullptr);
    /// Opens the screen modeless; nullptr when it could not open (the reason was shown).
    static kmerleg* run();

protected:
    /// The amounts fit, and an unbalanced sheet is left only when the user chooses to.
    bool exitCheck() override;
    void closing() override;

private:
    QTabWidget* m_lp = nullptr;
};
