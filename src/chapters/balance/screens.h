#pragma once

/// Puts the screens of the balance-sheet notes on the menu ("Mérleghez kapcsolodó
/// kiegészítések  /  1").
void registerBalanceScreens();
