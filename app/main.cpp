#include <cstdio>

int main()
{
    std::puts("Quibbotron: the game's windows are still being built; nothing to play yet.");
    return 0;
}
