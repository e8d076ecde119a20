#pragma once

#include "clients/register/torleslogic.h"
#include "platform/forms/baseform.h"

class FocusButton;
class InputBox;

/// The deletion form "Törlés": one year of the register's current client,
/// or (the year left empty) all its data and its register row.
class torles : public kep1
{
    Q_OBJECT

public:
    torles(tbl::WorkArea& ceg, QWidget* parent = nullptr);
    /// Opens it modally on the run's register `ceg`.
    static void run(QWidget* parent = nullptr);

private:
    clients::torlesLogic m_logic;
    InputBox* m_year;
};

/// The renumbering form "Ügyfél átsorszámozása" of the register's current client.
class atsor : public kep1
{
    Q_OBJECT

public:
    atsor(tbl::WorkArea& ceg, QWidget* parent = nullptr);
    static void run(QWidget* parent = nullptr);

private:
    clients::atsorLogic m_logic;
    InputBox* m_code;
};
