// Placeholders for the bastard-hip, octagon, bay and gambrel routines until they are built:
// each does nothing and raises nothing.
#include "engine/rezude.h"

void CRezude::CalculateBastardHip() {}
void CRezude::CalculateAdjustedBastardHip() {}
void CRezude::CalculateOctagon() {}
void CRezude::CalculateBay() {}
void CRezude::CalculateGambrel() {}
