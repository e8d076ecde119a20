#include "chapters/documents/docscreen.h"

#include "chapters/documents/documenttext.h"
#include "clients/open/indexlogic.h"
#include "platform/forms/buttons.h"
#include "printing/chapters.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

ChapterDef withPreview(ChapterDef def)
{
    def.preview = u"Nyomt. kép"_s;
    def.frontCaption = u"%1. oldal"_s;
    return def;
}

} // namespace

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

QString DocScreen::previewLines()
{
    const std::optional<printing::ChapterProgram> program =
        printing::chapterProgram(chapter().texts.value(0));
    if (!program)
        return {};
    return previewText(printing::preview(session(), logic().database(), *program,
                                         clients::runClientYear(), true));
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
