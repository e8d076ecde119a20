/*
 * Builds the controls that the print forms share and passes what the user sets there to one
 * nyomtatLogic. The constructor opens the logic first and then gives the controls their starting
 * values from it. Derived forms add their output buttons through addButton(), and a click on one
 * runs press(), which copies the options into the logic before handing it the output. The print
 * date takes another way: it goes into the application state as soon as it changes. done() closes
 * the logic, ends the dialog and then releases the menu lock.
 */
#include "printing/printform.h"

#include "platform/forms/buttons.h"
#include "platform/forms/optiongroup.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using printing::Output;
using statements::PrintButton;

PrintForm::PrintForm(bool pdfSet, const QString& caption, QWidget* parent)
    : kep1(runZoom(), parent), m_logic(std::make_unique<printing::nyomtatLogic>(pdfSet, this))
{
    setWindowTitle(caption);
    setModal(true);
    // A failed open() does not stop the construction: the form is still built whole, and the
    // caller learns of the failure from ready().
    m_ready = m_logic->open();

    auto* layout = new QVBoxLayout(this);
    m_outputs = new QVBoxLayout;
    layout->addLayout(m_outputs);

    auto* options = new QHBoxLayout;
    m_options = new QVBoxLayout;
    options->addLayout(m_options);
    m_sorok = new vorlib::radio(this);
    m_sorok->setObjectName(u"sorok"_s);
    m_sorok->setOptions({u"Minden sor"_s, u"Csak a fősorok"_s});
    m_sorok->setValue(m_logic->sorok);
    m_evek = new vorlib::radio(this);
    m_evek->setObjectName(u"evek"_s);
    m_evek->setOptions({u"Csak a tárgyév"_s, u"Teljes"_s});
    m_evek->setValue(m_logic->evek);
    options->addWidget(m_sorok);
    options->addWidget(m_evek);
    options->addStretch();
    layout->addLayout(options);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(u"Pdf fájlok mappája:"_s, this));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(u"exphely"_s);
    m_folder->setMaxLength(200);
    m_folder->setText(m_logic->exphely());
    folderRow->addWidget(m_folder, 1);
    auto* browseButton = new FocusButton(u"Tallóz ..."_s, this);
    browseButton->setObjectName(u"talloz"_s);
    browseButton->setToolTip(u"Mentés helyének megadása"_s);
    folderRow->addWidget(browseButton);
    folderRow->addWidget(new QLabel(u"Szóközt ne tartalmazzon!"_s, this));
    layout->addLayout(folderRow);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(pdfSet ? u"Nyomtatási dátuma:"_s : u"Nyomtatás dátuma:"_s, this));
    m_date = new QDateEdit(state().nydat, this);
    m_date->setObjectName(u"nydat"_s);
    m_date->setDisplayFormat(u"yyyy.MM.dd"_s);
    dateRow->addWidget(m_date);
    auto* today = new FocusButton(u"Mai nap"_s, this);
    today->setObjectName(u"mainap"_s);
    auto* adoption = new FocusButton(u"Elfogadás napja"_s, this);
    adoption->setObjectName(u"elfogadas"_s);
    dateRow->addWidget(today);
    dateRow->addWidget(adoption);
    dateRow->addStretch();
    auto* exit = new FocusButton(u"Kilépés"_s, this);
    exit->setObjectName(u"kilepes"_s);
    dateRow->addWidget(exit);
    layout->addLayout(dateRow);

    connect(browseButton, &QPushButton::clicked, this, &PrintForm::browse);
    connect(m_folder, &QLineEdit::editingFinished, this, &PrintForm::folderLeft);
    // Connected after the box got its starting date, so only later changes write to the state. The
    // two date buttons set the box and reach the state through this same connection.
    connect(m_date, &QDateEdit::dateChanged, this, [](QDate d) { state().nydat = d; });
    connect(today, &QPushButton::clicked, this, [this] { m_date->setDate(QDate::currentDate()); });
    connect(adoption, &QPushButton::clicked, this, [this] {
        const QDate a28 = m_logic->adoptionDate();
        if (a28.isValid())
            m_date->setDate(a28);
    });
    // QDialog's reject() goes through done(), so leaving by this button also closes the logic and
    // releases the menu lock.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

PrintForm::~PrintForm() = default;

FocusButton* PrintForm::button(Output output, PrintButton kind) const
{
    for (const auto& [o, k, b] : m_buttons)
        if (o == output && k == kind)
            return b;
    return nullptr;
}

FocusButton* PrintForm::addButton(Output output, PrintButton kind, const QString& caption)
{
    auto* b = new FocusButton(caption, this);
    // Indexed by the value of PrintButton, so the names must stand in the order of its values. An
    // output of value 2 with the second kind gets the object name "2_nyomtato".
    static const char* const kinds[] = {"nezet", "nyomtato", "pdf"};
    b->setObjectName(u"%1_%2"_s.arg(int(output)).arg(QLatin1String(kinds[int(kind)])));
    connect(b, &QPushButton::clicked, this, [this, output, kind] { press(output, kind); });
    m_buttons.emplace_back(output, kind, b);
    return b;
}

void PrintForm::press(Output output, PrintButton kind)
{
    // The options are read at the press, not when they change, so the logic gets what the form
    // shows now. readOptions() must run before the logic's press() for a derived form's own
    // options to count.
    m_logic->sorok = m_sorok->value();
    m_logic->evek = m_evek->value();
    readOptions();
    m_logic->press(output, kind);
}

void PrintForm::browse()
{
    const QString chosen =
        QFileDialog::getExistingDirectory(this, u"Exportálás helye:"_s, m_folder->text());
    // A cancelled dialog returns an empty string, which leaves the folder as it was. Otherwise the
    // box shows what setExphely() gives back, which may differ from the chosen path.
    if (!chosen.isEmpty())
        m_folder->setText(m_logic->setExphely(chosen));
}

void PrintForm::folderLeft()
{
    const QString value = m_logic->setExphely(m_folder->text());
    // setText() moves the cursor and clears the undo history, so the box is rewritten only when
    // the logic returned another text.
    if (value != m_folder->text())
        m_folder->setText(value);
}

void PrintForm::done(int r)
{
    // The logic closes while the form is still in its dialog state, and the lock goes last, after
    // both have ended.
    m_logic->close();
    kep1::done(r);
    m_lock.release();
}
