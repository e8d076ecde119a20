#include "shell/application.h"

#include "damagedfile.h"
#include "platform/forms/dialogresponder.h"
#include "shell/routines.h"
#include "shell/startup.h"
#include "shell_fixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <stdexcept>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

class UncaughtErrors : public ShellTest
{
};

/// An event handler that throws, delivered as the program's application delivers it.
class Thrower : public QObject
{
public:
    explicit Thrower(std::function<void()> what) : m_what(std::move(what)) {}
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            m_what();
        return QObject::event(e);
    }

private:
    std::function<void()> m_what;
};

bool deliver(QObject& to)
{
    QEvent e(QEvent::User);
    return deliverGuarded([&] { return QCoreApplication::instance()->notify(&to, &e); });
}

} // namespace

TEST_F(UncaughtErrors, BecomeTheSystemsMessage)
{
    DialogResponder r;
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    Thrower table([] { throw tbl::Error(tbl::Error::Kind::Corrupt, u"malformed"_s); });
    EXPECT_FALSE(deliver(table));
    Thrower other([] { throw std::runtime_error("boom"); });
    EXPECT_FALSE(deliver(other));
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines, kOpenError);
    EXPECT_EQ(r.shown()[1].lines[0], u"Váratlan hiba történt, a művelet nem fejeződött be."_s);
    // An event that does not throw is delivered as always.
    Thrower quiet([] {});
    EXPECT_TRUE(deliver(quiet));
    EXPECT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.unexpected(), 0);
}

// A register whose index pages are damaged opens at start-up; the seek on a
// typed client code then fails inside a key handler. The program shows the
// opening failure and goes on; the register's rows are still there.
TEST_F(UncaughtErrors, DamagedRegisterIndexInAKeyHandler)
{
    ASSERT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
    {
        tbl::DataSession s;
        auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
        for (int i = 1; i <= 400; ++i)
            ceg.append({{u"vkod"_s, QString::number(i).rightJustified(3, u'0')},
                        {u"vnev"_s, u"Ügyfél %1 Korlátolt Felelősségű Társaság"_s.arg(i)}});
    }
    session().closeDatabases();
    ASSERT_TRUE(damaged::scrambleIndexes(dbPath(), u"ceg"_s));

    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, [] {
        auto& ceg = session().use(programDatabase(), u"ceg"_s, u"ceg"_s, OpenMode::Shared);
        for (const char* code : {"001", "200", "377"}) {
            ceg.setOrder(u"vkod"_s);
            ceg.seek(QString::fromLatin1(code));
            ceg.setOrder(u"nagynev"_s);
            ceg.seek(u"ÜGYFÉL 3"_s);
        }
    });
    DialogResponder r;
    r.answer(Qt::Key_Return);
    const bool thrown = !deliverGuarded([&] {
        button.click();
        return true;
    });
    EXPECT_TRUE(thrown);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, kOpenError);
    session().closeDatabases();
    // Nothing stored was lost: every row is still readable in stored order.
    tbl::DataSession s;
    auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
    int rows = 0;
    for (ceg.goTop(); !ceg.eof(); ceg.skip())
        ++rows;
    EXPECT_GE(rows, 400);
}

// The save dialogs of the PDF and spreadsheet exports speak Hungarian, as the rest does.
TEST(QtTranslation, FileDialogsSpeakHungarian)
{
    QTranslator* t = installQtTranslation(*QCoreApplication::instance());
    ASSERT_NE(t, nullptr) << "qt6-translations-l10n is one of the installed packages";
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList captions;
    for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* b : box->buttons())
            captions << b->text().remove(u'&');
    QCoreApplication::removeTranslator(t);
    delete t;
    EXPECT_TRUE(captions.contains(u"Mégse"_s)) << captions.join(u", "_s).toStdString();
}
