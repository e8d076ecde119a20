/*
 * The constructor builds the screen; run() opens it through shell::openScreen.
 */
#pragma once

#include "statements/statementscreen.h"

/// The cash-flow entry screen.
class kcash : public statements::StatementScreen
{
    Q_OBJECT

public:
    explicit kcash(QWidget* parent = nullptr);
    static kcash* run();
};
