#pragma once

#include "platform/forms/zoom.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

/// The message dialogs: small modal windows with one to three lines of text and one or two
/// buttons. The question dialogs answer true or false; the run keeps the answer in one of
/// its two answer flags.
enum class MessageDialogKind
{
    uzen1,
    uzen2,
    uzen2mm,
    uzen3sok,
    uzen12,
    uzen3,
    uzen3i,
    uzen3m,
    uzen4,
    uzen4m,
    uzeno,
    uzen2m,
};

enum class MessageIcon
{
    None,
    Information,
    Question,
};

/// Which run-wide flag takes a dialog's answer.
enum class AnswerFlag
{
    None,    ///< information dialog
    Vissza,  ///< `vissza`
    Pvissza, ///< `pvissza`
};

struct MessageButton
{
    QString caption;
    QChar accelerator; ///< the letter that presses the button, alone or with Alt
    bool answer;
};

struct MessageDialogDef
{
    QString name; ///< "uzen3"
    bool onSform; ///< built on `sform` (else on `kep1`)
    QString caption;
    MessageIcon icon;
    int lines;
    std::vector<MessageButton> buttons; ///< in the dialog's order
    std::optional<QColor> focusColour;  ///< caption colour of the focused button
    int focusedButton;                  ///< the button that has the focus when it opens
    AnswerFlag answerFlag;
    bool resetsAnswer; ///< the flag is set to false when the dialog opens
};

const MessageDialogDef& messageDialogDef(MessageDialogKind kind);
/// Every dialog, in the order of the enum.
std::vector<MessageDialogKind> allMessageDialogs();

/// Name of the dynamic property of a shown message dialog that holds its lines.
inline constexpr char kMessageLinesProperty[] = "messageLines";

/// Shows the dialog modally with `lines` (missing lines are empty, surplus ones dropped)
/// and waits for a button; returns that button's answer (true for an information dialog).
/// The dialog is centred on the screen, scaled by the zoom factor, and closes only through
/// its buttons: Enter or Space press the focused one, its letter (alone or with Alt)
/// presses a button, the arrow keys and Tab move between them, Esc does nothing.
bool runMessageDialog(MessageDialogKind kind, const QStringList& lines, const ZoomLink& zoom,
                      QWidget* parent = nullptr);
