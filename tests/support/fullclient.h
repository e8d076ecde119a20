#pragma once

// A client whose every table a chapter, a document, the statements or the filing file reads
// holds something: the answers of the one-record tables, rows in every list of every screen,
// the members, signatories, invoices and ledger accounts in the numbers asked for, and both
// statements with their subtotals. The end-to-end test builds on it (and types on the
// screens over it); the notes' benchmark times the notes of a large one.
//
// Header-only, as chapterfixture.h: it needs the database and statements libraries, which
// only the tests and benchmarks that include it link.

#include "database/schema.h"
#include "platform/table/workarea.h"
#include "statements/statementcore.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace fullclient {

/// How many rows the lists get.
struct Size
{
    int rows = 3;         ///< every other list of every screen
    int members = 20;     ///< the members (`tagok`) and the meeting's attendees
    int signatories = 10; ///< the cover sheet's signatories, 1 to 10
    int invoices = 200;   ///< each of the receivable and payable lists
    int accounts = 5000;  ///< ledger accounts
};

/// The register row of the client: its name, seat, numbers, organs and statement versions
/// (a full annual report, balance sheet A, income statement by nature).
inline tbl::Fields registerRow()
{
    using namespace Qt::StringLiterals;
    return {{u"vnev"_s, u"Árvíztűrő Tükörfúrógép Kereskedelmi Kft."_s},
            {u"irszam"_s, u"7621"_s},
            {u"varos"_s, u"Pécs"_s},
            {u"cim"_s, u"Király utca 1."_s},
            {u"adoszam"_s, u"12345676202"_s},
            {u"cegjegy"_s, u"0209123456"_s},
            {u"ksh"_s, u"12345676469111302"_s},
            {u"beszmod"_s, u"2"_s},
            {u"emod16"_s, u"O"_s},
            {u"mmod16"_s, u"A"_s},
            {u"ig"_s, false},
            {u"ugyv"_s, true},
            {u"fb"_s, true}};
}

/// Tables that are filled by their own rule below, or that no screen fills.
inline const QStringList& ownRule()
{
    using namespace Qt::StringLiterals;
    static const QStringList t{
        u"mszov"_s,   u"kesz"_s,     u"csopfej"_s, u"nyom"_s,     u"nyomsorol"_s, u"obr"_s,
        u"at"_s,      u"athoz"_s,    u"kozter"_s,  u"obradat"_s,  u"obradat2"_s,  u"foksz"_s,
        u"vevbel"_s,  u"szallbel"_s, u"vevkul"_s,  u"szallkul"_s, u"merlega"_s,   u"merlegb"_s,
        u"merlegm"_s, u"eredmko"_s,  u"eredmkf"_s, u"eredmkm"_s,  u"cash"_s,      u"tagok"_s,
        u"imo"_s,     u"teo"_s,      u"mutatok"_s};
    return t;
}

/// The schedule letters of the movement tables (their rows' `mod`, the start of `tkod`).
inline QStringList movementLetters(const QString& table)
{
    using namespace Qt::StringLiterals;
    static const QHash<QString, QStringList> letters{
        {u"befmozg"_s, {u"I"_s, u"T"_s, u"B"_s, u"V"_s, u"O"_s, u"Q"_s}},
        {u"befmozgk"_s, {u"P"_s, u"R"_s}},
        {u"befmozgl"_s, {u"L"_s}},
        {u"befmozlt"_s, {u"M"_s}},
        {u"degi"_s, {u"D"_s}},
        {u"degt"_s, {u"E"_s}},
        {u"telji"_s, {u"J"_s}},
        {u"teljt"_s, {u"K"_s}},
        {u"tervfi"_s, {u"F"_s}},
        {u"tervft"_s, {u"G"_s}},
        {u"egyi"_s, {u"Y"_s}},
        {u"egyt"_s, {u"Z"_s}}};
    return letters.value(table);
}

/// The largest whole amount a number field takes.
inline qint64 widest(const tbl::FieldDef& f)
{
    const int digits = f.width - (f.decimals > 0 ? f.decimals + 1 : 0) - 1;
    qint64 m = 1;
    for (int i = 0; i < digits && i < 15; ++i)
        m *= 10;
    return m - 1;
}

/// A value of row `i` of a list for field `f`: names that say where they stand, amounts
/// that differ from row to row, every flag on.
inline tbl::Value listValue(const QString& table, const tbl::FieldDef& f, int i, int year)
{
    using namespace Qt::StringLiterals;
    switch (f.type) {
    case tbl::FieldType::Text:
    case tbl::FieldType::Memo: {
        if (f.name == u"tkod"_s) {
            const QStringList letters = movementLetters(table);
            if (!letters.isEmpty())
                return letters.at(i % letters.size()) +
                       u"%1"_s.arg(i / letters.size() + 1, 3, 10, QChar(u'0'));
            return u"9%1"_s.arg(i + 1, f.width - 1, 10, QChar(u'0'));
        }
        if (f.name == u"mod"_s) {
            const QStringList letters = movementLetters(table);
            if (!letters.isEmpty())
                return letters.at(i % letters.size());
        }
        if (f.type == tbl::FieldType::Text && f.width < 6)
            return QString::number((i % 9) + 1).left(f.width);
        const QString text = u"%1 %2 %3. tétele"_s.arg(table, f.name).arg(i + 1);
        return f.type == tbl::FieldType::Memo ? text : text.left(f.width);
    }
    case tbl::FieldType::Number: {
        if (f.width <= 2)
            return tbl::Value(tbl::Decimal(1));
        if (f.decimals > 0)
            return tbl::Value(tbl::Decimal(std::min<qint64>(widest(f), 5 + i % 20)));
        return tbl::Value(tbl::Decimal(std::min<qint64>(widest(f), 1000 * (i + 1) + 17 * i)));
    }
    case tbl::FieldType::Date:
        return QDate(year, 1 + i % 12, 15);
    case tbl::FieldType::Logical:
        return true;
    }
    return {};
}

/// An answer of a one-record table: every question answered with its second option, every
/// text written, every amount given.
inline std::optional<tbl::Value> answerValue(const QString& table, const tbl::FieldDef& f, int year)
{
    using namespace Qt::StringLiterals;
    switch (f.type) {
    case tbl::FieldType::Memo:
        return tbl::Value(
            u"A(z) %1 tábla %2 szövege, ahogy a felhasználó beírta."_s.arg(table, f.name));
    case tbl::FieldType::Text:
        if (f.width < 8)
            return std::nullopt; // a code, chosen from a list the screen offers
        return tbl::Value(u"%1 %2"_s.arg(table, f.name).left(f.width));
    case tbl::FieldType::Number:
        if (f.width == 1 && f.decimals == 0)
            return tbl::Value(tbl::Decimal(2));
        if (f.decimals > 0)
            return tbl::Value(tbl::Decimal(std::min<qint64>(widest(f), 10)));
        return tbl::Value(tbl::Decimal(std::min<qint64>(widest(f), 1234)));
    case tbl::FieldType::Date:
        return tbl::Value(QDate(year, 12, 31));
    case tbl::FieldType::Logical:
        return tbl::Value(true);
    }
    return std::nullopt;
}

/// Every input row of a statement with amounts, its subtotals computed as the screen
/// computes them.
inline void fillStatement(tbl::DataSession& s, const std::shared_ptr<tbl::Database>& db,
                          statements::Kind kind)
{
    const statements::StatementDef& def = statements::statementDef(kind);
    tbl::WorkArea& w = s.use(db, def.table);
    w.setOrder(def.codeField);
    int n = 0;
    for (w.goTop(); !w.eof(); w.skip()) {
        if (!def.isInputLevel(w.text(def.levelField)))
            continue;
        // The unpaid subscribed capital is stored negative, as the screen asks for it.
        const bool negative =
            def.unpaidCapital && w.text(def.codeField).toInt() == *def.unpaidCapital;
        for (statements::Column c : def.columns)
            w.replace(statements::fieldOf(c), tbl::Decimal(++n * (negative ? -1000 : 1000)));
    }
    statements::StatementSheet sheet(def);
    sheet.load(w);
    sheet.fullPass(w);
    // A balance sheet balances: the difference goes onto a liabilities row that enters
    // their total, as an accountant closes the books.
    if (def.totals) {
        const auto [assets, liabilities] = *def.totals;
        for (statements::Column c : def.columns) {
            const tbl::Decimal diff = sheet.amount(assets, c) - sheet.amount(liabilities, c);
            if (diff == tbl::Decimal())
                continue;
            w.setOrder(def.codeField);
            for (w.goBottom(); !w.bof(); w.skip(-1)) {
                const int code = w.text(def.codeField).toInt();
                if (code <= assets || code >= liabilities ||
                    !def.isInputLevel(w.text(def.levelField)) || code == def.unpaidCapital)
                    continue;
                const QString field = statements::fieldOf(c);
                w.replace(field, w.number(field) + diff);
                sheet.recompute(w, c);
                if (sheet.amount(assets, c) == sheet.amount(liabilities, c))
                    break;
                w.replace(field, w.number(field) - diff);
                sheet.recompute(w, c);
            }
        }
    }
    s.close(def.table);
}

/// Fills the client's database `db` of report year `year`.
inline void fill(const std::shared_ptr<tbl::Database>& db, const Size& size, int year)
{
    using namespace Qt::StringLiterals;
    tbl::DataSession s;
    tbl::Transaction tx(*db);
    for (const tbl::TableDef& def : clientSchema().tables()) {
        if (ownRule().contains(def.name) || !db->hasTable(def.name))
            continue;
        tbl::WorkArea& a = s.use(db, def.name);
        if (def.kind == tbl::TableKind::OneRecord || def.kind == tbl::TableKind::OneLater) {
            a.goTop();
            if (a.eof())
                a.appendBlank();
            tbl::Fields answers;
            for (const tbl::FieldDef& f : def.fields)
                if (const auto v = answerValue(def.name, f, year))
                    answers.push_back({f.name, *v});
            a.replace(answers);
        } else if (def.kind == tbl::TableKind::Rows) {
            // Lists with their rows from creation: every amount given, the names kept.
            int i = 0;
            for (a.goTop(); !a.eof(); a.skip(), ++i) {
                tbl::Fields amounts;
                for (const tbl::FieldDef& f : def.fields)
                    if (f.type == tbl::FieldType::Number && f.width > 2)
                        amounts.push_back({f.name, listValue(def.name, f, i, year)});
                a.replace(amounts);
            }
        } else {
            for (int i = 0; i < size.rows; ++i) {
                tbl::Fields row;
                for (const tbl::FieldDef& f : def.fields)
                    row.push_back({f.name, listValue(def.name, f, i, year)});
                a.append(row);
            }
        }
        s.close(def.name);
    }

    // The bookkeeping dates and the report's own answers the lists above depend on.
    tbl::WorkArea& bemutat = s.use(db, u"bemutat"_s);
    bemutat.goTop();
    bemutat.replace({{u"vdat"_s, QDate(year, 12, 31)},
                     {u"kdat"_s, QDate(year, 1, 1)},
                     {u"merldat"_s, QDate(year + 1, 3, 20)},
                     {u"alakdat"_s, u"2005"_s},
                     {u"penznem"_s, u"ezer Ft"_s},
                     {u"toke"_s, u"3000 ezer Ft"_s}});
    s.close(u"bemutat"_s);

    tbl::WorkArea& tagok = s.use(db, u"tagok"_s);
    for (int i = 0; i < size.members; ++i)
        tagok.append({{u"nev"_s, u"%1. Tag Ilona"_s.arg(i + 1)},
                      {u"hol"_s, u"7621 Pécs, Tag utca %1."_s.arg(i + 1)},
                      {u"arany"_s, tbl::Decimal(100) / tbl::Decimal(size.members)}});
    s.close(u"tagok"_s);

    // Ledger accounts of every class, each with balances.
    tbl::WorkArea& foksz = s.use(db, u"foksz"_s);
    for (int i = 0; i < size.accounts; ++i)
        foksz.append({{u"fokszam"_s, u"%1%2"_s.arg(1 + i % 9).arg(i, 5, 10, QChar(u'0'))},
                      {u"foknev"_s, u"%1. főkönyvi számla"_s.arg(i + 1)},
                      {u"konyvel"_s, u"1"_s},
                      {u"nytart"_s, tbl::Decimal(100 + i)},
                      {u"nykov"_s, tbl::Decimal(i % 7 * 10)},
                      {u"itart"_s, tbl::Decimal(200 + i)},
                      {u"ikov"_s, tbl::Decimal(i % 11 * 10)}});
    s.close(u"foksz"_s);

    // The receivable and payable lists, domestic and in foreign currency, aged across every
    // bucket of chapter 34.
    const QDate vdat(year, 12, 31);
    for (const QString& table : {u"vevbel"_s, u"szallbel"_s}) {
        tbl::WorkArea& list = s.use(db, table);
        for (int i = 0; i < size.invoices; ++i) {
            const QDate due = vdat.addDays(30 - (i * 7) % 400);
            list.append({{u"vsznev"_s, u"Partner %1 Kft."_s.arg(i % 37)},
                         {u"szamla"_s, u"%1/%2"_s.arg(year).arg(i, 5, 10, QChar(u'0'))},
                         {u"kibdat"_s, due.addDays(-30)},
                         {u"teljdat"_s, due.addDays(-25)},
                         {u"esedat"_s, due},
                         {u"vegossz"_s, tbl::Decimal(10000 + 13 * i)},
                         {u"fizossz"_s, tbl::Decimal(i % 3 == 0 ? 5000 : 0)}});
        }
        s.close(table);
    }
    for (const QString& table : {u"vevkul"_s, u"szallkul"_s}) {
        tbl::WorkArea& list = s.use(db, table);
        for (int i = 0; i < size.rows; ++i) {
            const QDate due = vdat.addDays(30 - i * 90);
            list.append({{u"vsznev"_s, u"Külföldi Partner %1 GmbH"_s.arg(i)},
                         {u"szamla"_s, u"K%1/%2"_s.arg(year).arg(i, 4, 10, QChar(u'0'))},
                         {u"irany"_s, table == u"vevkul"_s ? u"V"_s : u"S"_s},
                         {u"kibdat"_s, due.addDays(-30)},
                         {u"teljdat"_s, due.addDays(-25)},
                         {u"esedat"_s, due},
                         {u"penznem"_s, u"EUR"_s},
                         {u"vegoft"_s, tbl::Decimal(400000 + i)},
                         {u"vegossz"_s, tbl::Decimal(1000 + i)},
                         {u"arfnyer"_s, tbl::Decimal(400)}});
        }
        s.close(table);
    }

    // The cover sheet: the filed answers, the form codes of balance sheet A and the income
    // statement by nature, and the signatories.
    tbl::WorkArea& obradat = s.use(db, u"obradat"_s);
    obradat.goTop();
    obradat.replace({{u"l20"_s, 1},
                     {u"l21"_s, 1},
                     {u"l22"_s, 1},
                     {u"l23"_s, 2},
                     {u"l31"_s, 1}, // the modifications column is filed
                     {u"a001"_s, u"M_51"_s},
                     {u"a002"_s, u"Ek_59"_s},
                     {u"a030"_s, u"Árvíztűrő Tükörfúrógép Kereskedelmi Kft."_s},
                     {u"a28"_s, QDate(year + 1, 5, 20)},
                     {u"l1401"_s, size.signatories}});
    s.close(u"obradat"_s);
    for (int n = 1; n <= size.signatories; ++n) {
        const QString nn = u"%1"_s.arg(n + 1, 2, 10, QChar(u'0'));
        tbl::WorkArea& t = s.use(db, n == 1 ? u"obradat"_s : u"obradat2"_s);
        t.goTop();
        const auto set = [&](const QString& digits, const tbl::Value& v) {
            const QString field = u"a14"_s + nn + digits;
            if (t.def().field(field))
                t.replace(field, v);
        };
        set(u"02"_s, u"%1. Aláíró"_s.arg(n));
        set(u"03"_s, u"Péter"_s);
        set(u"05"_s, u"Pécs"_s);
        s.close(t.alias());
    }

    fillStatement(s, db, statements::Kind::BalanceA);
    fillStatement(s, db, statements::Kind::IncomeO);
    fillStatement(s, db, statements::Kind::Cash);
    tx.commit();
}

} // namespace fullclient
