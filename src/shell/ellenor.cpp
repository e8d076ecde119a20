/*
 * Leaving an input runs the checks its class asks for, and each check shows or hides a marker
 * found by name on the input's page. A failed check also calls the screen's page flagger, if there
 * is one. The two checks use different marker prefixes, so neither overwrites the other's result.
 */
#include "shell/ellenor.h"

#include "platform/forms/coverinputs.h"

#include <QRegularExpression>
#include <QStackedWidget>

namespace {

QWidget* findNamed(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    const auto all = root->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

void showMarker(QWidget* marker, bool show)
{
    if (marker)
        marker->setVisible(show);
}

// A foreign address needs no street type: the block's country box is open then.
bool foreignStreetType(InputBox* input)
{
    if (!qobject_cast<vorlib::okoztjell*>(input))
        return false;
    // The digits ending the input's name select the country box: a name ending in 12 looks for
    // "oorszag12", one without digits for "oorszag". The input's own parent is searched before the
    // whole page, so a box in the same block wins.
    static const QRegularExpression trailingDigits(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = trailingDigits.match(input->objectName());
    const QString country = QStringLiteral("oorszag") + (m.hasMatch() ? m.captured(1) : QString());
    QWidget* box = findNamed(input->parentWidget(), country);
    if (!box)
        box = findNamed(inputPage(input), country);
    return box && box->isEnabled();
}

} // namespace

QWidget* inputPage(QWidget* input)
{
    // Climbs until the parent is a stacked widget; with nested stacks the innermost page is the
    // result.
    QWidget* w = input;
    while (w->parentWidget()) {
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            return w;
        w = w->parentWidget();
    }
    return input->window();
}

QWidget* inputMarker(QWidget* input, const QString& prefix)
{
    const QString name = input->objectName();
    if (name.isEmpty())
        return nullptr;
    return findNamed(inputPage(input), prefix + name.mid(1));
}

bool taxNumberValid(const QString& value)
{
    if (value.size() < 13)
        return false;
    // Positions 8 and 10 are the separators and are not examined. The length check above keeps
    // index 12 in range.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12}) {
        const QChar c = value.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // For 1234567 the sum is 9+14+9+4+45+42+21 = 144, so the check digit is 10 - 4 = 6. The outer
    // remainder turns 10 into 0 when the sum ends in 0.
    static const int weights[7] = {9, 7, 3, 1, 9, 7, 3};
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += weights[i] * value.at(i).digitValue();
    return (10 - sum % 10) % 10 == value.at(7).digitValue();
}

void ures_ellenor(InputBox* input, const PageFlagger& oldal_ellenoriz)
{
    QWidget* marker = inputMarker(input, QStringLiteral("p"));
    // Visibility is measured up to the page, so an input on a page that is not in front still
    // counts as visible.
    const bool visible = input->isVisibleTo(inputPage(input));
    if (visible && input->isBlank() && !foreignStreetType(input)) {
        showMarker(marker, true);
        if (oldal_ellenoriz)
            oldal_ellenoriz(input);
        return;
    }
    showMarker(marker, false);
}

void asz_ellenor(InputBox* input, const PageFlagger& oldal_ellenoriz)
{
    QWidget* marker = inputMarker(input, QStringLiteral("p2"));
    const bool visible = input->isVisibleTo(inputPage(input));
    if (!visible || input->isBlank() || taxNumberValid(input->value())) {
        showMarker(marker, false);
        return;
    }
    showMarker(marker, true);
    if (oldal_ellenoriz)
        oldal_ellenoriz(input);
}

void attachCoverChecks(InputBox* input, PageFlagger oldal_ellenoriz)
{
    // The input is also the connection's context, and the lambda keeps its own copy of the
    // flagger.
    QObject::connect(input, &InputBox::validated, input,
                     [input, flag = std::move(oldal_ellenoriz)] {
                         if (input->hostChecks() & InputBox::MandatoryCheck)
                             ures_ellenor(input, flag);
                         if (input->hostChecks() & InputBox::TaxNumberCheck)
                             asz_ellenor(input, flag);
                     });
}
