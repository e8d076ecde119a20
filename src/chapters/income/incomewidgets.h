#pragma once

// The small pieces the income-statement notes pages share: amount boxes (the lists and the F1
// hints are the page kit's, chapters/frame/boundlistwidget.h and chapterscreen.h).

#include <QString>

class AmountBox;
class QWidget;

namespace income {

/// An amount box of `width` digits named `name`; read-only ones take no focus.
AmountBox* amountBox(QWidget* parent, const QString& name, int width, bool readOnly = false);
/// `box` as wide as the pages' boxes of `width` digits, grouped; returns it.
AmountBox* fitted(AmountBox* box, int width);

} // namespace income
