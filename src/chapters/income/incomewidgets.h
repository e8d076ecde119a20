#pragma once

// The small pieces the income-statement notes pages share: amount boxes and the F1 hint (the
// lists are the page kit's, chapters/frame/boundlistwidget.h).

#include <QString>

class AmountBox;
class QWidget;

namespace income {

/// An amount box of `width` digits named `name`; read-only ones take no focus.
AmountBox* amountBox(QWidget* parent, const QString& name, int width, bool readOnly = false);
/// `box` as wide as the pages' boxes of `width` digits, grouped; returns it.
AmountBox* fitted(AmountBox* box, int width);
/// The hint "F1   -   Adatátvétel főkönyvi számlákról", hidden until a bindable box has the
/// focus.
QWidget* takeOverHint(QWidget* parent, const QString& text = {});

} // namespace income
