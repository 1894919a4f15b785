#pragma once
// The field leaves a step holds: while a FieldLeavesHeld over a window's state lives, a control
// of its panel that loses the focus commits nothing, as while a project loads. The unit switch
// holds them: it hides rows and brings the Design tab, and a field left then would be judged
// with a number of one system against a roof of the other.

namespace document {
struct DocumentState;
}

namespace input {

class FieldLeavesHeld {
public:
    explicit FieldLeavesHeld(const document::DocumentState& state);
    ~FieldLeavesHeld();
    FieldLeavesHeld(const FieldLeavesHeld&) = delete;
    FieldLeavesHeld& operator=(const FieldLeavesHeld&) = delete;

    // Whether the leaves of the panel over `state` are held now.
    static bool Held(const document::DocumentState& state);

private:
    const document::DocumentState& state_;
};

} // namespace input
