#pragma once

// The general-part screens' tests: a started program with client 001, year 2023 open on a
// database made by createab, and the screen driven with keys and clicks.

#include "../../shell/shell_fixture.h"
#include "chapters/general/k01alt1.h"
#include "chapters/general/k03taj.h"
#include "platform/forms/dialogresponder.h"
#include "screenkeys.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QHeaderView>
#include <memory>

class GeneralTest : public ShellTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Makes the client/year folder of client 001 and `year` with a fresh database.
    QString makeYear(int year, const QString& beszmod = QStringLiteral("1"),
                     const QString& emod = QStringLiteral("O"),
                     const QString& mmod = QStringLiteral("A"));
    QString clientDb() const;
    /// Runs `fn` on a table of the open client's database through a session of its own (no
    /// screen may hold it exclusively).
    void edit(const QString& table, const std::function<void(tbl::WorkArea&)>& fn,
              const QString& folder = {});
    /// A SELECT on the open client's database through the run's session.
    tbl::Cursor select(const QString& sql, const QList<tbl::Value>& params = {});
    tbl::Value bemutat(const QString& field);
    /// The current-year amount of balance-sheet line `kod`.
    void line(const QString& kod, int amount);
    /// The codes of the ledger rules that are on, in code order.
    QStringList ruleCodes();
    QStringList column(const QString& table, const QString& field);
    bool stored(const QString& lap);
    /// The register row of client 001.
    void setRegister(const tbl::Fields& values);

    /// Appends a row of each of `values` to `table` of the open client (or of `folder`).
    void rows(const QString& table, const std::vector<tbl::Fields>& values,
              const QString& folder = {});
    /// An answer of the informative screen's record `tajek`.
    qint64 answer(const QString& field);

    general::k01alt1* open();
    general::k03taj* openTaj();
    /// Pages with "Kész / Lapoz" until page `n` is in front.
    static void pageTo(general::k01alt1* s, int n);
    template <class T> static T* child(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    /// What page `n` of `s` cuts off as it is shown: a control whose right edge the page's
    /// scrolling area cannot bring into view, a caption narrower than its text (a header
    /// caption in bold, as the current column shows it). Empty when nothing is cut.
    static QStringList cutOff(lapform* s, int n);
    /// The captions of horizontal header `h` that do not show whole in bold.
    static QStringList cutCaptions(QHeaderView* h);
    /// Types `text` into a box as the user does and leaves it with Tab.
    static void typeInto(QWidget* box, const QString& text);

    /// A digit typed into an answer box that its question does not list.
    struct Refusal
    {
        int page;
        const char* box;
        const char* typed;
        const char* message;
    };
    /// Types each refusal into its box on its page of `s`: one "Hibás adat!" with the message,
    /// the focus kept in the box and `stored(box)` as before. The digit is put back after each,
    /// so that the next page can be reached.
    void expectRefusals(lapform* s, const std::vector<Refusal>& cases,
                        const std::function<qint64(const QString&)>& stored);

    /// Answers every dialog of a test; a dialog nobody queued an answer for is closed (the
    /// message of a chapter text that cannot be built yet, among others).
    DialogResponder dialogs;
    QString clientFolder;
    std::unique_ptr<MainWindow> window;
};
