#pragma once

// What the statement import tests share: a created client whose statement screens open
// with the versions asked for, the amounts of a statement as a comparable snapshot, the
// screens' buttons pressed with the mouse.

#include "clients_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "platform/table/workarea.h"
#include "statements/import/importcore.h"
#include "statements/statementlogic.h"
#include "statements/statementscreen.h"

#include <QPushButton>
#include <QTest>
#include <array>
#include <map>
#include <ostream>

/// Texts in readable form in the tests' failure reports.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

/// Key presses that type a lower-case file name into the file dialog, then Enter.
inline std::vector<ResponderKey> typed(const QString& name)
{
    std::vector<ResponderKey> keys;
    for (const QChar c : name) {
        if (c >= u'a' && c <= u'z')
            keys.push_back({Qt::Key_A + (c.unicode() - 'a')});
        else if (c.isDigit())
            keys.push_back({Qt::Key_0 + (c.unicode() - '0')});
        else if (c == u'.')
            keys.push_back({Qt::Key_Period});
        else if (c == u'_')
            keys.push_back({Qt::Key_Underscore});
        else if (c == u' ')
            keys.push_back({Qt::Key_Space});
        else if (c == u'/')
            keys.push_back({Qt::Key_Slash});
    }
    keys.push_back({Qt::Key_Return});
    return keys;
}

class ImportTest : public ClientsTest
{
protected:
    /// The open client "001" in 2023 with these statement versions and bookkeeping layout,
    /// its bookkeeping data folder `book`.
    void open(const QString& mmod16, const QString& emod16, int ktip = 1)
    {
        addClient(QStringLiteral("001"), QStringLiteral("Teszt Kft"),
                  {{QStringLiteral("mmod16"), mmod16},
                   {QStringLiteral("emod16"), emod16},
                   {QStringLiteral("ktip"), ktip}});
        RunState& st = state();
        st.pvkod = QStringLiteral("001");
        st.pev = 2023;
        st.pkonyv = makeYear(QStringLiteral("001"), 2023);
        st.atkonyv = book.path();
    }

    using Amounts = std::map<QString, std::array<tbl::Decimal, 3>>;
    /// Every row's three amounts by display code (the pointer ends on the first row).
    static Amounts amounts(statements::StatementScreen* s)
    {
        const statements::StatementDef& def = s->logic().def();
        tbl::WorkArea& t = s->logic().table();
        Amounts out;
        const bool withMod = t.def().field(QStringLiteral("mod"));
        t.scan([&](tbl::WorkArea& row) {
            out[row.text(def.codeField)] = {row.number(QStringLiteral("elozo")),
                                            withMod ? row.number(QStringLiteral("mod"))
                                                    : tbl::Decimal(0),
                                            row.number(QStringLiteral("targyev"))};
            return true;
        });
        t.goTop();
        return out;
    }
    /// The table again after a fresh full pass over it: equal to `amounts` exactly when
    /// every computed row holds its formula's value.
    static Amounts recomputed(statements::StatementScreen* s)
    {
        statements::StatementSheet fresh(s->logic().def());
        fresh.load(s->logic().table());
        fresh.fullPass(s->logic().table());
        return amounts(s);
    }
    static std::vector<statements::ImportRow> rows(statements::StatementScreen* s)
    {
        return statements::importRows(s->logic().def(), s->logic().table());
    }
    static void click(QWidget* s, const QString& button)
    {
        auto* b = s->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QStringList names(const DialogResponder& r)
    {
        QStringList out;
        for (const ShownDialog& d : r.shown())
            out << d.name;
        return out;
    }

    TempFolder book;
};
