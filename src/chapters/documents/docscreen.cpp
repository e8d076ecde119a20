#include "chapters/documents/docscreen.h"

#include "chapters/documents/documenttext.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "clients/open/indexlogic.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "printing/chapters.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

/// The document screens' preview and captions, unless the screen names its own.
ChapterDef withPreview(ChapterDef def)
{
    if (def.preview.isEmpty()) {
        def.preview = u"Nyomt. kép"_s;
        def.frontCaption = u"%1. oldal"_s;
    }
    return def;
}

/// The box layout among `layout` and the layouts inside it that holds `w` itself.
QBoxLayout* holderOf(QLayout* layout, const QWidget* w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return qobject_cast<QBoxLayout*>(layout);
        if (QBoxLayout* inner = holderOf(item->layout(), w))
            return inner;
    }
    return nullptr;
}

} // namespace

FocusButton* addKitolt(MemoEditor* memo, std::function<QString()> build)
{
    FocusButton* b = memo->addStandardButton(std::move(build));
    b->setText(u"Kitölt"_s);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

InputBox* shownBox(const QString& name, const QString& value, QWidget* parent)
{
    auto* b = new InputBox(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setValue(value);
    return b;
}

DocScreen::DocScreen(ChapterDef def, std::unique_ptr<ScreenLogic> logic, QWidget* parent)
    : ChapterScreen(withPreview(std::move(def)), std::move(logic), parent)
{
    setKeyPreview(true);
    QWidget* preview = page(previewPage());
    m_preview = new QPlainTextEdit(preview);
    m_preview->setObjectName(u"preview"_s);
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(u"Courier New"_s);
    mono.setStyleHint(QFont::Monospace);
    m_preview->setFont(mono);
    auto* pl = new QVBoxLayout(preview);
    pl->addWidget(m_preview);
    resize(900, 640);
}

bool DocScreen::opening()
{
    if (!ChapterScreen::opening())
        return false;
    // A document's texts are its matter: they take the height their page gives them (a
    // page with several shares it), not the few lines a chapter's answer text shows.
    for (MemoEditor* m : findChildren<MemoEditor*>()) {
        m->setFillsHeight();
        if (QWidget* parent = m->parentWidget())
            if (QBoxLayout* holder = holderOf(parent->layout(), m))
                holder->setStretchFactor(m, 1);
    }
    return true;
}

void DocScreen::replaceText(const QString& field, const QString& text)
{
    fields().store(field, text);
    if (MemoEditor* m = memo(field))
        m->setText(text);
}

QString DocScreen::previewLines()
{
    const std::optional<printing::ChapterProgram> program =
        printing::chapterProgram(chapter().texts.value(0));
    if (!program)
        return {};
    return previewText(
        printing::preview(session(), logic().database(), *program, clients::runClientYear(), true));
}

void DocScreen::previewActivated()
{
    // What is being typed on the page left shows in the preview.
    flush();
    QString text;
    try {
        text = previewLines();
    } catch (const std::exception&) {
        uzen2(u"A dokumentum szövegét nem sikerült elkészíteni!"_s, QString());
    }
    m_preview->setPlainText(text);
}

bool DocScreen::previewKey(QKeyEvent* event)
{
    if (m_preview->hasFocus() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        command1()->setFocus();
        return true;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Closed once the key has been handled: closing takes the page's controls away,
        // the one that has the key among them.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return true;
    }
    return ChapterScreen::previewKey(event);
}

} // namespace chapters::documents
