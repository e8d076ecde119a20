#pragma once

#include "statements/export/keszit_panel.h"
#include "platform/forms/baseform.h"
#include "platform/table/workarea.h"

#include <memory>

class FocusButton;
class QLineEdit;
namespace vorlib {
class radio;
}

/// The print-settings form: previews, prints or saves as PDF the income
/// statement ('E') or the balance sheet (anything else) of the open client
/// and year, with the language, years and rows options. Nothing opens it yet.
class emtipus : public kep1
{
    Q_OBJECT

public:
    explicit emtipus(const QString& parameter, QWidget* parent = nullptr);
    ~emtipus() override;

    /// Opens the form and waits until it closes; it does not open when the
    /// client register or the client's tables cannot be opened.
    static void run(const QString& parameter);
    /// Whether the opening step succeeded (the form shows only then).
    bool opened() const { return m_opened; }

    statements::keszitLogic& logic() { return *m_logic; }
    vorlib::radio* nyelv() const { return m_nyelv; }
    vorlib::radio* evek() const { return m_evek; }
    vorlib::radio* sorok() const { return m_sorok; }
    FocusButton* button(statements::PrintButton b) const { return m_outputs[size_t(b)]; }

private:
    bool openTables();
    void press(statements::PrintButton button);

    QString m_parameter;
    bool m_income;
    bool m_opened = false;
    tbl::DataSession m_session;
    std::shared_ptr<tbl::Database> m_db;
    std::unique_ptr<statements::keszitLogic> m_logic;
    QLineEdit* m_what = nullptr;
    vorlib::radio* m_nyelv = nullptr;
    vorlib::radio* m_evek = nullptr;
    vorlib::radio* m_sorok = nullptr;
    std::array<FocusButton*, 3> m_outputs{}; ///< preview, printer, PDF
    FocusButton* m_exit = nullptr;
};
