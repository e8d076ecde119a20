#pragma once

#include "statements/statementscreen.h"

class QTabWidget;

/// The balance-sheet entry screen: the version the register names (`mmod16`), with the
/// micro-entity questions as a second page for the micro version. "Kilépés" checks the
/// amounts and the balance; Esc only the amounts.
class kmerleg : public statements::StatementScreen
{
    Q_OBJECT

public:
    explicit kmerleg(QWidget* parent = nullptr);
    /// Opens the screen modeless; nullptr when it could not open (the reason was shown).
    static kmerleg* run();

protected:
    void closing() override;

private:
    QTabWidget* m_lp = nullptr;
};
