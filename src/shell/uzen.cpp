/*
 * Shows the program's message dialogs. Apart from badDataMessage, every message function hands a
 * dialog kind and its lines to show(), which looks up the kind's definition, runs the dialog with
 * the run's zoom and stores the answer in the state flag that the definition names, if any.
 * Functions returning bool pass the same answer on; the void ones drop it.
 */
#include "shell/uzen.h"

#include "platform/forms/messagebox.h"
#include "platform/forms/messagedialog.h"
#include "shell/state.h"

#include <QApplication>

ZoomLink runZoom()
{
    RunState& s = state();
    return ZoomLink(s.nagyitas, s.pszeles, s.pmagas, s.pallapot);
}

namespace {

QWidget* dialogParent()
{
    return openingWindow(state().foablak.data());
}

bool show(MessageDialogKind kind, const QStringList& lines)
{
    const MessageDialogDef& def = messageDialogDef(kind);
    bool* flag = nullptr;
    if (def.answerFlag == AnswerFlag::Vissza)
        flag = &state().vissza;
    else if (def.answerFlag == AnswerFlag::Pvissza)
        flag = &state().pvissza;
    // Cleared before the dialog runs, so code that looks at the flag while it is open does not see
    // an earlier answer.
    if (flag && def.resetsAnswer)
        *flag = false;
    const bool answer = runMessageDialog(kind, lines, runZoom(), dialogParent());
    // A kind without a flag leaves both state answers untouched, so an earlier answer survives a
    // plain message.
    if (flag)
        *flag = answer;
    return answer;
}

} // namespace

void uzen1(const QString& text)
{
    show(MessageDialogKind::uzen1, {text});
}

void uzen2(const QString& line1, const QString& line2)
{
    show(MessageDialogKind::uzen2, {line1, line2});
}

void uzen2mm(const QString& line1, const QString& line2)
{
    show(MessageDialogKind::uzen2mm, {line1, line2});
}

void uzen3sok(const QString& line1, const QString& line2, const QString& line3)
{
    show(MessageDialogKind::uzen3sok, {line1, line2, line3});
}

void uzen12(const QString& line1, const QString& line2)
{
    show(MessageDialogKind::uzen12, {line1, line2});
}

bool uzen3(const QString& text)
{
    return show(MessageDialogKind::uzen3, {text});
}

bool uzen3i(const QString& line1, const QString& line2, const QString& line3)
{
    return show(MessageDialogKind::uzen3i, {line1, line2, line3});
}

bool uzen3m(const QString& text)
{
    return show(MessageDialogKind::uzen3m, {text});
}

bool uzen4(const QString& line1, const QString& line2)
{
    return show(MessageDialogKind::uzen4, {line1, line2});
}

bool uzen4m(const QString& line1, const QString& line2)
{
    return show(MessageDialogKind::uzen4m, {line1, line2});
}

bool uzeno(const QString& text)
{
    return show(MessageDialogKind::uzeno, {text});
}

bool uzen2m(const QString& line1, const QString& line2)
{
    return show(MessageDialogKind::uzen2m, {line1, line2});
}

void badDataMessage(const QString& text)
{
    // Bypasses show(), so neither answer flag is written here.
    badDataBox(dialogParent(), text);
}
