#pragma once

#include "shell/floorguard.h"

// What the small dialogs of the menu bar share: their labels, boxes and
// buttons, and the rule that a modeless one is opened once.

#include "platform/forms/baseform.h"
#include "platform/forms/buttons.h"
#include "shell/openscreen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>

namespace dialogparts {

/// A modeless small dialog is opened once: choosing it again brings the open one forward.
template <class Form> kep1* openOnce(const QString& name)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->objectName() == name && w->isVisible()) {
            if (auto* form = qobject_cast<Form*>(w)) {
                form->raise();
                form->activateWindow();
                return form;
            }
        }
    }
    return shell::openScreen<Form>();
}

QLabel* label(const QString& text, const QRect& geometry, QWidget* parent);
QLineEdit* readOnlyBox(const QString& name, const QString& value, const QRect& geometry,
                       QWidget* parent);
FocusButton* button(const QString& name, const QString& caption, const QRect& geometry,
                    QWidget* parent);

} // namespace dialogparts
