// Stand-in bodies: each procedure lands with the issue that builds it.
#include "roof/roof.h"

namespace roof {

void CalculateRoof(document::Document&, bool) {}
void SwitchTab(document::Document& doc, int16_t& index, int16_t& oldTab, int16_t& newTab,
               int16_t& cancel)
{
    VSTab_Switch(doc, index, oldTab, newTab, cancel);
}
void VSTab_Switch(document::Document&, int16_t&, int16_t&, int16_t&, int16_t&) {}
void Rezude1_Calculated(document::Document&) {}
void Rezude2_Calculated(document::Document&) {}
void CalculateBayDimensions(document::Document&) {}
void CalculateGambrelDimensions(document::Document&, const std::string&) {}

} // namespace roof
