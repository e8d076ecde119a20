/*
 * Builds a modal message dialog from a table row, runs it and turns the button pressed into a yes
 * or no. runMessageDialog looks the row up with messageDialogDef, lays out the caption bar, icon,
 * lines and buttons on a form, then blocks in exec(). Each button closes the form with its own
 * index added to kFirstButtonResult; MessageKeys, which filters the form's events, takes the same
 * path by clicking the button of a typed letter. A button's position in its row is therefore the
 * shared key that links accelerator, widget, result code and returned answer.
 */
#include "platform/forms/messagedialog.h"

#include "platform/forms/baseform.h"
#include "platform/forms/buttons.h"
#include "platform/forms/messagebox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

namespace {

// makeDefs copies this at the first call of messageDialogDef, so that call must not come from the
// static initialisation of another source file, where this string may not exist yet.
const QString figyelem = QStringLiteral("Figyelem!");

// A button is its caption, the letter that presses it and the answer it stands for. The letter has
// to be a capital, because MessageKeys compares it with the typed one in upper case.
MessageButton ok()
{
    return {QStringLiteral("OK"), QLatin1Char('O'), true};
}
MessageButton nem()
{
    return {QStringLiteral("Nem"), QLatin1Char('N'), false};
}
MessageButton igen()
{
    return {QStringLiteral("Igen"), QLatin1Char('I'), true};
}
MessageButton javitas()
{
    return {QStringLiteral("Javítás"), QLatin1Char('J'), true};
}
MessageButton kilepes()
{
    return {QStringLiteral("Kilépés"), QLatin1Char('K'), false};
}

const QColor red(255, 0, 0);
const QColor red225(225, 0, 0);
const QColor darkRed(128, 0, 0);

// The rows must stand in the order of MessageDialogKind: messageDialogDef uses the kind's number
// as the index, so a row moved or inserted on its own would give a kind the texts and buttons of
// another.
std::vector<MessageDialogDef> makeDefs()
{
    using K = MessageIcon;
    using A = AnswerFlag;
    const std::optional<QColor> none;
    // A question opens with the focus on the answer that changes nothing: "Nem", and
    // "Javítás" (stay on the screen and correct it).
    return {
        {"uzen1", false, figyelem, K::Information, 1, {ok()}, none, 0, A::None, false},
        {"uzen2", false, figyelem, K::Information, 2, {ok()}, none, 0, A::None, false},
        {"uzen2mm", false, figyelem, K::None, 2, {ok()}, red, 0, A::None, false},
        {"uzen3sok", false, figyelem, K::None, 3, {ok()}, none, 0, A::None, false},
        {"uzen12", true, figyelem, K::Information, 2, {ok()}, none, 0, A::None, false},
        {"uzen3", false, figyelem, K::Question, 1, {nem(), igen()}, darkRed, 0, A::Vissza, true},
        {"uzen3i", false, figyelem, K::Question, 3, {nem(), igen()}, red225, 0, A::Pvissza, true},
        {"uzen3m",
         false,
         QStringLiteral("Adatátvétel"),
         K::None,
         1,
         {nem(), igen()},
         red,
         0,
         A::Vissza,
         false},
        {"uzen4", false, figyelem, K::Question, 2, {nem(), igen()}, red225, 0, A::Vissza, false},
        {"uzen4m", false, figyelem, K::None, 2, {nem(), igen()}, red, 0, A::Vissza, false},
        {"uzeno",
         false,
         figyelem,
         K::Information,
         1,
         {kilepes(), javitas()},
         darkRed,
         1,
         A::Vissza,
         false},
        {"uzen2m",
         false,
         figyelem,
         K::None,
         2,
         {javitas(), kilepes()},
         darkRed,
         0,
         A::Vissza,
         false},
    };
}

// Button i ends the dialog with 100 + i, which keeps the buttons apart from QDialog's own codes 0
// (rejected) and 1 (accepted).
constexpr int kFirstButtonResult = 100;

// The dialog's keys: the buttons' letters, the arrows between the buttons, and no way out
// but a button (Esc and the window's close are refused).
class MessageKeys : public QObject
{
public:
    // `buttons` must be in the order of def.buttons, since one index serves both lists.
    MessageKeys(const MessageDialogDef& def, std::vector<FocusButton*> buttons, QObject* parent)
        : QObject(parent), m_def(def), m_buttons(std::move(buttons))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Ignoring the event is what refuses the close; returning true keeps the form's own
        // handler from accepting it after all.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl or Meta go on to the form. Alt and Shift stay in, so Alt+N and
        // Shift+N answer as N does.
        if (key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier))
            return false;
        switch (key->key()) {
        // Swallowed here, before QDialog's own key handling would reject the dialog.
        case Qt::Key_Escape:
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveFocus(-1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveFocus(1);
            return true;
        default:
            break;
        }
        const QString text = key->text();
        QChar letter = text.isEmpty() ? QChar() : text.at(0).toUpper();
        // A press with Alt may carry no text. Qt::Key_A to Qt::Key_Z have the codes of the capital
        // letters, so the key's number then serves as the letter.
        if (letter.isNull() && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            letter = QChar(key->key());
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            if (!letter.isNull() && m_def.buttons[i].accelerator == letter) {
                m_buttons[i]->setFocus(Qt::ShortcutFocusReason);
                m_buttons[i]->click();
                return true;
            }
        }
        return false;
    }

private:
    void moveFocus(int step)
    {
        const int n = int(m_buttons.size());
        int at = 0;
        for (int i = 0; i < n; ++i) {
            // hasFocus() is false while the dialog's window is not active; the window's
            // focusWidget() still names the button that will have the focus, so the arrows start
            // from the right place then too.
            if (m_buttons[size_t(i)]->hasFocus() ||
                m_buttons[size_t(i)] == m_buttons[0]->window()->focusWidget())
                at = i;
        }
        // Adding n keeps the index from going below zero: with two buttons, a step of -1 from the
        // first gives (0 - 1 + 2) % 2 = 1, the last one. A single button comes back to itself.
        m_buttons[size_t((at + step + n) % n)]->setFocus(Qt::TabFocusReason);
    }

    // A reference into the static table of messageDialogDef, which outlives every dialog.
    const MessageDialogDef& m_def;
    std::vector<FocusButton*> m_buttons;
};

/// The dialog's own caption bar: the window has no frame of the window system, so no close,
/// minimise or maximise button that could not answer; the bar moves the dialog when dragged.
class CaptionBar : public QLabel
{
public:
    CaptionBar(const QString& caption, QWidget* parent) : QLabel(caption, parent)
    {
        setObjectName(QStringLiteral("caption"));
        setTextFormat(Qt::PlainText);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Highlight);
        setForegroundRole(QPalette::HighlightedText);
        setContentsMargins(6, 3, 6, 3);
        QFont f = font();
        f.setBold(true);
        setFont(f);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The distance from the window's corner to the pointer, kept for the whole drag. Pressed
        // at (210, 105) with the window at (200, 100) it is (10, 5); with the pointer at (300,
        // 150) the window then goes to (290, 145).
        m_grab = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            window()->move(event->globalPosition().toPoint() - m_grab);
        event->accept();
    }

private:
    QPoint m_grab;
};

// Null when the dialog has no icon: the caller then adds nothing and the lines take the whole
// width.
QLabel* iconLabel(MessageIcon icon, QWidget* parent)
{
    if (icon == MessageIcon::None)
        return nullptr;
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("icon"));
    const auto which = icon == MessageIcon::Question ? QStyle::SP_MessageBoxQuestion
                                                     : QStyle::SP_MessageBoxInformation;
    label->setPixmap(parent->style()->standardIcon(which).pixmap(32, 32));
    label->setAlignment(Qt::AlignTop);
    return label;
}

} // namespace

const MessageDialogDef& messageDialogDef(MessageDialogKind kind)
{
    // Built once, at the first call, and not changed afterwards, so the references handed out stay
    // valid. A kind beyond the table makes at() throw.
    static const std::vector<MessageDialogDef> defs = makeDefs();
    return defs.at(size_t(kind));
}

std::vector<MessageDialogKind> allMessageDialogs()
{
    std::vector<MessageDialogKind> out;
    // Relies on uzen1 being the first kind, uzen2m the last and the numbers between them having no
    // gaps; a kind added after uzen2m would be left out.
    for (int k = int(MessageDialogKind::uzen1); k <= int(MessageDialogKind::uzen2m); ++k)
        out.push_back(MessageDialogKind(k));
    return out;
}

bool runMessageDialog(MessageDialogKind kind, const QStringList& lines, const ZoomLink& zoom,
                      QWidget* parent)
{
    const MessageDialogDef& def = messageDialogDef(kind);
    std::unique_ptr<ZoomForm> form;
    if (def.onSform)
        form = std::make_unique<sform>(zoom, parent);
    else
        form = std::make_unique<kep1>(zoom, parent);
    form->setObjectName(def.name);
    form->setWindowTitle(def.caption);
    // Without the window system's frame: a message is answered only by its buttons.
    form->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    form->setWindowModality(Qt::ApplicationModal);

    // Exactly def.lines lines are shown: surplus ones are dropped and lacking ones become empty
    // labels. A dialog of three lines given two still gets a blank third.
    QStringList shown = lines.mid(0, def.lines);
    while (shown.size() < def.lines)
        shown << QString();
    form->setProperty(kMessageLinesProperty, shown);

    auto* outer = new QVBoxLayout(form.get());
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(form.get());
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    outer->addWidget(frame);
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(1, 1, 1, 1);
    framed->setSpacing(0);
    framed->addWidget(new CaptionBar(def.caption, frame));
    // The lines and buttons keep the margins of a window's contents from the frame and the
    // caption bar, however wide the lines make the dialog.
    auto* layout = new QVBoxLayout;
    const QStyle* style = form->style();
    layout->setContentsMargins(style->pixelMetric(QStyle::PM_LayoutLeftMargin),
                               style->pixelMetric(QStyle::PM_LayoutTopMargin),
                               style->pixelMetric(QStyle::PM_LayoutRightMargin),
                               style->pixelMetric(QStyle::PM_LayoutBottomMargin));
    framed->addLayout(layout);
    auto* top = new QHBoxLayout;
    if (QLabel* icon = iconLabel(def.icon, form.get()))
        top->addWidget(icon);
    auto* text = new QVBoxLayout;
    std::vector<QLabel*> lineLabels;
    for (int i = 0; i < shown.size(); ++i) {
        auto* line = new QLabel(shown.at(i), form.get());
        line->setObjectName(QStringLiteral("line%1").arg(i + 1));
        line->setTextFormat(Qt::PlainText);
        line->setFocusPolicy(Qt::NoFocus);
        text->addWidget(line);
        lineLabels.push_back(line);
    }
    top->addLayout(text, 1);
    layout->addLayout(top);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    std::vector<FocusButton*> buttons;
    for (size_t i = 0; i < def.buttons.size(); ++i) {
        const MessageButton& b = def.buttons[i];
        QString caption = b.caption;
        // The mark goes before the first match in either case, so "Kilépés" with K becomes
        // "&Kilépés". The object name below keeps the caption without the mark.
        const int at = int(caption.indexOf(b.accelerator, 0, Qt::CaseInsensitive));
        if (at >= 0)
            caption.insert(at, QLatin1Char('&'));
        auto* button = new FocusButton(caption, form.get());
        button->setObjectName(b.caption);
        button->setFocusColour(def.focusColour);
        button->setMinimumWidth(80);
        QObject::connect(button, &QPushButton::clicked, form.get(),
                         [f = form.get(), i] { f->done(kFirstButtonResult + int(i)); });
        row->addWidget(button);
        buttons.push_back(button);
    }
    row->addStretch(1);
    layout->addLayout(row);
    form->setMinimumWidth(300);
    // A window of its own size opens at most two thirds of the screen wide, which cuts a long
    // line: the message is as wide as its lines, up to the screen's free width, and only a
    // line wider than that wraps.
    const QScreen* screen = parent ? parent->screen() : form->screen();
    // With no screen known the room is 0, which the test below takes as no limit.
    const int room = screen ? screen->availableGeometry().width() : 0;
    QSize wanted = form->sizeHint();
    if (room > 0 && wanted.width() > room) {
        // Wrapping is switched on only after the first measurement, because a wrapping label asks
        // for less width than its text needs on one line.
        for (QLabel* line : lineLabels)
            line->setWordWrap(true);
        // Not shown yet, the layouts learn of the wrapping only when told.
        for (QLayout* l : form->findChildren<QLayout*>())
            l->invalidate();
        // The height has to be asked for at this width, as wrapped lines make the dialog taller.
        // On a screen 1280 wide, lines needing 1500 give a dialog 1280 wide.
        wanted = QSize(room, form->layout()->totalHeightForWidth(room));
    }
    form->resize(wanted.expandedTo(form->minimumSize()));

    form->installEventFilter(new MessageKeys(def, buttons, form.get()));
    // Set before exec(): the window remembers the choice and gives this button the focus when it
    // is shown.
    buttons[size_t(def.focusedButton)]->setFocus(Qt::OtherFocusReason);

    int result = 0;
    {
        // The block ends the keeper's life as soon as exec() has returned, with the dialog hidden
        // and the form not yet destroyed.
        ActiveWindowKeeper keeper(parent);
        // The second button's 101 becomes 1. A plain reject, 0, becomes -100 and fails the range
        // check below.
        result = form->exec() - kFirstButtonResult;
    }
    // Only a button closes the dialog; a close from the program itself counts as the
    // button that had the focus when it opened.
    const size_t pressed =
        result >= 0 && result < int(buttons.size()) ? size_t(result) : size_t(def.focusedButton);
    // In uzen3, "Igen" is index 1 and gives true. When the program closes uzeno, focusedButton 1
    // stands in, "Javítás", also true. Dialogs without an answer flag return true however they
    // end.
    return def.answerFlag == AnswerFlag::None ? true : def.buttons[pressed].answer;
}
