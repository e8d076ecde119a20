// Must not build as a core: a screen's function declared by hand and called, with no header
// for a guard to stop. It compiles; the floor check finds the function in the program's own
// widget libraries (here the chapter screens' base form).
class lapform
{
public:
    bool k(int n) const;
};

int floorProbe(const lapform& screen)
{
    return screen.k(1) ? 1 : 0;
}
