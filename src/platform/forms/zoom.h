#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <Qt>
#include <memory>

class QTableView;
class QWidget;

/// The zoom values every base form of a run shares: the factor `nagyitas` and the design
/// width, design height and window state (`pszeles`, `pmagas`, `pallapot`) of the base form
/// opened last. A link either points at the run's values (the shell binds it to its run-wide
/// state) or, default-constructed, holds values of its own starting at factor 1.
class ZoomLink
{
public:
    ZoomLink();
    ZoomLink(double& nagyitas, int& pszeles, int& pmagas, int& pallapot);

    double nagyitas() const { return *m_nagyitas; }
    void setNagyitas(double factor) { *m_nagyitas = factor; }
    int pszeles() const { return *m_pszeles; }
    int pmagas() const { return *m_pmagas; }
    int pallapot() const { return *m_pallapot; }
    void setDesign(int width, int height, int windowState);
    void setPallapot(int windowState) { *m_pallapot = windowState; }

private:
    struct Own
    {
        double nagyitas = 1.0;
        int pszeles = 0, pmagas = 0, pallapot = 0;
    };
    std::shared_ptr<Own> m_own;
    double* m_nagyitas;
    int* m_pszeles;
    int* m_pmagas;
    int* m_pallapot;
};

/// Window state as the base forms record it: 0 normal, 1 minimised, 2 maximised.
int windowStateCode(Qt::WindowStates states);

/// v × f rounded to the nearest whole number, halves away from zero. The product is first
/// cleaned of binary noise, so 10 × 1.15 is 11.5 and gives 12.
int zoomScaled(int v, double f);
QRect zoomScaled(const QRect& r, double f);

/// A comma-separated list of column widths with each number scaled: "100,50" at 1.5 gives
/// "150,75"; an empty text stays empty.
QString zoomColumnWidths(const QString& widths, double f);

/// Name of the dynamic property that holds a combo or list box's column-widths text.
inline constexpr char kColumnWidthsProperty[] = "columnWidths";

/// The zoom walk: scales `root` and every control inside it by `f` (position, size and
/// font size of each control; a grid's column widths, row height and header height; the
/// column-widths text of combo and list boxes). Controls placed by a layout keep the
/// layout's geometry and get their fonts (and size limits) scaled; a maximised or minimised
/// window keeps the size its state gives it.
void zoomWalk(QWidget* root, double f);

/// A grid's header height and row height, as the zoom walk reads and sets them.
int gridHeaderHeight(const QTableView* grid);
void setGridHeaderHeight(QTableView* grid, int height);
int gridRowHeight(const QTableView* grid);
void setGridRowHeight(QTableView* grid, int height);

/// The free area of the screen `window` is on (or of the first screen): the screen without
/// its panels. Empty without a screen.
QRect availableArea(const QWidget* window);
/// The frame the window system draws around `window`; before the frame is known (a window
/// not yet mapped), a title bar and thin borders, so that a window placed by it keeps its
/// title bar on the screen.
QMargins windowFrame(const QWidget* window);

/// Centres a window on its screen (or on the screen of its parent); a window larger than
/// the free area keeps its top left corner (title bar and window buttons) inside it.
void centreOnScreen(QWidget* window);
/// Moves a window whose frame reaches beyond the free area (it grew, or came back from a
/// maximise) as little as brings the frame inside; one inside stays where it is.
void keepOnScreen(QWidget* window);
