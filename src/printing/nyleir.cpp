/*
 * Shows the printer-setup help in a modal window and prints it on request. The constructor
 * justifies the text once and keeps it in `m_sz` with CR LF line ends. The text box gets a copy
 * without the CRs, while `printText` splits the kept text at CR LF, so both work from the same
 * justified lines.
 */
#include "printing/nyleir.h"

#include "platform/forms/buttons.h"
#include "platform/report/printdialogs.h"
#include "printing/justify.h"
#include "printing/notesdoc.h"
#include "printing/nyleircore.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

nyleir::nyleir(QChar tip, QWidget* parent) : kep1(runZoom(), parent)
{
    setObjectName(u"nyleir"_s);
    setWindowTitle(u"Nyomtató beállítása"_s);
    setModal(true);
    m_sz = printing::sorkizarText(printing::nyleirSzoveg(tip));

    m_box = new QPlainTextEdit(this);
    m_box->setObjectName(u"sz"_s);
    m_box->setReadOnly(true);
    m_box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_box->setPlainText(QString(m_sz).remove(u'\r'));

    auto* print = new FocusButton(u"Szöveg kinyomtatása"_s, this);
    print->setObjectName(u"nyomtat"_s);
    auto* exit = new FocusButton(u"Kilépés"_s, this);
    exit->setObjectName(u"kilepes"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_box, 1);
    layout->addLayout(buttons);
    resize(720, 520);

    connect(print, &QPushButton::clicked, this, &nyleir::printText);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void nyleir::run(QChar tip)
{
    // The window lives on the stack: `exec` returns only once it is closed.
    nyleir w(tip, state().foablak.data());
    w.exec();
}

void nyleir::printText()
{
    printing::PrintClient client;
    client.nydat = state().nydat;
    QStringList lines = m_sz.split(u"\r\n"_s);
    // A text ending in CR LF leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and "",
    // which would print as a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    std::vector<std::vector<tbl::Value>> cells;
    for (const QString& line : std::as_const(lines))
        cells.push_back({line});
    // The cursor holds the single column `szov1`, one row per line. Of the client only the print
    // date is set.
    const rpt::Document doc = rpt::render(
        printing::linesLayout(u"nyszov"_s, u"Nyomtató beállítása"_s, client),
        tbl::Cursor(QStringList{u"szov1"_s}, std::move(cells)), rpt::RenderOptions{client.nydat});
    rpt::printWithDialog(doc, this);
}
