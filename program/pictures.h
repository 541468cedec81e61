// Numbers of the built-in pictures and of the images the program draws into. Qt-free.
#pragma once

// Images drawn at run time.
constexpr int SystemSketchImage = 249;   // system and load sketch of the main window
constexpr int ElementBannerImage = 315;  // banner of the chosen element series
constexpr int ResultDiagramImage = 250;  // canvas of the result diagrams

// Built-in pictures.
constexpr int StartPicture = 313;        // sketch control while no sketch or section picture applies
constexpr int NoFireDesignPicture = 314; // Material tab while the element has no record of its fire class
constexpr int InfoIconPicture = 44;
constexpr int CalculationNeededPicture = 310;  // calculate button: a calculation is still to be run
constexpr int ChecksPassedPicture = 311;
constexpr int ChecksFailedPicture = 312;
