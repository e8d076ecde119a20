/*
 * Builds the balance-sheet screen and stores its period and answers on the way out. The micro
 * version puts the sheet and a question page on two tabs; the other versions use the plain screen.
 * The period in m_kdat and m_vdat is shared: the question page and an import both change it, and
 * closing() writes it to bemutat. exitCheck decides whether the screen may be left at all.
 */
#include "statements/kmerleg.h"

#include "database/elavult.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/tablegridmodel.h"
#include "shell/openscreen.h"
#include "statements/import/importbuttons.h"

#include "database/openercore.h"
#include "platform/forms/buttons.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/mikrocore.h"
#include "statements/mikrolap.h"
#include "statements/screencore.h"
#include "statements/statementlogic.h"

#include <QBoxLayout>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace statements;

kmerleg::kmerleg(QWidget* parent) : StatementScreen(u"kmerleg"_s, parent)
{
    const std::optional<Kind> kind =
        openVersion({u"merlega"_s, u"merlegb"_s, u"merlegm"_s}, tbl::OpenMode::Exclusive,
                    u"mmod16"_s, balanceSheetKind, kNyitmerlFailed);
    if (!kind)
        return;
    // Stays null for versions A and B, which is why the reload callback below tests it.
    mikrolap* questions = nullptr;
    QBoxLayout* imports = nullptr; // the micro sheet keeps them on its own page
    if (*kind == Kind::BalanceM) {
        m_lp = new QTabWidget(this);
        m_lp->setObjectName(u"lp"_s);
        auto* sheet = new QWidget(m_lp);
        auto* sheetLayout = new QVBoxLayout(sheet);
        m_lp->addTab(sheet, u"MIKROGAZDÁLKODÓI    M É R L E G "_s);
        // Passing sheetLayout puts the statement on the first tab instead of straight on the
        // screen.
        setUp(*kind, sheetLayout);
        imports = new QVBoxLayout;
        sheetLayout->addLayout(imports);
        mainLayout()->insertWidget(1, m_lp, 1);
        // Created after setUp, and given the current period to start with.
        questions = new mikrolap(data().area(u"obradat"_s), state().pev, m_kdat, m_vdat, m_lp);
        m_lp->addTab(questions, u"K É R D É S E K"_s);
        // Dates edited on the question page come back here, so that closing() stores them and the
        // period shown on the screen keeps up.
        connect(questions, &mikrolap::periodChanged, this, [this](QDate kdat, QDate vdat) {
            m_kdat = kdat;
            m_vdat = vdat;
            showPeriod();
        });
    } else {
        setUp(*kind);
    }
    // The callbacks are given by position: period, answers, redraw. The question page is captured
    // by value, so it has to exist before this call.
    addImportButtons(this, imports ? imports : buttonRow(),
                     {logic(), data().area(u"obradat"_s), int(ceg().number(u"ktip"_s).toInt64()),
                      [this](QDate kdat, QDate vdat) {
                          m_kdat = kdat;
                          m_vdat = vdat;
                          showPeriod();
                      },
                      [this, questions] {
                          // Uses the members that the period callback has just set, so that
                          // callback must run first.
                          if (questions)
                              questions->reload(m_kdat, m_vdat);
                      },
                      [this] { grid()->gridModel()->refresh(); }});
    FocusButton* exit = screenButton(this, u"Kilep1"_s, u"Kilépés"_s);
    connect(exit, &QPushButton::clicked, this, [this] { leave(); });
    buttonRow()->addStretch();
    exitRow()->addWidget(exit);
}

kmerleg* kmerleg::run()
{
    return shell::openScreen<kmerleg>();
}

// A false result keeps the screen open.
bool kmerleg::exitCheck()
{
    return logic().exitButton();
}

void kmerleg::closing()
{
    // The work runs inside nyithiba, so the writes and the marks below form one guarded step.
    nyithiba([this] {
        tbl::WorkArea& bemutat = data().area(u"bemutat"_s);
        // What changes is marked in the write: its chapters are rebuilt before the notes
        // print, also when the rebuild that follows is cut short.
        tbl::Transaction tx(bemutat.database());
        QStringList changed;
        // Compared before the replace below, which overwrites the old dates and would hide the
        // change.
        if (bemutat.date(u"kdat"_s) != m_kdat || bemutat.date(u"vdat"_s) != m_vdat)
            changed << u"bemutat"_s;
        bemutat.replace({{u"kdat"_s, m_kdat}, {u"vdat"_s, m_vdat}});
        if (kind() == Kind::BalanceM) {
            tbl::WorkArea& obradat = data().area(u"obradat"_s);
            obradat.goTop();
            // A copy of the row as it was, taken before storeAnswerTexts writes. Answers stored
            // with the same values leave both copies equal, and obradat is then not marked as
            // changed.
            const tbl::Record before = obradat.record();
            storeAnswerTexts(obradat);
            if (obradat.record().values() != before.values())
                changed << u"obradat"_s;
        }
        markStale(bemutat.database(), changed);
        tx.commit();
        // Follows the commit, so a write broken off earlier leaves no table name in m_stored.
        m_stored << changed;
    });
}
