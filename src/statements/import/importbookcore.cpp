/*
 * Reads a bookkeeping program's dBASE tables and turns them into an import plan or a set of
 * answers. readBookStatement finds the table, checks its fields, gathers the amounts by item code
 * and then pairs them with the statement's rows; it returns a plan and writes nothing itself.
 * readMicroAnswers takes its answers from another table, and storeMicroAnswers puts them into a
 * work area. Both readers return early, with an outcome that names the reason, once the input
 * cannot be used.
 */
#include "statements/import/importbookcore.h"

#include "platform/table/workarea.h"
#include "platform/text/codepage.h"
#include "platform/text/conversions.h"
#include "platform/xbase/dbfreader.h"

#include "platform/table/error.h"

#include <QFileInfo>
#include <optional>
#include <set>
#include <unordered_map>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace statements {

namespace {

xbase::Decoder decoderFor(BookLayout layout)
{
    if (layout == BookLayout::Dos)
        return [](const QByteArray& b) { return text::doskodol(b); };
    return [](const QByteArray& b) { return text::fromCodePage(b, text::CodePage::Cp1250); };
}

/// Text in the code page the file's header names, else in the layout's.
xbase::DbfReader readerFor(BookLayout layout)
{
    // Both decoders are handed over whichever layout is asked for, because the header may name the
    // other one's code page.
    return xbase::DbfReader(decoderFor(BookLayout::Dos), decoderFor(BookLayout::Windows),
                            layout == BookLayout::Dos ? xbase::Layout::Dos
                                                      : xbase::Layout::Windows);
}

bool isNumberType(char t)
{
    // FoxPro's numeric, float, integer, currency and double types. A text field does not count,
    // even if it holds digits.
    return t == 'N' || t == 'F' || t == 'I' || t == 'Y' || t == 'B';
}

/// The amounts of one line of the file.
struct Line
{
    Decimal elozo, mod, targyev;
};

} // namespace

BookLayout bookLayout(int ktip)
{
    // Any number other than 2, 0 included, gives the Dos layout.
    return ktip == 2 ? BookLayout::Windows : BookLayout::Dos;
}

QString bookFileName(Kind kind, BookLayout layout)
{
    const KindNames& n = statementDef(kind).names;
    return layout == BookLayout::Dos ? n.bookFileDos : n.bookFile;
}

BookRead readBookStatement(Kind kind, const QString& folder, BookLayout layout,
                           const std::vector<ImportRow>& rows)
{
    BookRead out;
    if (folder.trimmed().isEmpty()) {
        out.outcome = BookRead::Outcome::NoFolder;
        return out;
    }
    const std::optional<QString> path =
        xbase::findFile(folder.trimmed(), bookFileName(kind, layout));
    if (!path) {
        out.outcome = BookRead::Outcome::NotFound;
        return out;
    }
    out.path = *path;
    xbase::DbfReader r = readerFor(layout);
    if (!r.open(*path)) {
        out.outcome = BookRead::Outcome::Unreadable;
        out.damaged = r.isDamaged();
        return out;
    }
    const bool cash = kind == Kind::Cash;
    // Tested ahead of the loop below so that a cash flow without this field gets its own outcome.
    if (!r.hasField(u"osszegk"_s)) {
        out.outcome = cash ? BookRead::Outcome::NoAmount : BookRead::Outcome::MissingField;
        out.field = u"osszegk"_s;
        return out;
    }
    const StatementDef& def = statementDef(kind);
    QStringList amountFields{u"elozoev"_s, u"osszegk"_s};
    // Index 1 puts `onell` between the other two, so the loop checks sor, elozoev, onell, osszegk
    // and reports the first faulty one.
    if (def.hasMod())
        amountFields.insert(1, u"onell"_s);
    for (const QString& f : QStringList{u"sor"_s} + amountFields) {
        if (!r.hasField(f)) {
            out.outcome = BookRead::Outcome::MissingField;
            out.field = f;
            return out;
        }
        const char type = r.fieldType(f);
        if (f == u"sor"_s ? type != 'C' : !isNumberType(type)) {
            out.outcome = BookRead::Outcome::WrongType;
            out.field = f;
            return out;
        }
    }

    // The first line of each code, as an index on `sor` finds it.
    std::unordered_map<QString, Line> lines;
    QStringList order; // the codes in the file's order
    const bool withMod = amountFields.contains(u"onell"_s);
    for (qint64 i = 0; i < r.recordCount(); ++i) {
        if (!r.read(i)) {
            out.outcome = BookRead::Outcome::Unreadable;
            out.damaged = r.isDamaged();
            return out;
        }
        // Skipped before its code is noted; otherwise a deleted line would hide a later valid line
        // with the same code.
        if (r.isDeleted())
            continue;
        const QString code = r.text(u"sor"_s);
        // A repeated code is dropped before its amounts are read, so a bad number in the repeat
        // does not refuse the file.
        if (lines.count(code))
            continue;
        order << code;
        std::optional<Decimal> amounts[3];
        const QString names[3] = {u"elozoev"_s, u"onell"_s, u"osszegk"_s};
        for (int k = 0; k < 3; ++k) {
            // The slot is filled with 0 so that the three amounts stay in the order of Line's
            // members.
            if (k == 1 && !withMod) {
                amounts[k] = Decimal(0);
                continue;
            }
            try {
                amounts[k] = r.number(names[k]);
            } catch (const tbl::Error& e) {
                // Only a value that is no usable number becomes an outcome; other table errors go
                // on to the caller.
                if (e.kind() != tbl::Error::Kind::Invalid)
                    throw;
                out.outcome = BookRead::Outcome::BadNumber;
                out.field = names[k];
                // Deleted records count too: index 4 is reported as record 5 even if earlier ones
                // were skipped.
                out.record = int(i + 1);
                return out;
            }
        }
        lines[code] = {*amounts[0], *amounts[1], *amounts[2]};
    }

    if (!cash)
        out.plan.cleared = {Column::Elozo, Column::Mod, Column::Targyev};
    std::set<QString> items;
    bool anyTaken = false;
    for (const ImportRow& row : rows) {
        // A row without an item code cannot be looked up, so it is not reported as missing either.
        if (row.item.isEmpty())
            continue;
        // Computed rows are noted as well, so their lines in the file do not show up as extra.
        items.insert(row.item);
        const auto it = lines.find(row.item);
        if (it == lines.end()) {
            if (!cash)
                out.missing << row.item;
            continue;
        }
        // Set before the input test: a file that matches only computed rows still belongs to the
        // statement.
        anyTaken = true;
        if (!row.input)
            continue; // computed rows take their formula's value
        out.plan.set(row.code, Column::Elozo, it->second.elozo);
        if (def.hasMod())
            out.plan.set(row.code, Column::Mod, it->second.mod);
        out.plan.set(row.code, Column::Targyev, it->second.targyev);
    }
    // `order` is walked because the unordered map would list the extra codes in no fixed sequence.
    if (!cash)
        for (const QString& code : order)
            if (!code.isEmpty() && !items.count(code))
                out.extra << code;
    // The plan is emptied so that its cleared columns cannot wipe the statement; `missing` and
    // `extra` stay filled.
    if (!anyTaken) {
        out.outcome = BookRead::Outcome::NoLines;
        out.plan = {};
    }
    return out;
}

AnswersRead readMicroAnswers(const QString& folder, BookLayout layout)
{
    AnswersRead out;
    const std::optional<QString> path = xbase::findFile(folder.trimmed(), u"mikrom.dbf"_s);
    if (!path ||
        (layout == BookLayout::Windows && !xbase::findFile(folder.trimmed(), u"mikrom.fpt"_s))) {
        out.outcome = AnswersRead::Outcome::Missing;
        return out;
    }
    out.path = *path;
    xbase::DbfReader r = readerFor(layout);
    if (!r.open(*path)) {
        out.outcome = AnswersRead::Outcome::Unreadable;
        out.damaged = r.isDamaged();
        return out;
    }
    // The first record holds the answers; a file without one answers nothing.
    if (r.recordCount() == 0) {
        out.outcome = AnswersRead::Outcome::Empty;
        return out;
    }
    if (!r.read(0)) {
        out.outcome = AnswersRead::Outcome::Unreadable;
        out.damaged = r.isDamaged();
        return out;
    }
    // A field the table lacks reads as an empty value, so an absent question does not refuse the
    // file.
    const auto value = [&](const QString& f) { return r.hasField(f) ? r.value(f) : tbl::Value(); };
    const auto yes = [&](const QString& f) {
        const tbl::Value v = value(f);
        return v.isLogical() ? v.toBool() : v.toString().trimmed() == u"I"_s;
    };
    const auto textOf = [&](const QString& f) { return value(f).toString().trimmed(); };
    MicroAnswers& a = out.answers;
    a.bkezd = value(u"bkezd"_s).toDate();
    a.bveg = value(u"bveg"_s).toDate();
    a.midop = value(u"midop"_s).toDate();
    a.szemely = yes(u"vksz"_s);
    // Without a yes the two texts stay empty, and storing them then empties the fields in the work
    // area.
    if (a.szemely) {
        a.sznev = textOf(u"vksznev"_s).left(100);
        a.szreg = textOf(u"vkszig"_s).left(30);
    }
    a.kise = value(u"kise"_s).toDecimal();
    a.keszlet = yes(u"keszf"_s);
    a.kapcsolt = yes(u"kapu"_s);
    if (a.kapcsolt) {
        QString text = textOf(u"kapugy1"_s);
        // Empty parts keep their line breaks, and the limit of 200 characters applies to the
        // joined text, breaks included.
        if (layout == BookLayout::Dos)
            text = QStringList{text, textOf(u"kapugy2"_s), textOf(u"kapugy3"_s)}.join(u'\n');
        a.a9904 = text.left(200);
    }
    const auto pair = [&](const QString& f) {
        AnswerPair p;
        const char type = r.fieldType(f);
        if (type != 'C' && type != 'M')
            return p;
        p.read = true;
        const QString v = textOf(f);
        p.yes = v == u"I"_s;
        p.no = v == u"N"_s;
        return p;
    };
    a.ecs = pair(u"ertcs"_s);
    a.ertveszt = pair(u"ertv"_s);
    a.celtart = pair(u"celt"_s);
    return out;
}

void storeMicroAnswers(tbl::WorkArea& obradat, const MicroAnswers& a)
{
    // `hatar` is derived, not read: a `kise` of 0 stores false, 12 stores true.
    tbl::Fields values{
        {u"mikromdat"_s, a.midop}, {u"szemely"_s, a.szemely},      {u"sznev"_s, a.sznev},
        {u"szreg"_s, a.szreg},     {u"hatar"_s, !a.kise.isZero()}, {u"mashat"_s, a.kise},
        {u"keszlet"_s, a.keszlet}, {u"kapcsolt"_s, a.kapcsolt},    {u"a9904"_s, a.a9904}};
    const auto pair = [&](const AnswerPair& p, const QString& yes, const QString& no) {
        if (!p.read)
            return;
        // Both fields are written, so a pair that was read but left unanswered clears a former
        // answer.
        values.push_back({yes, p.yes});
        values.push_back({no, p.no});
    };
    pair(a.ecs, u"ecs"_s, u"ecsn"_s);
    pair(a.ertveszt, u"ertveszt"_s, u"ertvesztn"_s);
    pair(a.celtart, u"celtart"_s, u"celtartn"_s);
    obradat.replace(values);
}

} // namespace statements
