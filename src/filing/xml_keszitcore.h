#pragma once

// The form-data file BalanceForm.xml without a window: its lines written directly, one
// element a line, CR LF after each, UTF-8 without byte-order mark. The statement import
// reads the file back by cutting ids at fixed positions, so the layout of a field line is
// fixed: `<mezo eazon="id">value</mezo>` or `<mezo eazon="id"/>`.

#include "filing/k00obrcore.h"
#include "platform/table/workarea.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace filing {

/// The name of the form-data file.
inline const QString kBalanceFormName = QStringLiteral("BalanceForm.xml");
/// The attachment folder's name: the last segment of the upload folder.
inline const QString kAttachmentFolder = QStringLiteral("CEGINFO_EB");

/// The cover-sheet record read once: the writer looks up several hundred of its fields,
/// and a lookup in the tables would go back to the row each time.
class CoverValues
{
public:
    explicit CoverValues(const CoverRecord& r);

    /// Null for a field that neither table has.
    tbl::Value value(const QString& field) const;
    /// A field of `obradat` only (conditions are written over it); none when it lacks it.
    std::optional<tbl::Value> obradatValue(const QString& field) const;
    QString text(const QString& field) const;
    int number(const QString& field) const;

private:
    tbl::Record m_obradat, m_obradat2;
};

/// One row of the field catalogue `obr` (texts trimmed, except nothing is lost of `kod`).
struct CatalogueRow
{
    QString kod, tip, xmlnev, kot, feltet;
};
/// Every catalogue row, in ascending `kod` compared as blank-padded text ("A17" before
/// "A171", "A382" before "A3822").
std::vector<CatalogueRow> readCatalogue(tbl::WorkArea& obr);

/// One statement row as the writer needs it.
struct StatementRow
{
    QString level; ///< "1": a detail line, shown only in the full annual report
    QString xml;   ///< the row id; blank writes nothing
    qint64 elozo = 0, mod = 0, targyev = 0;
};

enum class Statement
{
    Balance,
    Income
};
/// The table the cover sheet chose for the statement; empty when its settings fit none.
QString statementTable(const CoverValues& r, Statement s);
/// The display-order tag of the statement's tables.
QString statementOrder(Statement s);
/// Every row of an open statement table, in its current order.
std::vector<StatementRow> readStatement(tbl::WorkArea& table, Statement s);

/// Question 31 answered "Nem" while a row carries a modification: those values are left out.
bool modificationLeftOut(const CoverValues& r, const std::vector<StatementRow>& rows);

/// Why the form codes `a001` and `a002` that prefix the statement ids are not fit for the
/// file: the lines of the refusal, naming the cover-sheet item to mend; empty when they fit.
/// Codes the report data settle must be the ones stored; where the report type settles
/// none, a stored code must be one the government form knows for `year`.
QStringList formCodeFault(const CoverRecord& r, int year);

/// Lines 1 to 10: declaration, root with its namespaces, form information, `<mezok>`.
QByteArray xmlOpening(const QString& formVersion);
/// The field lines of the catalogue walk.
QByteArray catalogueLines(const CoverValues& r, const std::vector<CatalogueRow>& catalogue);
/// The field lines of one statement, under the form code `a001` (`a002`).
QByteArray statementLines(const CoverValues& r, Statement s, const std::vector<StatementRow>& rows);
/// `</mezok>`, `</nyomtatvany>`, `</nyomtatvanyok>`.
QByteArray xmlClosing();

/// The folder that receives the form-data file: the upload folder without its last
/// segment "CEGINFO_EB" (compared in upper case), else the default's parent.
struct XmlFolder
{
    QString folder;         ///< ends with '/'
    bool defaulted = false; ///< the upload folder did not end in the attachment folder
};
XmlFolder xmlFolder(const QString& e3301, const QString& defaultUpload);

/// The whole file from open tables: the catalogue walk, then the two statements. Used
/// where the questions are already answered (the writer's logic asks them first).
struct StatementRows
{
    std::vector<StatementRow> balance, income;
};
QByteArray balanceForm(const CoverValues& r, const std::vector<CatalogueRow>& catalogue,
                       const StatementRows& statements, const QString& formVersion);

} // namespace filing
