/*
 * Forwards three window calls to the roof functions, asking document_ for the document at each
 * call instead of keeping one.
 */
#include "app/roof_calculation.h"

#include "roof/roof.h"

namespace app {

void RoofCalculation::Rezude1Calculated()
{
    document::Document doc = document_();
    roof::Rezude1_Calculated(doc);
}

void RoofCalculation::Rezude2Calculated()
{
    document::Document doc = document_();
    roof::Rezude2_Calculated(doc);
}

void RoofCalculation::SetHelpContext()
{
    document::Document doc = document_();
    roof::SetHelpContext(doc);
}

} // namespace app
