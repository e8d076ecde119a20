#pragma once

// The document screens' tests: a started program with a created client whose register,
// cover sheet, members and statements the tests fill, the screen opened the one way and the
// document's printed lines read back.

#include "../general/general_fixture.h"
#include "chapters/documents/docscreen.h"
#include "chapters/documents/texts.h"
#include "printing/chapters.h"

#include <QDate>
#include <QTest>

class DocScreenTest : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerDocumentTexts();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<chapters::documents::DocScreen*>(w))
                delete w;
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    /// A company with two members, a cover sheet with its date, number and signatory, and a
    /// profit of 1.000 on a balance-sheet total of 5.000 with a profit reserve of 800.
    void company()
    {
        using namespace Qt::StringLiterals;
        setRegister({{u"irszam"_s, u"1111"_s},
                     {u"varos"_s, u"Budapest"_s},
                     {u"cim"_s, u"Fő utca 1."_s},
                     {u"cegjegy"_s, u"0109123456"_s}});
        edit(u"obradat"_s, [](tbl::WorkArea& o) {
            o.replace({{u"a28"_s, QDate(2024, 5, 31)},
                       {u"a29"_s, u"2024/05"_s},
                       {u"a140202"_s, u"Kiss"_s},
                       {u"a140203"_s, u"Anna"_s}});
        });
        edit(u"tagok"_s, [](tbl::WorkArea& t) {
            t.append({{u"nev"_s, u"Tag Egy"_s}, {u"arany"_s, 60}});
            t.append({{u"nev"_s, u"Tag Kettő"_s}, {u"arany"_s, 40}});
        });
        setStatement(u"eredmko"_s, u"540"_s, 1000);
        setStatement(u"merlega"_s, u"52"_s, 5000);
        setStatement(u"merlega"_s, u"58"_s, 800);
    }
    void setStatement(const QString& table, const QString& key, int amount)
    {
        using namespace Qt::StringLiterals;
        edit(table, [&](tbl::WorkArea& m) {
            m.setOrder(u"kod"_s);
            ASSERT_TRUE(m.seek(key));
            m.replace(u"targyev"_s, amount);
        });
    }
    void setJegyzk(const tbl::Fields& values)
    {
        edit(QStringLiteral("jegyzk"), [&](tbl::WorkArea& j) {
            if (j.eof())
                j.appendBlank();
            j.replace(values);
        });
    }
    /// The screen opened the one way, active.
    template <class T> T* openDocument() { return activated(T::run()); }
    QString jegyzk(const QString& field)
    {
        tbl::Cursor c = select(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM jegyzk"));
        c.goTop();
        return c.eof() ? QString() : c.value(0).toString();
    }
    /// The print lines of document `code` ("91").
    QStringList printed(const QString& code = QStringLiteral("91"))
    {
        tbl::Cursor c = select(QStringLiteral("SELECT szov1 FROM nyom WHERE cskod LIKE '") + code +
                               QStringLiteral("%' ORDER BY cskod, sor"));
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString();
        return out;
    }
    int sectionRows(const QString& code = QStringLiteral("91"))
    {
        tbl::Cursor c = select(QStringLiteral("SELECT cskod FROM csopfej WHERE cskod LIKE '") +
                               code + QStringLiteral("%'"));
        return int(c.count());
    }
};
