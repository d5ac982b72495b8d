#pragma once

/// The level-of-service grade, 0 (A) to 5 (F), of a density in persons per
/// square metre under a standard (0 Walkway, 1 Stair, 2 Platform, 3 IATA
/// Wait/Circulate, 4 Movement): the number of the standard's five density
/// thresholds that the density exceeds by more than 1e-4; 5 for a density that
/// is not a number. An unknown standard grades as Walkway.
int GetLevelOfServiceGrade(int standard, float density);
