#pragma once

#include "platform/forms/baseform.h"
#include "platform/table/workarea.h"

#include <QHash>
#include <memory>

class FocusButton;
class InputBox;
class QLabel;
class TableGrid;
class TableGridModel;

/// The take-over dialog "Adatátvétel főkönyvi számlákról": the accounts of one chapter
/// cell's rule (single accounts or ranges, each on the debit or credit side), and the
/// rule switched on (its total taken over) or off. Every change is written at once.
class atfoksz : public kep1
{
    Q_OBJECT

public:
    /// The rule of `code` must exist (run() makes it).
    atfoksz(std::shared_ptr<tbl::Database> db, const QString& code, const QString& mode,
            QWidget* parent = nullptr);
    ~atfoksz() override;

    /// Opens the dialog modally for the cell `code` in `mode` ("N", "F"; "E" whenever
    /// `modeFlag` is false). An empty account table is refused with its message and no rule
    /// is made: false. Otherwise the rule exists when it closes (off with sum 0 when it was
    /// new) and the caller reads it (ledger::ruleState).
    static bool run(const std::shared_ptr<tbl::Database>& db, const QString& code,
                    bool modeFlag = false, const QString& mode = QStringLiteral("E"),
                    QWidget* parent = nullptr);

    TableGrid* list() const { return m_list; }
    TableGridModel* model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add();
    void removeCurrent();
    void removeAll();
    void takeOver();
    void switchOff();
    void pick(InputBox* field);
    void showTotal();

    std::shared_ptr<tbl::Database> m_db;
    QString m_code;
    tbl::DataSession m_session;
    QHash<QString, QString> m_names;
    TableGrid* m_list = nullptr;
    TableGridModel* m_model = nullptr;
    InputBox* m_side = nullptr;
    InputBox* m_from = nullptr;
    InputBox* m_to = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_hint = nullptr;
    FocusButton* m_add = nullptr;
    FocusButton* m_off = nullptr;
};
