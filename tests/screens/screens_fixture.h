#pragma once

// The ground of the screen-contract tests: client "001" registered with its numbers and
// address, its 2023 year created and open in the run's state, and the screens opened as the
// menu opens them, shown and active.

#include "clients/register/cegkarb.h"
#include "clients_fixture.h"
#include "filing/k00obr.h"
#include "shell/routines.h"

#include <QTest>

class ScreensTest : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        using namespace Qt::StringLiterals;
        addClient(u"001"_s, u"Teszt Kft"_s,
                  {{u"adoszam"_s, u"12345676112"_s},
                   {u"cegjegy"_s, u"0109123456"_s},
                   {u"irszam"_s, u"1111"_s},
                   {u"varos"_s, u"Budapest"_s},
                   {u"kozter"_s, u"Fő"_s},
                   {u"jelleg"_s, u"utca"_s},
                   {u"hsz"_s, u"1"_s},
                   {u"beszmod"_s, u"1"_s},
                   {u"mmod16"_s, u"A"_s},
                   {u"emod16"_s, u"O"_s}});
        RunState& st = state();
        st.pvkod = u"001"_s;
        st.pev = 2023;
        st.pkonyv = m_year = makeYear(u"001"_s, 2023);
    }

    QString m_year; ///< the open year's folder
};

namespace screens {

/// The window shown and active (the focus goes where the user puts it); null stays null.
inline QWidget* shown(QWidget* s)
{
    if (!s)
        return nullptr;
    s->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(s));
    return s;
}

/// The cover sheet with page `page` in front.
inline QWidget* coverSheet(int page)
{
    k00obr* s = k00obr::run();
    if (s)
        s->setAktlap(page);
    return shown(s);
}

/// The client form on client "001", shown without its modal loop as its own tests drive it.
inline QWidget* clientForm()
{
    using namespace Qt::StringLiterals;
    tbl::DataSession& s = session();
    if (!s.isOpen(u"ceg"_s))
        s.use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    tbl::WorkArea& ceg = s.area(u"ceg"_s);
    ceg.setOrder(u"vkod"_s);
    EXPECT_TRUE(ceg.seek(u"001"_s));
    auto* form = new cegkarb(ceg, false, true);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return shown(form);
}

} // namespace screens
