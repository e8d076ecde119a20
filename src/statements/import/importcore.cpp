/*
 * Reads statement rows out of a table and writes an import plan back into it. importRows gives the
 * rows an import matches against, firstOutOfRange tests the finished plan, and applyImport carries
 * it out: range test, row-by-row writing, further writes, reload of the sheet and full pass, then
 * commit. The sheet and the table have to agree at the end, whether the import succeeded or not.
 */
#include "statements/import/importcore.h"

#include "platform/table/database.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"
#include "statements/screencore.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace statements {

QString itemField(Kind kind)
{
    return statementDef(kind).names.itemField;
}

QString xmlField(Kind kind)
{
    return statementDef(kind).names.xmlField;
}

std::vector<ImportRow> importRows(const StatementDef& def, tbl::WorkArea& table)
{
    if (table.order() != def.codeField)
        table.setOrder(def.codeField);
    // An empty field name is ruled out first, as the cash flow has no xml field.
    const auto has = [&](const QString& f) { return !f.isEmpty() && table.def().field(f); };
    const QString item = itemField(def.kind);
    const QString xml = xmlField(def.kind);
    const QString name = nameField(def.kind);
    const QString alt = u"mnevrlb"_s;
    const bool hasXml = has(xml), hasAlt = has(alt), hasSzam = has(u"szam"_s);
    std::vector<ImportRow> rows;
    table.scan([&](tbl::WorkArea& t) {
        ImportRow r;
        r.codeText = t.text(def.codeField).trimmed();
        // "005" becomes 5, the key used in the plan; a text that is no number becomes 0.
        r.code = r.codeText.toInt();
        r.level = t.text(def.levelField).trimmed();
        r.item = t.text(item).trimmed();
        r.szam = hasSzam ? t.text(u"szam"_s).trimmed() : QString();
        r.name = t.text(name).trimmed();
        r.altName = hasAlt ? t.text(alt).trimmed() : QString();
        r.xmlId = hasXml ? t.text(xml).trimmed() : QString();
        r.input = def.isInputLevel(r.level);
        rows.push_back(std::move(r));
        return true;
    });
    table.goTop();
    return rows;
}

std::optional<RangeFault> firstOutOfRange(const ImportPlan& plan)
{
    // The map is sorted by code, which makes the fault found the lowest one.
    for (const auto& [code, amounts] : plan.amounts)
        for (size_t c = 0; c < amounts.size(); ++c)
            if (amounts[c] && !fits(*amounts[c]))
                return RangeFault{code, Column(c), *amounts[c]};
    return std::nullopt;
}

ApplyOutcome applyImport(StatementSheet& sheet, tbl::WorkArea& table, const ImportPlan& plan,
                         const std::function<void()>& alsoInside)
{
    ApplyOutcome out;
    const StatementDef& def = sheet.def();
    // Tested before the transaction opens, so nothing has to be undone or reloaded on this path.
    if (const auto fault = firstOutOfRange(plan)) {
        out.error = u"out of range: "_s + def.codeText(fault->code);
        return out;
    }
    if (table.order() != def.codeField)
        table.setOrder(def.codeField);
    try {
        tbl::Transaction tx(table.database());
        for (table.goTop(); !table.eof(); table.skip()) {
            tbl::Fields values;
            // The zeros go into the list ahead of the amounts: a cleared column with a new amount
            // of 120 gets 0, then 120, and the reverse order would put the 0 last.
            for (Column c : plan.cleared)
                values.push_back({fieldOf(c), Decimal(0)});
            const auto it = plan.amounts.find(table.text(def.codeField).toInt());
            if (it != plan.amounts.end() && def.isInputLevel(table.text(def.levelField)))
                for (size_t c = 0; c < it->second.size(); ++c)
                    if (it->second[c])
                        values.push_back({fieldOf(Column(c)), *it->second[c]});
            if (!values.empty())
                table.replace(values);
        }
        // Runs before the commit, so a table error thrown here undoes the amounts too.
        if (alsoInside)
            alsoInside();
        sheet.load(table);
        out.pass = sheet.fullPass(table);
        // The pass reports failure by its return value; throwing leaves the block without a
        // commit.
        if (!out.pass.error.isEmpty())
            throw tbl::Error(tbl::Error::Kind::Io, out.pass.error);
        tx.commit();
        out.ok = true;
    } catch (const tbl::Error& e) {
        out.error = e.message();
    }
    // This must stay behind the try block: only there has the transaction ended, so that the load
    // sees the former amounts.
    if (!out.ok)
        sheet.load(table); // the array follows the table that was rolled back
    table.goTop();
    return out;
}

} // namespace statements
