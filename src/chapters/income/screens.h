#pragma once

/// Puts the income-statement notes screens on the menu.
void registerIncomeScreens();
