#pragma once

#include <QDate>
#include <QWidget>
#include <functional>

class DateBox;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class InputBox;
namespace clients {
class CheckedBox;
}
namespace tbl {
class Value;
class WorkArea;
} // namespace tbl

/// The micro-entity questions page of the balance-sheet screen, on the cover-sheet record
/// `obradat`: every answer is stored as it is ticked or typed. The report period is the
/// screen's own pair, handed in and reported back through `periodChanged`.
class mikrolap : public QWidget
{
    Q_OBJECT

public:
    mikrolap(tbl::WorkArea& obradat, int pev, QDate kdat, QDate vdat, QWidget* parent = nullptr);

    /// Redraw the questions from the record (opening, and after an answers import).
    void allitszemely();
    void allithatar();
    void allitkapcs();
    void allitkeszlet();
    /// Shows the report period and every answer of the record again (after an import).
    void reload(QDate kdat, QDate vdat);

signals:
    void periodChanged(QDate kdat, QDate vdat);

private:
    QCheckBox* box(const QString& name, const QString& caption);
    void store(const QString& field, const tbl::Value& value);
    /// A question with two fields, either or neither ticked.
    void threeWay(const QString& yes, const QString& no, QCheckBox* yesBox, QCheckBox* noBox);

    tbl::WorkArea& m_obradat;
    int m_pev;
    DateBox *m_kdat = nullptr, *m_vdat = nullptr, *m_mikromdat = nullptr;
    QCheckBox *m_szemi = nullptr, *m_szemn = nullptr;
    QLabel *m_szemsz1 = nullptr, *m_szemsz2 = nullptr;
    InputBox *m_szemnev = nullptr, *m_szemreg = nullptr;
    QCheckBox *m_hatari = nullptr, *m_hatarn = nullptr;
    QLabel* m_hatarszov = nullptr;
    clients::CheckedBox* m_hatarszam = nullptr;
    QCheckBox *m_keszleti = nullptr, *m_keszletn = nullptr;
    QCheckBox *m_kapcsolti = nullptr, *m_kapcsoltn = nullptr;
    QLabel* m_kapcssz = nullptr;
    QPlainTextEdit* m_kapcsedit = nullptr;
};
