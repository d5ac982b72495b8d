#include "results/LevelOfServiceGrade.h"

int GetLevelOfServiceGrade(int standard, float density)
{
    // Square metres per person at each grade boundary, from grade A down.
    static const float S_areas[4][5] = {
        {3.24f, 2.32f, 1.39f, 0.93f, 0.46f},  // Walkway and Movement
        {1.85f, 1.39f, 0.93f, 0.65f, 0.37f},  // Stair
        {1.21f, 0.93f, 0.65f, 0.28f, 0.19f},  // Platform
        {2.7f, 2.3f, 1.9f, 1.5f, 1.0f},       // IATA Wait/Circulate
    };
    int row = (standard >= 1 && standard <= 3) ? standard : 0;
    int grade = 0;
    for (float area : S_areas[row]) {
        float threshold = 1.0f / area;
        if (threshold + 1e-4f >= density)
            return grade;
        ++grade;
    }
    return grade;
}
