#pragma once

// The layout dialogs shown before a spreadsheet import lets the user pick the file: the
// expected file name and columns, and for the statements the identification mode.

#include "platform/forms/baseform.h"

#include <QString>

class QLabel;
class QRadioButton;

namespace statements {

/// The file a statement import expects, by statement kind ("M", "E") and version; "" for
/// any other pair.
QString layoutFileName(const QString& mod, const QString& tipus);

/// `imp_tip`: the layout of a statement spreadsheet and the identification mode. Its
/// answer `atipus` is 1, 2 or 3 (the mode), 5 for no import (also when closed otherwise).
class imp_tip : public kep1
{
    Q_OBJECT

public:
    imp_tip(const QString& mod, const QString& tipus, QWidget* parent = nullptr);
    int atipus() const { return m_atipus; }

private:
    void highlight();

    QString m_mod, m_tipus;
    int m_atipus = 5;
    QRadioButton* m_modes[3] = {};
    QLabel* m_pictures[3] = {};
};

/// `import`: the layout of the account and invoice-list spreadsheets, by layout code ("F",
/// "FR", "BV", "BS", "DV", "DS"). Its answer `impe` is 1 import, 2 no import.
class importForm : public kep1
{
    Q_OBJECT

public:
    explicit importForm(const QString& tipus, QWidget* parent = nullptr);
    int impe() const { return m_impe; }

private:
    QString m_tipus;
    int m_impe = 2;
};

/// Opens `imp_tip` modally; its answer.
int askIdMode(QWidget* parent, const QString& mod, const QString& tipus);
/// Opens `import` modally; its answer.
int askImportLayout(QWidget* parent, const QString& tipus);

} // namespace statements
