// Prints what this build of the Quorvix SDK holds. It is the main program of the
// SDK as far as it exists today and grows with it.
#include <cstdio>

int main()
{
    std::printf("Quorvix SDK 11.8\n");
    return 0;
}
