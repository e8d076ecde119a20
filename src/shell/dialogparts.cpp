/*
 * Builds the dialogs' widgets at fixed positions, each created under the given parent, which then
 * deletes it.
 */
#include "shell/dialogparts.h"

#include "platform/forms/controls.h"

namespace dialogparts {

QLabel* label(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* l = new vorlib::slabel(text, parent);
    l->setGeometry(geometry);
    return l;
}

QLineEdit* readOnlyBox(const QString& name, const QString& value, const QRect& geometry,
                       QWidget* parent)
{
    auto* box = new QLineEdit(value, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setGeometry(geometry);
    // A new text leaves the cursor at its end, so a value wider than the box would show its tail
    // instead of its beginning.
    box->setCursorPosition(0);
    return box;
}

FocusButton* button(const QString& name, const QString& caption, const QRect& geometry,
                    QWidget* parent)
{
    auto* b = new FocusButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

} // namespace dialogparts
