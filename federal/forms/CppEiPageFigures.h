#pragma once
class QWidget;

// Schedules 8 and 13 and Forms RC381, RC269, CPT20 and T2204 print the year's
// CPP, QPP and EI rates, maxima and earnings ceilings in their captions: a
// page of any of them fills them here.
void fillCppEiPageFigures(QWidget* page);
