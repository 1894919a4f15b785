#pragma once
// The window's calculation part over roof/: the rezudes' Calculated events run
// roof::Rezude1_Calculated and roof::Rezude2_Calculated, start-up's help context
// roof::SetHelpContext, each on the window's document as it stands at the call.

#include <functional>

#include "app/window_parts.h"
#include "document/document.h"

namespace app {

class RoofCalculation final : public CalculationParts {
public:
    explicit RoofCalculation(std::function<document::Document()> document) : document_(std::move(document)) {}

    void Rezude1Calculated() override;
    void Rezude2Calculated() override;
    void SetHelpContext() override;

private:
    std::function<document::Document()> document_;
};

} // namespace app
