#pragma once
// What a routine of the main window reaches besides its arguments: the window's state, the
// input panel's controls and the prompts through which it reports. The views, sheets,
// exports and solvers take it as their first argument; the canvas they draw on is always the
// state's m_MetaFile.

namespace platform {
class Prompts;
}

namespace document {

struct DocumentState;
class PanelFields;

struct Document {
    DocumentState& state;
    PanelFields& panel;
    platform::Prompts& prompts;
};

} // namespace document
