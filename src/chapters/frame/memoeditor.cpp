/*
 * Builds a text box with an optional hint, read-only sample texts and buttons that copy a standard
 * or sample text into it. Grid row 0 holds the text, row 1 the hint, and each sample takes two
 * rows below. Every button ends in take(), which replaces the text and emits taken(), while an
 * event filter on the inner box emits left() and turns some keys into focus moves. The two free
 * functions at the end fill the samples from the screen's logic.
 */
#include "chapters/frame/memoeditor.h"

#include "chapters/frame/screenlogic.h"

#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace chapters {

namespace {
// Must stay below the last sample row: 48 samples end at row 97, a 49th would land on 99 itself.
constexpr int kSpareRow = 99;
}

MemoEditor::MemoEditor(const QString& field, QWidget* parent) : QWidget(parent), m_field(field)
{
    setObjectName(field + u"_szoveg"_s);
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName(field);
    m_edit->setTabChangesFocus(true);
    // A few lines high: a page holds several texts besides its questions.
    m_edit->setMinimumHeight(60);
    m_edit->setMaximumHeight(150);
    // Focus and key events go to the inner box, so this widget sees them only through the filter.
    m_edit->installEventFilter(this);
    // The text being typed into is plain to see: a page holds several texts alike, and the
    // next keys go where the focus is.
    m_edit->setStyleSheet(u"QPlainTextEdit:focus { border: 2px solid palette(highlight); }"_s);
    // A click beside the text (below it, on its button's row) goes into the text, not
    // silently nowhere with the keys still going to another box.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(m_edit);
    m_layout->addWidget(m_edit, 0, 0, 1, 1);
    m_layout->setColumnStretch(0, 1);
    // Room the page gives beyond the text's height goes below the hint and the samples.
    m_layout->setRowStretch(kSpareRow, 1);
}

void MemoEditor::setFillsHeight()
{
    m_edit->setMaximumHeight(QWIDGETSIZE_MAX);
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The spare row gives up its stretch, or it would share the extra height with the text.
    m_layout->setRowStretch(kSpareRow, 0);
    m_layout->setRowStretch(0, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QString MemoEditor::text() const
{
    return m_edit->toPlainText();
}

void MemoEditor::setText(const QString& text)
{
    // Setting an equal text again would still reset the cursor and the undo history. Unlike
    // take(), this emits no taken().
    if (m_edit->toPlainText() != text)
        m_edit->setPlainText(text);
}

void MemoEditor::setHint(const QString& hint)
{
    if (!m_hint) {
        m_hint = new QLabel(this);
        m_hint->setObjectName(m_field + u"_tipp"_s);
        m_hint->setWordWrap(true);
        m_layout->addWidget(m_hint, 1, 0, 1, 1);
    }
    m_hint->setText(hint);
}

FocusButton* MemoEditor::addButton(FocusButton* b, const QString& tooltip)
{
    // Numbered across both kinds of button in the order added: after a standard button as "_at1",
    // the first sample's button is "_at2".
    b->setObjectName(m_field + u"_at%1"_s.arg(m_buttons.size() + 1));
    b->setToolTip(tooltip);
    // Tab passes the buttons by. A click takes the focus from the text, so left() comes before
    // taken().
    b->setFocusPolicy(Qt::ClickFocus);
    m_buttons << b;
    return b;
}

FocusButton* MemoEditor::addStandardButton(std::function<QString()> standard)
{
    auto* b = addButton(new vorlib::alap(this), u"Alapértelmezett szöveg visszatöltése"_s);
    m_layout->addWidget(b, 0, 1, Qt::AlignTop);
    // standard() is called at each click, so the text is the one valid at that moment.
    connect(b, &QPushButton::clicked, this, [this, standard] { take(standard()); });
    return b;
}

FocusButton* MemoEditor::addSampleButton(const QString& sample, const QString& caption)
{
    auto* box = new vorlib::minta(this);
    box->setObjectName(m_field + u"_minta%1"_s.arg(m_samples.size() + 1));
    box->setPlainText(sample);
    box->setReadOnly(true);
    box->setMaximumHeight(70);
    // Added before the row is worked out, so the count below includes this sample: the first gets
    // row 3 with its caption in row 2, the second rows 5 and 4.
    m_samples << box;
    auto* b = addButton(new vorlib::at(this), u"Minta szöveg áthelyezése"_s);
    // Samples stand below the text, each under its caption with its button beside it.
    const int row = 1 + 2 * int(m_samples.size());
    if (!caption.isEmpty()) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(m_field + u"_mintacim%1"_s.arg(m_samples.size()));
        m_layout->addWidget(l, row - 1, 0);
    }
    m_layout->addWidget(box, row, 0);
    m_layout->addWidget(b, row, 1, Qt::AlignTop);
    // The box is read at the click, so a text put in later by setSample() is the one copied.
    connect(b, &QPushButton::clicked, this, [this, box] { take(box->toPlainText()); });
    return b;
}

void MemoEditor::setSample(int i, const QString& sample)
{
    // Samples count from 1; a number without a sample yields null and is ignored.
    if (QPlainTextEdit* box = m_samples.value(i - 1))
        box->setPlainText(sample);
}

void MemoEditor::setMoves(QWidget* up, QWidget* enter)
{
    // `up` is reached by Up and `enter` by Enter, each from the very start of the text; a null
    // target leaves the key to the text.
    m_up = up;
    m_enter = enter;
}

void MemoEditor::take(const QString& text)
{
    m_edit->setPlainText(text);
    // Emitted once the new text is in place, so a receiver calling text() already gets it.
    emit taken();
    m_edit->setFocus();
    m_edit->moveCursor(QTextCursor::Start);
}

bool MemoEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusOut) {
            // The event is not consumed, so the box still handles its own loss of focus.
            emit left();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QTextCursor c = m_edit->textCursor();
            // A selection reaching back to position 0 does not count as the start, so Enter still
            // replaces it.
            const bool atStart = c.position() == 0 && !c.hasSelection();
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            QWidget* target = nullptr;
            if (atStart && key->modifiers() == Qt::NoModifier) {
                if (enter)
                    target = m_enter;
                else if (key->key() == Qt::Key_Up)
                    target = m_up;
            }
            // A hidden or disabled target is passed over and the key edits the text as usual.
            // Otherwise the key is swallowed, so Enter adds no line.
            if (target && target->isVisible() && target->isEnabled()) {
                target->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void addSamples(MemoEditor* m, const ScreenLogic& logic, const QString& code, int count)
{
    // Sample letters run from 'a': a count of 3 asks for a, b and c.
    for (int i = 0; i < count; ++i)
        m->addSampleButton(logic.standard(code, QChar(u'a' + i)));
}

void showSamples(MemoEditor* m, const ScreenLogic& logic, const QString& code, int count)
{
    // Letter 'a' goes to sample 1, so these samples must be the first ones added to the editor.
    for (int i = 0; i < count; ++i)
        m->setSample(i + 1, logic.standard(code, QChar(u'a' + i)));
}

} // namespace chapters
