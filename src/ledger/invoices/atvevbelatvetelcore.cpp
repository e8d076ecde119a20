#include "ledger/invoices/atvevbelatvetelcore.h"

#include "platform/table/workarea.h"
#include "platform/text/codepage.h"
#include "platform/xbase/dbfreader.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

InvoiceCutOff invoiceCutOff(int cutOffOption, int overdueOption, int pev, const QDate& merldat)
{
    InvoiceCutOff c;
    c.nextYear = cutOffOption == 2;
    c.payments = c.nextYear ? merldat : QDate(pev, 12, 31);
    if (overdueOption == 2)
        c.dueBefore = c.payments;
    return c;
}

InvoiceFiles invoiceFiles(InvoiceSide side)
{
    if (side == InvoiceSide::Customers)
        return {u"kisz.dbf"_s, u"pukisz.dbf"_s, u"vevo.dbf"_s};
    return {u"besz.dbf"_s, u"pubesz.dbf"_s, u"szall.dbf"_s};
}

namespace {

using Outcome = InvoiceReadStatus::Outcome;

/// An empty date stands before every date, as the bookkeeping program compares them.
bool onOrBefore(const QDate& d, const QDate& limit)
{
    return !d.isValid() || d <= limit;
}

/// Without a limit every date passes.
bool before(const QDate& d, const QDate& limit)
{
    return !limit.isValid() || !d.isValid() || d < limit;
}

/// What differs between the lists' files: their names, and whether they are a
/// foreign-currency list's (forint payments and exchange gains beside the currency ones,
/// the direction, the currency and the year-end revaluation).
struct InvoiceFileKind
{
    bool foreign = false;
    QString invoices, payments, partners;
};

InvoiceFileKind domesticKind(InvoiceSide side)
{
    const InvoiceFiles f = invoiceFiles(side);
    return {false, f.invoices, f.payments, f.partners};
}

InvoiceFileKind foreignKind(InvoiceSide side)
{
    const bool customers = side == InvoiceSide::Customers;
    return {true, customers ? u"kulkisz.dbf"_s : u"kulbesz.dbf"_s,
            customers ? u"pukkisz.dbf"_s : u"pukbesz.dbf"_s, invoiceFiles(side).partners};
}

/// The sums of counted payments: in the invoice's currency (a domestic list's forints),
/// and a foreign list's forints and exchange gain.
struct Paid
{
    Decimal currency, huf, gain;
    void add(const xbase::DbfReader& r, const QString& suffix, bool foreign)
    {
        currency += r.number(u"fizossz"_s + suffix);
        if (foreign) {
            huf += r.number(u"fizft"_s + suffix);
            gain += r.number(u"arfnyer"_s + suffix);
        }
    }
};

/// The payment slots of a DOS-layout invoice file: 1 to 5, and each further group of five
/// when the file has the group's last amount field.
int slotCount(const xbase::DbfReader& r)
{
    int n = 5;
    for (int last : {10, 15, 20, 25}) {
        if (!r.hasField(u"fizossz"_s + QString::number(last)))
            break;
        n = last;
    }
    return n;
}

/// The payments in the slots of the current record dated on or before `limit`.
Paid slotSum(const xbase::DbfReader& r, int count, const QDate& limit, bool foreign)
{
    Paid p;
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        if (!r.number(u"fizossz"_s + n).isZero() && onOrBefore(r.date(u"fizdat"_s + n), limit))
            p.add(r, n, foreign);
    }
    return p;
}

/// The fields of the first five payment slots.
QStringList slotFields(const QStringList& names)
{
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        for (const QString& n : names)
            out << n + QString::number(i);
    return out;
}

class Reader
{
public:
    Reader(BookLayout layout, InvoiceReadStatus& out) : m_layout(layout), m_out(out) {}

    /// Opens `name` of `folder`; nullptr with the outcome set when it cannot.
    std::unique_ptr<xbase::DbfReader> open(const QString& folder, const QString& name,
                                           Outcome missing, const QStringList& fields)
    {
        const std::optional<QString> path = xbase::findFile(folder, name);
        if (!path)
            return fail(missing, name);
        // Text in the code page the file's header names, else in the layout's.
        auto r = std::make_unique<xbase::DbfReader>(
            [](const QByteArray& b) { return text::fromCodePage(b, text::CodePage::Cp852); },
            [](const QByteArray& b) { return text::fromCodePage(b, text::CodePage::Cp1250); },
            m_layout == BookLayout::Dos ? xbase::Layout::Dos : xbase::Layout::Windows);
        if (!r->open(*path)) {
            m_out.damaged = r->isDamaged();
            return fail(Outcome::Unreadable, name);
        }
        for (const QString& f : fields)
            if (!r->hasField(f)) {
                m_out.field = f;
                return fail(Outcome::MissingField, name);
            }
        return r;
    }

    /// Visits every record that is not deleted; false (outcome set) on a read error.
    bool walk(xbase::DbfReader& r, const QString& name, const std::function<void()>& fn)
    {
        for (qint64 i = 0; i < r.recordCount(); ++i) {
            if (!r.read(i)) {
                m_out.damaged = r.isDamaged();
                fail(Outcome::Unreadable, name);
                return false;
            }
            if (!r.isDeleted())
                fn();
        }
        return true;
    }

private:
    std::unique_ptr<xbase::DbfReader> fail(Outcome o, const QString& name)
    {
        m_out.outcome = o;
        m_out.file = name;
        return nullptr;
    }
    BookLayout m_layout;
    InvoiceReadStatus& m_out;
};

/// Payment sums by invoice number, of payments dated on or before `limit`.
std::optional<QHash<QString, Paid>> paymentSums(Reader& reader, xbase::DbfReader& r,
                                                const QString& name, const QDate& limit,
                                                bool foreign)
{
    QHash<QString, Paid> sums;
    if (!reader.walk(r, name, [&] {
            if (onOrBefore(r.date(u"fizdat"_s), limit))
                sums[r.text(u"szamla"_s)].add(r, {}, foreign);
        }))
        return std::nullopt;
    return sums;
}

/// The one reading of both kinds of list: the invoices of `folder` still open at the
/// cut-off, their payments followed into `nextFolder` up to the preparation date, in
/// fulfilment-date order and checked against the fields of `limits`. A domestic list's
/// invoices carry only the domestic part.
ForeignInvoiceRead readInvoiceFiles(const InvoiceFileKind& kind, BookLayout layout,
                                    const QString& folder, const QString& nextFolder,
                                    const InvoiceCutOff& cut,
                                    const std::vector<InvoiceAmount>& limits)
{
    ForeignInvoiceRead out;
    Reader reader(layout, out);
    const bool dos = layout == BookLayout::Dos;
    const bool foreign = kind.foreign;
    const auto failed = [&] {
        out.invoices.clear();
        return out;
    };
    QStringList slotNames{u"fizossz"_s, u"fizdat"_s};
    QStringList invoiceFields{u"szamla"_s, u"kibdat"_s,  u"teljdat"_s,
                              u"esedat"_s, u"vegossz"_s, dos ? u"vsznev"_s : u"vsz"_s};
    QStringList paymentFields{u"szamla"_s, u"fizdat"_s, u"fizossz"_s};
    QStringList nextFields{u"szamla"_s};
    if (foreign) {
        slotNames << u"fizft"_s << u"arfnyer"_s;
        invoiceFields << u"ezbelf"_s << u"penznem"_s << u"vegoft"_s << u"atertek"_s;
        paymentFields << u"fizft"_s << u"arfnyer"_s;
        nextFields << u"atertek"_s;
    }
    if (dos) {
        invoiceFields << slotFields(slotNames);
        nextFields << slotFields(slotNames);
    }

    auto invoices = reader.open(folder, kind.invoices, Outcome::MissingFile, invoiceFields);
    if (!invoices)
        return failed();
    std::unique_ptr<xbase::DbfReader> payments, partners, nextInvoices, nextPayments;
    if (!dos) {
        if (!(payments = reader.open(folder, kind.payments, Outcome::MissingFile, paymentFields)))
            return failed();
        if (!(partners = reader.open(folder, kind.partners, Outcome::MissingFile,
                                     {u"vsz"_s, u"vsznev"_s})))
            return failed();
    }
    // The following year: required for the preparation date; a foreign list also takes the
    // revaluation from it at 31 December, when it is there.
    if (cut.nextYear || foreign) {
        const auto nextYear = [&](const QString& name, const QStringList& fields) {
            std::unique_ptr<xbase::DbfReader> r =
                reader.open(nextFolder, name, Outcome::NoNextYear, fields);
            if (!r && out.outcome == Outcome::NoNextYear && !cut.nextYear) {
                out.outcome = Outcome::Done;
                out.missingNextYear << name;
            }
            return r;
        };
        nextInvoices = nextYear(kind.invoices, nextFields);
        if (out.outcome != Outcome::Done)
            return failed();
        if (!dos) {
            nextPayments = nextYear(kind.payments, paymentFields);
            if (out.outcome != Outcome::Done)
                return failed();
        }
    }
    const bool complete = out.missingNextYear.isEmpty();

    // The business year's payments and the partners (Windows layout).
    QHash<QString, Paid> paid;
    QHash<QString, QString> names;
    if (!dos) {
        auto sums = paymentSums(reader, *payments, kind.payments, cut.payments, foreign);
        if (!sums)
            return failed();
        paid = std::move(*sums);
        if (!reader.walk(*partners, kind.partners, [&] {
                if (!names.contains(partners->text(u"vsz"_s)))
                    names.insert(partners->text(u"vsz"_s), partners->text(u"vsznev"_s));
            }))
            return failed();
    }

    // The following year: what each invoice number has been paid by the preparation date,
    // and its revaluation.
    struct Next
    {
        Paid paid;
        Decimal atertek;
    };
    QHash<QString, Next> next; // by the first next-year record of each number
    if (nextInvoices) {
        const int count = dos ? slotCount(*nextInvoices) : 0;
        QHash<QString, Paid> nextSums;
        if (nextPayments) {
            auto sums = paymentSums(reader, *nextPayments, kind.payments, cut.payments, foreign);
            if (!sums)
                return failed();
            nextSums = std::move(*sums);
        }
        if (!reader.walk(*nextInvoices, kind.invoices, [&] {
                const QString number = nextInvoices->text(u"szamla"_s);
                if (next.contains(number))
                    return;
                next.insert(number, {dos ? slotSum(*nextInvoices, count, cut.payments, foreign)
                                         : nextSums.value(number),
                                     foreign ? nextInvoices->number(u"atertek"_s) : Decimal()});
            }))
            return failed();
    }

    const int count = dos ? slotCount(*invoices) : 0;
    struct Row
    {
        ImportedForeignInvoice row;
        QString partnerCode;
    };
    std::vector<Row> rows;
    if (!reader.walk(*invoices, kind.invoices, [&] {
            Row r;
            ImportedForeignInvoice& i = r.row;
            const QString number = invoices->text(u"szamla"_s);
            i.szamla = number.left(15);
            i.kibdat = invoices->date(u"kibdat"_s);
            i.teljdat = invoices->date(u"teljdat"_s);
            i.esedat = invoices->date(u"esedat"_s);
            i.vegossz = invoices->number(u"vegossz"_s);
            Paid counted;
            if (dos) {
                i.vsznev = invoices->text(u"vsznev"_s);
                counted = slotSum(*invoices, count, cut.payments, foreign);
            } else {
                r.partnerCode = invoices->text(u"vsz"_s);
                counted = paid.value(number);
            }
            const auto found = next.constFind(number);
            const bool hasNext = found != next.constEnd();
            bool open = i.vegossz != counted.currency && before(i.esedat, cut.dueBefore);
            if (open && cut.nextYear && hasNext) {
                counted = found->paid;
                open = i.vegossz != counted.currency;
            }
            if (!open)
                return;
            i.fizossz = counted.currency;
            if (foreign) {
                const QString irany = invoices->text(u"ezbelf"_s).left(1);
                i.irany = irany == u"S" ? u"E"_s : irany == u"J" ? u"I"_s : irany;
                i.penznem = invoices->text(u"penznem"_s).left(3).toUpper();
                i.fizft = counted.huf;
                i.arfnyer = counted.gain;
                // The revaluation: the next year's record's when there is one (and, with the
                // 31 December cut-off, the next year's data are complete); else the business
                // year's, except in the Windows layout at the preparation date.
                Decimal revaluation = invoices->number(u"atertek"_s);
                if (hasNext && (cut.nextYear || complete))
                    revaluation = found->atertek;
                else if (cut.nextYear && !dos)
                    revaluation = Decimal();
                i.vegoft = invoices->number(u"vegoft"_s) + revaluation;
            }
            rows.push_back(std::move(r));
        }))
        return failed();

    // In fulfilment-date order, as the invoice file's date index walks it.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (!a.row.teljdat.isValid() || !b.row.teljdat.isValid())
            return !a.row.teljdat.isValid() && b.row.teljdat.isValid();
        return a.row.teljdat < b.row.teljdat;
    });
    for (Row& r : rows) {
        ImportedForeignInvoice& i = r.row;
        if (!dos) {
            const auto name = names.constFind(r.partnerCode);
            if (name != names.constEnd()) {
                i.vsznev = *name;
            } else {
                // Kept under its code, so that closing the screen does not drop it.
                i.vsznev = u'(' + r.partnerCode + u')';
                if (!out.unknownPartners.contains(r.partnerCode))
                    out.unknownPartners << r.partnerCode;
            }
        }
        i.vsznev = i.vsznev.left(30);
        if (amountBeyondField(i, limits) >= 0) {
            out.outcome = Outcome::OutOfRange;
            out.file = kind.invoices;
            out.szamla = i.szamla;
            return failed();
        }
        out.invoices.push_back(std::move(i));
    }
    return out;
}

} // namespace

OpenInvoiceRead readOpenInvoices(InvoiceSide side, BookLayout layout, const QString& folder,
                                 const QString& nextFolder, const InvoiceCutOff& cut)
{
    static const std::vector<InvoiceAmount> limits{{0, 0, 11, &ImportedForeignInvoice::vegossz},
                                                   {0, 0, 11, &ImportedForeignInvoice::fizossz}};
    ForeignInvoiceRead all =
        readInvoiceFiles(domesticKind(side), layout, folder, nextFolder, cut, limits);
    OpenInvoiceRead out;
    static_cast<InvoiceReadStatus&>(out) = all;
    out.invoices.assign(all.invoices.begin(), all.invoices.end());
    return out;
}

ForeignInvoiceRead readForeignOpenInvoices(InvoiceSide side, BookLayout layout,
                                           const QString& folder, const QString& nextFolder,
                                           const InvoiceCutOff& cut)
{
    static const std::vector<InvoiceAmount> limits{{0, 0, 11, &ImportedForeignInvoice::vegoft},
                                                   {0, 0, 11, &ImportedForeignInvoice::fizft},
                                                   {0, 2, 12, &ImportedForeignInvoice::vegossz},
                                                   {0, 2, 12, &ImportedForeignInvoice::fizossz},
                                                   {0, 0, 9, &ImportedForeignInvoice::arfnyer}};
    return readInvoiceFiles(foreignKind(side), layout, folder, nextFolder, cut, limits);
}

} // namespace ledger
