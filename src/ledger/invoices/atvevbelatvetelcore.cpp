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
    c.dueBefore = overdueOption == 2 ? c.payments : QDate(9999, 12, 31);
    return c;
}

InvoiceFiles invoiceFiles(InvoiceSide side)
{
    if (side == InvoiceSide::Customers)
        return {u"kisz.dbf"_s, u"pukisz.dbf"_s, u"vevo.dbf"_s};
    return {u"besz.dbf"_s, u"pubesz.dbf"_s, u"szall.dbf"_s};
}

namespace {

using Outcome = OpenInvoiceRead::Outcome;

/// An empty date stands before every date, as the bookkeeping program compares them.
bool onOrBefore(const QDate& d, const QDate& limit)
{
    return !d.isValid() || d <= limit;
}

bool before(const QDate& d, const QDate& limit)
{
    return !d.isValid() || d < limit;
}

/// The payment slotsRead of a DOS-layout invoice file: 1 to 5, and each further group of five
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

Decimal slotSum(const xbase::DbfReader& r, int slotsRead, const QDate& limit)
{
    Decimal sum;
    for (int i = 1; i <= slotsRead; ++i) {
        const Decimal amount = r.number(u"fizossz"_s + QString::number(i));
        if (!amount.isZero() && onOrBefore(r.date(u"fizdat"_s + QString::number(i)), limit))
            sum = sum + amount;
    }
    return sum;
}

class Reader
{
public:
    Reader(BookLayout layout, OpenInvoiceRead& out) : m_layout(layout), m_out(out) {}

    /// Opens `name` of `folder`; nullptr with the outcome set when it cannot.
    std::unique_ptr<xbase::DbfReader> open(const QString& folder, const QString& name,
                                           Outcome missing, const QStringList& fields)
    {
        const std::optional<QString> path = xbase::findFile(folder, name);
        if (!path)
            return fail(missing, name);
        const auto page =
            m_layout == BookLayout::Dos ? text::CodePage::Cp852 : text::CodePage::Cp1250;
        auto r = std::make_unique<xbase::DbfReader>(
            [page](const QByteArray& b) { return text::fromCodePage(b, page); });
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
    OpenInvoiceRead& m_out;
};

/// Payment sums by invoice number, of payments dated on or before `limit`.
std::optional<QHash<QString, Decimal>> paymentSums(Reader& reader, xbase::DbfReader& r,
                                                   const QString& name, const QDate& limit)
{
    QHash<QString, Decimal> sums;
    if (!reader.walk(r, name, [&] {
            if (onOrBefore(r.date(u"fizdat"_s), limit))
                sums[r.text(u"szamla"_s)] =
                    sums.value(r.text(u"szamla"_s)) + r.number(u"fizossz"_s);
        }))
        return std::nullopt;
    return sums;
}

struct Invoice
{
    ImportedInvoice row;
    QString partnerCode;
    Decimal paid; ///< `fizo1`
    qint64 record = 0;
};

} // namespace

OpenInvoiceRead readOpenInvoices(InvoiceSide side, BookLayout layout, const QString& folder,
                                 const QString& nextFolder, const InvoiceCutOff& cut)
{
    OpenInvoiceRead out;
    Reader reader(layout, out);
    const bool dos = layout == BookLayout::Dos;
    const InvoiceFiles files = invoiceFiles(side);
    const auto failed = [&] {
        out.invoices.clear();
        return out;
    };

    QStringList invoiceFields{u"szamla"_s, u"kibdat"_s, u"teljdat"_s, u"esedat"_s, u"vegossz"_s};
    if (dos) {
        invoiceFields << u"vsznev"_s;
        for (int i = 1; i <= 5; ++i)
            invoiceFields << u"fizossz"_s + QString::number(i) << u"fizdat"_s + QString::number(i);
    } else {
        invoiceFields << u"vsz"_s;
    }
    const QStringList paymentFields{u"szamla"_s, u"fizdat"_s, u"fizossz"_s};

    auto invoices = reader.open(folder, files.invoices, Outcome::MissingFile, invoiceFields);
    if (!invoices)
        return failed();
    std::unique_ptr<xbase::DbfReader> payments, partners, nextInvoices, nextPayments;
    if (!dos) {
        payments = reader.open(folder, files.payments, Outcome::MissingFile, paymentFields);
        if (!payments)
            return failed();
        partners =
            reader.open(folder, files.partners, Outcome::MissingFile, {u"vsz"_s, u"vsznev"_s});
        if (!partners)
            return failed();
    }
    if (cut.nextYear) {
        QStringList nextFields{u"szamla"_s};
        if (dos)
            for (int i = 1; i <= 5; ++i)
                nextFields << u"fizossz"_s + QString::number(i) << u"fizdat"_s + QString::number(i);
        nextInvoices = reader.open(nextFolder, files.invoices, Outcome::NoNextYear, nextFields);
        if (!nextInvoices)
            return failed();
        if (!dos) {
            nextPayments =
                reader.open(nextFolder, files.payments, Outcome::NoNextYear, paymentFields);
            if (!nextPayments)
                return failed();
        }
    }

    // The business year's payments and the partners (Windows layout).
    QHash<QString, Decimal> paid;
    QHash<QString, QString> names;
    if (!dos) {
        auto sums = paymentSums(reader, *payments, files.payments, cut.payments);
        if (!sums)
            return failed();
        paid = std::move(*sums);
        if (!reader.walk(*partners, files.partners, [&] {
                if (!names.contains(partners->text(u"vsz"_s)))
                    names.insert(partners->text(u"vsz"_s), partners->text(u"vsznev"_s));
            }))
            return failed();
    }

    // The following year: what each invoice number has been paid by the preparation date.
    QHash<QString, Decimal> nextPaid; // by the first next-year record of each number
    if (cut.nextYear) {
        const int slotsRead = dos ? slotCount(*nextInvoices) : 0;
        QHash<QString, Decimal> nextPayments2;
        if (!dos) {
            auto sums = paymentSums(reader, *nextPayments, files.payments, cut.payments);
            if (!sums)
                return failed();
            nextPayments2 = std::move(*sums);
        }
        if (!reader.walk(*nextInvoices, files.invoices, [&] {
                const QString number = nextInvoices->text(u"szamla"_s);
                if (nextPaid.contains(number))
                    return;
                nextPaid.insert(number, dos ? slotSum(*nextInvoices, slotsRead, cut.payments)
                                            : nextPayments2.value(number));
            }))
            return failed();
    }

    const int slotsRead = dos ? slotCount(*invoices) : 0;
    std::vector<Invoice> all;
    if (!reader.walk(*invoices, files.invoices, [&] {
            Invoice i;
            i.row.szamla = invoices->text(u"szamla"_s).left(15);
            i.row.kibdat = invoices->date(u"kibdat"_s);
            i.row.teljdat = invoices->date(u"teljdat"_s);
            i.row.esedat = invoices->date(u"esedat"_s);
            i.row.vegossz = invoices->number(u"vegossz"_s);
            if (dos) {
                i.row.vsznev = invoices->text(u"vsznev"_s);
                i.paid = slotSum(*invoices, slotsRead, cut.payments);
            } else {
                i.partnerCode = invoices->text(u"vsz"_s);
                i.paid = paid.value(invoices->text(u"szamla"_s));
            }
            i.row.fizossz = i.paid;
            const QString number = invoices->text(u"szamla"_s);
            const Decimal gross = i.row.vegossz;
            bool open = gross != i.paid && before(i.row.esedat, cut.dueBefore);
            if (open && cut.nextYear && nextPaid.contains(number)) {
                i.row.fizossz = nextPaid.value(number);
                open = gross != i.row.fizossz;
            }
            if (open)
                all.push_back(std::move(i));
        }))
        return failed();

    // In fulfilment-date order, as the invoice file's date index walks it.
    std::stable_sort(all.begin(), all.end(), [](const Invoice& a, const Invoice& b) {
        if (!a.row.teljdat.isValid() || !b.row.teljdat.isValid())
            return !a.row.teljdat.isValid() && b.row.teljdat.isValid();
        return a.row.teljdat < b.row.teljdat;
    });
    for (Invoice& i : all) {
        if (!dos) {
            const auto name = names.constFind(i.partnerCode);
            if (name != names.constEnd()) {
                i.row.vsznev = *name;
            } else {
                // Kept under its code, so that closing the screen does not drop it.
                i.row.vsznev = u'(' + i.partnerCode + u')';
                if (!out.unknownPartners.contains(i.partnerCode))
                    out.unknownPartners << i.partnerCode;
            }
        }
        i.row.vsznev = i.row.vsznev.left(30);
        if (!i.row.vegossz.fits(11, 0) || !i.row.fizossz.fits(11, 0)) {
            out.outcome = Outcome::OutOfRange;
            out.file = files.invoices;
            out.szamla = i.row.szamla;
            return failed();
        }
        out.invoices.push_back(std::move(i.row));
    }
    return out;
}

namespace {

/// The three sums of counted payments.
struct Paid
{
    Decimal currency, huf, gain;
    void add(const xbase::DbfReader& r, const QString& suffix)
    {
        currency += r.number(u"fizossz"_s + suffix);
        huf += r.number(u"fizft"_s + suffix);
        gain += r.number(u"arfnyer"_s + suffix);
    }
};

Paid foreignSlots(const xbase::DbfReader& r, int count, const QDate& limit)
{
    Paid p;
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        if (!r.number(u"fizossz"_s + n).isZero() && onOrBefore(r.date(u"fizdat"_s + n), limit))
            p.add(r, n);
    }
    return p;
}

std::optional<QHash<QString, Paid>> foreignPayments(Reader& reader, xbase::DbfReader& r,
                                                    const QString& name, const QDate& limit)
{
    QHash<QString, Paid> sums;
    if (!reader.walk(r, name, [&] {
            if (onOrBefore(r.date(u"fizdat"_s), limit))
                sums[r.text(u"szamla"_s)].add(r, {});
        }))
        return std::nullopt;
    return sums;
}

QStringList slotFields(const QStringList& names)
{
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        for (const QString& n : names)
            out << n + QString::number(i);
    return out;
}

} // namespace

ForeignInvoiceRead readForeignOpenInvoices(InvoiceSide side, BookLayout layout,
                                           const QString& folder, const QString& nextFolder,
                                           const InvoiceCutOff& cut)
{
    OpenInvoiceRead status;
    ForeignInvoiceRead out;
    Reader reader(layout, status);
    const bool dos = layout == BookLayout::Dos;
    const bool customers = side == InvoiceSide::Customers;
    const QString invoiceFile = customers ? u"kulkisz.dbf"_s : u"kulbesz.dbf"_s;
    const QString paymentFile = customers ? u"pukkisz.dbf"_s : u"pukbesz.dbf"_s;
    const QString partnerFile = invoiceFiles(side).partners;
    const auto failed = [&] {
        out.outcome = status.outcome;
        out.file = status.file;
        out.field = status.field;
        out.damaged = status.damaged;
        out.invoices.clear();
        return out;
    };
    const QStringList slotNames{u"fizossz"_s, u"fizdat"_s, u"fizft"_s, u"arfnyer"_s};
    QStringList invoiceFields{
        u"szamla"_s,  u"ezbelf"_s,  u"kibdat"_s, u"teljdat"_s, u"esedat"_s,
        u"penznem"_s, u"vegossz"_s, u"vegoft"_s, u"atertek"_s, dos ? u"vsznev"_s : u"vsz"_s};
    if (dos)
        invoiceFields << slotFields(slotNames);
    const QStringList paymentFields{u"szamla"_s, u"fizdat"_s, u"fizossz"_s, u"fizft"_s,
                                    u"arfnyer"_s};

    auto invoices = reader.open(folder, invoiceFile, Outcome::MissingFile, invoiceFields);
    if (!invoices)
        return failed();
    std::unique_ptr<xbase::DbfReader> payments, partners, nextInvoices, nextPayments;
    if (!dos) {
        if (!(payments = reader.open(folder, paymentFile, Outcome::MissingFile, paymentFields)))
            return failed();
        if (!(partners =
                  reader.open(folder, partnerFile, Outcome::MissingFile, {u"vsz"_s, u"vsznev"_s})))
            return failed();
    }
    // The following year: required for the preparation date, else only the revaluation.
    const auto nextYear = [&](const QString& name, const QStringList& fields) {
        std::unique_ptr<xbase::DbfReader> r =
            reader.open(nextFolder, name, Outcome::NoNextYear, fields);
        if (!r && status.outcome == Outcome::NoNextYear && !cut.nextYear) {
            status.outcome = Outcome::Done;
            out.missingNextYear << name;
        }
        return r;
    };
    QStringList nextFields{u"szamla"_s, u"atertek"_s};
    if (dos)
        nextFields << slotFields(slotNames);
    nextInvoices = nextYear(invoiceFile, nextFields);
    if (status.outcome != Outcome::Done)
        return failed();
    if (!dos) {
        nextPayments = nextYear(paymentFile, paymentFields);
        if (status.outcome != Outcome::Done)
            return failed();
    }
    const bool complete = out.missingNextYear.isEmpty();

    QHash<QString, Paid> paid;
    QHash<QString, QString> names;
    if (!dos) {
        auto sums = foreignPayments(reader, *payments, paymentFile, cut.payments);
        if (!sums)
            return failed();
        paid = std::move(*sums);
        if (!reader.walk(*partners, partnerFile, [&] {
                if (!names.contains(partners->text(u"vsz"_s)))
                    names.insert(partners->text(u"vsz"_s), partners->text(u"vsznev"_s));
            }))
            return failed();
    }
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
            auto sums = foreignPayments(reader, *nextPayments, paymentFile, cut.payments);
            if (!sums)
                return failed();
            nextSums = std::move(*sums);
        }
        if (!reader.walk(*nextInvoices, invoiceFile, [&] {
                const QString number = nextInvoices->text(u"szamla"_s);
                if (next.contains(number))
                    return;
                next.insert(number, {dos ? foreignSlots(*nextInvoices, count, cut.payments)
                                         : nextSums.value(number),
                                     nextInvoices->number(u"atertek"_s)});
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
    if (!reader.walk(*invoices, invoiceFile, [&] {
            Row r;
            ImportedForeignInvoice& i = r.row;
            i.szamla = invoices->text(u"szamla"_s).left(15);
            QString irany = invoices->text(u"ezbelf"_s).left(1);
            if (irany == u"S")
                irany = u"E"_s;
            else if (irany == u"J")
                irany = u"I"_s;
            i.irany = irany;
            i.kibdat = invoices->date(u"kibdat"_s);
            i.teljdat = invoices->date(u"teljdat"_s);
            i.esedat = invoices->date(u"esedat"_s);
            i.penznem = invoices->text(u"penznem"_s).left(3).toUpper();
            i.vegossz = invoices->number(u"vegossz"_s);
            const QString number = invoices->text(u"szamla"_s);
            Paid p1;
            if (dos) {
                i.vsznev = invoices->text(u"vsznev"_s);
                p1 = foreignSlots(*invoices, count, cut.payments);
            } else {
                r.partnerCode = invoices->text(u"vsz"_s);
                p1 = paid.value(number);
            }
            const auto found = next.constFind(number);
            const bool hasNext = found != next.constEnd();
            Paid counted = p1;
            bool open = i.vegossz != p1.currency;
            if (cut.nextYear) {
                if (open && hasNext) {
                    counted = found->paid;
                    open = i.vegossz != counted.currency;
                }
                open = open && before(i.esedat, cut.dueBefore);
            }
            if (!open)
                return;
            i.fizossz = counted.currency;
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
            rows.push_back(std::move(r));
        }))
        return failed();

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
                i.vsznev = u'(' + r.partnerCode + u')';
                if (!out.unknownPartners.contains(r.partnerCode))
                    out.unknownPartners << r.partnerCode;
            }
        }
        i.vsznev = i.vsznev.left(30);
        if (!i.vegoft.fits(11, 0) || !i.fizft.fits(11, 0) || !i.vegossz.fits(12, 2) ||
            !i.fizossz.fits(12, 2) || !i.arfnyer.fits(9, 0)) {
            status.outcome = Outcome::OutOfRange;
            status.file = invoiceFile;
            out.szamla = i.szamla;
            return failed();
        }
        out.invoices.push_back(std::move(i));
    }
    return out;
}

} // namespace ledger
