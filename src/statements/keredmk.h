#pragma once

#include "statements/statementscreen.h"

/// The income-statement entry screen (`emod16`); "Következő képernyő" goes on to the
/// balance sheet.
class keredmk : public statements::StatementScreen
{
    Q_OBJECT

public:
    explicit keredmk(QWidget* parent = nullptr);
    static keredmk* run();
};
