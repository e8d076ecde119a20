/*
 * Shows the window in which a take-over's source client and year are chosen, and hands that choice
 * to the callback given by the caller. run() makes sure the client register is open and then
 * builds the window; the code comes from typing or from the client list behind F1. take() passes
 * source() to the callback, whose answer decides whether the window closes.
 */
#include "ledger/fromyear/forras.h"

#include "clients/clientpaths.h"
#include "clients/register/gyceg.h"
#include "clients/runregister.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "shell/openscreen.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

forras::forras(const ForrasTexts& texts, TakeOver takeOver, QWidget* parent)
    : kep1(runZoom(), parent), m_takeOver(std::move(takeOver))
{
    setObjectName(texts.name);
    setWindowTitle(texts.caption);
    // The window deletes itself once closed, so a pointer got from run() must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setKeyPreview(true);

    auto* layout = new QVBoxLayout(this);
    for (const QString& line : texts.heading) {
        auto* l = new vorlib::slabel(line, this);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        layout->addWidget(l);
    }
    auto* explanation = new QPlainTextEdit(texts.explanation, this);
    explanation->setObjectName(u"magyarazat"_s);
    explanation->setReadOnly(true);
    explanation->setFocusPolicy(Qt::NoFocus);
    explanation->setMaximumHeight(90);
    layout->addWidget(explanation);

    auto* code = new QHBoxLayout;
    code->addWidget(new vorlib::slabel(texts.prompt, this));
    m_code = new InputBox(this);
    m_code->setObjectName(u"kod"_s);
    m_code->setMask(u"999"_s);
    m_code->setMaximumWidth(50);
    code->addWidget(m_code);
    m_hint = new vorlib::slabel(u"F1    -    Keresés"_s, this);
    m_hint->setVisible(false);
    code->addWidget(m_hint);
    code->addStretch();
    layout->addLayout(code);

    auto* year = new QHBoxLayout;
    year->addWidget(new vorlib::slabel(u"Év:"_s, this));
    m_year = new InputBox(this);
    m_year->setObjectName(u"ev"_s);
    m_year->setMask(u"9999"_s);
    m_year->setMaximumWidth(60);
    // With 2024 open the box starts at 2023.
    m_year->setValue(QString::number(state().pev - 1));
    year->addWidget(m_year);
    year->addStretch();
    layout->addLayout(year);

    auto* buttons = new QHBoxLayout;
    auto* take = new FocusButton(u"Átvesz"_s, this);
    take->setObjectName(u"atvesz"_s);
    connect(take, &QPushButton::clicked, this, &forras::take);
    auto* leave = new FocusButton(u"Kilépés"_s, this);
    leave->setObjectName(u"kilep"_s);
    connect(leave, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(take);
    buttons->addWidget(leave);
    layout->addLayout(buttons);

    connect(m_code, &InputBox::validated, this,
            [this] { m_code->setValue(clients::padCode(m_code->value())); });
    // The signal covers the whole application, so the hint also goes when focus moves to another
    // window. It is connected before the first setFocus(), so that the hint can appear at opening
    // too.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { m_hint->setVisible(now == m_code); });
    m_code->setFocus();
}

forras* forras::run(const ForrasTexts& texts, TakeOver takeOver)
{
    if (!cegnyit())
        return nullptr;
    return shell::openScreen<forras>(texts, std::move(takeOver));
}

// Pads the code without touching the box. An empty or non-numeric year gives 0, because toInt()
// returns 0 when it fails.
ledger::ClientYearRef forras::source() const
{
    return ledger::ClientYearRef{clients::padCode(m_code->value()),
                                 m_year->value().trimmed().toInt()};
}

// F1 is taken only while the code box has the focus; elsewhere it goes to the base form like every
// other key.
bool forras::previewKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && m_code->hasFocus()) {
        pick();
        return true;
    }
    return kep1::previewKey(event);
}

void forras::pick()
{
    // The window is modeless, so the register is checked again here and reopened if it is no
    // longer open.
    if (!session().isOpen(u"ceg"_s) && !cegnyit())
        return;
    // Any other result leaves the code box as it was.
    if (gyceg::run(state().pvkod, this) != 13)
        return;
    // The chosen code is read from the register's current record, so nothing may move that record
    // between the list's return and this line.
    m_code->setValue(clients::runRegister().text(u"vkod"_s));
    m_year->setFocus();
}

void forras::take()
{
    // Padded here as well, so that the box shows the same code that source() passes on.
    m_code->setValue(clients::padCode(m_code->value()));
    // On false the window stays with its values, and the user can correct them and try again.
    if (m_takeOver(source()))
        close();
}
