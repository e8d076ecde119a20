#pragma once

#include "platform/forms/baseform.h"

class TableGridModel;
class TablePicker;
namespace tbl {
class WorkArea;
}

/// The account picker "Főkönyvi számlák" over the caller's open `foksz`: the accounts in
/// number order with an incremental search by number.
class gyfoksz : public kep1
{
    Q_OBJECT

public:
    gyfoksz(tbl::WorkArea& foksz, const QString& start, QWidget* parent = nullptr);
    ~gyfoksz() override;

    /// Opens the picker modally at `start` (a number, its beginning, or blank). Returns
    /// `billkod`: 13 with `foksz` on the chosen account, 27 without a choice (also for an
    /// empty table, which is refused with its message). `foksz` is in number order after.
    static int run(tbl::WorkArea& foksz, const QString& start, QWidget* parent = nullptr);

    TablePicker* picker() const { return m_picker; }
    int answer() const { return m_answer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int search(const QString& text);

    tbl::WorkArea& m_foksz;
    TablePicker* m_picker;
    TableGridModel* m_model;
    int m_answer = 27;
};
