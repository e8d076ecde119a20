#include "ledger_fixture.h"

#include "database/createab.h"

using namespace Qt::StringLiterals;
using namespace tbl;

void LedgerTest::SetUp()
{
    m_folder = m_dir.mkdir(u"00124"_s);
    createab(ClientYear{m_folder, u"001"_s, 2024, u"837"_s, m_dir.path()},
             ClientVersions{u"2"_s, u"O"_s, u"A"_s});
    m_db = Database::open(containerPath(m_folder));
}

void LedgerTest::TearDown()
{
    m_db.reset();
}

void LedgerTest::account(const QString& number, const QString& konyvel, int nytart, int nykov,
                         int itart, int ikov)
{
    row(u"foksz"_s, {{u"fokszam"_s, number},
                     {u"konyvel"_s, konyvel},
                     {u"nytart"_s, nytart},
                     {u"nykov"_s, nykov},
                     {u"itart"_s, itart},
                     {u"ikov"_s, ikov}});
}

void LedgerTest::rule(const QString& atkod, const QString& te, bool ath, int osszeg)
{
    row(u"at"_s, {{u"atkod"_s, atkod}, {u"te"_s, te}, {u"ath"_s, ath}, {u"osszeg"_s, osszeg}});
}

void LedgerTest::ruleAccount(const QString& atkod, const QString& mekod, const QString& tk,
                             int ossz)
{
    row(u"athoz"_s, {{u"atkod"_s, atkod},
                     {u"mekod"_s, mekod},
                     {u"sszam"_s, mekod},
                     {u"tk"_s, tk},
                     {u"ossz"_s, ossz}});
}

void LedgerTest::row(const QString& table, const Fields& values)
{
    DataSession s;
    s.use(m_db, table).append(values);
}

Decimal LedgerTest::ruleSum(const QString& atkod)
{
    DataSession s;
    WorkArea& at = s.use(m_db, u"at"_s);
    at.setOrder(u"atkod"_s);
    EXPECT_TRUE(at.seek(atkod)) << atkod.toStdString();
    return at.number(u"osszeg"_s);
}

std::vector<Decimal> LedgerTest::accountAmounts(const QString& atkod)
{
    DataSession s;
    std::vector<Decimal> out;
    s.use(m_db, u"athoz"_s)
        .scan(
            [&](WorkArea& h) {
                out.push_back(h.number(u"ossz"_s));
                return true;
            },
            [&](const WorkArea& h) { return h.text(u"atkod"_s) == atkod; });
    return out;
}

Decimal LedgerTest::cell(const QString& table, const QString& field, const QString& keyField,
                         const QString& key)
{
    DataSession s;
    WorkArea& wa = s.use(m_db, table);
    wa.goTop();
    if (!keyField.isEmpty())
        while (!wa.eof() && wa.text(keyField) != key)
            wa.skip();
    EXPECT_FALSE(wa.eof()) << table.toStdString() << " " << key.toStdString();
    return wa.number(field);
}
