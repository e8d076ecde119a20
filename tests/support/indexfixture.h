#pragma once

// The fixture of the index rebuild's tests: a program folder with one created client/year
// folder (client 123, 2023) as the run's open client, and the untidiness the rebuild mends.

#include "clientyearfixture.h"
#include "database/createab.h"
#include "database/index.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace indexfixture {

using namespace tbl;
using namespace Qt::StringLiterals;

/// One client/year folder, created in a program folder, that the index rebuild is run on.
class IndexTest : public ClientYearTest
{
protected:
    void SetUp() override
    {
        ClientYearTest::SetUp();
        createab(ClientYear{m_folder, u"123"_s, 2023, state().pcver, m_program},
                 ClientVersions{"2", "O", "A"});
    }

    std::shared_ptr<Database> programDb() const
    {
        return Database::open(progtables::databasePath(m_program));
    }

    /// Deleted list rows, rules switched off with their accounts, a lost and a
    /// stray tag, and the index marker cleared.
    void untidy() const
    {
        const auto d = db();
        DataSession s;
        WorkArea& vevbel = s.use(d, u"vevbel"_s);
        for (const char* szamla : {"S1", "S2", "S3"})
            vevbel.append({{u"szamla"_s, QString::fromLatin1(szamla)}, {u"vsznev"_s, u"Vevő"_s}});
        vevbel.goTo(2);
        vevbel.deleteRecord();

        WorkArea& telhely = s.use(d, u"telhely"_s); // kept as it is, deleted rows too
        telhely.append({{u"nev"_s, u"Egy"_s}});
        telhely.append({{u"nev"_s, u"Kettő"_s}});
        telhely.goTo(1);
        telhely.deleteRecord();

        WorkArea& at = s.use(d, u"at"_s);
        at.append({{u"atkod"_s, u"A01"_s}, {u"ath"_s, true}});
        at.append({{u"atkod"_s, u"B01"_s}, {u"ath"_s, false}});
        at.append({{u"atkod"_s, u"C01"_s}, {u"ath"_s, false}});
        at.append({{u"atkod"_s, u"D01"_s}, {u"ath"_s, false}}); // D01 also switched on below
        at.append({{u"atkod"_s, u"D01"_s}, {u"ath"_s, true}});
        WorkArea& athoz = s.use(d, u"athoz"_s);
        for (const char* kod : {"A01", "B01", "B01", "C01", "D01"})
            athoz.append({{u"atkod"_s, QString::fromLatin1(kod)}, {u"sszam"_s, u"311"_s}});
        s.closeTables();

        d->dropTag(u"foksz"_s, u"fszam"_s);
        d->addTag(u"merlega"_s, {u"stray"_s, u"mnev"_s});
        d->setMarker(Marker::IndexValid, false);
    }

    qint64 reccount(const QString& table) const
    {
        const auto d = db();
        DataSession s;
        return s.use(d, table).reccount();
    }

    ClientYear cy() const { return ClientYear{m_folder, u"123"_s, 2023, state().pcver, m_program}; }
};

} // namespace indexfixture
