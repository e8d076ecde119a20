/*
 * Creating a client/year folder is done once per suite: SetUpTestSuite() builds a template, and
 * SetUp() copies the two files it needs into the test's own folder. A test then shapes its copy
 * into older data with the helpers or makeBuild639(), calls run() with the build it pretends to
 * come from, and reads the outcome back. The helpers that take only a table name open the database
 * and a session for themselves and let both go on return. narrow() and drop() work on a database
 * the caller holds, so that many changes can share one transaction.
 */
#pragma once

// The fixture of the migration's tests: a program folder with one client/year folder
// (client 123, 2023), copied for every test from one created at the start of the suite,
// with the helpers that make older shapes and read what the migration left.

#include "clientyearfixture.h"
#include "database/createab.h"
#include "database/konvert.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <list>
#include <memory>

namespace konvertfixture {

using namespace tbl;
using namespace Qt::StringLiterals;

inline const ClientVersions kClient{"2", "O", "A"};

/// One freshly created client/year folder that every test copies.
struct Template
{
    // Held by pointer so that TearDownTestSuite() can remove the folder from disk without waiting
    // for the static to be destroyed. `folder` keeps its old text after that and means nothing
    // until the next SetUpTestSuite().
    std::unique_ptr<TempFolder> dir;
    QString folder;
};
inline Template& templ()
{
    // A static local of an inline function is one object for the whole program, made on the first
    // call, so all files that include this header share it.
    static Template t;
    return t;
}

class Konvert : public ClientYearTest
{
protected:
    static void SetUpTestSuite()
    {
        // The order matters: createab() takes client, year, version and program folder from
        // state(), so the state is reset and pointed at the template before the call.
        Template& t = templ();
        t.dir = std::make_unique<TempFolder>();
        resetState();
        t.folder = t.dir->mkdir(u"12323"_s);
        setRunState(t.dir->path(), t.folder);
        createab(ClientYear{t.folder, state().pvkod, state().pev, state().pcver, state().pakonyv},
                 kClient);
    }
    static void TearDownTestSuite() { templ().dir.reset(); }

    void SetUp() override
    {
        ClientYearTest::SetUp();
        // containerPath and cegallPath are functions that turn a folder into a file path, so each
        // pass gives source and target from the same rule. QFile::copy() does not overwrite; a
        // file already at the target makes it return false, and the failed assertion in SetUp()
        // keeps the test body from running.
        for (const auto& path : {&containerPath, &cegallPath})
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        // Messages are collected as pairs for the test to check. The lambda holds `this`, so
        // m_options must not be used after the fixture is gone.
        m_options.message = [this](const QString& a, const QString& b) {
            m_messages << QStringList{a, b};
        };
    }

    /// The migration from `from`, its container let go afterwards.
    KonvertResult run(const QString& from)
    {
        // The build is set before konvertFolder() starts. The result refers to a container in two
        // places, its own and the index rebuild's, and both are released here; the rest of the
        // result stays readable, but a test must go through db() to see the data.
        setBuild(from);
        KonvertResult r = konvertFolder(cy(), m_options);
        r.container.reset();
        r.index.container.reset();
        return r;
    }

    // --- the older shapes, made with the engine's restructuring ---

    static void narrow(Database& d, const QString& table, const QString& field, int width,
                       int decimals = -1)
    {
        // Starts from a copy of the present definition, so whatever is not set here stays as it
        // was. The field must exist, as the pointer is used unchecked. Decimals change only when
        // given: narrow(d, t, f, 6, 2) sets width 6 with 2 decimals, narrow(d, t, f, 10) leaves
        // them alone.
        FieldDef f = *d.tableDef(table).field(field);
        f.width = width;
        if (decimals >= 0)
            f.decimals = decimals;
        d.alterField(table, f);
    }
    static void drop(Database& d, const QString& table, const QStringList& fields)
    {
        for (const QString& f : fields)
            d.dropField(table, f);
    }

    /// Sets a field on every row of `table` (the single row of a one-record table).
    void put(const QString& table, const QString& field, const Value& v) const
    {
        const auto d = db();
        DataSession s;
        s.use(d, table).replaceAll(field, [&](const WorkArea&) { return v; });
    }
    // Reads the first row only, which suits one-record tables; an empty table gives a null Value.
    Value get(const QString& table, const QString& field) const
    {
        const auto d = db();
        DataSession s;
        WorkArea& a = s.use(d, table);
        a.goTop();
        return a.eof() ? Value() : a.value(field);
    }
    /// `field` of the row whose `key` is `value` (null when there is none).
    Value at(const QString& table, const QString& key, const QString& value,
             const QString& field) const
    {
        // Walks the rows from the top and stops at the first match, so with duplicate keys the
        // later rows are not seen.
        const auto d = db();
        DataSession s;
        WorkArea& a = s.use(d, table);
        for (a.goTop(); !a.eof(); a.skip())
            if (a.text(key) == value)
                return a.value(field);
        return {};
    }
    // Changes every row whose key matches, unlike at(), which reads just the first. No match
    // changes nothing and reports nothing.
    void setAt(const QString& table, const QString& key, const QString& value, const QString& field,
               const Value& v) const
    {
        const auto d = db();
        DataSession s;
        WorkArea& a = s.use(d, table);
        a.replaceAll(
            field, [&](const WorkArea&) { return v; },
            [&](const WorkArea& w) { return w.text(key) == value; });
    }
    // Deletes without packing, so the migration still meets these as deleted rows, unlike those
    // makeBuild639() packs away.
    void deleteWhere(const QString& table, const QString& key, const QStringList& values) const
    {
        const auto d = db();
        DataSession s;
        s.use(d, table).deleteAll([&](const WorkArea& w) { return values.contains(w.text(key)); });
    }
    int count(const QString& table, const QString& key, const QString& value) const
    {
        return int(column(table, key).count(value));
    }
    // The pointer returned points into a definition kept in m_defs, so it stays valid until the
    // test ends, even after further calls.
    const FieldDef* field(const QString& table, const QString& f) const
    {
        m_defs.push_back(db()->tableDef(table));
        return m_defs.back().field(f);
    }

    /// The data of build 639: every table, field and row that later builds brought is
    /// missing, every field they widened is narrower.
    void makeBuild639() const
    {
        const auto d = db();
        // Everything down to tx.commit() belongs to one transaction.
        Transaction tx(*d);
        narrow(*d, u"obradat"_s, u"a35216"_s, 10);
        // The number is padded to two digits: 3 gives a140315 and 11 gives a141115, nine fields in
        // all.
        for (int nn = 3; nn <= 11; ++nn)
            narrow(*d, u"obradat2"_s, u"a14%1"_s.arg(nn, 2, 10, QLatin1Char('0')) + u"15"_s, 10);
        narrow(*d, u"obradat"_s, u"a140207"_s, 30);
        narrow(*d, u"tagok"_s, u"nev"_s, 40);
        narrow(*d, u"tagok"_s, u"hol"_s, 60);
        narrow(*d, u"obradat"_s, u"a9903"_s, 10);
        for (const QString& t : {u"eredmko"_s, u"eredmkf"_s}) {
            narrow(*d, t, u"ernev"_s, 100);
            narrow(*d, t, u"mnev2"_s, 80);
        }
        narrow(*d, u"obradat"_s, u"a140215"_s, 10);
        for (const QString& t : {u"vevbel"_s, u"szallbel"_s, u"vevkul"_s, u"szallkul"_s})
            narrow(*d, t, u"szamla"_s, 10);
        narrow(*d, u"csopfej"_s, u"cskod"_s, 5);
        narrow(*d, u"nyom"_s, u"cskod"_s, 5);
        // The tag is dropped first, so it no longer exists when the field sorrend goes.
        d->dropTag(u"nyom"_s, u"sorcskod"_s);
        drop(*d, u"nyom"_s, {u"sorrend"_s});
        narrow(*d, u"rendbe"_s, u"nev"_s, 40);
        narrow(*d, u"rendki"_s, u"nev"_s, 40);
        narrow(*d, u"celtart"_s, u"jogcim"_s, 60);
        narrow(*d, u"kepvis2"_s, u"nev"_s, 30);
        narrow(*d, u"kepvis2"_s, u"szarany"_s, 6, 2);
        for (const QString& t :
             {u"befmozg"_s, u"befmozgl"_s, u"befmozlt"_s, u"degi"_s, u"degt"_s, u"telji"_s,
              u"teljt"_s, u"tervfi"_s, u"tervft"_s, u"egyi"_s, u"egyt"_s, u"befmozgk"_s}) {
            narrow(*d, t, u"bnyit"_s, 7);
            narrow(*d, t, u"bzar"_s, 7);
        }
        // These two get only bzar narrowed, so they stay out of the loop above.
        narrow(*d, u"imo"_s, u"bzar"_s, 7);
        narrow(*d, u"teo"_s, u"bzar"_s, 7);

        drop(*d, u"bemutat"_s,
             {u"vezetoseg"_s, u"vezetosege"_s, u"konyvval"_s, u"konyvegy"_s, u"onkszab"_s,
              u"onkszov"_s, u"minsz2"_s, u"erfelhtip"_s, u"erfn1"_s, u"erfn2"_s});
        drop(*d, u"berlet"_s, {u"fizikai"_s, u"szellemi"_s});
        narrow(*d, u"berlet"_s, u"megn"_s, 30);
        drop(*d, u"merlk"_s, {u"hatraeszk"_s, u"v3db"_s, u"v3ertek"_s, u"v4db"_s, u"v4ertek"_s});
        drop(*d, u"eredmk"_s,
             {u"tamodl"_s, u"stk"_s, u"btny"_s, u"btv"_s, u"ftny"_s, u"ftv"_s, u"ktny"_s, u"ktv"_s,
              u"seea"_s, u"rendbek"_s, u"rendkik"_s, u"uzlert"_s, u"uzlertm"_s, u"civilj"_s});
        drop(*d, u"mutatok"_s, {u"eladnt"_s, u"eladne"_s, u"nemszamolt"_s});
        drop(*d, u"jegyzk"_s,
             {u"osztalek"_s, u"vanugyv"_s, u"osztft"_s, u"tobbv"_s, u"szavtip"_s, u"szdb2"_s});
        drop(*d, u"megh"_s,
             {u"csebsz"_s, u"csadozotte"_s, u"cskonyvv"_s, u"cskozhasz"_s, u"cslogo"_s});
        drop(*d, u"obradat"_s,
             {u"ecsn"_s, u"ertvesztn"_s, u"celtartn"_s, u"a370"_s, u"l3401"_s, u"a3401"_s,
              u"a3402"_s, u"l3822"_s, u"a3822"_s, u"a171"_s});
        drop(*d, u"tajek"_s, {u"letszam"_s, u"elkolcsm"_s});
        for (const QString& t : {u"ertekp"_s, u"heszkoz"_s, u"tamod"_s, u"berlet2"_s, u"seeszk"_s,
                                 u"pubev"_s, u"anyagk"_s, u"eszolg"_s, u"szemraf"_s, u"puraf"_s,
                                 u"nyomsorol"_s, u"ekoa"_s, u"ebep"_s, u"civilsz"_s})
            d->dropTable(t);

        DataSession s;
        // Five of these codes are the upper-case names of obradat fields dropped above; A140502
        // has no such field in this method.
        s.use(d, u"obr"_s).deleteAll([](const WorkArea& w) {
            return QStringList{"A140502", "A370", "A3401", "A3402", "A3822", "A171"}.contains(
                w.text(u"kod"_s));
        });
        s.use(d, u"kesz"_s).deleteAll([](const WorkArea& w) {
            // Both ends count: 809 and 815 go, 808 and 816 stay. Text that is no number becomes 0,
            // so its row is kept.
            const int lap = w.text(u"lap"_s).toInt();
            return (lap >= 809 && lap <= 815) || lap == 908;
        });
        // The tables opened for the deletes are closed first; each is then opened again alone,
        // packed and closed.
        s.closeTables();
        // Rows gone before this build are gone for good.
        for (const QString& t : {u"obr"_s, u"kesz"_s}) {
            s.use(d, t).pack();
            s.close(t);
        }
        tx.commit();
    }

    // Read by cy() on every call, so a test that changes it before run() migrates the folder as
    // another year. The template's own year comes from state().
    int m_year = 2023;
    ClientYear cy() const
    {
        return ClientYear{m_folder, u"123"_s, m_year, state().pcver, m_program};
    }
    KonvertOptions m_options;
    // One two-string entry per message in order of arrival; several run() calls in one test add to
    // the same list.
    QList<QStringList> m_messages;
    // A list, because adding to it never moves the elements that earlier field() results point
    // into; mutable, because field() is const.
    mutable std::list<TableDef> m_defs;
};

} // namespace konvertfixture
